/*
 * Gathers buildings into one flat point vector plus a vector of records holding start indices, and
 * tests samples against one building at a time. Records must stay in the order their points were
 * added, because a building ends where the next record starts. The shadow test projects the
 * outline's bottom and top along the shadow direction onto the sample height and asks whether a
 * sample lies in the area swept between them. Marks are only ever set, so calls for several
 * buildings can share one sample array.
 */
#include "pxa/sunlight/casters/sun_casters.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/polygon_tests.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {
namespace {

// A building entity's first outline as a polyline of its base level and height; null when the
// outline has fewer than 3 points or cannot be read.
std::unique_ptr<AcDbPolyline> buildingOutline(const AcDbPxaBuild& building) {
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  if (!building.getPline(0, vertices, bulges) || vertices.length() < 3) return nullptr;
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setDatabaseDefaults();
  // The bulge list may be shorter than the vertex list; a vertex without an entry starts a
  // straight segment.
  for (int i = 0; i < vertices.length(); ++i)
    polyline->addVertexAt(i, vertices[i], i < bulges.length() ? bulges[i] : 0.0, -1, -1);
  polyline->setConstantWidth(0);
  double base = 0;
  building.elev(base);
  polyline->setElevation(base);
  polyline->setThickness(building.getBudHeight());
  return polyline;
}

Point3 point3(const AcGePoint2d& p) { return {p.x, p.y, 0}; }

// The building's points moved by the distance along the shadow direction.
std::vector<AcGePoint2d> moved(const SunCasterPoints& points, size_t first, size_t end,
                               const AcGeVector2d& shift) {
  std::vector<AcGePoint2d> images;
  images.reserve(end - first);
  for (size_t i = first; i < end; ++i) images.push_back(points[i] + shift);
  return images;
}

// The axis-aligned box round the extents corners' images: outside it no sample can be in the
// sweep, so the exact tests are left out there.
struct SweepBounds {
  double lowX, lowY, highX, highY;
  explicit SweepBounds(const std::vector<AcGePoint2d>& a, const std::vector<AcGePoint2d>& b)
      : lowX(a[0].x), lowY(a[0].y), highX(a[0].x), highY(a[0].y) {
    for (const auto* images : {&a, &b})
      for (const AcGePoint2d& p : *images) {
        lowX = std::min(lowX, p.x), highX = std::max(highX, p.x);
        lowY = std::min(lowY, p.y), highY = std::max(highY, p.y);
      }
  }
  bool near(double x, double y) const {
    constexpr double kMargin = 1e-3;  // wider than the boundary tolerance of the exact tests
    return x >= lowX - kMargin && x <= highX + kMargin && y >= lowY - kMargin &&
           y <= highY + kMargin;
  }
};

}  // namespace

bool AddSunCaster(const AcDbPolyline* polyline, SunCasterPoints& points, SunCasters& casters) {
  AcDbExtents extents;
  AcGePoint2dArray outline;
  // Both reads that can fail come before the first push, so a false return leaves points and
  // casters unchanged.
  if (!polyline || polyline->getGeomExtents(extents) != Acad::eOk ||
      !M_GetArcPlineVertex(polyline, 1.0, outline))
    return false;
  const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
  // The start index is taken before the points go in. With 12 points already stored the record
  // gets 12, the corners fill 12 to 15 and the outline begins at 16, the layout ShadeSamples
  // relies on.
  casters.push_back({double(points.size()), polyline->elevation(), polyline->thickness()});
  points.insert(points.end(), {AcGePoint2d(low.x, low.y), AcGePoint2d(high.x, low.y),
                               AcGePoint2d(high.x, high.y), AcGePoint2d(low.x, high.y)});
  for (int i = 0; i < outline.length(); ++i) points.push_back(outline[i]);
  return true;
}

bool AddSunCasters(const ads_name selection, SunCasterPoints& points, SunCasters& casters) {
  bool added = false;
  for (AcDbObjectId id : pxaSelectionSetIds(selection)) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (auto* building = AcDbPxaBuild::cast(entity.get())) {
      // The call stands left of the || so that it still runs once something has been added; the
      // other order would skip the remaining buildings.
      if (std::unique_ptr<AcDbPolyline> outline = buildingOutline(*building))
        added = AddSunCaster(outline.get(), points, casters) || added;
    } else if (auto* polyline = AcDbPolyline::cast(entity.get())) {
      added = AddSunCaster(polyline, points, casters) || added;
    }
  }
  return added;
}

