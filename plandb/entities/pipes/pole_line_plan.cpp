// The plan: span polylines, span labels and the corridor; the extents.
#include <cmath>
#include <memory>

#include "host/db/extents.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/textstyle.h"
#include "host/gi/traits.h"
#include "plandb/entities/pipes/pole_line.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace plandb {

namespace {

constexpr std::intptr_t kSpanMarker = 100;  // plan span i carries 100 + i
// The corridor and text markers stay below 100, so they cannot be mistaken for a span.
constexpr std::intptr_t kCorridorMarker = 1;
constexpr std::intptr_t kTextMarker = 3;
constexpr Adesk::UInt16 kCorridorColour = 3;
const wchar_t* const kLabelFont = L"宋体";

AcCmColor indexColour(Adesk::UInt16 index) {
  AcCmColor c;
  c.setColorIndex(index);
  return c;
}

}  // namespace

// A null draw means exploding: the plan builders then append new database entities to the array
// instead of drawing, and whoever receives the array owns them.
int PoleLine::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  if (inProfile()) {
    M_MakeVertSection(draw, entities);
    return 1;
  }
  M_MakeLine(draw, entities);
  if (m_viewtextflg) M_MakeDimText(draw, entities);
  if (m_viewWayflg) M_MakeWayLine(draw, entities);
  return 1;
}

// The first span has marker 101, and fewer than two poles give no span. Without m_txtlntypeflg,
// poles at z 12 and z 15 are drawn from the second to the first.
int PoleLine::M_MakeLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  for (std::size_t i = 1; i < m_poles.size(); ++i) {
    const AcGePoint3d& a = m_poles[i - 1].position;
    const AcGePoint3d& b = m_poles[i].position;
    // Left to right for a linetype with text, else from the higher ground down.
    const bool backwards = m_txtlntypeflg ? b.x <= a.x : b.z > a.z;
    M_MakePlinebyTwoPt(draw, backwards ? b : a, backwards ? a : b, color(),
                       kSpanMarker + static_cast<std::intptr_t>(i), entities);
  }
  return 1;
}

// The polyline is built in both cases: drawing only shows it, exploding hands it over. It holds
// plan coordinates, so the pole elevations are dropped.
void PoleLine::M_MakePlinebyTwoPt(AcGiWorldDraw* draw, const AcGePoint3d& from,
                                  const AcGePoint3d& to, const AcCmColor& colour,
                                  std::intptr_t marker, AcDbVoidPtrArray& entities) const {
  auto span = std::make_unique<AcDbPolyline>();
  span->addVertexAt(0, AcGePoint2d(from.x, from.y));
  span->addVertexAt(1, AcGePoint2d(to.x, to.y));
  span->setConstantWidth(m_linewith);
  span->setLinetype(m_lntype);
  span->setLinetypeScale(m_lnscale);
  span->setThickness(0);
  if (draw) {
    // Traits apply to geometry drawn after them, so they have to be set before pline.
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    traits.setLineType(m_lntype);
    traits.setLineTypeScale(m_lnscale);
    traits.setTrueColor(colour);
    traits.setSelectionMarker(marker);
    draw->geometry().pline(*span);
    return;
  }
  // An exploded span is a plain polyline without the fields of the line, so these travel with it
  // as xdata.
  for (const auto& [application, value] : spanXdata()) M_AddXdata(span.get(), application, value);
  span->setColor(colour);
  span->setLayer(layerId());
  entities.append(span.release());
}

// Finds the anchor and reading angle for the label between pole and pole + 1, so the last pole is
// not a valid argument. The anchor lies labelDist along the span from its first pole; if both
// poles coincide it stays on that pole.
PoleLine::LabelPlace PoleLine::labelPlace(int pole) const {
  const AcGePoint3d& a = m_poles[pole].position;
  const AcGePoint3d& b = m_poles[pole + 1].position;
  AcGeVector3d along = b - a;
  if (!along.isZeroLength()) along.normalize();
  LabelPlace place;
  place.anchor = a + along * m_poles[pole].labelDist;
  place.angle = M_Angle(a, b);
  // Keeps the text from standing on its head: 135 degrees becomes -45 and 270 becomes 90, while 90
  // stays.
  if (place.angle > M_PI / 2 && place.angle <= 3 * M_PI / 2) place.angle -= M_PI;
  return place;
}

