// What the drafting sets whose lists are fixed share: no lists of the drawing's records to build
// and no read-only index.
#pragma once

#include "property/framework/pro_desc.h"
#include "property/framework/record_lists.h"
#include "property/framework/value_rows.h"

namespace property {

// Derived gives Entity's categories(), descriptors(), row(index), dialogProc(index) and
// choiceList(index, lists).
template <class Entity_>
struct PlainSet {
  using Entity = Entity_;
  struct Lists {};
  using Row = ValueRow<Entity, Lists>;

  static bool readOnly(int) { return false; }
  static void buildChoices(int, Lists&) {}
};

}  // namespace property