bool SelectSunCasters(SunCasterPoints& points, SunCasters& casters) {
  const CString layer = M_GetLayerText(L"XG-BUD", 0);
  ResbufChain filter(acutBuildList(-4, L"<AND", -4, L"<OR", RTDXF0, L"LWPOLYLINE", RTDXF0, L"PXA_BUILDING",
                                   -4, L"OR>", 8, layer.GetString(), -4, L"AND>", 0));
  const wchar_t* prompts[2] = {L"\n选择建筑物<全选>:", L""};
  SelectionSetGuard selection;
  const int rc = acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name());
  if (rc == RTCAN) return false;
  if (rc == RTNORM) return AddSunCasters(selection.name(), points, casters);
  // Enter ends the prompt without a selection and arrives here; the same filter then searches the
  // whole drawing.
  SelectionSetGuard all;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), all.name()) != RTNORM) return false;
  return AddSunCasters(all.name(), points, casters);
}

void ShadeSamples(const SunCasterPoints& points, const SunCasters& casters, int index, double h0,
                  double altitude, double azimuth, std::span<SunSample> samples) {
  if (index < 0 || size_t(index) >= casters.size()) return;
  if (altitude < 0) {
    for (SunSample& sample : samples) sample.shade = 1;
    return;
  }
  const double t = std::tan(altitude);
  if (t == 0) return;
  const SunCaster& caster = casters[index];
  const double dBase = caster.baseLevel - h0;
  const double dTop = dBase + caster.buildingHeight;
  if (dTop <= 0) return;
  // The shadow points away from the sun: azimuth 0 gives π/2, north, and 45° west of south gives
  // π/4, north-east.
  const double theta = std::numbers::pi / 2 - azimuth;
  const AcGeVector2d direction(std::cos(theta), std::sin(theta));
  // A bottom at or below the sample height keeps its place, as only the part above that height can
  // shade. A floating one moves too: base 5, height 5, h0 0 and 45° shift the bottom by 5 and the
  // top by 10, so a square from y 0 to 10 shades y 5 to 20 and leaves y 2 lit.
  const AcGeVector2d bottomShift = dBase > 0 ? direction * (dBase / t) : AcGeVector2d(0, 0);
  const AcGeVector2d topShift = direction * (dTop / t);
  const size_t first = size_t(caster.firstPoint);
  const size_t end = size_t(index) + 1 < casters.size() ? size_t(casters[index + 1].firstPoint)
                                                        : points.size();
  const std::vector<AcGePoint2d> bottomBox = moved(points, first, first + 4, bottomShift),
                                 topBox = moved(points, first, first + 4, topShift),
                                 bottom = moved(points, first + 4, end, bottomShift),
                                 top = moved(points, first + 4, end, topShift);
  const SweepBounds bounds(bottomBox, topBox);
  for (SunSample& sample : samples) {
    if (sample.shade == 1 || !bounds.near(sample.x, sample.y)) continue;
    const AcGePoint2d p(sample.x, sample.y);
    // The sweep of the four corners is the cheaper test and spares most distant samples the
    // outline sweep, whose cost grows with the number of outline points.
    if (InShadowSweep(p, bottomBox, topBox) && InShadowSweep(p, bottom, top)) sample.shade = 1;
  }
}

// Tests the quad swept by each edge, then the bottom outline itself. The second part catches
// points that no edge passes: a 10 × 10 square at the origin moved 2 north never takes an edge
// across (5, 5). Both lists are read with the same indices, so top needs at least as many points
// as bottom, in the same order.
bool InShadowSweep(const AcGePoint2d& point, const std::vector<AcGePoint2d>& bottom,
                   const std::vector<AcGePoint2d>& top) {
  const size_t n = bottom.size();
  const Point3 p = point3(point);
  for (size_t i = 0; i < n; ++i) {
    const size_t j = i + 1 == n ? 0 : i + 1;
    if (CRizhao::InQuad(p, point3(bottom[i]), point3(bottom[j]), point3(top[j]), point3(top[i])))
      return true;
  }
  AcGePoint2dArray polygon;
  for (const AcGePoint2d& b : bottom) polygon.append(b);
  return M_PtInPolygon(point, polygon) >= 0;
}

}  // namespace pxa
