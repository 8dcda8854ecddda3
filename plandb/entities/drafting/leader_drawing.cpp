// Drawing and exploding the leader through one routine, and its world draw by regeneration type.
#include <cmath>
#include <memory>
#include <numbers>

#include "host/db/gitextstyle.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/mapper.h"
#include "host/gi/traits.h"
#include "plandb/entities/drafting/drafting_figures.h"
#include "plandb/entities/drafting/leader.h"
#include "plandb/helpers/points.h"

namespace {

// The colour index that stands for the layer's colour in the host. It does not fit in 8 bits,
// hence the 16-bit type.
constexpr Adesk::UInt16 kByLayer = 256;
constexpr Adesk::UInt16 kTextColour = 7;
constexpr std::intptr_t kTextMarker = 3;

// The text style of the record at the size, width 1 and upright.
AcGiTextStyle textStyleOf(AcDbObjectId style, double height) {
  AcGiTextStyle giStyle;
  fromAcDbTextStyle(giStyle, style);
  // The overrides follow the load, which would otherwise put the record's own size, width factor
  // and slant back.
  giStyle.setTextSize(height);
  giStyle.setXScale(1.0);
  giStyle.setObliquingAngle(0);
  return giStyle;
}

}  // namespace

bool AcdbPxaLeader::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  // True tells the host that nothing is left for the viewport pass, so an aborted regeneration
  // ends here without drawing.
  if (!mode || mode->regenAbort()) return true;
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
    case kAcGiSaveWorldDrawForProxy: {
      // Stays empty: with a draw context every routine below draws at once and appends nothing. It
      // only satisfies the signature shared with exploding.
      AcDbVoidPtrArray scratch;
      M_DrawPxaEnt(mode, scratch);
      return true;
    }
    // False makes the host call subViewportDraw, whose body is empty, so this regeneration type
    // gets no geometry from the leader.
    case kAcGiHideOrShadeCommand: return false;
    case kAcGiShadedDisplay: {
      AcGiMapper mapper;
      mapper.setProjection(AcGiMapper::kBox);
      mapper.setUTiling(AcGiMapper::kMirror);
      mapper.setVTiling(AcGiMapper::kMirror);
      mode->subEntityTraits().setMapper(&mapper);
      return false;
    }
    default: return true;
  }
}

void AcdbPxaLeader::subViewportDraw(AcGiViewportDraw*) {}

AcGePoint3d AcdbPxaLeader::lineEnd() const {
  // Derived on each call, so it follows every change of base point or length. A negative length
  // puts the end to the left: base (10, 5) with length -4 gives (6, 5, 0). Drawing, grips and
  // snaps all rely on it.
  return AcGePoint3d(m_basept.x + m_length, m_basept.y, 0);
}

int AcdbPxaLeader::M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  // The draw context selects the outcome throughout: with one the parts are drawn, and with null
  // they are appended to the array as new entities for the caller to own. Both go through the same
  // sequence, so an exploded leader has the parts of the drawn one.
  M_DrawUpText(mode, entities);
  M_DrawDownText(mode, entities);
  for (const AcGePoint3d& tip : m_arwpts) {
    M_DrawLine(mode, entities, m_basept, tip);
    M_DrawArrowSty(mode, entities, m_basept, tip);
  }
  M_DrawLine(mode, entities, m_basept, lineEnd());
  return 1;
}

int AcdbPxaLeader::M_DrawUpText(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  return drawText(mode, entities, m_txt1, 0.5);
}

int AcdbPxaLeader::M_DrawDownText(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  return drawText(mode, entities, m_txt2, -1.5);
}

int AcdbPxaLeader::drawText(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, const CString& text,
                            double heightFactor) const {
  // An empty text is a normal case: nothing is drawn or appended, and the result is still 1.
  if (text.IsEmpty()) return 1;
  const AcGiTextStyle giStyle = textStyleOf(m_txtsty, m_txthgt);
  const double w = giStyle.extents(text.GetString(), true).x;
  // Keeps the text on the base point's side of the line end. With base x 100 and a width of 12,
  // length 20 starts the text at 108 so that it ends at 120, and length -20 starts it at 80 so
  // that it runs back to 92.
  const double x = m_length >= 0 ? m_basept.x + m_length - w : m_basept.x + m_length;
  // The factors leave the same gap on both sides. At height 3 and base y 50 the upper baseline is
  // at 51.5; the lower one is at 45.5, so text of full height reaches 48.5, also 1.5 from the
  // line.
  const AcGePoint3d at(x, m_basept.y + heightFactor * m_txthgt, 0);
  if (mode) {
    AcGiSubEntityTraits& traits = mode->subEntityTraits();
    traits.setColor(kTextColour);
    traits.setSelectionMarker(kTextMarker);
    const AcGeVector3d normal(0, 0, 1), direction(1, 0, 0);
    // Bit 0 of the load result picks the call. The first draws with the full style, -1 meaning up
    // to the terminating null; the other takes no style, so height, width factor and slant are
    // repeated as plain arguments.
    if (giStyle.loadStyleRec(database()) & 1)
      mode->geometry().text(at, normal, direction, text.GetString(), -1, false, giStyle);
    else
      mode->geometry().text(at, normal, direction, m_txthgt, 1.0, 0, text.GetString());
    return 1;
  }
  // Built at the same point as the drawn text, so exploding does not shift it.
  auto made = plandb::drafting::makeText(at, text, m_txtsty, m_txthgt);
  made->setColorIndex(kTextColour);
  made->setLayer(layerId());
  entities.append(made.release());
  return 1;
}

