// The boxed text's accessors, box, drawing, explode and geometric edits.
#include "plandb/entities/drafting/boxed_text.h"

#include <cmath>
#include <memory>

#include "host/db/extents.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/ge/matrix3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/helpers/entity_parts.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_box.h"
#include "plandb/helpers/text_styles.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaText)

namespace plandb::drafting {

// Widens the box before turning it, so the margin turns with the text. With height 2 the margin is
// 0.7, and a box from (0, 0) to (10, 2) grows to (-0.7, -0.7) and (10.7, 2.7). Turned by 90
// degrees and moved to (5, 5), its first corner lands at (5.7, 4.3). The position's z is not used.
AcGePoint2dArray textBoxCorners(const AcGePoint2d& lower, const AcGePoint2d& upper,
                                const AcGePoint3d& position, double rotation, double height) {
  const double e = 0.35 * height;
  const AcGePoint2d corners[] = {{lower.x - e, lower.y - e},
                                 {upper.x + e, lower.y - e},
                                 {upper.x + e, upper.y + e},
                                 {lower.x - e, upper.y + e}};
  const double c = std::cos(rotation), s = std::sin(rotation);
  AcGePoint2dArray box;
  for (const AcGePoint2d& p : corners)
    box.append(AcGePoint2d(p.x * c - p.y * s + position.x, p.x * s + p.y * c + position.y));
  // The first corner is repeated so that a plain polyline through the points draws all four sides.
  box.append(box.first());
  return box;
}

}  // namespace plandb::drafting

namespace {

// Selection markers of the background, the border and the text.
constexpr std::intptr_t kBackgroundMarker = 0, kBorderMarker = 1, kTextMarker = 2;
// The background's colour index.
constexpr Adesk::UInt16 kBackgroundColour = 255;

// Answers an empty name when the style record cannot be opened, for instance for a null id.
CString styleNameOf(AcDbObjectId style) {
  Opened<AcDbTextStyleTableRecord> record(style, AcDb::kForRead);
  return record ? M_GetTableName(record.get()) : CString();
}

// Puts the points at z = 0 whatever the elevation of the text, for both the border and the
// extents.
std::vector<AcGePoint3d> atElevationZero(const AcGePoint2dArray& points) {
  std::vector<AcGePoint3d> out;
  for (const AcGePoint2d& p : points) out.emplace_back(p.x, p.y, 0);
  return out;
}

}  // namespace

AcdbPxaText::AcdbPxaText() = default;
AcdbPxaText::~AcdbPxaText() = default;

// The null test comes before assertWriteEnabled, so a call without a source does not count as a
// modification. The width factor stays as the embedded text already has it, and the flag is stored
// unchanged: a value other than zero turns the border on.
void AcdbPxaText::SetPxaText(AcDbText* source, int flag) {
  if (!source) return;
  assertWriteEnabled();
  m_text.setOblique(source->oblique());
  m_text.setHeight(source->height());
  m_text.setRotation(source->rotation());
  m_text.setTextStyle(source->textStyle());
  m_text.mirrorInX(source->isMirroredInX());
  m_text.mirrorInY(source->isMirroredInY());
  m_text.setHorizontalMode(source->horizontalMode());
  m_text.setVerticalMode(source->verticalMode());
  m_text.setAlignmentPoint(source->alignmentPoint());
  m_text.setPosition(source->position());
  m_text.setTextString(M_GetEntTextStr(source).GetString());
  m_text.setThickness(source->thickness());
  m_borderflg = flag;
}

void AcdbPxaText::SetPxaFlg(int flag) {
  assertWriteEnabled();
  m_borderflg = flag;
}

