// The kind hierarchy of geometric entities.
#include "host/ge/geentity.h"

#include <algorithm>
#include <iterator>

namespace {
struct KindParent {
  AcGe::EntityId kind, parent;
};

// One row for each kind that has a base. The roots kEntity3d and kEntity2d have none, which is
// what ends the climb in kindIsA; a new kind without a row would count only as itself, and a cycle
// would never end.
constexpr KindParent kKindParents[] = {
    {AcGe::kCurve3d, AcGe::kEntity3d},        {AcGe::kLinearEnt3d, AcGe::kCurve3d},
    {AcGe::kLine3d, AcGe::kLinearEnt3d},      {AcGe::kLineSeg3d, AcGe::kLinearEnt3d},
    {AcGe::kRay3d, AcGe::kLinearEnt3d},       {AcGe::kCircArc3d, AcGe::kCurve3d},
    {AcGe::kEllipArc3d, AcGe::kCurve3d},      {AcGe::kSplineEnt3d, AcGe::kCurve3d},
    {AcGe::kNurbCurve3d, AcGe::kSplineEnt3d}, {AcGe::kPolyline3d, AcGe::kSplineEnt3d},
    {AcGe::kCompositeCrv3d, AcGe::kCurve3d},  {AcGe::kPlanarEnt, AcGe::kEntity3d},
    {AcGe::kPlane, AcGe::kPlanarEnt},         {AcGe::kCurve2d, AcGe::kEntity2d},
    {AcGe::kLinearEnt2d, AcGe::kCurve2d},     {AcGe::kLine2d, AcGe::kLinearEnt2d},
    {AcGe::kLineSeg2d, AcGe::kLinearEnt2d},   {AcGe::kRay2d, AcGe::kLinearEnt2d},
    {AcGe::kCircArc2d, AcGe::kCurve2d},       {AcGe::kEllipArc2d, AcGe::kCurve2d},
    {AcGe::kSplineEnt2d, AcGe::kCurve2d},     {AcGe::kNurbCurve2d, AcGe::kSplineEnt2d},
    {AcGe::kPolyline2d, AcGe::kSplineEnt2d},  {AcGe::kCompositeCrv2d, AcGe::kCurve2d},
};
}  // namespace

namespace ge_detail {

// Climbs from kind through its parents until it meets base or runs out of rows. kLineSeg3d against
// kCurve3d passes kLinearEnt3d and succeeds; against kPlane it climbs to kEntity3d and fails.
bool kindIsA(AcGe::EntityId kind, AcGe::EntityId base) {
  for (AcGe::EntityId k = kind;;) {
    if (k == base) return true;
    const KindParent* row = std::find_if(std::begin(kKindParents), std::end(kKindParents),
                                         [k](const KindParent& r) { return r.kind == k; });
    if (row == std::end(kKindParents)) return false;
    k = row->parent;
  }
}

}  // namespace ge_detail
