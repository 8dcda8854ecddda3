// The parcel's labels: its land-use code in a circle at the base point (below the index block
// where that block would cover it) and its unit name.
#include <cmath>
#include <memory>

#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"

namespace {

// Set on the text and on the circle alike, so a pick on either reports the same marker.
constexpr std::intptr_t kLabelMarker = 3;
constexpr double kCodeSize = 2.0;  // times the text height
constexpr double kCodeWidthFactor = 0.8;
constexpr double kCircleGap = 0.15;  // times the code size
constexpr double kCircleWidth = 0.1414;
constexpr double kLabelGap = 0.5;  // times the text height, between the index block and the code
const wchar_t* const kFallbackFont = L"黑体";
const wchar_t* const kCodeLayerKey = L"YD-CODE";

// A label of `text` centred on `centre` in the style: drawn (colour 7, marker 3), or made as a
// text entity on the code layer for an explode.
void drawLabel(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces, const AcGiTextStyle& style,
               const CString& text, const AcGePoint3d& at, AcDbObjectId styleId,
               AcDbDatabase* database) {
  if (draw) {
    draw->subEntityTraits().setColor(AcCmEntityColor::kACIforeground);
    draw->subEntityTraits().setSelectionMarker(kLabelMarker);
    if (style.loadStyleRec(database) & 1)
      draw->geometry().text(at, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, text.GetString(), -1,
                            false, style);
    else
      draw->geometry().text(at, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, style.textSize(), 1.0,
                            0.0, text.GetString());
    // Drawing leaves `pieces` untouched; only a null `draw` gets as far as making an entity.
    return;
  }
  auto* piece = new AcDbText(at, text.GetString(), styleId, style.textSize(), 0.0);
  // The constructor takes a height but no width factor. Without this line the exploded text would
  // not keep the style's width, which the box used for centring was measured with.
  piece->setWidthFactor(style.xScale());
  piece->setColorIndex(AcCmEntityColor::kACIforeground);
  piece->setLayer(M_GetLayerText(CString(kCodeLayerKey), 1).GetString());
  pieces.append(piece);
}

// Half the diagonal of the code's box and a gap of 0.15 times its size.
double circleRadius(const AcGePoint2d& box, double size) {
  // A box of 6 by 8 at size 4 has a diagonal of 10, so the radius is 5 + 0.6 = 5.6 and the corners
  // stay inside the circle.
  return std::hypot(box.x, box.y) / 2 + kCircleGap * size;
}

// Where a text starts so that its box of `size` is centred on `centre`.
AcGePoint3d centredStart(const AcGePoint3d& centre, const AcGePoint2d& size) {
  // A box of 6 by 8 centred on (10, 10) starts at (7, 6); z is kept.
  return centre + AcGeVector3d(-size.x / 2, -size.y / 2, 0);
}

}  // namespace

AcGiTextStyle AcdbPxaLand::labelStyle(double size, double widthFactor) const {
  return plandb::styleOfRecord(database(), m_textStyId, kFallbackFont, size, widthFactor);
}

CString AcdbPxaLand::codeLabel() const {
  CString label = m_landCode;
  // The second code counts only with a positive m_landScale and is joined without a separator, so
  // R2 and B1 read R2B1.
  if (m_landScale > 0) label += m_secondCode;
  return label;
}

// Measures the label with the same size and width factor as M_DrawCodeText, so that the circle
// tested against the index block matches the one drawn. Change both together.
double AcdbPxaLand::codeCircleRadius() const {
  const double size = kCodeSize * m_textHeight;
  return circleRadius(labelStyle(size, kCodeWidthFactor).extents(codeLabel().GetString(), true),
                      size);
}

int AcdbPxaLand::M_DrawCodeText(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  assertReadEnabled();
  // The theme is checked before it is used as an index. Returning 0 means nothing was drawn or
  // appended.
  if (!M_CheckTrueColors(theme) || !m_viewcodflg[theme]) return 0;
  const CString label = codeLabel();
  const AcGiTextStyle style = labelStyle(kCodeSize * m_textHeight, kCodeWidthFactor);
  const AcGePoint2d box = style.extents(label.GetString(), true);
  const AcGePoint3d centre = codeLabelCentre(theme);
  drawLabel(draw, pieces, style, label, centredStart(centre, box), m_textStyId, database());
  drawCodeCircle(draw, pieces, circleRadius(box, style.textSize()), centre);
  return 1;
}