Acad::ErrorStatus AcdbPxaText::borderflg(int& flag) const {
  assertReadEnabled();
  flag = m_borderflg;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaText::setBorderflg(int flag) {
  // Goes through the virtual SetPxaFlg, so a derived class that overrides it also catches this
  // setter.
  SetPxaFlg(flag);
  return Acad::eOk;
}

const AcDbText& AcdbPxaText::text() const {
  assertReadEnabled();
  // This is a reference to the member itself, not a copy, so it must not outlive the entity and it
  // shows later edits.
  return m_text;
}

// Measures the string unrotated and lets textBoxCorners turn and place the result. It works on the
// text passed in, not on the embedded one, and appends without clearing, so callers that want just
// this box pass an empty array, as the methods below do. On failure the array is left untouched.
Acad::ErrorStatus AcdbPxaText::GetTextBox(const AcDbText* text, AcGePoint2dArray& box) const {
  if (!text) return Acad::eInvalidInput;
  AcGePoint2d lower, upper;
  if (!plandb::measureTextBox(M_GetEntTextStr(text), text->height(), text->widthFactor(),
                              text->oblique(), styleNameOf(text->textStyle()), lower, upper))
    return Acad::eInvalidInput;
  box.append(plandb::drafting::textBoxCorners(lower, upper, text->position(), text->rotation(),
                                              text->height()));
  return Acad::eOk;
}

// --- drawing and explode ---

bool AcdbPxaText::subWorldDraw(AcGiWorldDraw* mode) {
  // Draws from back to front: background, border, then text, since a later part covers an earlier
  // one. Without a mode or a measurable text nothing is drawn, yet the answer is still true, which
  // tells the host that no separate drawing per viewport is needed.
  assertReadEnabled();
  AcGePoint2dArray box;
  if (!mode || GetTextBox(&m_text, box) != Acad::eOk) return true;
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  // While dragging, the solid hatch is skipped and the border is drawn whatever the flag says, so
  // the box stays visible without a hatch being evaluated for each step.
  if (!mode->isDragging()) {
    AcDbHatch background;
    background.setDatabaseDefaults();
    background.setPattern(AcDbHatch::kPreDefined, L"solid");
    AcGeDoubleArray bulges;
    // The hatch loop takes one bulge for each vertex, so this array must be as long as the box,
    // the repeated corner included.
    bulges.setLogicalLength(box.length());
    background.appendLoop(AcDbHatch::kExternal, box, bulges);
    background.evaluateHatch();
    background.setColorIndex(kBackgroundColour);
    // The colour is kept before the background is drawn and put back afterwards, so the border and
    // the text come out in the entity's own colour and not in that of the background.
    const std::uint16_t colour = traits.color();
    traits.setSelectionMarker(kBackgroundMarker);
    plandb::drawAsPart(mode, background, *this);
    traits.setColor(colour);
  }
  if (m_borderflg || mode->isDragging()) {
    traits.setSelectionMarker(kBorderMarker);
    const std::vector<AcGePoint3d> outline = atElevationZero(box);
    mode->geometry().polyline(static_cast<std::uint32_t>(outline.size()), outline.data());
  }
  traits.setSelectionMarker(kTextMarker);
  m_text.worldDraw(mode);
  return true;
}

Acad::ErrorStatus AcdbPxaText::subExplode(AcDbVoidPtrArray& entities) const {
  // Yields the text and, when the flag is set and the text can be measured, a border polyline; the
  // background has no counterpart. The new entities go to the caller, who owns them. If the text
  // cannot be cloned the list stays as it was and the answer is still eOk.
  assertReadEnabled();
  // The copy keeps the text's geometry and takes the entity's layer and properties.
  auto* copy = AcDbText::cast(m_text.clone());
  if (!copy) return Acad::eOk;
  copy->setPropertiesFrom(this);
  entities.append(copy);
  AcGePoint2dArray box;
  if (m_borderflg && GetTextBox(&m_text, box) == Acad::eOk) {
    auto* border = new AcDbPolyline;
    border->setDatabaseDefaults();
    // Stops before the repeated fifth point: four vertices are added and setClosed supplies the
    // last side, which avoids a side of zero length.
    for (int i = 0; i + 1 < box.length(); ++i) border->addVertexAt(i, box[i]);
    border->setClosed(true);
    border->setElevation(0);
    border->setConstantWidth(0);
    entities.append(border);
  }
  return Acad::eOk;
}

// --- geometric edits: the position is the only grip ---

Acad::ErrorStatus AcdbPxaText::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // Transforming the embedded text is enough, because the box is never stored but worked out again
  // from the text at each use.
  return m_text.transformBy(xform);
}

Acad::ErrorStatus AcdbPxaText::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                AcDbIntArray&) const {
  assertReadEnabled();
  points.append(m_text.position());
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaText::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                   const AcGeVector3d& offset) {
  assertWriteEnabled();
  // The one grip has index 0, so a list that is empty or starts with another index moves nothing
  // and still answers eOk.
  if (indices.length() > 0 && indices[0] == 0) m_text.setPosition(m_text.position() + offset);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaText::subGetStretchPoints(AcGePoint3dArray& points) const {
  AcDbIntArray modes, ids;
  // Stretching shares the grip code in both directions, so the points offered and the indices
  // accepted stay in step.
  return subGetGripPoints(points, modes, ids);
}

Acad::ErrorStatus AcdbPxaText::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                      const AcGeVector3d& offset) {
  return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcdbPxaText::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  // Snapping is left to the embedded text; the box and its border add no snap points.
  return m_text.getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                               geomIds);
}

Acad::ErrorStatus AcdbPxaText::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  AcGePoint2dArray box;
  // A text that cannot be measured adds no points and leaves the extents as they came in, with eOk
  // all the same.
  if (GetTextBox(&m_text, box) == Acad::eOk)
    for (const AcGePoint3d& p : atElevationZero(box)) extents.addPoint(p);
  return Acad::eOk;
}
