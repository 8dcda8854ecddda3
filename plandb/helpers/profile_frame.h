// The longitudinal profile that the site entities draw of a line of 3D points: one station per
// point (the distance along the line in plan, the elevation), drawn in the drawing's plane from
// the line's lowest x and y with the elevations ten times exaggerated, in a frame with station
// labels, elevation ticks, axis titles and a title; and the frame's snap points.
#pragma once

#include <cstdint>
#include <vector>

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"
#include "plandb/helpers/export.h"

class AcGiWorldDraw;

namespace plandb {

// With a drawing context: the traits' colour set to the colour index and one polyline through the
// points (no normal, no per-segment markers). Without one nothing is made.
PLANDB_API void makeLine(AcGiWorldDraw* draw, int count, const AcGePoint3d* points,
                         std::uint16_t colour);

namespace profile {

constexpr double kTextHeight = 3.5;
constexpr double kExaggeration = 10.0;  // drawing units per metre of elevation
constexpr double kMargin = 2.0;         // metres below the lowest and above the highest elevation
constexpr double kLabelSpacing = 40.0;  // the run between two station labels
constexpr std::uint16_t kLineColour = 1;
constexpr std::uint16_t kFrameColour = 7;
constexpr int kMostTicks = 100000;  // elevation ticks of one profile

// One station (s, z, 0) per point of the line, s the plan distance from its first point along
// straight segments, z the point's elevation; the origin is the lowest x and y of the points, z 0.
PLANDB_API void stationsOf(const AcGePoint3dArray& line, AcGePoint3dArray& stations,
                           AcGePoint3d& origin);

// A piece of the profile: a line in a colour index, or a text (colour 7, angle 0).
struct Piece {
  enum Kind { kLine, kText } kind = kLine;
  AcGePoint3dArray points;
  std::uint16_t colour = kFrameColour;
  AcGePoint3d position;
  CString text;
  double height = 0;
};

// The profile in drawing order: the profile line (colour 1) first; then the bottom and top lines;
// each station's vertical with, once the run from the last label passes 40, its distance; each
// whole elevation's tick with its value (at most kMostTicks); the axis titles and the title, `name` and "纵断面图".
// Nothing without a station.
PLANDB_API std::vector<Piece> layout(const AcGePoint3dArray& stations, const AcGePoint3d& origin,
                                     const CString& name);

// The feet of the verticals on the bottom line, then the left ends of the ticks' whole
// elevations; appended.
PLANDB_API void snapPoints(const AcGePoint3dArray& stations, const AcGePoint3d& origin,
                           AcGePoint3dArray& points);

}  // namespace profile
}  // namespace plandb
