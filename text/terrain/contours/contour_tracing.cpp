/*
 * Turns terrain triangles into contour lines. TraceContours fetches the terrain points, has them
 * triangulated, and runs TraceContourLevel for one elevation or for a series of levels. At a
 * level, the triangles are sliced into loose segments held in two parallel arrays, where starts[k]
 * and ends[k] are one segment. These are drawn singly as lines, or joined end to end by
 * chainSegments and drawn as polylines. Joining compares plan positions only, which works because
 * the segments of one call share one z.
 */
#include "text/terrain/contours/contour_tracing.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "host/db/polyline.h"
#include "host/ed/usrbrk.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/terrain.h"

namespace text {
namespace {

constexpr double kJoint = 0.001;

bool jointTouches(const AcGePoint3d& a, const AcGePoint3d& b) {
  return std::hypot(a.x - b.x, a.y - b.y) < kJoint;
}

// The ends of the segments in cells twice the joint tolerance wide, so that the ends that touch a
// point lie in its cell or the eight around it; kept sorted by cell.
class SegmentEndIndex {
 public:
  // The arrays must be equally long, since ends is read at every index of starts. The index stores
  // only cells and segment numbers, so firstTouching needs the same arrays passed in again.
  SegmentEndIndex(const AcGePoint3dArray& starts, const AcGePoint3dArray& ends) {
    ends_.reserve(2 * starts.length());
    for (int k = 0; k < starts.length(); ++k) {
      ends_.push_back(cellEnd(starts[k], k));
      ends_.push_back(cellEnd(ends[k], k));
    }
    std::sort(ends_.begin(), ends_.end(), before);
  }
  // The lowest index of a live segment with an end within the tolerance of the point; −1 for none.
  template <class Live>
  int firstTouching(const AcGePoint3d& point, const AcGePoint3dArray& starts,
                    const AcGePoint3dArray& ends, const Live& live) const {
    int found = -1;
    // A cell is 0.002 wide and a touching end is less than 0.001 away in x and y, so it can be at
    // most one cell off. The segment number 0 is a filler here.
    const CellEnd centre = cellEnd(point, 0);
    for (long long dx = -1; dx <= 1; ++dx)
      for (long long dy = -1; dy <= 1; ++dy) {
        const CellEnd cell{centre.x + dx, centre.y + dy, 0};
        // Segment 0 sorts before or level with any real entry of the cell, so the search lands on
        // the cell's first end.
        auto it = std::lower_bound(ends_.begin(), ends_.end(), cell, before);
        for (; it != ends_.end() && it->x == cell.x && it->y == cell.y; ++it)
          if (live(it->segment) && (found < 0 || it->segment < found) &&
              (jointTouches(starts[it->segment], point) || jointTouches(ends[it->segment], point)))
            found = it->segment;
      }
    return found;
  }

