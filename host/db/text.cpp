/*
 * Places, measures, draws, transforms and files single-line text. Drawing and extents share one
 * placement, which turns position, alignment point, modes and rotation into a baseline start, a
 * direction and a size in the plane of the normal. A style with a shape font is measured by that
 * font, while other texts use the standard font or an estimate by character. Public accessors go
 * through the checked field helpers, whereas the overrides work on the fields directly.
 */
#include "host/db/text.h"

#include <cmath>
#include <cwchar>

#include "host/db/filer/dwgfiler.h"
#include "host/db/gitextstyle.h"
#include "host/db/ocs.h"
#include "host/gi/draw.h"
#include "host/gi/fonts.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbText, AcDbEntity, 0, 0, 0, L"TEXT", nullptr)

AcDbText::AcDbText(const AcGePoint3d& position, const wchar_t* text, AcDbObjectId style,
                   double height, double rotation)
    : position_(position),
      alignment_(position),
      height_(height),
      rotation_(rotation),
      text_(text ? text : L""),
      style_(style) {}

// Decides which point governs: position_ when true, alignment_ otherwise. Align and Fit count as
// not default, though they use both points.
bool AcDbText::isDefaultAlignment() const {
  return horizontalMode() == AcDb::kTextLeft && verticalMode() == AcDb::kTextBase;
}

// Zero is accepted, being also the height of a text made without one.
Acad::ErrorStatus AcDbText::setHeight(double h) {
  if (h < 0) return Acad::eNegativeValueNotAllowed;
  return writeField(height_, h);
}

// Written as a negated comparison so that NaN is refused along with zero and negative factors.
Acad::ErrorStatus AcDbText::setWidthFactor(double factor) {
  if (!(factor > 0)) return Acad::eInvalidInput;
  return writeField(widthFactor_, factor);
}

