// Drawing, extents and transforms of hatches.
#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "host/db/hatch.h"
#include "host/db/outline_draw.h"
#include "host/gi/capture.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"

namespace {

// Bands of colour a gradient is drawn in.
constexpr int kGradientBands = 32;

std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t) {
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

// How far along a direction a face's outer loop and each of its holes reach, arcs included.
struct FaceReach {
  double lo = 0, hi = 0;
  std::vector<std::pair<double, double>> holes;
};

std::pair<double, double> reachAlong(const Outline& loop, const AcGeVector2d& along) {
  AcGePoint2d min, max;
  if (!outlineExtents(loop, min, max)) return {INFINITY, -INFINITY};
  double lo = INFINITY, hi = -INFINITY;
  for (const AcGePoint2d& corner :
       {min, max, AcGePoint2d(min.x, max.y), AcGePoint2d(max.x, min.y)}) {
    const double t = (corner - AcGePoint2d::kOrigin).dotProduct(along);
    lo = std::min(lo, t), hi = std::max(hi, t);
  }
  return {lo, hi};
}

std::vector<FaceReach> reachesAlong(const std::vector<RegionFace>& faces,
                                    const AcGeVector2d& along) {
  std::vector<FaceReach> reaches;
  for (const RegionFace& face : faces) {
    FaceReach reach;
    std::tie(reach.lo, reach.hi) = reachAlong(face.outer, along);
    for (const Outline& hole : face.holes) reach.holes.push_back(reachAlong(hole, along));
    reaches.push_back(std::move(reach));
  }
  return reaches;
}

// Which faces reach into the band from t0 to t1 along the direction, each followed by those of
// its holes that reach into it and -1: within the band they cover what all the faces cover, and
// a face with many holes is not cut by every band whole.
std::vector<int> reachingInto(const std::vector<FaceReach>& reaches, double t0, double t1) {
  std::vector<int> chosen;
  for (std::size_t f = 0; f < reaches.size(); ++f) {
    if (reaches[f].hi < t0 || reaches[f].lo > t1) continue;
    chosen.push_back(static_cast<int>(f));
    for (std::size_t h = 0; h < reaches[f].holes.size(); ++h)
      if (reaches[f].holes[h].second >= t0 && reaches[f].holes[h].first <= t1)
        chosen.push_back(static_cast<int>(h));
    chosen.push_back(-1);
  }
  return chosen;
}

// The faces and holes that reachingInto chose.
Region chosenFaces(const std::vector<RegionFace>& faces, const std::vector<int>& chosen) {
  std::vector<RegionFace> within;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const RegionFace& face = faces[static_cast<std::size_t>(chosen[i])];
    RegionFace made{face.outer, {}};
    for (++i; chosen[i] >= 0; ++i)
      made.holes.push_back(face.holes[static_cast<std::size_t>(chosen[i])]);
    within.push_back(std::move(made));
  }
  return Region::fromFaces(std::move(within));
}

