/*
 * Replaces the end pieces of a path, in place, by curves that run on past the path's ends.
 */
#include "host/ge/path_ends.h"

#include <numbers>

#include "host/ge/circarc3d.h"
#include "host/ge/line3d.h"

namespace {

// The piece carried on beyond its start, its end, or both.
std::unique_ptr<AcGeCurve3d> extended(const AcGeCurve3d& piece, bool atStart, bool atEnd) {
  if (piece.type() == AcGe::kLineSeg3d) {
    const auto& segment = static_cast<const AcGeLineSeg3d&>(piece);
    const AcGePoint3d start = segment.startPoint(), end = segment.endPoint();
    if (atStart && atEnd) return std::make_unique<AcGeLine3d>(start, end);
    // Starting at the segment's end and passing through its start, this ray runs against the path.
    if (atStart) return std::make_unique<AcGeRay3d>(end, start);
    return std::make_unique<AcGeRay3d>(start, end);
  }
  if (piece.type() == AcGe::kCircArc3d) {
    const auto& arc = static_cast<const AcGeCircArc3d&>(piece);
    // A full turn covers both directions, so the flags do not matter for an arc.
    return std::make_unique<AcGeCircArc3d>(arc.center(), arc.normal(), arc.refVec(), arc.radius(),
                                           0, 2 * std::numbers::pi);
  }
  return std::unique_ptr<AcGeCurve3d>(piece.copy());
}

}  // namespace

void acgeExtendPathEnds(std::vector<std::unique_ptr<AcGeCurve3d>>& pieces) {
  if (pieces.empty()) return;
  // Extending a lone segment one end at a time would fail: after the first step it is a ray, which
  // extended() merely copies.
  if (pieces.size() == 1) {
    pieces.front() = extended(*pieces.front(), true, true);
    return;
  }
  pieces.front() = extended(*pieces.front(), true, false);
  pieces.back() = extended(*pieces.back(), false, true);
}
