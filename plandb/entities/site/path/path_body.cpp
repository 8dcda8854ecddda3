/*
 * Computes the solid-looking parts of a path as vertex and face lists, without drawing anything.
 * Curbs and dashes take two steps: curbCorners and dashPieces first split a line into plan pieces,
 * then curbBlock and dashShell turn one piece into faces. Posts work alike, with postPoints
 * choosing the places and postsShell building them all at once. The functions share no state, so
 * they depend on each other only through the order of the points they pass on.
 */
#include "plandb/entities/site/path/path_body.h"

#include <algorithm>
#include <cmath>

#include "plandb/helpers/counts.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/shell_strips.h"

namespace plandb::path {
namespace {

constexpr double kSquare = M_PI / 2;  // a square angle

AcGePoint3d lifted(AcGePoint3d p, double dz) {
  p.z += dz;
  return p;
}

AcGePoint3d corner(double x, double y, double z) { return AcGePoint3d(x, y, z); }

}  // namespace

// A loop of 5 points gives the face list 5, 0, 1, 2, 3, 4. The indices match the vertices because
// the loop is copied unchanged.
Shell surfaceShell(const AcGePoint3dArray& loop) {
  Shell s;
  s.vertices = loop;
  s.faces.append(loop.length());
  for (int i = 0; i < loop.length(); ++i) s.faces.append(i);
  return s;
}

std::vector<std::array<AcGePoint3d, 4>> curbCorners(const AcGePoint3dArray& side, double width) {
  std::vector<std::array<AcGePoint3d, 4>> blocks;
  if (side.length() < 2) return blocks;
  AcGePoint3dArray left, right;
  for (int i = 1; i < side.length(); ++i) {
    const double a = M_Angle(side[i - 1], side[i]);
    // Both ends of the segment are offset at right angles to it, so segment j fills entries 2j and
    // 2j + 1 on each side. A width of 0.2 puts the points 0.1 to the left and right.
    for (const AcGePoint3d* p : {&side[i - 1], &side[i]}) {
      AcGePoint3d l, r;
      M_Polar(*p, a + kSquare, width / 2, l);
      M_Polar(*p, a - kSquare, width / 2, r);
      left.append(l);
      right.append(r);
    }
  }
  joinStripSegments(left, false, JoinHeights::kKept);
  joinStripSegments(right, false, JoinHeights::kKept);
  // Relies on the joined arrays still holding two points per segment and on both sides having
  // equal length, since right is indexed by the length of left.
  for (int j = 0; 2 * j + 1 < left.length(); ++j)
    blocks.push_back({left[2 * j], left[2 * j + 1], right[2 * j + 1], right[2 * j]});
  return blocks;
}

Shell curbBlock(const std::array<AcGePoint3d, 4>& corners, double height) {
  std::array<AcGePoint3d, 4> foot, top;
  for (std::size_t i = 0; i < 4; ++i) {
    foot[i] = lifted(corners[i], -kCurbFoot);
    top[i] = lifted(corners[i], height);
  }
  Shell s;
  M_AddPoint(foot[0], foot[1], top[1], top[0], s.vertices, s.faces);
  M_AddPoint(foot[2], foot[3], top[3], top[2], s.vertices, s.faces);
  M_AddPoint(top[0], top[1], top[2], top[3], s.vertices, s.faces);
  return s;
}

std::vector<std::pair<AcGePoint3d, AcGePoint3d>> dashPieces(const AcGePoint3dArray& centre) {
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> pieces;
  bool dash = true;
  double carry = 0;
  for (int i = 1; i < centre.length(); ++i) {
    const AcGePoint3d &p0 = centre[i - 1], &p1 = centre[i];
    const double length = p0.distanceTo(p1);
    // t is where the current dash or gap begins, measured from the start of this segment; it is
    // negative when that piece began before the vertex. The clamps to 0 and length keep the drawn
    // part inside the segment.
    double t = -carry;
    for (int k = 0; t < length && k < kMostPiecesPerSegment; ++k) {
      const double from = std::max(t, 0.0), to = std::min(t + kDashLength, length);
      t += kDashLength;
      if (dash) {
        AcGePoint3d a, b;
        M_GetLinePtbyDist(p0, p1, from, a);
        M_GetLinePtbyDist(p0, p1, to, b);
        pieces.emplace_back(a, b);
      }
      // The kind changes only when the piece ends inside the segment; otherwise the next segment
      // carries on with the same kind.
      if (t < length) dash = !dash;
    }
    // The part of the unfinished piece already used up. On a segment of 5, dashes cover 0 to 2 and
    // 4 to 5, t ends at 6 and carry is 1, so the next segment opens with the remaining 1 of dash.
    // This works because dash and gap are equally long: t steps by kDashLength for both.
    carry = length + kGapLength - t;
  }
  return pieces;
}

Shell dashShell(const AcGePoint3d& start, const AcGePoint3d& end) {
  const double a = M_Angle(start, end);
  AcGePoint3d startLeft, endLeft, endRight, startRight;
  M_Polar(start, a + kSquare, kDashHalfWidth, startLeft);
  M_Polar(end, a + kSquare, kDashHalfWidth, endLeft);
  M_Polar(end, a - kSquare, kDashHalfWidth, endRight);
  M_Polar(start, a - kSquare, kDashHalfWidth, startRight);
  Shell s;
  M_AddPoint(lifted(startLeft, kDashLift), lifted(endLeft, kDashLift), lifted(endRight, kDashLift),
             lifted(startRight, kDashLift), s.vertices, s.faces);
  return s;
}

AcGePoint3dArray postPoints(const AcGePoint3dArray& centre, double spacing) {
  AcGePoint3dArray points;
  if (centre.length() < 2 || spacing < kLeastPostSpacing) return points;
  double s0 = 0;
  for (int i = 1; i < centre.length(); ++i) {
    const AcGePoint3d &p0 = centre[i - 1], &p1 = centre[i];
    const double length = M_PlanDistance(p0, p1);
    // These are multiples of the spacing around the segment. With spacing 20 and two level
    // segments of 30, the second has s0 = 30, first = 1 and last = 3, so 20, 40 and 60 are tried.
    const double first = std::trunc(s0 / spacing), last = std::trunc((s0 + length) / spacing);
    const int count = boundedCount(last - first + 1, 0, kMostPiecesPerSegment);
    const AcGeVector3d along = p1 - p0;
    for (int j = 0; j < count; ++j) {
      const double d = (first + j) * spacing;
      // Excluding s0 but including the far end gives a post that falls on a vertex to one segment
      // only. In the example 20 is dropped, and 40 and 60 land 10 and 30 along the second segment.
      if (s0 < d && d <= s0 + length) points.append(p0 + along.normal() * (d - s0));
    }
    s0 += length;
  }
  return points;
}

Shell postsShell(const AcGePoint3dArray& points, double halfSide) {
  Shell s;
  const double w = halfSide;
  for (const AcGePoint3d& p : points) {
    // The base follows the path but the other edge is fixed at elevation 0: a point at z = 6 gives
    // side faces between 5.75 and 0. No top or bottom face is added.
    const double b = p.z - kCurbFoot, x = p.x, y = p.y;
    M_AddPoint(corner(x + w, y + w, b), corner(x - w, y + w, b), corner(x - w, y + w, 0), corner(x + w, y + w, 0),
               s.vertices, s.faces);
    M_AddPoint(corner(x + w, y - w, b), corner(x + w, y + w, b), corner(x + w, y + w, 0), corner(x + w, y - w, 0),
               s.vertices, s.faces);
    M_AddPoint(corner(x - w, y - w, b), corner(x + w, y - w, b), corner(x + w, y - w, 0), corner(x - w, y - w, 0),
               s.vertices, s.faces);
    M_AddPoint(corner(x - w, y + w, b), corner(x - w, y - w, b), corner(x - w, y - w, 0), corner(x - w, y + w, 0),
               s.vertices, s.faces);
  }
  return s;
}

}  // namespace plandb::path