// The faces cut into bands across the gradient's direction, each in its colour.
void drawGradient(AcGiWorldDraw* mode, const std::vector<RegionFace>& faces,
                  const HatchGradient& gradient, const CurvePlane& plane) {
  const AcGeVector2d along(std::cos(gradient.angle), std::sin(gradient.angle));
  const AcGeVector2d across(-along.y, along.x);
  double lo = INFINITY, hi = -INFINITY, wlo = INFINITY, whi = -INFINITY;
  for (const RegionFace& face : faces) {
    for (const AcGePoint2d& p : face.outer.points) {
      const AcGeVector2d v = p - AcGePoint2d::kOrigin;
      lo = std::min(lo, v.dotProduct(along));
      hi = std::max(hi, v.dotProduct(along));
      wlo = std::min(wlo, v.dotProduct(across));
      whi = std::max(whi, v.dotProduct(across));
    }
  }
  if (!(hi > lo)) return;
  // Arcs may bulge past their vertices: widen the bands' reach.
  const double margin = (hi - lo + whi - wlo);
  const std::vector<FaceReach> reaches = reachesAlong(faces, along);
  std::vector<int> chosen;
  std::unique_ptr<RegionClipper> under;
  for (int k = 0; k < kGradientBands; ++k) {
    const double t0 = lo - (k == 0 ? margin : 0) + (hi - lo) * k / kGradientBands;
    const double t1 =
        lo + (hi - lo) * (k + 1) / kGradientBands + (k + 1 == kGradientBands ? margin : 0);
    Outline band;
    band.closed = true;
    for (auto [t, w] :
         {std::pair{t0, wlo - margin}, {t1, wlo - margin}, {t1, whi + margin}, {t0, whi + margin}})
      band.append(AcGePoint2d::kOrigin + along * t + across * w);
    Region cut, piece;
    if (Region::fromOutline(band, cut) != Acad::eOk) continue;
    // Neighbouring bands mostly reach the same faces: those are made ready for cutting once.
    if (std::vector<int> now = reachingInto(reaches, t0, t1); !under || now != chosen) {
      chosen = std::move(now);
      under = std::make_unique<RegionClipper>(chosenFaces(faces, chosen));
    }
    if (under->intersect(cut, piece) != Acad::eOk || piece.isEmpty()) continue;
    const double t = (k + 0.5) / kGradientBands;
    const GradientColor& a = gradient.color1;
    const GradientColor& b = gradient.oneColor ? gradient.color1 : gradient.color2;
    mode->subEntityTraits().setTrueColor(
        AcCmEntityColor(mix(a.red, b.red, t), mix(a.green, b.green, t), mix(a.blue, b.blue, t)));
    drawFaces(mode->geometry(), piece.faces(), plane);
  }
}

// A hatch's pattern lines in world coordinates, sharing the hatch's evaluated lines.
class HatchLinesInWorld final : public AcGiSegmentSource {
 public:
  HatchLinesInWorld(std::shared_ptr<const std::vector<HatchSegment>> lines, const CurvePlane& plane)
      : lines_(std::move(lines)), plane_(plane) {}
  std::size_t count() const override { return lines_->size(); }
  void forEach(
      const std::function<void(const AcGePoint3d&, const AcGePoint3d&)>& visit) const override {
    const CurvePlaneToWorld toWorld(plane_);
    for (const HatchSegment& s : *lines_) visit(toWorld(s.start), toWorld(s.end));
  }

 private:
  std::shared_ptr<const std::vector<HatchSegment>> lines_;
  CurvePlane plane_;
};

}  // namespace

struct AcDbHatch::DrawCache {
  bool filled = false;  // solid or gradient: the faces; else the segments
  // The faces that fill: a fill's at once, a pattern's the first time its lines are drawn under
  // a pixel and fill instead.
  mutable bool facesMade = false;
  mutable std::vector<RegionFace> faces;
  double closest = 0;  // the least distance between two lines of the pattern
  // The pattern's segments, worked out the first time a drawing shows them (a view whose pixels
  // are wider than the pattern's lines fills the faces instead).
  mutable bool evaluated = false;
  mutable std::shared_ptr<const std::vector<HatchSegment>> segments;
  mutable bool tooDense =
      false;  // the pattern failed: nothing of it is drawn, but in pixels a fill
};

namespace {
std::uint64_t gDrawEvaluations = 0;

// The least distance across between neighbouring lines of a family of the pattern at a scale
// (a family whose lines fall on one another is one line).
double closestLines(const HatchPattern& pattern, double scale) {
  double closest = INFINITY;
  for (const HatchPatternLine& line : pattern.lines)
    if (const double across = std::fabs(line.offset.y * scale); across > 0)
      closest = std::min(closest, across);
  return closest;
}
}  // namespace

std::uint64_t AcDbHatch::drawEvaluations() { return gDrawEvaluations; }

// A hatch open for write may change under a kept evaluation, so it evaluates afresh.
const AcDbHatch::DrawCache& AcDbHatch::drawCache() const {
  if (drawCache_ && !isWriteEnabled()) return *drawCache_;
  ++gDrawEvaluations;
  auto made = std::make_shared<DrawCache>();
  made->filled = isGradient() || isSolidFill();
  if (made->filled) {
    made->faces = filledFaces();
    made->facesMade = true;
  }
  const double scale = patternType_ == kUserDefined ? 1.0 : patternScale_;
  if (!made->filled) made->closest = closestLines(currentPattern(), scale);
  made->evaluated = made->filled || lines_ || linesPending_;
  drawCache_ = std::move(made);
  return *drawCache_;
}

