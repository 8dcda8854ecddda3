// The pieces every drawing of a run is made of: profile lines, polylines, the flow arrow, the
// well symbols and texts, and the diameter look-up.
#include <cmath>
#include <memory>
#include <optional>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/textstyle.h"
#include "host/gi/traits.h"
#include "plandb/entities/pipes/drawing/plan_pline.h"
#include "plandb/entities/pipes/drawing/plan_texts.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/text_styles.h"

namespace {

constexpr Adesk::UInt16 kProfileColour = 7;
constexpr Adesk::UInt16 kCrossColour = 3;
// About 1/√2, which puts the ends of the diagonal arms at the given radius from the centre.
constexpr double kCrossArm = 0.7071;  // of the radius, along each axis

AcGePoint2d plan(const AcGePoint3d& p) { return {p.x, p.y}; }

// The unit plan direction from a to b; zero where they share a plan position.
AcGeVector3d planDirection(const AcGePoint3d& a, const AcGePoint3d& b) {
  // Heights are dropped before the test, so two points one above the other count as coincident and
  // give the zero vector rather than a division by zero.
  AcGeVector3d d(b.x - a.x, b.y - a.y, 0);
  return d.isZeroLength() ? AcGeVector3d() : d.normal();
}

}  // namespace

namespace plandb {

// Either draws the polyline and returns null, or makes an entity, appends it to the array and
// returns it. The returned pointer is for adding data to the entity; it is the same object the
// array holds, so the caller must not delete it.
AcDbPolyline* PipeRun::putPline(AcGiWorldDraw* draw, const pipes::PlanPline& pline,
                                AcDbObjectId linetype, double linetypeScale,
                                const AcCmColor& colour, int marker,
                                AcDbVoidPtrArray& entities) const {
  // The traits apply to the geometry drawn after them, so they have to be set before the pline
  // call.
  if (draw) {
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    traits.setLineType(linetype);
    traits.setLineTypeScale(linetypeScale);
    traits.setTrueColor(colour);
    traits.setSelectionMarker(marker);
    draw->geometry().pline(pline);
    return nullptr;
  }
  std::unique_ptr<AcDbPolyline> made = pline.entity();
  made->setLinetype(linetype);
  made->setLinetypeScale(linetypeScale);
  made->setColor(colour);
  made->setLayer(layerId());
  entities.append(made.get());
  // Given up only after the append, so the entity is still freed if anything before this throws.
  return made.release();
}

// Profile coordinates are relative to the section's origin, which is added here; the result is
// laid flat at z = 0. The colour is fixed and does not follow the run's.
void PipeRun::makeLine(AcGiWorldDraw* draw, AcGePoint3d p1, AcGePoint3d p2,
                       AcDbVoidPtrArray& entities) const {
  const AcGePoint3d& origin = m_.fields.sectpt;
  const AcGePoint3d ends[2] = {{p1.x + origin.x, p1.y + origin.y, 0},
                               {p2.x + origin.x, p2.y + origin.y, 0}};
  if (draw) {
    draw->subEntityTraits().setColor(kProfileColour);
    draw->geometry().polyline(2, ends);
    return;
  }
  auto line = std::make_unique<AcDbLine>(ends[0], ends[1]);
  // Has to come before the colour and the layer, because it resets both to the database's current
  // settings.
  line->setDatabaseDefaults();
  line->setColorIndex(kProfileColour);
  line->setLayer(layerId());
  entities.append(line.release());
}

// Shifted by the section origin like makeLine, but with a width of a quarter of the text height:
// 0.75 for a height of 3.
void PipeRun::makePline(AcGiWorldDraw* draw, AcGePoint3d p1, AcGePoint3d p2,
                        AcDbVoidPtrArray& entities) const {
  const AcGePoint3d& origin = m_.fields.sectpt;
  pipes::PlanPline pline;
  // The polyline runs from p2 to p1.
  pline.addVertex(AcGePoint2d(p2.x + origin.x, p2.y + origin.y));
  pline.addVertex(AcGePoint2d(p1.x + origin.x, p1.y + origin.y));
  pline.setConstantWidth(0.25 * m_.fields.texthgt);
  if (draw) {
    draw->subEntityTraits().setColor(kProfileColour);
    // Traits persist from piece to piece, so this replaces the marker left by a well or segment
    // drawn earlier.
    draw->subEntityTraits().setSelectionMarker(0);
    draw->geometry().pline(pline);
    return;
  }
  std::unique_ptr<AcDbPolyline> made = pline.entity();
  made->setColorIndex(kProfileColour);
  made->setLayer(layerId());
  entities.append(made.release());
}

void PipeRun::makeText(AcGiWorldDraw* draw, AcGePoint3d position, const CString& text,
                       double height, double rotation, double widthFactor, int marker,
                       AcCmColor colour, AcDbVoidPtrArray& entities) const {
  if (!draw) {
    auto made = std::make_unique<AcDbText>(position, text.GetString(), AcDbObjectId::kNull, height,
                                           rotation);
    made->setWidthFactor(widthFactor);
    made->setColor(colour);
    made->setLayer(layerId());
    entities.append(made.release());
    return;
  }
  // The drawing call takes the text's direction as a vector, whereas the entity above takes the
  // angle itself.
  const AcGeVector3d direction(std::cos(rotation), std::sin(rotation), 0);
  // Filled only when no styles are shared by a running M_DrawPxaEnt. It is declared outside the
  // expression because the reference below must stay valid until the text is drawn.
  std::optional<pipes::PlanTextStyles> own;
  pipes::PlanTextStyles& styles =
      textStyles_ ? *textStyles_ : own.emplace(database(), m_.fields.txtstyId);
  const pipes::PlanTextStyles::Drawing& style = styles.drawing(height, widthFactor);
  draw->subEntityTraits().setTrueColor(colour);
  draw->subEntityTraits().setSelectionMarker(marker);
  // A loaded style draws the text with its own font; -1 means up to the terminating null, and
  // false keeps the %% codes interpreted. Otherwise height and width factor are passed directly,
  // with no slant.
  if (style.loaded)
    draw->geometry().text(position, AcGeVector3d::kZAxis, direction, text.GetString(), -1, false,
                          style.style);
  else
    draw->geometry().text(position, AcGeVector3d::kZAxis, direction, height, widthFactor, 0.0,
                          text.GetString());
}

// Each entry of the list holds the diameter in x, the outer diameter in y and the wall thickness
// in z. The comparison is exact and the first match wins. Without a match both results are 0, and
// the dimension tokens for them are then filled with 0.
void PipeRun::M_GetOutDia(double diameter, double& outDia, double& thickness) const {
  outDia = thickness = 0;
  for (const AcGePoint3d& entry : m_.dialist) {
    if (entry.x != diameter) continue;
    outDia = entry.y;
    thickness = entry.z;
    return;
  }
}

// Shorthand for an open line through three points with no width.
void GravityRun::M_MakePline(AcGiWorldDraw* draw, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3,
                             AcCmColor colour, int marker, AcDbVoidPtrArray& entities) const {
  AcGePoint3dArray points;
  points.append(p1);
  points.append(p2);
  points.append(p3);
  M_MakePline(draw, points, 0, 0, colour, marker, entities);
}

// Fewer than two points draw nothing. Only the value 1 closes the polyline; any other leaves it
// open.
void GravityRun::M_MakePline(AcGiWorldDraw* draw, AcGePoint3dArray points, double width, int closed,
                             AcCmColor colour, int marker, AcDbVoidPtrArray& entities) const {
  if (points.length() < 2) return;
  pipes::PlanPline pline;
  for (const AcGePoint3d& p : points) pline.addVertex(plan(p));
  pline.setClosed(closed == 1);
  pline.setConstantWidth(width);
  putPline(draw, pline, linetypeId(), linetypeScale(), colour, marker, entities);
}

// Points from the higher end to the lower, and from p1 to p2 where both are level. The distances
// are multiples of the size: for size 3 the tail lies 5 behind the anchor, the neck 2.5 ahead and
// the tip 7.5 ahead. Ends sharing a plan position give a zero direction, and all three points then
// fall on the anchor.
void GravityRun::makeArrow(AcGiWorldDraw* draw, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d anchor,
                           double size, int marker, AcCmColor colour,
                           AcDbVoidPtrArray& entities) const {
  const AcGeVector3d d = p1.z >= p2.z ? planDirection(p1, p2) : planDirection(p2, p1);
  const AcGePoint3d tail = anchor - d * (5.0 / 3 * size);
  const AcGePoint3d neck = anchor + d * (2.5 / 3 * size);
  const AcGePoint3d tip = anchor + d * (7.5 / 3 * size);
  pipes::PlanPline arrow;
  arrow.addVertex(plan(tail));
  // The widths belong to the stretch that starts at this vertex: it narrows from a third of the
  // size to nothing and forms the head, while the shaft before it has no width.
  arrow.addVertex(plan(neck), size / 3, 0);
  arrow.addVertex(plan(tip));
  putPline(draw, arrow, linetypeId(), linetypeScale(), colour, marker, entities);
}

// Centre and radius are used as given, so the circle lies at the height of the well position, not
// at z = 0.
void GravityRun::M_MakeCircle(AcGiWorldDraw* draw, AcGePoint3d centre, AcCmColor colour,
                              double radius, int marker, AcDbVoidPtrArray& entities) const {
  if (draw) {
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    traits.setLineType(linetypeId());
    traits.setLineTypeScale(linetypeScale());
    traits.setTrueColor(colour);
    traits.setSelectionMarker(marker);
    draw->geometry().circle(centre, radius, AcGeVector3d::kZAxis);
    return;
  }
  auto circle = std::make_unique<AcDbCircle>(centre, AcGeVector3d::kZAxis, radius);
  circle->setColor(colour);
  circle->setLayer(layerId());
  entities.append(circle.release());
}

}  // namespace plandb

