// What a set's traits start from: its entity, the lists each of its property objects keeps, the
// type of its value rows, no read-only index, no dialog and no list to build. A set declares what
// it has of its own, which hides these.
#pragma once

#include "property/framework/pro_desc.h"
#include "property/framework/record_lists.h"
#include "property/framework/value_rows.h"

namespace property {

// The lists of a set whose choices are all fixed.
struct NoLists {};

template <class Entity_, class Lists_ = NoLists>
struct SetBasics {
  using Entity = Entity_;
  using Lists = Lists_;
  using Row = ValueRow<Entity, Lists>;

  static bool readOnly(int) { return false; }
  static OPMDIALOGPROC dialogProc(int) { return nullptr; }
  static void buildChoices(int, Lists&) {}
};

}  // namespace property
