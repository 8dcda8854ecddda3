// The water surface in the 3D views: one flat face just above the elevation with the islands as
// holes, and a border band inside every outline's own loop; the same as meshes for the 3D explode.
#include "plandb/entities/landscape/kerb_band.h"
#include "plandb/entities/landscape/water.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

constexpr double kWaterSampleStep = 1.0;
constexpr double kWaterLift = 0.01;
constexpr double kWaterBorderWidth = 0.4, kWaterBorderHeight = 0.5;
constexpr std::intptr_t kWaterMarker = 103, kWaterBorderMarker = 0;

}  // namespace

void AcdbPxaxgWater::M_ViewportDraw(AcGiViewportDraw* draw) const {
  M_DrawWater(draw);
  if (m_viewBordflg) M_DrawBorders(draw);
}

void AcdbPxaxgWater::M_DrawWater(AcGiViewportDraw* draw) const {
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  for (int i = 0; i < plineCount(); ++i) {
    if (!pline(i)) continue;
    AcGePoint3dArray points;
    GetArcPlineVertex(pline(i), kWaterSampleStep, points);
    faces.append(i == 0 ? points.length() : -points.length());
    const bool clockwise = M_PolyIsClockWise(points) != 0;
    if ((i == 0) == clockwise) points.reverse();  // the outer loop anticlockwise, holes clockwise
    for (const AcGePoint3d& p : points) {
      faces.append(vertices.length());
      vertices.append(AcGePoint3d(p.x, p.y, m_elev + kWaterLift));
    }
  }
  drawHiddenEdgeShell(draw, vertices, faces, m_materialId, kWaterMarker);
}

void AcdbPxaxgWater::M_DrawBorders(AcGiViewportDraw* draw) const {
  for (int i = 0; i < plineCount(); ++i) {
    if (!pline(i)) continue;
    AcGePoint3dArray points;
    GetArcPlineVertex(pline(i), kWaterSampleStep, points);
    M_DrawBorder(draw, kWaterBorderWidth, points, m_elev, kWaterBorderHeight);
  }
}

void AcdbPxaxgWater::M_DrawBorder(AcGiViewportDraw* draw, double width, AcGePoint3dArray points,
                                  double base, double height) const {
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  plandb::landscape::kerbBand(points, width, base, height, vertices, faces);
  drawHiddenEdgeShell(draw, vertices, faces, m_borderId, kWaterBorderMarker);
}
