// The parcel and text selections that the theme and facility commands ask for.
#pragma once

#include "host/db/objectid.h"

namespace rgix {

// Parcels picked at "选择地块对象:"; 1 when any was taken.
int pickParcels(AcDbObjectIdArray& ids);
// Every parcel of the drawing; with warn, says so when there is none. 1 when any was taken.
int allParcels(AcDbObjectIdArray& ids, int warn);
// Any entities picked at the prompt; 1 when any was taken.
int pickEntities(const wchar_t* prompt, AcDbObjectIdArray& ids);
// Texts and multiline texts picked at "选择文字:"; 1 when any was taken.
int pickTexts(AcDbObjectIdArray& ids);

}  // namespace rgix
