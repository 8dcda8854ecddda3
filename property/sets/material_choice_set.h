// What the site-plan sets whose choice lists are the drawing's materials share: every enumerated
// index chooses a material, each property object keeps its own material list, no index is
// read-only and, unless the set says otherwise, the set has no dialog: its dialog class answers
// E_NOTIMPL.
#pragma once

#include "property/framework/choice_rows.h"
#include "property/framework/set_basics.h"

namespace property {

struct MaterialLists {
  NameList materials;
};

// Derived gives Entity's categories(), descriptors() and row(index).
template <class Derived, class Entity_>
struct MaterialChoiceSet : SetBasics<Entity_, MaterialLists> {
  using typename SetBasics<Entity_, MaterialLists>::Entity;
  using typename SetBasics<Entity_, MaterialLists>::Lists;
  using typename SetBasics<Entity_, MaterialLists>::Row;

  static constexpr bool kWithoutDialogs = true;

  static const NameList* choiceList(int index, Lists& lists) {
    return Derived::descriptors()[index].kind == kEnumerated ? &lists.materials : nullptr;
  }
  static void buildChoices(int index, Lists& lists) {
    if (choiceList(index, lists)) FillMaterialNames(lists.materials);
  }

  // A material chosen from the object's material list.
  template <class Get, class Set>
  static Row material(Get get, Set set) {
    return materialChoice<Entity, Lists>(&Lists::materials, get, set);
  }
};

}  // namespace property
