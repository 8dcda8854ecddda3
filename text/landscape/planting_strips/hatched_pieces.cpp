/*
 * Turns picked pieces and curves into closed boundaries and fills them with a predefined hatch. A
 * quad and a strip both start as a temporary polyline outside the drawing and meet in
 * MakeHatchedPiece, which resamples it with random bulges or clones it, appends the result and
 * hatches it. Strips are sampled first from the two offset sides of a curve, so a wavy strip is
 * sampled twice. Failure is passed up as an empty array, a null pointer or 0, and nothing is
 * hatched before its boundary has been appended.
 */
#include "text/landscape/planting_strips/hatched_pieces.h"

#include <cmath>
#include <ctime>
#include <memory>
#include <random>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/common_prompts.h"
#include "text/common/entity_picks.h"
#include "text/landscape/common/boundary_hatch.h"
#include "text/landscape/common/offset_curves.h"

namespace text {

// The labels repeat, so a row is identified by its number and not by its label.
const GravelPattern kGravelPatterns[5] = {
    {L"卵石", L"PXA_PAT076", 0.75}, {L"卵石", L"PXA_PAT225", 2}, {L"卵石", L"PXA_PAT102", 2},
    {L"片石", L"PXA_PAT148", 3},    {L"片石", L"PXA_PAT201", 2},
};

namespace {

// The polyline belongs to the caller until it is appended; one that is not appended is deleted
// with its pointer.
std::unique_ptr<AcDbPolyline> newOutline() {
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setDatabaseDefaults();
  polyline->setElevation(0);
  polyline->setConstantWidth(0);
  return polyline;
}

// The points at distances 0, s, ..., (m - 1)·s along the curve, s = length / m for the whole
// number m of steps it holds; none when it holds no step.
AcGePoint2dArray evenlySpaced(const AcDbCurve& curve, double step) {
  // The step must be above 0, since it divides the length unchecked. A length of 3.3 at a step of
  // 0.5 holds 6 steps, so the spacing widens to 0.55 and the points lie at 0 to 2.75; the curve's
  // end is left out.
  AcGePoint2dArray points;
  double length = 0;
  if (!M_GetCurveLength(&curve, length)) return points;
  const int m = static_cast<int>(length / step);
  if (m <= 0) return points;
  const double spacing = length / m;
  for (int i = 0; i < m; ++i) {
    AcGePoint3d p;
    if (curve.getPointAtDist(i * spacing, p) == Acad::eOk) points.append(p.convert2d());
  }
  return points;
}

// Null below three points. A 10 by 2 quad has a perimeter of 24, which at a step of 0.5 gives 48
// vertices.
std::unique_ptr<AcDbPolyline> wavyBoundary(const AcDbCurve& outline, double step) {
  const AcGePoint2dArray points = pointsEveryStep(outline, step);
  if (points.length() < 3) return nullptr;
  const std::vector<double> bulges =
      wavyBulges(points.length(), static_cast<unsigned>(std::time(nullptr)));
  auto boundary = newOutline();
  for (int i = 0; i < points.length(); ++i) boundary->addVertexAt(i, points[i], bulges[i]);
  boundary->setClosed(true);
  return boundary;
}

// Clones the outline because the boundary is handed to the drawing while the caller keeps its own.
// A curve that is not a polyline gives null.
std::unique_ptr<AcDbPolyline> exactBoundary(const AcDbCurve& outline) {
  const AcDbPolyline* polyline = AcDbPolyline::cast(&outline);
  if (!polyline) return nullptr;
  return std::unique_ptr<AcDbPolyline>(static_cast<AcDbPolyline*>(polyline->clone()));
}

}  // namespace

int gravelPatternNumber(int typed) {
  // The C++ remainder takes the sign of the dividend: -1 % 5 is -1 and becomes 4, while -5 gives 0
  // and stays 0.
  const int remainder = typed % 5;
  return remainder < 0 ? remainder + 5 : remainder;
}

std::vector<double> wavyBulges(size_t count, unsigned seed) {
  std::minstd_rand generator(seed);
  std::vector<double> bulges;
  bulges.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // The cast comes before the subtraction because the generator's values are unsigned and would
    // wrap below zero.
    const int degrees = static_cast<int>(generator() % 360) - 180;
    // A bulge is the tangent of a quarter of the arc's angle: -180 degrees gives -1, a half
    // circle, and 0 a straight side.
    bulges.push_back(std::tan(degrees * M_PI / 180 / 4));
  }
  return bulges;
}

