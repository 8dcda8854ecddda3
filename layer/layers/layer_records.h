// Layer records of the working drawing as the layer commands use them: visited in table order,
// found by an entity, frozen (never the current one), and the entities on a layer of a name.
#pragma once

#include <functional>

#include "host/base/cstring.h"
#include "host/db/symbolrecords.h"
#include "host/rx/resbuf.h"

namespace layer {

// Calls visit on every layer of the working drawing in table order, each opened in the mode;
// records that do not open are passed over. False without a drawing or a layer table.
bool forEachLayer(AcDb::OpenMode mode, const std::function<void(AcDbLayerTableRecord*)>& visit);

// Opens the layer of the entity for writing and changes it; false when either does not open.
bool changeLayerOf(const ads_name entity, const std::function<void(AcDbLayerTableRecord*)>& change);

// Freezes or thaws the layer; the current layer is never frozen.
void setLayerFrozen(AcDbLayerTableRecord* layer, bool frozen);

// Every entity of the drawing, all layouts, on the layer of exactly that name (without regard
// to case: the name is no pattern). RTNORM with a set, RTERROR when there is none.
int selectLayerEntities(const CString& layerName, ads_name set);

}  // namespace layer
