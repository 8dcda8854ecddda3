// Three sample buildings: 1号楼, six floors round a courtyard with its default windows, a balcony
// group and a stair house on the roof; 2号楼, three floors over a stilt floor of 2.2 with a
// curved north wall, windows on it and a gable roof; 3号楼, a site-plan building of four floors.
#pragma once

#include "host/db/database.h"
#include "plandb/entities/building/building.h"

namespace building_sample {

// Packed red + 256 green + 65536 blue.
constexpr Adesk::UInt32 rgb(int red, int green, int blue) {
  return static_cast<Adesk::UInt32>(red + 256 * green + 65536 * blue);
}

// Each new, not in a drawing; the materials are made in the working drawing when it has one.
AcDbPxaBuild* courtyardBuilding();
AcDbPxaBuild* curvedBuilding();
AcdbPxaxgBuild* sitePlanBuilding();

// Appends the three to model space.
void addAll(AcDbDatabase& db);

}  // namespace building_sample
