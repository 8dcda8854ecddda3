// The image choice list of the raster-image sets: the names of the drawing's image dictionary.
// Reads give the position of the entity's image definition in it; a write sets the definition
// named at a position (the null id outside the list) and fits the image to the entity again.
#pragma once

#include "host/db/adesk.h"
#include "host/db/objectid.h"
#include "property/framework/record_lists.h"
#include "property/framework/value_conventions.h"
#include "property/framework/value_rows.h"

class AcDbDatabase;

namespace property {

// Refills the list from the working drawing's image dictionary: its length. Without a working
// drawing the list stays as it is; without a dictionary it is empty.
int FillImageNames(NameList& names);
// Position of the first name equal, ignoring case, to the definition's name in the drawing's
// image dictionary; -1 when it has none, the dictionary cannot name it or it is not listed.
int FindImageIndex(AcDbDatabase* database, AcDbObjectId definition, const NameList& names);
// The definition named at `position` in the drawing's image dictionary, else the null id.
AcDbObjectId GetImageIdAt(AcDbDatabase* database, const NameList& names, int position);

// The row of an entity's image, chosen from the object's image list.
template <class Entity, class Lists>
ValueRow<Entity, Lists> imageChoice(NameList Lists::*list) {
  return {Accepts::kNumber,
          [list](const Entity& entity, Lists& lists, VARIANT& out) {
            putInteger(out, FindImageIndex(entity.database(), entity.imageDefId(), lists.*list));
          },
          [list](Entity& entity, Lists& lists, const VARIANT& in) {
            entity.setImageDefId(GetImageIdAt(entity.database(), lists.*list, integerOf(in)));
            entity.M_SetImageClip();
          }};
}

}  // namespace property