wchar_t* AcDbText::textString() const {
  std::wstring text = readField(text_);
  // The extra element holds the terminating null, which the copy below includes.
  auto* copy = new wchar_t[text.size() + 1];
  std::wmemcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

CString AcDbText::textStringCopy() const { return CString(readField(text_)); }

// The pointer leads into the text's own string, so it holds only until the string changes or the
// text is destroyed. A text that cannot be read gives an empty literal.
const wchar_t* AcDbText::textStringConst() const {
  return assertReadEnabled() == Acad::eOk ? text_.c_str() : L"";
}

Acad::ErrorStatus AcDbText::setTextString(const wchar_t* text) {
  return writeField(text_, std::wstring(text ? text : L""));
}

// The style is loaded first and the text's own values are laid over it, so height, width factor
// and obliquing come from the text, not from the style record. After false the style may be partly
// filled, and callers pass the false on so that it is not consulted.
bool AcDbText::shapeFontStyle(AcGiTextStyle& style) const {
  if (style_.isNull() || fromAcDbTextStyle(style, style_) != Acad::eOk) return false;
  if (!style.shapeFont() && !style.bigFont()) return false;
  style.setTextSize(height_);
  style.setXScale(widthFactor_);
  style.setObliquingAngle(oblique_);
  style.setFlagBits((mirrorX_ ? 2 : 0) | (mirrorY_ ? 4 : 0));
  return true;
}

// With a shape font this leaves the given height and width factor set in the style, and later
// measurements in that style depend on them. Without one the style is not touched.
double AcDbText::measuredWidth(AcGiTextStyle& style, bool shapeFont, double height,
                               double widthFactor) const {
  if (!shapeFont)
    return acgiTextWidth(acgiStandardFontFile(),
                         AcGiTextStyle::shownText(shownString().c_str(), -1, false), height,
                         widthFactor);
  style.setTextSize(height);
  style.setXScale(widthFactor);
  return style.extents(shownString().c_str()).x;
}

AcDbText::Placement AcDbText::placement(AcGiTextStyle& style, bool& shapeFont) const {
  shapeFont = shapeFontStyle(style);
  return placementIn(style, shapeFont);
}

AcDbText::Placement AcDbText::placementIn(AcGiTextStyle& style, bool shapeFont) const {
  // Rotation is an angle from the X axis of the frame derived from the normal, not from the world
  // X axis.
  AcDbOcsFrame frame(storedNormal());
  Placement p{position_, frame.x * std::cos(rotation_) + frame.y * std::sin(rotation_), height_,
              widthFactor_, 0};
  if (horizontal_ == AcDb::kTextAlign || horizontal_ == AcDb::kTextFit) {
    AcGeVector3d span = alignment_ - position_;
    // Removes the part of the span along the normal, so the baseline stays in the text's plane
    // even when the two points differ in elevation.
    span -= frame.z * span.dotProduct(frame.z);
    double measured = measuredWidth(style, shapeFont, height_, widthFactor_);
    // Coincident points or a string without width give no usable scale, and dividing by a zero
    // width must be avoided. Such a text falls through and is laid out from its position with its
    // rotation.
    if (span.length() > 1e-10 && measured > 0) {
      // With a span of 30 and a measured width of 20 the scale is 1.5: Fit turns a width factor of
      // 1 into 1.5 and keeps the height, Align turns a height of 2 into 3 and keeps the factor.
      double scale = span.length() / measured;
      if (horizontal_ == AcDb::kTextFit)
        p.widthFactor *= scale;
      else
        p.height *= scale;
      // The direction comes from the two points here; the stored rotation is ignored.
      p.along = span.normal();
      p.width = span.length();
      return p;
    }
  }
  if (shapeFont) {
    // The style still holds the text's own height and width factor, set by shapeFontStyle and
    // again by measuredWidth with the same values.
    p.width = style.extents(shownString().c_str()).x;
  } else {
    double units = 0;
    // Two Latin letters and one CJK character give 0.6 + 0.6 + 1.0 = 2.2 units, so at height 2 and
    // width factor 1 the width is 4.4.
    for (wchar_t c : shownString()) units += c >= 0x2E80 ? 1.0 : 0.6;
    p.width = units * height_ * widthFactor_;
  }
  if (isDefaultAlignment() || horizontal_ == AcDb::kTextAlign || horizontal_ == AcDb::kTextFit)
    return p;
  AcGeVector3d up = frame.z.crossProduct(p.along);
  // Offsets from the alignment point back to the baseline start. A right, top text 8 wide and 2
  // high gets dx = -8 and dy = -2, so it ends at the point and hangs below it. kTextMid centres
  // both ways whatever the vertical mode is.
  double dx = horizontal_ == AcDb::kTextCenter || horizontal_ == AcDb::kTextMid ? -p.width / 2
              : horizontal_ == AcDb::kTextRight                                 ? -p.width
                                                                                : 0.0;
  double dy = vertical_ == AcDb::kTextVertMid || horizontal_ == AcDb::kTextMid ? -height_ / 2
              : vertical_ == AcDb::kTextTop                                    ? -height_
                                                                               : 0.0;
  p.origin = alignment_ + p.along * dx + up * dy;
  return p;
}

bool AcDbText::subWorldDraw(AcGiWorldDraw* mode) {
  AcGiTextStyle style;
  bool shapeFont = false;
  const Placement p = placement(style, shapeFont);
  if (shapeFont) {
    // Align and Fit may have changed the height or the width factor, while the style still holds
    // the stored ones, so the placed values must be set before drawing.
    style.setTextSize(p.height);
    style.setXScale(p.widthFactor);
    mode->geometry().text(p.origin, storedNormal(), p.along, shownString().c_str(), -1, false,
                          style);
  } else {
    mode->geometry().text(p.origin, storedNormal(), p.along, p.height, p.widthFactor, oblique_,
                          shownString().c_str());
  }
  return true;
}

Acad::ErrorStatus AcDbText::subGetGeomExtents(AcDbExtents& extents) const {
  AcGiTextStyle style;
  const bool shapeFont = shapeFontStyle(style);
  extents = extentsIn(style, shapeFont);
  return Acad::eOk;
}

bool AcDbText::drawsWithShapeFont() const {
  AcGiTextStyle style;
  return shapeFontStyle(style);
}

AcDbExtents AcDbText::extentsWithoutShapeFont() const {
  AcGiTextStyle style;
  // The style stays unfilled: with false passed on, nothing on the way reads it, and no style
  // record is opened.
  return extentsIn(style, false);
}

AcDbExtents AcDbText::extentsIn(AcGiTextStyle& style, bool shapeFont) const {
  const Placement p = placementIn(style, shapeFont);
  AcGeVector3d up = storedNormal().crossProduct(p.along).normal();
  // From the descenders of the font that draws it to the height above the baseline.
  const AcGiFontFile drawingFont = shapeFont ? style.drawingFont() : AcGiFontFile();
  const AcGiFontFile& font = shapeFont ? drawingFont : acgiStandardFontFile();
  const AcGePoint3d bottom = p.origin - up * acgiDescent(font, p.height);
  AcDbExtents extents;
  // All four corners are added because a rotated text needs each of them for its box. Unrotated at
  // the origin, 8 wide and 2 high with a descent of 0.5, it reaches from (0, -0.5) to (8, 2).
  extents.addPoint(bottom);
  extents.addPoint(bottom + p.along * p.width);
  extents.addPoint(p.origin + up * p.height);
  extents.addPoint(p.origin + p.along * p.width + up * p.height);
  return extents;
}

Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& xform) {
  AcDbOcsFrame frame(storedNormal());
  // The baseline and up directions are unit vectors taken from the old normal and rotation, so
  // their lengths after the transform are the scales along and across the text.
  AcGeVector3d along = frame.x * std::cos(rotation_) + frame.y * std::sin(rotation_);
  AcGeVector3d up = frame.z.crossProduct(along);
  along.transformBy(xform);
  up.transformBy(xform);
  AcGeVector3d n = storedNormal();
  n.transformBy(xform);
  // Tested before a field is changed, so a transform that flattens the text leaves it as it was.
  if (n.isZeroLength() || along.isZeroLength() || up.isZeroLength())
    return Acad::eDegenerateGeometry;
  position_.transformBy(xform);
  alignment_.transformBy(xform);
  storeNormal(n.normal());
  // Scaling by 2 along the baseline and 3 across it multiplies the height by 3 and the width
  // factor by 2/3, which doubles the drawn width. A uniform scale leaves the factor alone.
  height_ *= up.length();
  widthFactor_ *= along.length() / up.length();
  // The frame must be built after the new normal is stored, since the new rotation is measured
  // from that normal's axes.
  AcDbOcsFrame after(storedNormal());
  rotation_ = std::atan2(along.dotProduct(after.y), along.dotProduct(after.x));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                             AcDbIntArray&) const {
  points.append(position_);
  if (!isDefaultAlignment()) points.append(alignment_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                const AcGeVector3d& offset) {
  // Whichever grip is dragged, the whole text moves: both points shift together, which keeps their
  // distance and so the scale of Align and Fit.
  if (!indices.isEmpty()) {
    position_ += offset;
    alignment_ += offset;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t,
                                              const AcGePoint3d&, const AcGePoint3d&,
                                              const AcGeMatrix3d&, AcGePoint3dArray& points,
                                              AcDbIntArray&) const {
  // Offers the governing point for the insertion snap; other modes succeed without adding a point.
  if (mode == AcDb::kOsModeIns) points.append(isDefaultAlignment() ? position_ : alignment_);
  return Acad::eOk;
}

// The order and width of these items are the file layout, and dwgInFields must read them in the
// same sequence.
Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writePoint3d(position_);
  filer->writePoint3d(alignment_);
  filer->writeDouble(height_);
  filer->writeDouble(rotation_);
  filer->writeDouble(widthFactor_);
  filer->writeDouble(oblique_);
  filer->writeDouble(storedThickness());
  filer->writeString(text_);
  filer->writeHardPointerId(style_.id());
  filer->writeUInt8(static_cast<Adesk::UInt8>(horizontal_));
  filer->writeUInt8(static_cast<Adesk::UInt8>(vertical_));
  // Mirroring is filed here as bits 1 and 2, unlike the 2 and 4 used for the font style and in
  // DXF.
  filer->writeUInt8((mirrorX_ ? 1 : 0) | (mirrorY_ ? 2 : 0));
  filer->writeVector3d(storedNormal());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  AcDbHardPointerId style;
  // Modes, mirroring and style are read into locals and reach the fields only once the filer's
  // status and the ranges have been checked.
  Adesk::UInt8 horizontal = 0, vertical = 0, mirror = 0;
  filer->readPoint3d(&position_);
  filer->readPoint3d(&alignment_);
  filer->readDouble(&height_);
  filer->readDouble(&rotation_);
  filer->readDouble(&widthFactor_);
  filer->readDouble(&oblique_);
  double thickness = 0;
  filer->readDouble(&thickness);
  storeThickness(thickness);
  filer->readString(&text_);
  filer->readHardPointerId(&style);
  filer->readUInt8(&horizontal);
  filer->readUInt8(&vertical);
  filer->readUInt8(&mirror);
  AcGeVector3d normal;
  filer->readVector3d(&normal);
  storeNormal(normal);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The values are unsigned, so the upper bounds are enough; beyond them the cast would give modes
  // the placement does not know.
  if (horizontal > AcDb::kTextFit || vertical > AcDb::kTextTop)
    return Acad::eDwgObjectImproperlyRead;
  style_ = style;
  horizontal_ = static_cast<AcDb::TextHorzMode>(horizontal);
  vertical_ = static_cast<AcDb::TextVertMode>(vertical);
  mirrorX_ = mirror & 1;
  mirrorY_ = mirror & 2;
  return Acad::eOk;
}