int AcdbPxaLeader::M_DrawLine(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcGePoint3d from,
                              AcGePoint3d to) const {
  if (mode) {
    // Set again for each line, because the texts drawn before leave their own colour in the
    // traits.
    mode->subEntityTraits().setColor(kByLayer);
    mode->subEntityTraits().setLayer(layerId());
    const AcGePoint3d points[] = {from, to};
    mode->geometry().polyline(2, points);
    return 1;
  }
  // The context is null here, so drawFigure takes over the new line and hands it out.
  return drawFigure(mode, entities, new AcDbLine(from, to));
}

int AcdbPxaLeader::drawFigure(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities,
                              AcDbEntity* figure) const {
  // Takes ownership of the figure: after drawing it is deleted on return, otherwise it is released
  // to the caller's array.
  std::unique_ptr<AcDbEntity> owned(figure);
  owned->setColorIndex(kByLayer);
  owned->setLayer(layerId());
  if (mode) {
    mode->subEntityTraits().setColor(kByLayer);
    mode->subEntityTraits().setLayer(layerId());
    mode->geometry().draw(owned.get());
  } else {
    entities.append(owned.release());
  }
  return 1;
}

int AcdbPxaLeader::M_DrawArrowSty(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcGePoint3d base,
                                  AcGePoint3d tip) const {
  const double s = m_arwscale;
  switch (m_arwsty) {
    case 0: {
      AcGePoint3d back;
      // The back point lies one arrow size from the tip in the direction of the base, so the
      // arrowhead covers the end of the leader line.
      M_Polar(tip, M_Angle(tip, base), s, back);
      return M_DrawArrow(mode, entities, tip, back);
    }
    // At size 4 the radius passed is 0.5, and M_DrawPoint turns it into a disc of radius 1.
    case 1: return M_DrawPoint(mode, entities, tip, 0.125 * s);
    case 2:
      // The cross is centred on the tip with arms of half the size: size 4 at x 10 runs from 8 to
      // 12. It keeps to the axes whatever the direction of the leader line.
      M_DrawLine(mode, entities, AcGePoint3d(tip.x - 0.5 * s, tip.y, 0),
                 AcGePoint3d(tip.x + 0.5 * s, tip.y, 0));
      return M_DrawLine(mode, entities, AcGePoint3d(tip.x, tip.y - 0.5 * s, 0),
                        AcGePoint3d(tip.x, tip.y + 0.5 * s, 0));
    // Style 3 and anything higher leaves the tip bare.
    default: return 1;
  }
}

int AcdbPxaLeader::M_DrawArrow(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcGePoint3d tip,
                               AcGePoint3d back) const {
  auto arrow = std::make_unique<AcDbPolyline>();
  // The widths belong to the segment starting at this vertex: 0 at the tip, growing to a quarter
  // of the arrow size at the back. Size 4 gives an arrowhead 4 long and 1 wide.
  arrow->addVertexAt(0, AcGePoint2d(tip.x, tip.y), 0, 0, 0.25 * m_arwscale);
  arrow->addVertexAt(1, AcGePoint2d(back.x, back.y));
  return drawFigure(mode, entities, arrow.release());
}

int AcdbPxaLeader::M_DrawPoint(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities, AcGePoint3d centre,
                               double radius) const {
  // A bulge is the tangent of a quarter of the arc's angle, so 90 degrees gives tan(22.5°), about
  // 0.414; being positive, it turns counter-clockwise, matching the order of the points below.
  const double quarter = std::tan(std::numbers::pi / 8);
  const double x = centre.x, y = centre.y, r = radius;
  auto dot = std::make_unique<AcDbPolyline>();
  const AcGePoint2d around[] = {{x + r, y}, {x, y + r}, {x - r, y}, {x, y - r}};
  for (const AcGePoint2d& p : around) dot->addVertexAt(dot->numVerts(), p, quarter);
  // The polyline is not flagged closed, so the first point is repeated to give the fourth arc its
  // end.
  dot->addVertexAt(dot->numVerts(), around[0]);
  // The width spreads r to each side of a path of radius r, covering everything from the centre
  // out to 2r. It is set once all vertices are in, so that it applies to every arc.
  dot->setConstantWidth(2 * r);
  return drawFigure(mode, entities, dot.release());
}
