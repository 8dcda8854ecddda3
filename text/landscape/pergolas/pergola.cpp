/*
 * Builds a pergola along a curve from two beams, offset to either side, and crossbars spread over
 * its length. MakePergolaOnCurve does the work; MakePergolaPiece feeds it a temporary two-vertex
 * path and MakePergolasOnCurves feeds it picked curves, which are erased afterwards. Offsets,
 * margins, spacing and thicknesses are proportions of the width. Line mode 0 draws beams and bars
 * as single lines, any other value as outlines with a thickness.
 */
#include "text/landscape/pergolas/pergola.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/append_entity.h"
#include "text/common/common_prompts.h"
#include "text/common/entity_picks.h"
#include "text/landscape/common/offset_curves.h"
#include "text/landscape/common/plane_geometry.h"

namespace text {
namespace {

std::unique_ptr<AcDbPolyline> newPolyline(const CString& layer) {
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setDatabaseDefaults();
  polyline->setElevation(0);
  polyline->setConstantWidth(0);
  if (!layer.IsEmpty()) polyline->setLayer(layer);
  return polyline;
}

// Lines joining the starts and the ends of the two lines of each double beam.
void joinEnds(const CString& layer, const OffsetCurves& outer, const OffsetCurves& inner) {
  const int count = std::min(outer.count(), inner.count());
  for (int i = 0; i < count; ++i) {
    const AcDbCurve* a = outer.at(i);
    const AcDbCurve* b = inner.at(i);
    AcGePoint3d as, ae, bs, be;
    if (!a || !b || a->getStartPoint(as) != Acad::eOk || a->getEndPoint(ae) != Acad::eOk ||
        b->getStartPoint(bs) != Acad::eOk || b->getEndPoint(be) != Acad::eOk)
      continue;
    M_MakeLine(layer, as, bs);
    M_MakeLine(layer, ae, be);
  }
}

}  // namespace

std::vector<double> crossbarStations(double length, double width,
                                     const PergolaProportions& proportions) {
  // The spacing is adjusted so that whole steps fill the length between the margins. With length
  // 10, margin 1 and spacing 1.5, 8 / 1.5 gives n = 5 and the spacing becomes 1.6: stations at 1,
  // 2.6, 4.2, 5.8, 7.4 and 9. With n = 0 there is one station, at the margin; a negative n gives
  // none.
  const double margin = proportions.endMargin * width;
  double spacing = proportions.spacing * width;
  const int n = static_cast<int>((length - 2 * margin) / spacing);
  if (n != 0) spacing = (length - 2 * margin) / n;
  std::vector<double> stations;
  for (int i = 0; i <= n; ++i) stations.push_back(spacing * i + margin);
  return stations;
}

int MakePergolaBeams(const CString& layer, const AcDbCurve& path, double offset,
                     double halfThickness, int lineMode) {
  if (!M_IsNotZeroLength(&path)) return 0;
  if (lineMode == 0) {
    OffsetCurves single(path, offset);
    return single.appendAll(layer) > 0;
  }
  OffsetCurves outer(path, offset + halfThickness);
  OffsetCurves inner(path, offset - halfThickness);
  if (!inner.made()) return 0;
  joinEnds(layer, outer, inner);
  const int appended = outer.appendAll(layer) + inner.appendAll(layer);
  return appended > 0;
}

int MakePergolaCrossbar(const CString& layer, const AcGePoint2d& a, const AcGePoint2d& b,
                        double thickness, int lineMode) {
  const double phi = std::atan2(b.y - a.y, b.x - a.x);
  const double h = thickness / 2;
  auto bar = newPolyline(layer);
  if (lineMode != 0) {
    // The corners run round the bar, so the closed outline doesn't cross itself. From a = (0,0) to
    // b = (10,0) with thickness 2 they are (0,1), (0,-1), (10,-1) and (10,1).
    const AcGePoint2d corners[] = {polar(a, phi + M_PI / 2, h), polar(a, phi - M_PI / 2, h),
                                   polar(b, phi - M_PI / 2, h), polar(b, phi + M_PI / 2, h)};
    for (unsigned int i = 0; i < 4; ++i) bar->addVertexAt(i, corners[i]);
  } else {
    bar->addVertexAt(0, a);
    bar->addVertexAt(1, b);
  }
  bar->setClosed(true);
  return appendOrDelete(bar.release());
}

void MakePergolaOnCurve(const CString& layer, const AcDbCurve& path, double width, int lineMode,
                        const PergolaProportions& proportions) {
  const double offset = proportions.beamOffset * width;
  // This is half the thickness of a beam, and the crossbars take it as their full thickness.
  const double bar = proportions.thickness / 2 * width;
  MakePergolaBeams(layer, path, offset, bar, lineMode);
  MakePergolaBeams(layer, path, -offset, bar, lineMode);
  double length = 0;
  if (!M_GetCurveLength(&path, length)) return;
  for (double d : crossbarStations(length, width, proportions)) {
    double before = 0, after = 0;
    AcGePoint3d p1, p2;
    // The direction at a station comes from two points 0.001 before and after it, which works on
    // lines and arcs alike. The bar is centred between them, at right angles, and reaches half the
    // width to each side; a station where a lookup fails gets no bar.
    if (path.getParamAtDist(d - 0.001, before) != Acad::eOk ||
        path.getParamAtDist(d + 0.001, after) != Acad::eOk ||
        path.getPointAtParam(before, p1) != Acad::eOk ||
        path.getPointAtParam(after, p2) != Acad::eOk)
      continue;
    const double phi = std::atan2(p2.y - p1.y, p2.x - p1.x);
    const AcGePoint2d q((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
    MakePergolaCrossbar(layer, polar(q, phi + M_PI / 2, width / 2),
                        polar(q, phi - M_PI / 2, width / 2), bar, lineMode);
  }
}

void MakePergolaPiece(const CString& layer, const AcGePoint2d& start, double bulge,
                      const AcGePoint2d& end, double width, int lineMode,
                      const PergolaProportions& proportions) {
  // The path is never added to the drawing and is freed on return, so it needs no layer.
  auto path = newPolyline(CString());
  path->addVertexAt(0, start, bulge);
  path->addVertexAt(1, end);
  MakePergolaOnCurve(layer, *path, width, lineMode, proportions);
}

void MakePergolasOnCurves(const CString& layer, double width, int lineMode,
                          const PergolaProportions& proportions) {
  for (;;) {
    AcDbObjectId id;
    if (pickEntity(kSelectCurveEntities, id) != RTNORM) return;
    // Opened for writing from the start because the curve is erased below, after everything has
    // been read from it.
    Opened<AcDbCurve> path(id, AcDb::kForWrite);
    if (!path) continue;
    MakePergolaOnCurve(layer, *path.get(), width, lineMode, proportions);
    path->erase();
  }
}

}  // namespace text
