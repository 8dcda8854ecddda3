// The overlap check: candidate pairs come from a grid over the outlines' extents, tested in the
// order of the later parcel, so that each parcel gets the row of its first overlapping partner.
#include <cmath>
#include <memory>
#include <optional>

#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/polygon_tests.h"
#include "rgix/parcels/checks/extents_index.h"
#include "rgix/parcels/checks/land_check.h"

namespace rgix {
namespace {

// A parcel's comparison outline with what the pair test takes from it, sampled on first use.
struct Outline {
  CString number, code;
  std::unique_ptr<AcDbPolyline> pline;
  double area = 0;
  bool sampled = false;
  AcGePoint2dArray polygon;  // vertices, arcs subdivided at 1.0
  AcGePoint2dArray samples;  // n + 1 points along it, n the whole units of its length

  void sample() {
    if (sampled) return;
    sampled = true;
    M_GetArcPlineVertex(pline.get(), 1.0, polygon);
    double end = 0, length = 0;
    if (pline->getEndParam(end) != Acad::eOk || pline->getDistAtParam(end, length) != Acad::eOk)
      return;
    const int n = static_cast<int>(length);
    if (n < 1) return;
    for (int k = 0; k <= n; ++k) {
      AcGePoint3d at;
      if (pline->getPointAtDist(k * length / n, at) == Acad::eOk)
        samples.append(AcGePoint2d(at.x, at.y));
    }
  }
};

Outline readOutline(AcDbObjectId id) {
  Outline outline;
  Opened<AcdbPxaLand> land(id, AcDb::kForRead);
  if (!land) return outline;
  land->landIndex(outline.number);
  land->landCode(outline.code);
  outline.pline.reset(land->M_GetZareaPline());
  if (!outline.pline) outline.pline.reset(land->M_GetOutPline());
  if (outline.pline) {
    outline.pline->getArea(outline.area);
    outline.area = std::fabs(outline.area);
  }
  return outline;
}

std::optional<Box2d> extentsOf(const Outline& outline) {
  AcDbExtents extents;
  if (!outline.pline || outline.pline->getGeomExtents(extents) != Acad::eOk) return std::nullopt;
  return Box2d{extents.minPoint().x, extents.minPoint().y, extents.maxPoint().x,
               extents.maxPoint().y};
}

// True when a sample of `a` lies inside `b`'s polygon more than 1.0 from its outline.
bool reachesInto(const Outline& a, const Outline& b) {
  for (const AcGePoint2d& p : a.samples) {
    if (M_PtInPolygon(p, b.polygon) <= 0) continue;
    AcGePoint3d closest;
    if (b.pline->getClosestPointTo(AcGePoint3d(p.x, p.y, 0), closest) != Acad::eOk) continue;
    if (p.distanceTo(AcGePoint2d(closest.x, closest.y)) > 1.0) return true;
  }
  return false;
}

bool same(const Box2d& a, const Box2d& b) {
  constexpr double kTol = 0.0001;
  return std::fabs(a.minX - b.minX) <= kTol && std::fabs(a.minY - b.minY) <= kTol &&
         std::fabs(a.maxX - b.maxX) <= kTol && std::fabs(a.maxY - b.maxY) <= kTol;
}

// The message of an overlapping pair, or null.
const wchar_t* overlapOf(Outline& i, const Box2d& boxI, Outline& j, const Box2d& boxJ) {
  if (disjoint(boxI, boxJ)) return nullptr;
  if (same(boxI, boxJ) && std::fabs(i.area - j.area) < 0.0001) return L"本地块与其它地块完全重叠!";
  i.sample();
  j.sample();
  if (i.polygon.isEmpty() || j.polygon.isEmpty() || i.samples.isEmpty() || j.samples.isEmpty())
    return nullptr;
  if (reachesInto(i, j) || reachesInto(j, i)) return L"本地块与其它地块部分重叠!";
  return nullptr;
}

}  // namespace

void M_LandOverlapCheck(const AcDbObjectIdArray& lands, std::vector<LandCheckRow>& rows) {
  std::vector<Outline> outlines;
  std::vector<std::optional<Box2d>> boxes;
  outlines.reserve(lands.length());
  for (AcDbObjectId id : lands) {
    outlines.push_back(readOutline(id));
    boxes.push_back(extentsOf(outlines.back()));
  }
  const ExtentsIndex index(boxes);
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    for (std::size_t j : index.laterNeighbours(i)) {
      const wchar_t* message = overlapOf(outlines[i], *boxes[i], outlines[j], *boxes[j]);
      if (!message) continue;
      CString position;
      position.Format(L"%d", static_cast<int>(i));
      rows.push_back({outlines[i].number, outlines[i].code, message, position});
      break;
    }
  }
}

}  // namespace rgix
