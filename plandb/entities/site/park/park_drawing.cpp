// The car park's outline by entrance style, its plan (with its measures as xdata when exploded)
// and its 3D model: the paved surface and the white-line ribbons.
#include <cmath>
#include <memory>

#include "host/db/polyline.h"
#include "plandb/entities/site/courts/court_faces.h"
#include "plandb/entities/site/park/park.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"

namespace {

constexpr int kOutlineMarker = 1;
constexpr int kSurfaceMarker = 101;
constexpr int kLineMarker = 102;
constexpr double kLineHalfWidth = 0.1;
// Lifts the ribbons off the paved surface so the two do not share a plane: at elevation 0.1 they
// lie at 0.12.
constexpr double kLineRise = 0.02;

// How much of the entrance each end shows, by style; none for an open entrance.
double entranceShare(Adesk::UInt16 style) {
  // The share is per end, so 0.5 makes the two stubs meet in the middle. With an entrance 2.5
  // wide, 0.25 draws 0.625 at each end and leaves 1.25 open.
  switch (style) {
    case AcdbPxaxgPark::kMarkedEnds: return 0.25;
    case AcdbPxaxgPark::kClosed: return 0.5;
    default: return 0;
  }
}

CString fixed3(double value) {
  CString text;
  text.Format(L"%.3f", value);
  return text;
}

}  // namespace

AcGePoint3d AcdbPxaxgPark::corner(int i) const { return AcGePoint3d(m_pt[i].x, m_pt[i].y, m_elev); }

// Runs from the stub at pt1 through the four corners to the stub at pt4, so the gap in the
// entrance is simply where the path starts and ends. An open entrance leaves out both stubs.
AcDbPolyline* AcdbPxaxgPark::M_GetPline() const {
  assertReadEnabled();
  auto* outline = new AcDbPolyline(6);
  unsigned index = 0;
  auto add = [&](const AcGePoint2d& p) { outline->addVertexAt(index++, p); };
  const double share = entranceShare(m_viewtype);
  if (share > 0) {
    // The stubs take their direction from the side pt2 to pt3 and their length from the distance
    // between pt1 and pt4. For corners (315, 5.3), (315, 0), (317.5, 0), (317.5, 5.3) and a share
    // of 0.25 they end at x = 315.625 and 316.875.
    const double a = M_Angle(m_pt[1], m_pt[2]), d = m_pt[0].distanceTo(m_pt[3]);
    AcGePoint2d from, to;
    M_Polar(m_pt[0], a, d * share, from);
    M_Polar(m_pt[3], a + M_PI, d * share, to);
    add(from);
    for (const AcGePoint2d& p : m_pt) add(p);
    add(to);
  } else {
    for (const AcGePoint2d& p : m_pt) add(p);
  }
  return outline;
}

std::unique_ptr<AcDbPolyline> AcdbPxaxgPark::elevatedOutline() const {
  std::unique_ptr<AcDbPolyline> outline(M_GetPline());
  if (outline) outline->setElevation(m_elev);
  return outline;
}

int AcdbPxaxgPark::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  std::unique_ptr<AcDbPolyline> outline = elevatedOutline();
  if (!outline) return 1;
  // Without a draw context the outline is being exploded into entities, and only then does it
  // carry the measures. They must be attached before release() gives the outline up.
  if (!draw) {
    double side = 0, across = 0;
    length(side);
    width(across);
    const plandb::XdataItem items[] = {
        {L"elev", fixed3(m_elev)}, {L"length", fixed3(side)}, {L"width", fixed3(across)}};
    plandb::addXdataItems(outline.get(), items);
  }
  drawOrAppend(draw, entities, outline.release(), kOutlineMarker);
  return 1;
}

void AcdbPxaxgPark::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  M_Draw3dPark(mode);
}

void AcdbPxaxgPark::M_Draw3dPark(AcGiViewportDraw* draw) const {
  assertReadEnabled();
  // The flag governs the paved surface alone; the white lines are drawn either way. The surface is
  // split along the diagonal from pt1 to pt3, and both triangles list their corners in the same
  // turning direction.
  if (m_viewhatchflg) {
    AcGePoint3dArray points;
    AcGeIntArray faces;
    plandb::courts::M_AddPoint(corner(0), corner(1), corner(2), points, faces);
    plandb::courts::M_AddPoint(corner(0), corner(2), corner(3), points, faces);
    M_DrawbyPoints(draw, points, faces, m_materialId, kSurfaceMarker);
  }
  std::unique_ptr<AcDbPolyline> outline = elevatedOutline();
  M_Draw3dPLine(draw, outline.get());
}

void AcdbPxaxgPark::M_Draw3dPLine(AcGiViewportDraw* draw, AcDbPolyline* pline) const {
  if (!pline) return;
  AcGePoint3dArray points;
  for (unsigned i = 0; i < pline->numVerts(); ++i) {
    AcGePoint2d p;
    pline->getPointAt(i, p);
    // Only x and y are taken from the polyline. The height comes from the entity below, so the
    // polyline's own elevation has no effect.
    points.append(AcGePoint3d(p.x, p.y, 0));
  }
  // Repeating the first point gives the closing segment its ribbon. Outlines from M_GetPline are
  // not closed, so this serves other polylines passed in.
  if (pline->isClosed() && points.length() > 1) points.append(points[0]);
  AcGePoint3dArray vertices;
  AcGeIntArray faces;
  plandb::courts::appendBandFaces(points, m_elev + kLineRise, kLineHalfWidth, vertices, faces);
  M_DrawbyPoints(draw, vertices, faces, m_lineMatId, kLineMarker);
}

void AcdbPxaxgPark::M_DrawbyPoints(AcGiViewportDraw* draw, AcGePoint3dArray points,
                                   AcGeIntArray faces, AcDbHardPointerId material,
                                   int marker) const {
  drawHiddenEdgeShell(draw, points, faces, material, marker);
}
