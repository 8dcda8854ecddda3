// Boundary tracing: the smallest closed area around a point among a set of curves.
#pragma once

#include <memory>
#include <vector>

#include "host/base/status.h"
#include "host/ge/region.h"
#include "host/ge/region_outline.h"

// The area found: its outer loop (counter-clockwise) and, with island detection, the loops of
// the islands inside it (clockwise).
struct BoundaryLoops {
  Outline outer;
  std::vector<Outline> islands;
};

// Traces boundaries among curves given as outlines (a line or an arc is a one-segment outline).
// Curves are indexed once; each trace nodes and polygonizes only the curves near the point,
// widening the search until the area found lies wholly inside it.
class BoundaryTracer {
 public:
  explicit BoundaryTracer(std::vector<Outline> curves,
                          double chordTolerance = kRegionChordTolerance);
  ~BoundaryTracer();
  BoundaryTracer(const BoundaryTracer&) = delete;
  BoundaryTracer& operator=(const BoundaryTracer&) = delete;

  // The smallest closed area containing the point; eNotApplicable (and nothing found) when the
  // point lies in no closed area.
  Acad::ErrorStatus trace(const AcGePoint2d& point, bool detectIslands, BoundaryLoops& found) const;

 private:
  struct Index;
  std::vector<Outline> curves_;
  double chordTolerance_;
  std::unique_ptr<Index> index_;
};