 private:
  struct CellEnd {
    long long x, y;
    int segment;
  };
  static CellEnd cellEnd(const AcGePoint3d& p, int segment) {
    return {static_cast<long long>(std::floor(p.x / (2 * kJoint))),
            static_cast<long long>(std::floor(p.y / (2 * kJoint))), segment};
  }
  static bool before(const CellEnd& a, const CellEnd& b) {
    return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.segment < b.segment;
  }
  std::vector<CellEnd> ends_;
};

enum class ChainJoin { kAppend, kAppendReversed, kPrepend, kPrependReversed };

// The touching end goes in first and the far end last, so the far end becomes the chain's new tip.
// With kPrepend, start touches the front and end becomes the new front.
void addToChain(std::deque<AcGePoint3d>& chain, const AcGePoint3d& start, const AcGePoint3d& end, ChainJoin join) {
  switch (join) {
    case ChainJoin::kAppend:
      chain.push_back(start);
      chain.push_back(end);
      break;
    case ChainJoin::kAppendReversed:
      chain.push_back(end);
      chain.push_back(start);
      break;
    case ChainJoin::kPrepend:
      chain.push_front(start);
      chain.push_front(end);
      break;
    case ChainJoin::kPrependReversed:
      chain.push_front(end);
      chain.push_front(start);
      break;
  }
}

// How the segment joins the chain, by the first of the four tests that holds.
bool joinOf(const AcGePoint3d& start, const AcGePoint3d& end, const std::deque<AcGePoint3d>& chain,
            ChainJoin& join) {
  // The front is tested before the back, so a segment that closes a ring is attached at the front.
  // A-B, B-C, C-A gives C A A B B C: an open chain of six points whose two ends coincide.
  if (jointTouches(start, chain.front())) join = ChainJoin::kPrepend;
  else if (jointTouches(end, chain.front())) join = ChainJoin::kPrependReversed;
  else if (jointTouches(start, chain.back())) join = ChainJoin::kAppend;
  else if (jointTouches(end, chain.back())) join = ChainJoin::kAppendReversed;
  else return false;
  return true;
}

bool appendPolyline(SpaceAppender& space, const CString& layer, const AcGePoint3dArray& chain) {
  auto* polyline = new AcDbPolyline(chain.length());
  polyline->setDatabaseDefaults();
  for (int i = 0; i < chain.length(); ++i)
    polyline->addVertexAt(i, AcGePoint2d(chain[i].x, chain[i].y));
  // A lightweight polyline has a single elevation, so the first point's z stands for the whole
  // chain, which must not be empty.
  polyline->setElevation(chain[0].z);
  polyline->setConstantWidth(0);
  // Lets the linetype pattern run on through the vertices instead of restarting at each one.
  polyline->setPlinegen(true);
  polyline->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!space.append(polyline, id)) {
    // An appended polyline belongs to the database and is only closed; one that was refused is
    // deleted here.
    delete polyline;
    return false;
  }
  polyline->close();
  return true;
}

}  // namespace

int SliceTriangle(const AcGePoint3d& c0, const AcGePoint3d& c1, const AcGePoint3d& c2, double level,
                  AcGePoint3dArray& starts, AcGePoint3dArray& ends) {
  const double lowest = std::min({c0.z, c1.z, c2.z}), highest = std::max({c0.z, c1.z, c2.z});
  // Because of this test, flat triangles and triangles that merely touch the level with a corner
  // give nothing.
  if (level <= lowest || level >= highest) return 0;
  const AcGePoint3d* corners[3] = {&c0, &c1, &c2};
  AcGePoint3d crossings[3];
  int count = 0;
  for (int k = 0; k < 3; ++k) {
    const AcGePoint3d& a = *corners[k];
    const AcGePoint3d& b = *corners[(k + 1) % 3];
    // A level edge has no single crossing and would divide by zero below.
    if (a.z == b.z) continue;
    const double D = std::hypot(b.x - a.x, b.y - a.y);
    // Plan distance from a to the crossing. With heights 0, 10, 20 and level 5, C0C1 is cut at
    // half its length, C1C2 gives a negative t and is skipped, and C2C0 is cut at three quarters
    // from C2: one segment.
    const double t = (level - a.z) * D / (b.z - a.z);
    if (t < 0 || t > D) continue;
    M_Polar(a, M_Angle(a, b), t, crossings[count]);
    crossings[count].z = level;
    ++count;
  }
  if (count < 2) return 0;
  // A level through a corner is found on both edges meeting there. Heights 0, 5, 10 at level 5
  // give three crossings and two segments, the first of zero length.
  for (int k = 0; k + 1 < count; ++k) {
    starts.append(crossings[k]);
    ends.append(crossings[k + 1]);
  }
  return 1;
}

