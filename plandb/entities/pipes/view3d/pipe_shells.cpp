/*
 * Computes the vertices, faces and normals of well shafts and pipe tubes without drawing anything.
 * The face lists hold only indices and serve every shell of their kind, so they are built once and
 * rely on the vertex order that shaftVertices and tubeOf produce; a change to that order must be
 * made on both sides. For a shaft the radii and the floor come first and go into shaftVertices,
 * while tubeOf needs only the two wells.
 */
#include "plandb/entities/pipes/view3d/pipe_shells.h"

#include <algorithm>

#include "host/ge/matrix3d.h"
#include "plandb/helpers/points.h"

namespace plandb::pipes {

namespace {

// The eight directions, counter-clockwise from +x, with the six-digit diagonal.
constexpr double kDiagonal = 0.707107;
constexpr double kDirectionCos[8] = {1.0, kDiagonal, 0, -kDiagonal, -1.0, -kDiagonal, 0, kDiagonal};
constexpr double kDirectionSin[8] = {0, kDiagonal, 1.0, kDiagonal, 0, -kDiagonal, -1.0, -kDiagonal};

constexpr double kOuterRadius = 0.915;
constexpr double kInnerRadius = 0.625;
constexpr double kLargePipe = 1000;  // mm; a larger diameter sizes the well
// 0.0005 halves a diameter and takes mm to metres, so 1200 gives a pipe radius of 0.6 and an outer
// shaft radius of 1.8 times that, 1.08.
constexpr double kOuterFactor = 1.8 * 0.0005;
constexpr double kInnerFactor = 1.25 * 0.0005;
constexpr double kFloorDepth = 0.7;
constexpr double kPipeRadiusFactor = 0.0005;
// Equal to kInnerRadius, so a tube ends level with the inner wall of a fixed-size shaft; it does
// not grow with kInnerFactor.
constexpr double kPullBack = 0.625;
constexpr double kSideDistance = 10;
constexpr double kRightAngle = 1.5707963267948966;

// Eight faces of four round a ring pair: j, j+8, j+9, j+1, closed by 7, 15, 8, 0 (offsets added).
template <std::size_t N>
void addSideFaces(std::array<int, N>& faces, std::size_t& at, int a, int b) {
  for (int j = 0; j < 8; ++j) {
    const int k = (j + 1) % 8;
    for (int v : {4, a + j, b + j, b + k, a + k}) faces[at++] = v;
  }
}

// 8 outer, 8 inner, 8 rim and 3 + 3 floor faces make 30, and at five entries each they fill the
// 150 exactly. The winding turns outer walls outward, inner walls to the axis, the rim up and the
// outer floor down.
std::array<int, kShaftFaceList> makeShaftFaces() {
  std::array<int, kShaftFaceList> faces{};
  std::size_t at = 0;
  const auto face = [&](int a, int b, int c, int d) {
    for (int v : {4, a, b, c, d}) faces[at++] = v;
  };
  addSideFaces(faces, at, 0, 8);                                     // outer wall
  for (int j = 0; j < 7; ++j) face(j + 17, j + 25, j + 24, j + 16);  // inner wall
  face(16, 24, 31, 23);
  for (int j = 0; j < 7; ++j) face(j, j + 1, j + 17, j + 16);  // top rim
  face(7, 0, 16, 23);
  face(11, 10, 9, 8);  // outer floor
  face(15, 14, 13, 12);
  // The strip between the two quads above; together the three cover the octagon.
  face(15, 12, 11, 8);
  face(24, 25, 26, 27);  // inner floor
  face(28, 29, 30, 31);
  face(24, 27, 28, 31);
  return faces;
}

std::array<int, kTubeFaceList> makeTubeFaces() {
  std::array<int, kTubeFaceList> faces{};
  std::size_t at = 0;
  addSideFaces(faces, at, 0, 8);
  return faces;
}

AcGePoint3d planOf(const AcGePoint3d& p) { return {p.x, p.y, 0}; }

}  // namespace

// Built on the first call and kept for the whole run of the program, so callers may hold pointers
// into the list.
const std::array<int, kShaftFaceList>& shaftFaces() {
  static const std::array<int, kShaftFaceList> faces = makeShaftFaces();
  return faces;
}

const std::array<int, kTubeFaceList>& tubeFaces() {
  static const std::array<int, kTubeFaceList> faces = makeTubeFaces();
  return faces;
}

ShaftRadii shaftRadii(double diameter) {
  if (diameter > kLargePipe) return {diameter * kOuterFactor, diameter * kInnerFactor};
  return {kOuterRadius, kInnerRadius};
}

// An end well has a pipe on one side only, so its other invert is ignored even when it is lower.
double shaftFloor(const std::vector<Well>& wells, int i, int last) {
  const Well& w = wells[static_cast<std::size_t>(i)];
  double bottom = std::min(w.outInvert, w.inInvert);
  if (i == 0)
    bottom = w.outInvert;
  else if (i == last)
    bottom = w.inInvert;
  return bottom - kFloorDepth;
}

std::array<AcGePoint3d, kShaftVertices> shaftVertices(const Well& well, const ShaftRadii& radii,
                                                      double floor) {
  std::array<AcGePoint3d, kShaftVertices> v;
  const double top = well.position.z;
  const double ringRadius[4] = {radii.outer, radii.outer, radii.inner, radii.inner};
  const double ringZ[4] = {top, floor, top, floor};
  // Vertex ring * 8 + j is direction j of the ring, so 18 is the inner top at +y. Both floor rings
  // lie at the same height.
  for (int ring = 0; ring < 4; ++ring)
    for (int j = 0; j < 8; ++j)
      v[static_cast<std::size_t>(ring * 8 + j)] =
          AcGePoint3d(well.position.x + ringRadius[ring] * kDirectionCos[j],
                      well.position.y + ringRadius[ring] * kDirectionSin[j], ringZ[ring]);
  return v;
}

Tube tubeOf(const Well& from, const Well& to) {
  // With z dropped, the pull-back is measured in plan and does not depend on the ground heights.
  AcGePoint3d a = planOf(from.position), b = planOf(to.position);
  // The downstream well carries the segment's diameter: 300 gives a radius of 0.15.
  const double r = to.diameter * kPipeRadiusFactor;
  const AcGeVector3d d = (b - a).normal();
  a += d * kPullBack;
  b -= d * kPullBack;
  a.z = from.outInvert + r;
  b.z = to.inInvert + r;

  AcGeVector3d w = b - a;
  const double length = a.distanceTo(b);
  AcGePoint3d side;
  // A point to the left of the run at right angles; only its direction counts, since the vectors
  // built from it are normalized.
  M_Polar(a, M_Angle(a, b) + kRightAngle, kSideDistance, side);
  AcGeVector3d u1 = (side - a).crossProduct(w);
  AcGeVector3d u2 = u1.crossProduct(w);
  u1.normalize();
  u2.normalize();
  w.normalize();
  AcGeMatrix3d m;
  // Both triples of axes are left-handed, so the map is a rotation and the faces keep their
  // outward winding. Local z 0 lands on a and -length on b.
  m.setToAlignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                       -AcGeVector3d::kZAxis, a, u1, u2, w);