// The offset is taken at a right angle to the already turned angle, so a positive labelOffset lies
// on the upper side of the text whichever way the span runs.
AcGePoint3d PoleLine::labelPoint(int pole) const {
  const LabelPlace place = labelPlace(pole);
  AcGePoint3d point;
  M_Polar(place.anchor, place.angle + M_PI / 2, m_poles[pole].labelOffset, point);
  return point;
}

// Repeats one text on each span, m_dimtxt if it is set and defaultLabel() otherwise. The label
// point inherits an elevation from its pole, so z is zeroed to keep the texts in the plan.
int PoleLine::M_MakeDimText(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  const CString text = m_dimtxt.IsEmpty() ? defaultLabel() : m_dimtxt;
  for (int i = 0; i + 1 < static_cast<int>(m_poles.size()); ++i) {
    AcGePoint3d at = labelPoint(i);
    at.z = 0;
    makeText(draw, at, text, m_texthgt, labelPlace(i).angle, color(), entities);
  }
  return 1;
}

void PoleLine::makeText(AcGiWorldDraw* draw, const AcGePoint3d& position, const CString& text,
                        double height, double angle, const AcCmColor& colour,
                        AcDbVoidPtrArray& entities) const {
  if (!draw) {
    auto made =
        std::make_unique<AcDbText>(position, text.GetString(), AcDbObjectId::kNull, height, angle);
    made->setWidthFactor(1.0);
    made->setColor(colour);
    made->setLayer(layerId());
    entities.append(made.release());
    return;
  }
  // The geometry calls take the baseline as a direction vector, not as an angle.
  const AcGeVector3d direction(std::cos(angle), std::sin(angle), 0);
  const AcGiTextStyle style = styleOfRecord(database(), m_txtstyId, kLabelFont, height, 1);
  draw->subEntityTraits().setTrueColor(colour);
  draw->subEntityTraits().setSelectionMarker(kTextMarker);
  // If loading does not set the lowest bit, the text is drawn by the overload that needs no style,
  // with the height, a width factor of 1 and no slant.
  if (style.loadStyleRec(database()) & 1)
    draw->geometry().text(position, AcGeVector3d::kZAxis, direction, text.GetString(), -1, false,
                          style);
  else
    draw->geometry().text(position, AcGeVector3d::kZAxis, direction, height, 1.0, 0.0,
                          text.GetString());
}

int PoleLine::M_MakeWayLine(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  if (m_waywidth <= 0 || m_poles.size() < 2) return 1;
  AcDbPolyline path;
  for (const LinePole& pole : m_poles)
    path.addVertexAt(path.numVerts(), AcGePoint2d(pole.position.x, pole.position.y));
  path.setThickness(0);
  M_MakeOffsetLine(path, m_waywidth / 2, draw, entities);
  M_MakeOffsetLine(path, -m_waywidth / 2, draw, entities);
  return 1;
}

// getOffsetCurves creates objects that the caller has to delete, so the loop runs even after a
// failed offset.
void PoleLine::M_MakeOffsetLine(const AcDbPolyline& path, double distance, AcGiWorldDraw* draw,
                                AcDbVoidPtrArray& entities) const {
  AcDbVoidPtrArray curves;
  const bool offset = path.getOffsetCurves(distance, curves) == Acad::eOk;
  for (void* made : curves) {
    // Taking ownership first means that each path without a release, whether failed, not a
    // polyline or merely drawn, frees the curve.
    std::unique_ptr<AcDbEntity> curve(static_cast<AcDbEntity*>(made));
    auto* line = AcDbPolyline::cast(curve.get());
    if (!offset || !line) continue;
    line->setConstantWidth(0);
    line->setThickness(0);
    if (draw) {
      AcGiSubEntityTraits& traits = draw->subEntityTraits();
      traits.setLineType(linetypeId());
      traits.setColor(kCorridorColour);
      traits.setSelectionMarker(kCorridorMarker);
      draw->geometry().pline(*line);
      continue;
    }
    line->setColor(indexColour(kCorridorColour));
    line->setLayer(layerId());
    entities.append(curve.release());
  }
}

// Adds the foot and the top of each pole, so a pole at z 5 with height 10 reaches z 15. With no
// poles the extents stay as they were passed in.
Acad::ErrorStatus PoleLine::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  for (const LinePole& pole : m_poles) {
    extents.addPoint(pole.position);
    extents.addPoint(pole.position + AcGeVector3d(0, 0, pole.height));
  }
  return Acad::eOk;
}

}  // namespace plandb