AcGePoint3d AcdbPxaLand::codeLabelCentre(int theme) const {
  AcGePoint3d lo, hi;
  // The corners are read only after showsIndexFrame has returned true.
  if (!showsIndexFrame(theme, lo, hi)) return m_basept;
  const double r = codeCircleRadius();
  // The circle is tested as its bounding square, and touching counts as covered: with r = 5 and
  // the base point at x = 0, a frame starting at x = 6 is apart, one starting at x = 5 is not.
  const bool apart = m_basept.x + r < lo.x || hi.x < m_basept.x - r || m_basept.y + r < lo.y ||
                     hi.y < m_basept.y - r;
  if (apart) return m_basept;
  // The circle's top ends up half a text height under the frame. With lo.y = -20, r = 5 and a text
  // height of 2 the centre is at y = -26 and the top at -21.
  return AcGePoint3d(m_basept.x, lo.y - r - kLabelGap * m_textHeight, m_basept.z);
}

// Keeps to the base point even where M_DrawCodeText would move the label, and returns 1 also when
// the circle is switched off.
int AcdbPxaLand::M_DrawCodeCircle(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces,
                                  double radius) const {
  drawCodeCircle(draw, pieces, radius, m_basept);
  return 1;
}

void AcdbPxaLand::drawCodeCircle(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces, double radius,
                                 const AcGePoint3d& centre) const {
  if (!m_viewcirflg) return;
  auto circle = std::make_unique<AcDbPolyline>(2);
  // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle; two of them
  // between the ends of a diameter, closed, make the full circle.
  circle->addVertexAt(0, AcGePoint2d(centre.x + radius, centre.y), 1.0);
  circle->addVertexAt(1, AcGePoint2d(centre.x - radius, centre.y), 1.0);
  circle->setClosed(true);
  circle->setElevation(0);
  // Loads the database's current colour, layer and linetype, so the colour and layer must be set
  // after it; the linetype read back for drawing is the one it loaded.
  circle->setDatabaseDefaults();
  circle->setConstantWidth(kCircleWidth * m_textHeight);
  circle->setColorIndex(AcCmEntityColor::kACIforeground);
  // Lets a linetype pattern run on through both vertices instead of starting afresh on each half.
  circle->setPlinegen(true);
  if (draw) {
    draw->subEntityTraits().setLineType(AcGiObjectId(circle->linetypeId().asOldId()));
    draw->subEntityTraits().setColor(AcCmEntityColor::kACIforeground);
    draw->subEntityTraits().setSelectionMarker(kLabelMarker);
    draw->geometry().pline(*circle);
    return;
  }
  circle->setLayer(M_GetLayerText(CString(kCodeLayerKey), 1).GetString());
  // Ownership passes to whoever holds `pieces`; on the drawing path the unique_ptr frees the
  // circle.
  pieces.append(circle.release());
}

void AcdbPxaLand::M_GetCodeCircle(AcGePoint2dArray& points, AcGeDoubleArray& bulges) const {
  assertReadEnabled();
  codeCircleLoop(m_basept, points, bulges);
}

// Replaces what the arrays held. The first point is repeated to close the loop, and its bulge of
// 0.0 only keeps the arrays equally long: radius 5 about the origin gives (5,0), (-5,0), (5,0)
// with 1, 1, 0.
void AcdbPxaLand::codeCircleLoop(const AcGePoint3d& centre, AcGePoint2dArray& points,
                                 AcGeDoubleArray& bulges) const {
  const double r = codeCircleRadius();
  points.removeAll();
  bulges.removeAll();
  const AcGePoint2d right(centre.x + r, centre.y), left(centre.x - r, centre.y);
  points.append(right);
  points.append(left);
  points.append(right);
  bulges.append(1.0);
  bulges.append(1.0);
  bulges.append(0.0);
}

int AcdbPxaLand::M_DrawNameText(int theme, AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  assertReadEnabled();
  // An empty name counts as nothing to draw.
  if (!M_CheckTrueColors(theme) || !m_viewnamtxtflg[theme] || m_unitName.IsEmpty()) return 0;
  const AcGiTextStyle style = labelStyle(m_textHeight, 1.0);
  const AcGePoint2d box = style.extents(m_unitName.GetString(), true);
  // Goes through drawLabel like the code, so an exploded name lands on the code layer too.
  drawLabel(draw, pieces, style, m_unitName, centredStart(m_namept, box), m_textStyId, database());
  return 1;
}