AcGePoint2dArray pointsEveryStep(const AcDbCurve& outline, double step) {
  AcGePoint2dArray points;
  double length = 0;
  if (step <= 0 || !M_GetCurveLength(&outline, length)) return points;
  // Unlike evenlySpaced, the step is kept exactly, so the closing side of the boundary also spans
  // whatever is left over.
  const int n = static_cast<int>(length / step);
  for (int i = 0; i < n; ++i) {
    AcGePoint3d p;
    if (outline.getPointAtDist(i * step, p) == Acad::eOk) points.append(p.convert2d());
  }
  return points;
}

AcGePoint2dArray stripOutline(const AcDbCurve& curve, double width, double step) {
  const OffsetCurves left(curve, width / 2);
  const OffsetCurves right(curve, -width / 2);
  AcGePoint2dArray points;
  // Both sides must exist before any point is taken. Only the first curve of each offset is
  // followed.
  if (!left.made() || !right.made() || !left.first() || !right.first()) return points;
  points = evenlySpaced(*left.first(), step);
  const AcGePoint2dArray back = evenlySpaced(*right.first(), step);
  // The second side is appended backwards so that the outline runs round the strip instead of
  // crossing it. A side shorter than one step adds no points.
  for (int i = back.length() - 1; i >= 0; --i) points.append(back[i]);
  return points;
}

int MakeHatchedPiece(const CString& layer, const CString& pattern, const AcDbCurve* outline,
                     double step, double hatchScale, bool wavy) {
  double length = 0;
  // A zero step is refused for exact boundaries too, although only the wavy ones use it.
  if (!outline || step == 0 || !M_GetCurveLength(outline, length)) return 0;
  std::unique_ptr<AcDbPolyline> boundary = wavy ? wavyBoundary(*outline, step) : exactBoundary(*outline);
  if (!boundary) return 0;
  boundary->setLayer(layer);
  // If the append fails, the pointer still owns the boundary and deletes it. After a success the
  // drawing owns it, hence the release below.
  if (!M_Append(boundary.get())) return 0;
  AcDbPolyline* added = boundary.release();
  // The boundary stays open while the hatch is made from it and is closed afterwards whatever the
  // result, so it remains in the drawing even when hatching fails. Colour 256 is AutoCAD's
  // ByLayer.
  const int hatched = MakeBoundaryHatch(layer, 256, added, pattern, hatchScale);
  added->close();
  return hatched;
}

int MakeHatchedQuad(const CString& layer, const CString& pattern, const PieceOutline& piece,
                    double step, double hatchScale, bool wavy) {
  auto outline = newOutline();
  // A bulge belongs to the side that starts at its vertex, so the two long sides may curve while
  // the two ends stay straight.
  const double bulges[4] = {piece.bulge1, 0, piece.bulge3, 0};
  for (unsigned int i = 0; i < 4; ++i) outline->addVertexAt(i, piece.v[i], bulges[i]);
  outline->setClosed(true);
  return MakeHatchedPiece(layer, pattern, outline.get(), step, hatchScale, wavy);
}

int MakeHatchedStrips(const CString& layer, const CString& pattern, double width, double step,
                      double hatchScale, bool wavy) {
  // The -4 groups make the filter accept any one of the listed entity types.
  ResbufChain filter(acutBuildList(-4, L"<OR", RTDXF0, L"line", RTDXF0, L"arc", RTDXF0, L"circle",
                                   RTDXF0, L"POLYLINE", RTDXF0, L"SPLINE", RTDXF0, L"ELLIPSE",
                                   RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0));
  AcDbObjectIdArray ids;
  if (selectIds(kSelectCurveEntities, filter.get(), ids) != RTNORM) return 0;
  int any = 0;
  for (AcDbObjectId id : ids) {
    AcGePoint2dArray points;
    {
      // The inner scope lets go of the chosen curve before new entities are added; only the copied
      // points are needed after it.
      Opened<AcDbCurve> curve(id, AcDb::kForRead);
      if (!curve) continue;
      points = stripOutline(*curve.get(), width, step);
    }
    if (points.isEmpty()) continue;
    auto outline = newOutline();
    // Inserting at index 0 reverses the order of the points. The sides are straight here, so the
    // closed shape is the same.
    for (const AcGePoint2d& p : points) outline->addVertexAt(0, p);
    outline->setClosed(true);
    // One hatched strip is enough for a result of 1; a curve that fails does not stop the ones
    // after it.
    if (MakeHatchedPiece(layer, pattern, outline.get(), step, hatchScale, wavy)) any = 1;
  }
  return any;
}

}  // namespace text
