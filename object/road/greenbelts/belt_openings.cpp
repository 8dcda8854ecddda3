// rdgrnbk's openings: the belts a drawn line crosses, each edge cut around its crossing and the
// new ends closed by semicircles bulging into the opening.
#include <memory>

#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/ssget.h"
#include "object/road/greenbelts/green_belts.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/shared_helpers/intersection_points.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// An edge crossed by the line and where.
struct Crossing {
  AcDbObjectId edge;
  AcGePoint3d at;
};

AcGePoint3d midpoint(const AcGePoint3d& a, const AcGePoint3d& b) {
  return AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
}

// The points of the edge before and after its crossing, the half opening plus the half width
// away along it.
bool pointsAround(AcDbObjectId edge, const AcGePoint3d& x, double away, AcGePoint3d& before,
                  AcGePoint3d& after) {
  Opened<AcDbCurve> curve(edge, AcDb::kForRead);
  double s = 0;
  return curve && curve->getDistAtPoint(x, s) == Acad::eOk &&
         curve->getPointAtDist(s - away, before) == Acad::eOk &&
         curve->getPointAtDist(s + away, after) == Acad::eOk;
}

// Which side of the line a-b the point lies on.
bool leftOf(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0;
}

void breakEdge(AcDbObjectId edge, const AcGePoint3d& from, const AcGePoint3d& to) {
  ads_name name;
  if (acdbGetAdsName(name, edge) != Acad::eOk) return;
  ads_point a, b;
  M_pt_ads(from, a);
  M_pt_ads(to, b);
  acedCommand(RTSTR, L"_.break", RTLB, RTENAME, name, RTPOINT, a, RTLE, RTPOINT, b, RTNONE);
}

}  // namespace

void M_BreakBeltPair(const CString& layer, AcDbObjectId e1, AcDbObjectId e2, const AcGePoint3d& x1,
                     const AcGePoint3d& x2, double length) {
  const double away = length / 2 + x1.distanceTo(x2) / 2;
  AcGePoint3d a1, b1, a2, b2;
  if (!pointsAround(e1, x1, away, a1, b1) || !pointsAround(e2, x2, away, a2, b2)) return;
  // The second edge may run the other way: its points are paired by the side of the cut line.
  if (leftOf(x1, x2, a1) != leftOf(x1, x2, a2)) std::swap(a2, b2);
  {
    plandb::SavedModes modes;
    breakEdge(e1, a1, b1);
    breakEdge(e2, a2, b2);
  }
  const AcGePoint3d middle = midpoint(x1, x2);
  AcDbLine towardA(middle, midpoint(a1, a2)), towardB(middle, midpoint(b1, b2));
  M_MakeEndCap(layer, a1, a2, &towardA, 1);
  M_MakeEndCap(layer, b2, b1, &towardB, 1);
}

void M_BreakBelts(const CString& layer, const AcGePoint3d& p1, const AcGePoint3d& p2,
                  double length) {
  if (length <= 0) return;
  ads_point a, b;
  M_pt_ads(p1, a);
  M_pt_ads(p2, b);
  ResbufChain fence(acutBuildList(RTPOINT, a, RTPOINT, b, 0));
  ResbufChain filter(roadFilter({{-4, L"<AND"}, {0, L"LWPOLYLINE"}, {8, layer}, {-4, L"AND>"}}));
  SelectionSetGuard crossed;
  if (acedSSGet(L"F", fence.get(), nullptr, filter.get(), crossed.name()) != RTNORM) return;
  ads_name cut;
  if (!M_MakLine(a, b, layer, cut)) return;
  std::vector<Crossing> crossings;
  for (AcDbObjectId id : pxaSelectionSetIds(crossed.name())) {
    ads_name edge;
    CString outer;
    AcGePoint3dArray meet;
    if (acdbGetAdsName(edge, id) != Acad::eOk || M_GetEntXdata(edge, L"outlx", outer) ||
        !M_InterPtsOfNames(edge, cut, meet))
      continue;
    crossings.push_back({id, meet[0]});
  }
  M_DelEnt(cut, L"");
  if (crossings.size() % 2 != 0) return;
  for (size_t i = 0; i < crossings.size(); ++i)
    for (size_t j = i + 1; j < crossings.size(); ++j)
      if (crossings[j].at.distanceTo(p1) < crossings[i].at.distanceTo(p1))
        std::swap(crossings[i], crossings[j]);
  for (size_t i = 0; i + 1 < crossings.size(); i += 2)
    M_BreakBeltPair(layer, crossings[i].edge, crossings[i + 1].edge, crossings[i].at,
                    crossings[i + 1].at, length);
}

}  // namespace object