  Tube tube;
  for (int j = 0; j < 8; ++j) {
    tube.vertices[static_cast<std::size_t>(j)] =
        AcGePoint3d(r * kDirectionCos[j], r * kDirectionSin[j], 0);
    tube.vertices[static_cast<std::size_t>(j + 8)] =
        AcGePoint3d(r * kDirectionCos[j], r * kDirectionSin[j], -length);
  }
  for (AcGePoint3d& p : tube.vertices) p.transformBy(m);

  tube.normals.fill(AcGeVector3d(0, 0, 0));
  const std::array<int, kTubeFaceList>& faces = tubeFaces();
  for (std::size_t f = 0; f < faces.size(); f += 5) {
    const int* v = &faces[f + 1];
    const auto vertex = [&](int k) { return tube.vertices[static_cast<std::size_t>(v[k])]; };
    const AcGeVector3d n = M_GetNormal(vertex(0), vertex(1), vertex(2));
    // Each vertex lies on two side faces, so it collects two normals, and normalizing the sum
    // gives their mean direction.
    for (int k = 0; k < 4; ++k) tube.normals[static_cast<std::size_t>(v[k])] += n;
  }
  for (AcGeVector3d& n : tube.normals) n.normalize();
  return tube;
}

}  // namespace plandb::pipes
