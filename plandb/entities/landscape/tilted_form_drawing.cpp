// The form's outline in plan and the tilted prism in 3D.
#include <memory>
#include <vector>

#include "host/gi/draw.h"
#include "host/gi/mapper.h"
#include "host/gi/shelldata.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/prism_faces.h"
#include "plandb/entities/landscape/tilted_form.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_parts.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

// The outline carries marker 0 and the faces carry 101 and 102, so a pick can tell the plan figure
// from the shells. The prism shell of M_DrawBox and the single cap of M_DrawLineTop share 102.
constexpr std::intptr_t kOutlineMarker = 0;
constexpr int kWallMarker = 101;
constexpr int kPrismMarker = 102;
constexpr double kWallLift = 0.01;

}  // namespace

// Works on a copy so that the stored outline keeps its own width, linetype and thickness. The
// caller owns the result and must expect null, which comes back when the copy fails.
AcDbPolyline* AcdbPxaxgForm::drawnOutline() const {
  auto outline = std::make_unique<AcDbPolyline>();
  if (outline->copyFrom(&m_outline) != Acad::eOk) return nullptr;
  outline->setConstantWidth(0);
  outline->setLinetype(linetypeId());
  outline->setLinetypeScale(linetypeScale());
  outline->setThickness(0);
  return outline.release();
}

int AcdbPxaxgForm::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& out) const {
  if (AcDbPolyline* outline = drawnOutline()) drawOrAppend(draw, out, outline, kOutlineMarker);
  return 1;
}

void AcdbPxaxgForm::M_ViewLines(AcGiViewportDraw* draw) const {
  std::unique_ptr<AcDbPolyline> outline(drawnOutline());
  if (!outline || !draw) return;
  draw->subEntityTraits().setSelectionMarker(kOutlineMarker);
  plandb::drawAsPart(draw, *outline, *this);
}

void AcdbPxaxgForm::setRenderMapper(AcGiWorldDraw* mode) const {
  AcGiMapper mapper;
  mapper.setProjection(AcGiMapper::kBox);
  mode->subEntityTraits().setMapper(&mapper);
}

// Repeats go before the winding test, so the direction is judged on the cleaned points. Walls and
// caps are built from this one ring and so agree on corner order.
AcGePoint3dArray AcdbPxaxgForm::ring() const {
  AcGePoint3dArray points;
  M_GetPlineCurPts(&m_outline, points);
  M_DelPLineRepeatPts(points);
  if (M_PolyIsClockWise(points)) points.reverse();
  return points;
}

void AcdbPxaxgForm::M_GetFaces(AcGePoint3dArray& points, AcGeIntArray& faces) const {
  const AcGePoint3dArray outline = ring();
  // Both arrays stay as they came, and for M_DrawBox that means empty ones, which M_DrawbyPoints
  // turns away.
  if (outline.length() < 2) return;
  // One matrix serves the walls and both caps. A separate tilt or pivot for any of them would open
  // the seams. With `elev` 2 and `height` 3 the walls run from 2 to 5, the bottom lies at 2 and
  // the top at 5.
  const AcGeMatrix3d tilt =
      plandb::prism::tiltMatrix(plandb::prism::pivotOf(outline, m_elev), m_angx, m_angy);
  M_GetFacesHgt(tilt, outline, points, faces);
  M_GetFacesTop(tilt, outline, m_elev, points, faces);
  M_GetFacesTop(tilt, outline, m_elev + m_height, points, faces);
}

void AcdbPxaxgForm::M_GetFacesHgt(const AcGeMatrix3d& tilt, const AcGePoint3dArray& outline,
                                  AcGePoint3dArray& points, AcGeIntArray& faces) const {
  plandb::prism::addWalls(outline, m_elev, m_elev + m_height, tilt, false, points, faces);
}

void AcdbPxaxgForm::M_GetFacesTop(const AcGeMatrix3d& tilt, const AcGePoint3dArray& outline,
                                  double z, AcGePoint3dArray& points, AcGeIntArray& faces) const {
  plandb::prism::addCap(outline, z, tilt, points, faces);
}

void AcdbPxaxgForm::M_DrawBox(AcGiViewportDraw* draw) const {
  AcGePoint3dArray points;
  AcGeIntArray faces;
  M_GetFaces(points, faces);
  M_DrawbyPoints(draw, points, faces, m_materialId, kPrismMarker);
}

void AcdbPxaxgForm::M_DrawbyPoints(AcGiViewportDraw* draw, const AcGePoint3dArray& points,
                                   const AcGeIntArray& faces, AcDbObjectId material,
                                   int marker) const {
  const int edgeCount = M_GetEdgeCount(faces);
  // The least shell is one triangle: three points, three edges and four face-list entries, the
  // corner count followed by three indices.
  if (points.length() < 3 || faces.length() < 4 || edgeCount < 3) return;
  // One byte per edge, where 0 means invisible. The edge data holds just the pointer, so the
  // vector has to live until M_Shell returns.
  std::vector<std::uint8_t> hidden(static_cast<std::size_t>(edgeCount), 0);
  AcGiEdgeData edges;
  edges.setVisibility(hidden.data());
  M_Shell(draw, points.length(), points.asArrayPtr(), faces.length(), faces.asArrayPtr(), &edges,
          nullptr, nullptr, material, marker);
}

void AcdbPxaxgForm::M_DrawLineHgt(AcGiViewportDraw* draw, const AcGeMatrix3d& tilt,
                                  const AcGePoint3dArray& outline) const {
  AcGePoint3dArray points;
  AcGeIntArray faces;
  // Both ends are lifted, so the walls keep their full height: `elev` 2 and `height` 3 give 2.01
  // to 5.01.
  const double bottom = m_elev + kWallLift;
  plandb::prism::addWalls(outline, bottom, bottom + m_height, tilt, true, points, faces);
  if (points.isEmpty()) return;
  // Without edge data the edges keep their default visibility, unlike the shell of M_DrawbyPoints.
  M_Shell(draw, points.length(), points.asArrayPtr(), faces.length(), faces.asArrayPtr(), nullptr,
          nullptr, nullptr, m_materialId, kWallMarker);
}

// Tilt and level come from the caller. To meet the walls of M_DrawLineHgt, the cap needs the same
// matrix and a z that allows for their lift.
void AcdbPxaxgForm::M_DrawLineTop(AcGiViewportDraw* draw, const AcGeMatrix3d& tilt,
                                  const AcGePoint3dArray& outline, double z) const {
  AcGePoint3dArray points;
  AcGeIntArray faces;
  plandb::prism::addCap(outline, z, tilt, points, faces);
  if (points.isEmpty()) return;
  M_Shell(draw, points.length(), points.asArrayPtr(), faces.length(), faces.asArrayPtr(), nullptr,
          nullptr, nullptr, m_materialId, kPrismMarker);
}
