// The path in plan: the world draw by regeneration type, the side lines, the dash-dot centre line,
// the hatch and the ground colour fill over the outline loop (at elevation 0), drawn or made as
// new entities for explode; the linetype lookup, the segment-wise polyline and the drag preview.
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/hatch_patterns.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/spline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ge/circarc3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/entities/site/path/path_geometry.h"
#include "plandb/entities/site/path/path_hatch_cache.h"
#include "plandb/helpers/entity_parts.h"
#include "plandb/helpers/points.h"

namespace {

// Each part sets its marker just before its geometry, so a selected piece can be told from the
// others.
enum : int { kWayCentreMarker = 0, kWaySideMarker = 1, kWayHatchMarker = 2, kWayFillMarker = 3 };

// A null draw, which means that entities are being made, counts as not dragging, so the hatch and
// the fill are not left out then.
bool wayDragging(const AcGiWorldDraw* draw) { return draw && draw->isDragging(); }

// The loop in plan for a hatch's boundary, every bulge 0.
void wayPlanLoop(const AcGePoint3dArray& loop, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  // Both arrays grow by one per point, because the boundary needs a bulge for every vertex. The
  // elevation is dropped here.
  for (const AcGePoint3d& p : loop) {
    points.append(AcGePoint2d(p.x, p.y));
    bulges.append(0);
  }
}

AcGePoint3dArray wayLoopOf(const AcGePoint3dArray& left, const AcGePoint3dArray& centre,
                        const AcGePoint3dArray& right) {
  return plandb::path::outlineLoop(plandb::path::Lines{left, centre, right});
}

}  // namespace

bool AcdbPxaxgWay::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!mode || mode->regenAbort()) return true;
  // Stays empty: with a draw object the parts go to the graphics and no entities are made.
  AcDbVoidPtrArray scratch;
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode: M_DrawPxaEnt(mode, scratch, true); return true;
    // Proxy graphics are saved without the ground colour fill; the hatch and the lines are still
    // included.
    case kAcGiSaveWorldDrawForProxy: M_DrawPxaEnt(mode, scratch, false); return true;
    case kAcGiHideOrShadeCommand: return false;
    // Returning false asks the host for the per-viewport draw, whereas true ends the drawing here.
    case kAcGiShadedDisplay: setRenderMapper(mode); return false;
    default: return true;
  }
}

int AcdbPxaxgWay::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  return M_DrawPxaEnt(draw, entities, true);
}

// With a draw object the parts are drawn; without one they are appended to the array as new
// entities, which the caller then owns. The profile replaces the plan completely when it is shown.
// A path whose outlines cannot be built draws nothing and still returns 1.
int AcdbPxaxgWay::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities,
                               bool fillAllowed) const {
  assertReadEnabled();
  if (inProfile()) {
    M_MakeVertSection(draw, entities);
    return 1;
  }
  AcGePoint3dArray left, centre, right;
  if (!M_GetWayPts(left, centre, right)) return 1;
  // The order sets what lies on top: the fill first, then the hatch over it, then the lines over
  // both.
  if (fillAllowed && m_.viewsoildflg) M_DrawSolid(left, centre, right, draw, entities);
  if (m_.viewhatchflg) M_DrawHatch(left, centre, right, draw, entities);
  M_DrawLines(left, 0, draw, entities);
  M_DrawLines(right, 0, draw, entities);
  if (m_.viewcentlnflg) M_DrawLines(centre, 1, draw, entities);
  return 1;
}

// A null linetype (the side lines' usually, the centre line's in a drawing without "DASHDOT")
// leaves the path's own.
void AcdbPxaxgWay::M_DrawLines(const AcGePoint3dArray& points, int centreLine, AcGiWorldDraw* draw,
                               AcDbVoidPtrArray& entities) const {
  const AcDbObjectId linetype = centreLine ? m_centreLinetype : m_sideLinetype;
  if (draw) {
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    if (!linetype.isNull()) traits.setLineType(linetype);
    if (centreLine) traits.setLineTypeScale(linetypeScale());
    traits.setSelectionMarker(centreLine ? kWayCentreMarker : kWaySideMarker);
    draw->geometry().polyline(static_cast<std::uint32_t>(points.length()), points.asArrayPtr());
    return;
  }
  auto line = std::make_unique<AcDbPolyline>();
  // The polyline lies in plan, so the points' elevations are lost in the entity, while the drawn
  // line above keeps them.
  for (const AcGePoint3d& p : points) line->addVertexAt(line->numVerts(), AcGePoint2d(p.x, p.y));
  line->setLinetype(linetype.isNull() ? linetypeId() : linetype);
  if (centreLine) line->setLinetypeScale(linetypeScale());
  line->setLayer(layerId());
  entities.append(line.release());
}

