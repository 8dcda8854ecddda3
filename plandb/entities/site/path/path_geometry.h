// The path's lines as plain functions on point lists: the centre line from bulges or a spline,
// the side lines at half the width with mitred corners, the bends at both ends built from one
// radius, the sides cut back at their trim points and flared out by the bend arcs, the outline
// loop and the area. Left and right face along the centre line from its first vertex; angles are
// taken in plan and offsets keep the z of the point they start from.
#pragma once

#include <array>

#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"
#include "plandb/entities/site/path/path_data.h"

namespace plandb::path {

constexpr double kCentreStep = 0.5;       // chord step of the centre line's arcs
constexpr double kLeastChordStep = 0.2;
constexpr int kMostArcPieces = 50;
constexpr double kSplinePiece = 1.0;      // length of a piece of a spline centre line
constexpr int kLeastSplinePieces = 5;
constexpr int kMostSplinePieces = 60;
constexpr int kBendArcPoints = 10;

// The left side line, the centre line and the right side line.
struct Lines {
  AcGePoint3dArray left, centre, right;
  bool drawable() const { return left.length() >= 2 && centre.length() >= 2 && right.length() >= 2; }
};

// The centre line from the bulges, arcs cut into chords of the step (0.2 at least, 50 pieces at
// most, an arc shorter than the step its two ends), repeated and collinear points removed:
// appended; false when the bulges do not pair with the vertices, or fewer than two points remain.
bool centreFromBulges(const AcGePoint3dArray& vertices, const AcGeDoubleArray& bulges, double step,
                      AcGePoint3dArray& points);
// The centre line as the cubic spline through the vertices, in 5 to 60 pieces of about 1, and its
// end point: appended; false when the spline has no length.
bool centreFromSpline(const AcGePoint3dArray& vertices, AcGePoint3dArray& points);
// The three lines; false with fewer than two vertices or lines of different lengths.
bool buildLines(const AcGePoint3dArray& vertices, const AcGeDoubleArray& bulges, double width,
                Lines& lines);

// Ten points evenly along the circular arc from first through middle to last (along the straight
// line from first to last when the three are collinear): appended.
void appendArc(const AcGePoint3d& first, const AcGePoint3d& middle, const AcGePoint3d& last,
               AcGePoint3dArray& points);

// The line's length in space, and its point at a distance from its start (false outside it).
double lengthOf(const AcGePoint3dArray& line);
bool pointAtDistance(const AcGePoint3dArray& line, double distance, AcGePoint3d& point);

// The bends of one side from one radius, turning a quarter to the left (+1) or right (-1).
struct SideBends {
  AcGePoint3d outerStart, midStart, midEnd, outerEnd;
  double trimStart = 0, trimEnd = 0;
};
bool sideBends(const AcGePoint3dArray& side, double radius, int direction, SideBends& bends);

// The side cut from fromStart along it to fromEnd back from its end, with the two trim points;
// false (the side unchanged) when either point does not fall on it.
bool cutSide(AcGePoint3dArray& side, double fromStart, double fromEnd, AcGePoint3d& startTrim,
             AcGePoint3d& endTrim);
// The side's points at fromStart from its start and fromEnd back from its end.
bool trimPoints(const AcGePoint3dArray& side, double fromStart, double fromEnd, AcGePoint3d& first,
                AcGePoint3d& second);
// The four trim points (left start, left end, right start, right end) on the uncut sides.
bool trimPointsOf(const PathData& d, std::array<AcGePoint3d, kTrims>& points);

// The drawing outlines: the lines, with the bends while `viewarcflg` is on and both sides cut;
// false (out untouched) when a line has fewer than two points.
bool outlines(const PathData& d, Lines& out);

// The outline loop: the left line forwards, the last centre point, the right line backwards, the
// first centre point and the first left point again.
AcGePoint3dArray outlineLoop(const Lines& lines);
// The plan area of the outlines' loop.
bool areaOf(const PathData& d, double& area);

}  // namespace plandb::path
