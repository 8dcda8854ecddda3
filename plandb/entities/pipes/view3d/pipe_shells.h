// The shells of the 3D view: a well's eight-sided hollow shaft and a segment's eight-sided tube,
// with their vertex and face lists.
#pragma once

#include <array>
#include <vector>

#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"
#include "plandb/entities/pipes/pipe_wells.h"

namespace plandb::pipes {

inline constexpr int kShaftVertices = 32;
inline constexpr int kShaftFaceList = 150;  // 30 faces of four
inline constexpr int kShaftEdges = 120;
inline constexpr int kTubeVertices = 16;
inline constexpr int kTubeFaceList = 40;  // 8 faces of four
inline constexpr int kTubeEdges = 32;

// The face lists: a count of 4 and four vertex indices per face.
const std::array<int, kShaftFaceList>& shaftFaces();
const std::array<int, kTubeFaceList>& tubeFaces();

struct ShaftRadii {
  double outer = 0, inner = 0;
};
// The fixed radii, or those of a diameter (mm) above 1000.
ShaftRadii shaftRadii(double diameter);
// The floor of well i's shaft, 0.7 below its lower invert: the first well's outflow invert, the
// inflow invert of the well with index last.
double shaftFloor(const std::vector<Well>& wells, int i, int last);
// Four rings of eight around the well's plan position: outer top, outer floor, inner top, inner
// floor.
std::array<AcGePoint3d, kShaftVertices> shaftVertices(const Well& well, const ShaftRadii& radii,
                                                      double floor);

// The tube of the segment from well `from` to well `to`: its axis one radius above the inverts,
// each end pulled 0.625 into the segment, vertices 0-7 at the upstream end, 8-15 downstream, and
// per vertex the mean normal of its two side faces.
struct Tube {
  std::array<AcGePoint3d, kTubeVertices> vertices;
  std::array<AcGeVector3d, kTubeVertices> normals;
};
Tube tubeOf(const Well& from, const Well& to);

}  // namespace plandb::pipes