// A pattern the host does not know leaves the hatch out, rather than the solid a hatch starts
// with over the path. A regeneration that changes none of what the hatch is made from draws the
// hatch it kept, with the drawing's defaults taken anew, as the instance it recorded when those
// and the drawing's settings are the same too.
void AcdbPxaxgWay::M_DrawHatch(const AcGePoint3dArray& left, const AcGePoint3dArray& centre,
                               const AcGePoint3dArray& right, AcGiWorldDraw* draw,
                               AcDbVoidPtrArray& entities) const {
  if (wayDragging(draw)) return;
  const AcGePoint3dArray loop = wayLoopOf(left, centre, right);
  if (loop.isEmpty()) return;
  // Captures by reference, which holds because it runs only during this call, either directly or
  // inside the cache's use.
  auto make = [&]() -> std::unique_ptr<AcDbHatch> {
    auto hatch = std::make_unique<AcDbHatch>();
    hatch->setHatchStyle(AcDbHatch::kNormal);
    // A scale of zero or less is not passed on, so the hatch keeps the scale it starts with.
    if (m_.patscale > 0) hatch->setPatternScale(m_.patscale);
    hatch->setPatternAngle(m_.patang);
    hatch->setDatabaseDefaults();
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    wayPlanLoop(loop, points, bulges);
    hatch->appendLoop(AcDbHatch::kExternal, points, bulges);
    if (hatch->setPattern(AcDbHatch::kPreDefined, m_.patnm.GetString()) != Acad::eOk) return nullptr;
    hatch->evaluateHatch(true);
    return hatch;
  };
  if (!draw) {
    std::unique_ptr<AcDbHatch> hatch = make();
    if (!hatch) return;
    hatch->setLayer(layerId());
    entities.append(hatch.release());
    return;
  }
  // These must cover everything `make` reads from the path. A field used there but missing here
  // and in sameHatchInputs would let an outdated hatch be drawn after that field changes.
  plandb::path::HatchInputs inputs{{loop.begin(), loop.end()}, m_.patscale, m_.patang,
                                   m_.patnm.GetString(), {}, false};
  // The pattern's lines are compared as well as its name, so a definition that changes under the
  // same name, or becomes known later, makes a new hatch.
  if (const HatchPattern* pattern = acdbHatchPattern(inputs.name)) {
    inputs.lines = pattern->lines;
    inputs.found = true;
  }
  hatchCache_.use(std::move(inputs), make,
                  [&](AcDbHatch& hatch, plandb::path::SharedHatch& shared) {
                    // The kept hatch may date from an earlier draw, so its properties are set
                    // again each time. The layer comes after the defaults, which would otherwise
                    // replace it with the current one, and both come before drawHatchShared
                    // compares the look.
                    hatch.setDatabaseDefaults();
                    plandb::takeOwnerLayer(hatch, *this);
                    draw->subEntityTraits().setSelectionMarker(kWayHatchMarker);
                    plandb::path::drawHatchShared(draw, hatch, shared);
                  });
}

void AcdbPxaxgWay::M_DrawSolid(const AcGePoint3dArray& left, const AcGePoint3dArray& centre,
                               const AcGePoint3dArray& right, AcGiWorldDraw* draw,
                               AcDbVoidPtrArray& entities) const {
  if (wayDragging(draw)) return;
  const AcGePoint3dArray loop = wayLoopOf(left, centre, right);
  if (loop.isEmpty()) return;
  // The colour is packed with red in the lowest byte: 0xFF8040 gives red 64, green 128 and blue
  // 255.
  const AcCmEntityColor rgb(static_cast<std::uint8_t>(m_.hatchColor & 0xFF),
                            static_cast<std::uint8_t>((m_.hatchColor >> 8) & 0xFF),
                            static_cast<std::uint8_t>((m_.hatchColor >> 16) & 0xFF));
  auto fill = std::make_unique<AcDbHatch>();
  fill->setPattern(AcDbHatch::kPreDefined, L"solid");
  fill->setDatabaseDefaults();
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  wayPlanLoop(loop, points, bulges);
  fill->appendLoop(AcDbHatch::kExternal, points, bulges);
  fill->setHatchObjectType(AcDbHatch::kHatchObject);
  fill->evaluateHatch(true);
  // Set after setDatabaseDefaults, which would put the drawing's current colour in its place.
  fill->setColor(AcCmColor(rgb));
  if (draw) {
    draw->subEntityTraits().setSelectionMarker(kWayFillMarker);
    plandb::drawAsPart(draw, *fill, *this);
    return;
  }
  fill->setLayer(layerId());
  entities.append(fill.release());
}

