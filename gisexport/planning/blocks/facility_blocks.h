// The facility and symbol blocks by the facility class of their "GXELType" extended data, and the
// inspection wells drawn as circles.
#pragma once

#include "gisexport/planning/classes/kind_target.h"
#include "host/db/entity.h"
#include "host/ge/point3d.h"

namespace gisexport::planning {

// The class every facility kind asks for: its selection decides which blocks it takes.
inline constexpr int kFacilityClassAsked = 0;

// The facility class of the entity's "GXELType" value (case ignored); 0 for a value outside the
// table or no such extended data.
int GetFacilityClass(const AcDbEntity* entity);

struct FacilityBlock {
  AcGePoint3d position;
  CString name;         // of the block definition
  double scale = 0;     // X scale × 3.5
  double rotation = 0;  // radians
};
// 1 for a block reference of the class asked, its values read.
int GetFacilityBlock(const AcDbEntity* entity, int classAsked, FacilityBlock& block);
// One point with `GXName`, `BlkScale` and `BlkAng` (degrees) per block of the class asked.
int OutFacility(const KindTarget& target, AcDbObjectId entity);
// One point at the circle's centre with its radius as `BlkScale`.
int OutWell(const KindTarget& target, AcDbObjectId entity);

}  // namespace gisexport::planning
