// The pieces of the path's 3D body as plain shells: the surface over the outline loop, curb
// blocks along a side line, dashes along the centre line and square posts under it.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"

namespace plandb::path {

constexpr double kCurbFoot = 0.25;       // curbs and posts reach this far below the outline
constexpr double kDashLength = 2;
constexpr double kGapLength = 2;
constexpr double kDashHalfWidth = 0.05;
constexpr double kDashLift = 0.1;
constexpr double kLeastPostSpacing = 1;
constexpr double kLeastPostWidth = 0.01;
// The dash pieces or posts one segment gives at most.
constexpr int kMostPiecesPerSegment = 100000;

// A list of vertices and a face list (a count, then that many indices).
struct Shell {
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
};

// The single face through the loop's points.
Shell surfaceShell(const AcGePoint3dArray& loop);

// The four plan corners of each curb block along the side line: left start, left end, right end,
// right start, the offsets of each segment by half the curb width joined along each side.
std::vector<std::array<AcGePoint3d, 4>> curbCorners(const AcGePoint3dArray& side, double width);
// One curb block: its left face, right face and top, from 0.25 below the corners to `height`
// above them.
Shell curbBlock(const std::array<AcGePoint3d, 4>& corners, double height);

// The dash pieces along the centre line, each within one segment: dashes of 2 and gaps of 2 from
// its first point, the pattern running on across the vertices.
std::vector<std::pair<AcGePoint3d, AcGePoint3d>> dashPieces(const AcGePoint3dArray& centre);
// One dash piece: 0.1 wide, 0.1 above its points.
Shell dashShell(const AcGePoint3d& start, const AcGePoint3d& end);

// Where the posts stand: every `spacing` along the centre line in plan, none at its start; none
// for a spacing below 1.
AcGePoint3dArray postPoints(const AcGePoint3dArray& centre, double spacing);
// The posts as square prisms of half-side `halfSide` from 0.25 below their points to elevation 0,
// side faces +y, +x, -y, -x, in one shell.
Shell postsShell(const AcGePoint3dArray& points, double halfSide);

}  // namespace plandb::path
