// Outlines of parcels and of the entities parcel commands take them from. Points are 2D with one
// bulge per vertex; the helpers append to both lists.
#pragma once

#include <functional>
#include <vector>

#include "host/db/hatch.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "plandb/helpers/outlines.h"

class AcdbPxaLand;

namespace rgix {

// The first outer loop of the hatch; 1 when at least one point was taken.
int M_GetHatchOuterLoop(const AcDbHatch* hatch, AcGePoint2dArray& points, AcGeDoubleArray& bulges);
// The area of the hatch a parcel takes, whatever the loops' flags say: the outline is the first
// loop that lies in no other, the islands the loops directly inside it (not inside another
// island). 1 when an outline was found.
int M_GetHatchRegion(const AcDbHatch* hatch, plandb::Loop2d& outline,
                     std::vector<plandb::Loop2d>& islands);
// Adds each island to the parcel as a hole (those not inside its outline are left out); an
// island of fewer than 3 vertices, such as a circle's two half arcs, has its arcs halved first,
// since a hole needs 3.
void M_AddLandHoles(AcdbPxaLand& land, const std::vector<plandb::Loop2d>& islands);
// The outline of each closed lightweight polyline of one selection ("\n选择闭合多段线:"), in
// selection order, with the first vertex again at the end; false when nothing was selected.
using OutlineTaker = std::function<void(const AcGePoint2dArray&, const AcGeDoubleArray&)>;
bool M_TakeSelectedPolylines(const OutlineTaker& take);
// Asks for a circle, ellipse, hatch or lightweight polyline and gives its outline; 1 when at
// least one point was taken.
int M_PickBoundaryEntity(AcGePoint2dArray& points, AcGeDoubleArray& bulges);
// The union of the parcels' outlines as rings: ring k is points ranges[2k] .. ranges[2k+1] - 1.
// Nonzero on success.
int M_UnionLandOutlines(const AcDbObjectIdArray& ids, AcGePoint2dArray& points,
                        AcGeIntArray& ranges);
// Appends to the current space a copy of the parcel with this outline and no gross-area outline;
// 1 when it was appended, its id in made when given.
int M_CopyLandWithOutline(AcDbObjectId id, const AcGePoint2dArray& points,
                          const AcGeDoubleArray& bulges, AcDbObjectId* made = nullptr);

}  // namespace rgix
