// Rows of the properties that choose a drawing's material or table record by its position in a
// name list of the property object, and the count query that rebuilds such a list.
#pragma once

#include "property/framework/record_lists.h"
#include "property/framework/value_conventions.h"
#include "property/framework/value_rows.h"

namespace property {

// A material chosen from the object's material choice list: the entity's material reads as its
// position (-1 when it is not listed); a position writes the material of that name in the
// entity's drawing, or the null id outside the list or for a name gone from the drawing.
template <class Entity, class Lists, class Get, class Set>
ValueRow<Entity, Lists> materialChoice(NameList Lists::*list, Get get, Set set) {
  return {Accepts::kNumber,
          [list, get](const Entity& entity, Lists& lists, VARIANT& out) {
            putInteger(out, FindMaterialIndex((entity.*get)(), lists.*list));
          },
          [list, set](Entity& entity, Lists& lists, const VARIANT& in) {
            (entity.*set)(GetMaterialIdAt(entity.database(), lists.*list, integerOf(in)));
          }};
}

// A record of the table `kind` chosen from the object's record choice list, by the same rules.
template <class Entity, class Lists, class Get, class Set>
ValueRow<Entity, Lists> recordChoice(int kind, NameList Lists::*list, Get get, Set set) {
  return {Accepts::kNumber,
          [kind, list, get](const Entity& entity, Lists& lists, VARIANT& out) {
            putInteger(out, FindRecordIndex((entity.*get)(), kind, lists.*list));
          },
          [kind, list, set](Entity& entity, Lists& lists, const VARIANT& in) {
            (entity.*set)(recordIdAt(entity.database(), kind, lists.*list, integerOf(in)));
          }};
}

}  // namespace property
