/*
 * Cuts a chain of points into the pieces a linetype pattern leaves visible. The path's length is
 * measured first; paths whose pattern is unusable, too fine or too repetitive are passed through
 * whole. Otherwise one walker follows the path while the pattern is repeated, and each element
 * adds a run, a dot or a mark, or just advances the distance. Results are appended to the caller's
 * dashes.
 */
#include "host/gi/dashes.h"

#include <cmath>

namespace {

double pathLength(const std::vector<AcGePoint3d>& path) {
  double length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += path[i - 1].distanceTo(path[i]);
  return length;
}

// Walks along a path, handing out the points between two distances from its start.
class PathWalker {
 public:
  // Keeps a reference, so the path must outlive the walker, and it needs at least two points. The
  // position only moves forward: distances must be asked for in non-decreasing order.
  explicit PathWalker(const std::vector<AcGePoint3d>& path) : path_(path) {}

  // The point at distance along the path and the direction of the path there.
  AcGePoint3d pointAt(double distance, AcGeVector3d& direction) {
    advanceTo(distance);
    const AcGePoint3d& a = path_[segment_];
    const AcGePoint3d& b = path_[segment_ + 1];
    const double length = a.distanceTo(b);
    // A zero-length segment has no direction, so the X axis stands in and the division by zero is
    // avoided.
    direction = length > 0 ? (b - a) / length : AcGeVector3d::kXAxis;
    return length > 0 ? a + (b - a) * ((distance - segmentStart_) / length) : a;
  }

  // The chain of points from distance from to distance to, inner vertices included.
  std::vector<AcGePoint3d> piece(double from, double to) {
    AcGeVector3d direction;
    std::vector<AcGePoint3d> points{pointAt(from, direction)};
    while (segment_ + 2 < path_.size() && segmentStart_ + segmentLength() < to) {
      points.push_back(path_[segment_ + 1]);
      segmentStart_ += segmentLength();
      ++segment_;
    }
    points.push_back(pointAt(to, direction));
    return points;
  }

 private:
  double segmentLength() const { return path_[segment_].distanceTo(path_[segment_ + 1]); }
  void advanceTo(double distance) {
    // Stops at the last segment so that segment_ + 1 stays a valid index. A distance exactly on a
    // vertex stays in the segment that ends there, whose direction is then reported.
    while (segment_ + 2 < path_.size() && segmentStart_ + segmentLength() < distance) {
      segmentStart_ += segmentLength();
      ++segment_;
    }
  }

  const std::vector<AcGePoint3d>& path_;
  std::size_t segment_ = 0;
  double segmentStart_ = 0;
};

}  // namespace

void acgiApplyLinetype(const std::vector<AcGePoint3d>& path, const AcGiLinetype& linetype,
                       double scale, double minimumPattern, AcGiDashes& dashes,
                       std::size_t maxRepeats) {
  if (path.size() < 2) return;
  const double total = pathLength(path);
  const double patternLength = linetype.patternLength() * std::fabs(scale);
  // Written as a negated test so that a NaN pattern length also takes the whole-path branch.
  if (linetype.isContinuous() || !(patternLength > 0) || patternLength < minimumPattern ||
      total / patternLength > static_cast<double>(maxRepeats)) {
    dashes.runs.push_back(path);
    return;
  }
  PathWalker walker(path);
  double at = 0;
  while (at < total) {
    // With a path of length 10 and element lengths 3 and -1, the runs are 0 to 3, 4 to 7 and 8 to
    // 10, the last cut short by the path's end.
    for (const AcGiLinetypeElement& element : linetype.pattern) {
      if (at >= total) break;
      const double length = element.length * std::fabs(scale);
      AcGeVector3d direction;
      if (element.kind != AcGiLinetypeElement::kDash) {
        const AcGePoint3d point = walker.pointAt(at, direction);
        // The mark points into the linetype's own pattern, so the linetype must outlive the dashes
        // and its pattern stay unchanged.
        dashes.marks.push_back({point, direction, &element});
      }
      if (length > 0) {
        dashes.runs.push_back(walker.piece(at, std::min(at + length, total)));
      } else if (length == 0 && element.kind == AcGiLinetypeElement::kDash) {
        dashes.dots.push_back(walker.pointAt(at, direction));
      }
      // A negative length is a gap: it draws nothing but still advances by its size.
      at += std::fabs(length);
    }
  }
}
