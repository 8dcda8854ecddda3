// The 3D view: square tubes for the poles and the sagging wires, or for the buried cable.
#include <array>

#include "host/ge/circarc3d.h"
#include "host/gi/shelldata.h"
#include "plandb/entities/pipes/pole_line.h"
#include "plandb/helpers/polygon_tests.h"

namespace plandb {

namespace {

constexpr double kSag = 0.02;  // of the chord between the pole tops, at mid-span
constexpr int kSpanSamples = 20;
constexpr double kHalfSide = 0.25;
constexpr std::intptr_t kTubeMarker = 0;

// The side faces of a tube over its eight vertices (four at each end).
constexpr std::array<int, 20> kTubeFaces = {4, 0, 4, 5, 1, 4, 1, 5, 6, 2,
                                            4, 2, 6, 7, 3, 4, 3, 7, 4, 0};

// The wire between two pole tops, sagging at mid-span.
AcGePoint3dArray sagSamples(const AcGePoint3d& a, const AcGePoint3d& b) {
  AcGePoint3dArray samples;
  const double chord = a.distanceTo(b);
  const AcGePoint3d mid = a + (b - a) / 2 - AcGeVector3d(0, 0, kSag * chord);
  if (((mid - a).crossProduct(b - a)).isZeroLength()) {
    // A wire straight up or down: evenly along the chord.
    for (int k = 0; k < kSpanSamples; ++k) samples.append(a + (b - a) * (k / (kSpanSamples - 1.0)));
    return samples;
  }
  AcGeCircArc3d(a, mid, b).getSamplePoints(kSpanSamples, samples);
  return samples;
}

}  // namespace

void PoleLine::M_ViewportDraw(AcGiViewportDraw* draw) const { M_View3dLine(draw); }

void PoleLine::M_View3dLine(AcGiViewportDraw* draw) const {
  for (std::size_t i = 1; i < m_poles.size(); ++i) {
    const LinePole& a = m_poles[i - 1];
    const LinePole& b = m_poles[i];
    if (m_underflg) {
      M_ViewToPoint(draw, a.position - AcGeVector3d(0, 0, a.height),
                    b.position - AcGeVector3d(0, 0, b.height));
      continue;
    }
    const AcGePoint3d aTop = a.position + AcGeVector3d(0, 0, a.height);
    const AcGePoint3d bTop = b.position + AcGeVector3d(0, 0, b.height);
    if (!aTop.isEqualTo(bTop)) {
      const AcGePoint3dArray wire = sagSamples(aTop, bTop);
      for (int k = 1; k < wire.length(); ++k) M_ViewToPoint(draw, wire[k - 1], wire[k]);
    }
    M_ViewToPoint(draw, b.position, bTop);
    if (i == 1) M_ViewToPoint(draw, a.position, aTop);
  }
}

void PoleLine::M_ViewToPoint(AcGiViewportDraw* draw, const AcGePoint3d& from,
                             const AcGePoint3d& to) const {
  AcGeVector3d axis = to - from;
  if (axis.isZeroLength()) return;
  axis.normalize();
  // Across: level and square to the axis in plan (x for a vertical tube); up: square to both.
  AcGeVector3d across(-axis.y, axis.x, 0);
  across = across.isZeroLength() ? AcGeVector3d::kXAxis : across.normal();
  const AcGeVector3d up = axis.crossProduct(across).normal();
  const double corners[4][2] = {{kHalfSide, kHalfSide},
                                {-kHalfSide, kHalfSide},
                                {-kHalfSide, -kHalfSide},
                                {kHalfSide, -kHalfSide}};
  std::array<AcGePoint3d, 8> vertices;
  for (int end = 0; end < 2; ++end)
    for (int c = 0; c < 4; ++c)
      vertices[end * 4 + c] = (end ? to : from) + across * corners[c][0] + up * corners[c][1];

  // Each vertex's normal: the sum of the normals of its two faces.
  std::array<AcGeVector3d, 8> normals;
  normals.fill(AcGeVector3d(0, 0, 0));
  for (std::size_t f = 0; f < kTubeFaces.size(); f += 5) {
    const int* v = &kTubeFaces[f + 1];
    AcGeVector3d n =
        (vertices[v[1]] - vertices[v[0]]).crossProduct(vertices[v[2]] - vertices[v[1]]);
    if (!n.isZeroLength()) n.normalize();
    for (int k = 0; k < 4; ++k) normals[v[k]] += n;
  }
  for (AcGeVector3d& n : normals)
    if (!n.isZeroLength()) n.normalize();

  AcGeIntArray faceList;
  for (int v : kTubeFaces) faceList.append(v);
  std::vector<std::uint8_t> visibility(static_cast<std::size_t>(M_GetEdgeCount(faceList)), 0);
  AcGiEdgeData edges;
  edges.setVisibility(visibility.data());
  AcGiVertexData vertexData;
  vertexData.setNormals(normals.data());
  M_Shell(draw, static_cast<int>(vertices.size()), vertices.data(),
          static_cast<int>(kTubeFaces.size()), kTubeFaces.data(), &edges, nullptr, &vertexData,
          m_materialId, kTubeMarker);
}

}  // namespace plandb