// Draws a diagonal cross in place of the circle, in a fixed colour; the colour passed in is
// ignored.
void AcdbPxaxgSupwt::M_MakeCircle(AcGiWorldDraw* draw, AcGePoint3d centre, AcCmColor, double radius,
                                  int marker, AcDbVoidPtrArray& entities) const {
  const double c = kCrossArm * radius;
  // With centre (10, 20) and radius 5 the offset is 3.5355, so the first arm runs from (13.5355,
  // 23.5355) to (6.4645, 16.4645).
  const AcGePoint3d arms[2][2] = {
      {{centre.x + c, centre.y + c, 0}, {centre.x - c, centre.y - c, 0}},
      {{centre.x - c, centre.y + c, 0}, {centre.x + c, centre.y - c, 0}},
  };
  if (draw) {
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    traits.setLineType(linetypeId());
    traits.setLineTypeScale(linetypeScale());
    traits.setColor(kCrossColour);
    traits.setSelectionMarker(marker);
    for (const auto& arm : arms) draw->geometry().polyline(2, arm);
    return;
  }
  // Exploding gives two separate lines for each well. As in makeLine, the database defaults come
  // first so that they do not undo the colour and the layer.
  for (const auto& arm : arms) {
    auto line = std::make_unique<AcDbLine>(arm[0], arm[1]);
    line->setDatabaseDefaults();
    line->setColorIndex(kCrossColour);
    line->setLayer(layerId());
    entities.append(line.release());
  }
}