std::vector<AcGePoint3dArray> chainSegments(const AcGePoint3dArray& starts,
                                            const AcGePoint3dArray& ends) {
  const int count = std::min(starts.length(), ends.length());
  const SegmentEndIndex index(starts, ends);
  // Segments are marked as used instead of being removed, so the index stays valid throughout.
  std::vector<bool> used(count, false);
  const auto live = [&](int k) { return !used[k]; };
  std::vector<AcGePoint3dArray> chains;
  int next = 0;
  while (next < count) {
    std::deque<AcGePoint3d> chain;
    int current = next;
    ChainJoin join = ChainJoin::kAppend;
    for (;;) {
      // The first segment goes into an empty chain with kAppend, so front() and back() are valid
      // from here on.
      addToChain(chain, starts[current], ends[current], join);
      used[current] = true;
      const int atFront = index.firstTouching(chain.front(), starts, ends, live);
      const int atBack = index.firstTouching(chain.back(), starts, ends, live);
      // Takes the lower segment number of the two ends, which makes the result depend on input
      // order alone. If only one end has a candidate, that one is taken.
      current = atFront < 0 ? atBack : atBack < 0 ? atFront : std::min(atFront, atBack);
      if (current < 0 || !joinOf(starts[current], ends[current], chain, join)) break;
    }
    AcGePoint3dArray points;
    points.setPhysicalLength(static_cast<int>(chain.size()));
    for (const AcGePoint3d& p : chain) points.append(p);
    chains.push_back(std::move(points));
    while (next < count && used[next]) ++next;
  }
  return chains;
}

int ChainContourSegments(const CString& layer, const AcGePoint3dArray& starts,
                         const AcGePoint3dArray& ends) {
  int appended = 0;
  SpaceAppender space;
  for (const AcGePoint3dArray& chain : chainSegments(starts, ends))
    if (chain.length() > 1 && appendPolyline(space, layer, chain)) appended = 1;
  return appended;
}

int TraceContourLevel(const AcGePoint3dArray& triangles, double level, const CString& layer,
                      int lineType) {
  AcGePoint3dArray starts, ends;
  // Three corners per step; one or two points left over at the end are ignored.
  for (int i = 0; i + 2 < triangles.length(); i += 3)
    SliceTriangle(triangles[i], triangles[i + 1], triangles[i + 2], level, starts, ends);
  if (starts.isEmpty()) return 0;
  if (lineType != 0) return ChainContourSegments(layer, starts, ends);
  int drawn = 0;
  SpaceAppender space;
  for (int k = 0; k < starts.length(); ++k)
    if (M_MakeLine(space, layer, starts[k], ends[k])) drawn = 1;
  return drawn;
}

double firstContourLevel(double lowest, double interval) {
  // trunc rounds toward zero, so a positive lowest may land below itself and needs one step up:
  // 12.3 with interval 5 gives 10, then 15. A negative one is already rounded up: -7 gives -5.
  const double k = std::trunc(lowest / interval);
  double level = k * interval;
  if (level < lowest) level += interval;
  return level;
}

int TraceContours(const CString& layer, double value, int choice, int lineType) {
  AcGePoint3dArray points, triangles;
  if (!M_GetLsdData(points, 1) || !M_GetTrianglePts(points, triangles)) return 0;
  // The flood elevation leaves before the check on value, so it may be zero or negative.
  if (choice == 1) return TraceContourLevel(triangles, value, layer, lineType);
  // A zero interval would divide by zero in firstContourLevel, and the level loop needs a positive
  // step to end.
  if (value <= 0) return 0;
  double lowest = triangles[0].z, highest = triangles[0].z;
  for (const AcGePoint3d& corner : triangles) {
    lowest = std::min(lowest, corner.z);
    highest = std::max(highest, corner.z);
  }
  int drawn = 0;
  // Stops short of the highest corner, where no triangle would be cut. Heights 12.3 to 27 with
  // interval 5 give levels 15, 20 and 25.
  for (double level = firstContourLevel(lowest, value); highest > level; level += value) {
    // Levels drawn before the break stay in the drawing and still count in the result.
    if (acedUsrBrk()) break;
    if (TraceContourLevel(triangles, level, layer, lineType)) drawn = 1;
  }
  return drawn;
}

}  // namespace text