int AcdbPxaxgWay::M_GetLinetypeIdFromString(const wchar_t* name, AcDbObjectId& id) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbLinetypeTable* table = nullptr;
  if (!db || !name || db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return 0;
  Opened<AcDbLinetypeTable> opened(table);
  // A local id takes the result, so the caller's id changes only when the name is found.
  AcDbObjectId found;
  if (table->getAt(name, found, true) != Acad::eOk) return 0;
  id = found;
  return 1;
}

// Handles the polyline one segment at a time, so that each drawn segment has its own marker. The
// marker is counted up in the caller's variable and can run on through several polylines.
void AcdbPxaxgWay::M_drawPline(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities,
                               const AcDbPolyline& pline, AcDbObjectId linetype,
                               int& marker) const {
  const unsigned n = pline.numVerts();
  // A closed polyline of 4 vertices has 4 segments, the last from vertex 3 back to (3 + 1) % 4 =
  // 0; an open one has 3. Testing n first keeps the unsigned n - 1 from wrapping round when there
  // are no vertices.
  const unsigned segments = pline.isClosed() ? n : (n > 0 ? n - 1 : 0);
  for (unsigned i = 0; i < segments; ++i) {
    AcGePoint3d start, end;
    pline.getPointAt(i, start);
    pline.getPointAt((i + 1) % n, end);
    double bulge = 0;
    pline.getBulgeAt(i, bulge);
    if (draw) {
      draw->subEntityTraits().setLineType(linetype);
      draw->subEntityTraits().setSelectionMarker(marker++);
    }
    if (bulge == 0) {
      if (draw) {
        const AcGePoint3d two[] = {start, end};
        draw->geometry().polyline(2, two);
      } else {
        auto line = std::make_unique<AcDbLine>(start, end);
        line->setLayer(layerId());
        entities.append(line.release());
      }
      continue;
    }
    // Vertex numbers serve as parameters, so half way between the distances at i and i + 1 is the
    // middle of the arc, the third point that fixes its circle.
    double from = 0, to = 0;
    AcGePoint3d middle;
    pline.getDistAtParam(i, from);
    pline.getDistAtParam(i + 1, to);
    pline.getPointAtDist((from + to) / 2, middle);
    if (draw) {
      draw->geometry().circularArc(start, middle, end);
      continue;
    }
    // The circle is found from the points at elevation 0, so that it lies in plan; its centre then
    // takes the start point's elevation.
    const AcGePoint3d flat[] = {AcGePoint3d(start.x, start.y, 0), AcGePoint3d(middle.x, middle.y, 0),
                                AcGePoint3d(end.x, end.y, 0)};
    const AcGeCircArc3d circle(flat[0], flat[1], flat[2]);
    const AcGePoint3d centre(circle.center().x, circle.center().y, start.z);
    double startAngle = M_Angle(centre, start), endAngle = M_Angle(centre, end);
    // An arc entity runs counterclockwise, but a negative bulge turns clockwise. From (0,0) to
    // (2,0) with bulge -1 the centre is (1,0), the start at 180 degrees and the end at 0; swapped,
    // the arc runs from 0 to 180 over the top, as the segment does.
    if (bulge < 0) std::swap(startAngle, endAngle);
    auto arc = std::make_unique<AcDbArc>(centre, circle.radius(), startAngle, endAngle);
    arc->setLayer(layerId());
    entities.append(arc.release());
  }
}

void AcdbPxaxgWay::M_DrawDrag(AcGiWorldDraw* draw) const {
  assertReadEnabled();
  if (!draw || m_.vertices.length() < 2) return;
  // One bulge per vertex means a path of lines and arcs, previewed as a polyline in plan. Any
  // other count is previewed as a curve through the vertices.
  if (m_.bulges.length() == m_.vertices.length()) {
    AcDbPolyline line;
    for (int i = 0; i < m_.vertices.length(); ++i)
      line.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(m_.vertices[i].x, m_.vertices[i].y),
                       m_.bulges[i]);
    draw->rawGeometry()->draw(&line);
    return;
  }
  // Order 4 makes the spline cubic, and a fit tolerance of 0 makes it pass through the vertices
  // themselves.
  AcDbSpline spline(m_.vertices, AcGeVector3d::kIdentity, AcGeVector3d::kIdentity, 4, 0.0);
  draw->rawGeometry()->draw(&spline);
}
