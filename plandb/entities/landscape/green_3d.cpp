// The green land in the 3D views: the surface at its elevation with the grass material and, for
// an outline with arcs, the kerb band inside it; the same pieces as meshes for the 3D explode.
#include <memory>

#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/green.h"
#include "plandb/entities/landscape/kerb_band.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

constexpr double kKerbWidth = 0.25, kKerbHeight = 0.25;
constexpr double kSurfaceLift = 0.01;
constexpr std::uint16_t kSurfaceColour = 3;
constexpr std::intptr_t kKerbMarker = 0, kLawnSurfaceMarker = 0;

}  // namespace

AcGePoint3dArray AcdbPxaxgGreen::surfacePoints(AcGiViewportDraw* draw, bool withKerb) const {
  if (m_bulges.isEmpty()) return m_pts;
  AcGePoint3dArray points;
  std::unique_ptr<AcDbPolyline> outline(M_GetPline());
  if (!outline) return points;
  GetArcPlineVertex(outline.get(), plandb::kAreaSampleStep, points);
  if (withKerb && m_viewBordflg) M_DrawBorder(draw, kKerbWidth, points, m_elev, kKerbHeight);
  return points;
}

void AcdbPxaxgGreen::M_ViewportDraw(AcGiViewportDraw* draw) const {
  AcGePoint3dArray points = surfacePoints(draw, true);
  if (points.length() <= 2) return;
  for (AcGePoint3d& p : points) p.z += m_elev + kSurfaceLift;
  if (draw) {
    draw->subEntityTraits().setColor(kSurfaceColour);
    draw->subEntityTraits().setMaterial(m_materialId);
    draw->subEntityTraits().setFillType(kAcGiFillAlways);  // a surface, not an outline
    draw->geometry().polygon(static_cast<std::uint32_t>(points.length()), points.asArrayPtr());
    return;
  }
  if (M_PolyIsClockWise(points)) points.reverse();
  AcGeIntArray faces;
  faces.append(points.length());
  for (int i = 0; i < points.length(); ++i) faces.append(i);
  drawHiddenEdgeShell(nullptr, points, faces, m_materialId, kLawnSurfaceMarker);
}

void AcdbPxaxgGreen::M_DrawBorder(AcGiViewportDraw* draw, double width,
                                  const AcGePoint3dArray& points, double base,
                                  double height) const {
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  plandb::landscape::kerbBand(points, width, base, height, vertices, faces);
  drawHiddenEdgeShell(draw, vertices, faces, m_borderId, kKerbMarker);
}