std::shared_ptr<const std::vector<HatchSegment>> AcDbHatch::drawnSegments(
    const DrawCache& kept) const {
  if (!kept.evaluated) {
    const double scale = patternType_ == kUserDefined ? 1.0 : patternScale_;
    auto segments = std::make_shared<std::vector<HatchSegment>>();
    kept.tooDense = evaluateHatchPattern(styledLoops(), currentPattern(), scale, patternAngle_,
                                         origin_, *segments) != Acad::eOk;
    if (!segments->empty()) kept.segments = std::move(segments);
    kept.evaluated = true;
  }
  settleLines();
  return lines_ ? lines_ : kept.segments;
}

bool AcDbHatch::subWorldDraw(AcGiWorldDraw* mode) {
  if (loops_.empty()) return true;
  const DrawCache& kept = drawCache();
  if (kept.filled) {
    mode->subEntityTraits().setFillType(kAcGiFillAlways);
    if (isGradient())
      drawGradient(mode, kept.faces, gradient_, plane_);
    else
      drawFaces(mode->geometry(), kept.faces, plane_);
    mode->subEntityTraits().setFillType(kAcGiFillNever);
    return true;
  }
  // In pixels, lines of a pattern closer than a pixel fill the hatch in its colour.
  const double pixel = acgiModelPixelSize(mode);
  if (pixel > 0 && kept.closest < pixel) {
    if (!kept.facesMade) {
      kept.faces = filledFaces();
      kept.facesMade = true;
    }
    mode->subEntityTraits().setFillType(kAcGiFillAlways);
    drawFaces(mode->geometry(), kept.faces, plane_);
    mode->subEntityTraits().setFillType(kAcGiFillNever);
    return true;
  }
  const std::shared_ptr<const std::vector<HatchSegment>> segments = drawnSegments(kept);
  if (kept.tooDense || !segments) return true;  // nothing of the pattern is drawn
  if (acgiDrawSegments(mode, std::make_shared<const HatchLinesInWorld>(segments, plane_)))
    return true;
  acgiExpectPrimitives(mode, segments->size());
  const CurvePlaneToWorld toWorld(plane_);
  for (const HatchSegment& s : *segments) {
    AcGePoint3d points[2] = {toWorld(s.start), toWorld(s.end)};
    mode->geometry().polyline(2, points);
  }
  return true;
}

Acad::ErrorStatus AcDbHatch::subGetGeomExtents(AcDbExtents& extents) const {
  bool any = false;
  const CurvePlaneToWorld toWorld(plane_);
  for (const Outline& loop : loopOutlines()) {
    AcGePoint2d lo, hi;
    if (!outlineExtents(loop, lo, hi)) continue;
    for (const AcGePoint2d& p : {lo, hi, AcGePoint2d(lo.x, hi.y), AcGePoint2d(hi.x, lo.y)})
      extents.addPoint(toWorld(p));
    any = true;
  }
  return any ? Acad::eOk : Acad::eInvalidExtents;
}

Acad::ErrorStatus AcDbHatch::subTransformBy(const AcGeMatrix3d& xform) {
  settleLines();
  CurvePlane moved = plane_;
  AcGeMatrix2d inPlane;
  if (Acad::ErrorStatus es = planeTransform(xform, moved, inPlane); es != Acad::eOk) return es;
  plane_ = moved;
  transformLoops(inPlane);
  for (AcGePoint2d& seed : seeds_) seed.transformBy(inPlane);
  origin_.transformBy(inPlane);
  const AcGeVector2d xAxis(inPlane.entry[0][0], inPlane.entry[1][0]);
  const double turn = std::atan2(xAxis.y, xAxis.x);
  const bool mirrored = inPlane.det() < 0;
  patternAngle_ = mirrored ? turn - patternAngle_ : turn + patternAngle_;
  gradient_.angle = mirrored ? turn - gradient_.angle : turn + gradient_.angle;
  patternScale_ *= xAxis.length();
  patternSpace_ *= xAxis.length();
  if (lines_ && evaluateHatch() != Acad::eOk) lines_.reset();
  return Acad::eOk;
}
