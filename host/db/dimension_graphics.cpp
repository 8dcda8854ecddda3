/*
 * Turns a dimension's points and variables into new entities appended to the caller's list. The
 * constructor takes the effective variables, the normal and the formatted text once, and the
 * drawing calls work from those copies. Lines, arcs, arrowheads and text then pass through add,
 * which gives them the dimension's properties before the colour and lineweight of the variables. A
 * kind's build asks for sizes and the text width first, to lay itself out, and then makes the
 * drawing calls. The dimension and the list are held by reference, so both must outlive this
 * object.
 */
#include "host/db/dimension_graphics.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/dimension.h"
#include "host/db/dimension_arrows.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/ocs.h"
#include "host/db/opened.h"

namespace {

constexpr int kByBlock = 0;
constexpr int kLineWeightByBlock = -2;

// Shared by textWidth and textAt, so the width measured for the layout is that of the text drawn.
// The middle attachment makes a text position the centre of the text.
std::unique_ptr<AcDbMText> textEntity(const std::wstring& text, const AcDbDimValues& values,
                                      double height) {
  auto mtext = std::make_unique<AcDbMText>();
  mtext->setContents(text.c_str());
  mtext->setTextHeight(height > 0 ? height : 2.5);
  mtext->setAttachment(AcDbMText::kMiddleCenter);
  if (AcDbObjectId style = values[AcDbDimVar::dimtxsty].id; !style.isNull())
    mtext->setTextStyle(style);
  return mtext;
}

}  // namespace

// Works on the printed text, so the zeros are judged after rounding. With 2 decimals and
// zeroSuppression 12 (4 + 8), 0.5 goes from "0.50" to "0.5" to ".5".
std::wstring acdbFormatDimNumber(double value, int decimals, int zeroSuppression, double round,
                                 wchar_t separator) {
  // Rounds to the nearest multiple: 1.3 with a round of 0.25 is 5.2 steps, so 5 steps, 1.25. Zero
  // or less means no rounding.
  if (round > 0) value = std::round(value / round) * round;
  decimals = std::clamp(decimals, 0, 8);
  wchar_t buffer[64];
  std::swprintf(buffer, 64, L"%.*f", decimals, value);
  std::wstring text = buffer;
  // A small negative value can print as "-0.00"; the sign goes only when no other digit is
  // present, so "-0.50" keeps it.
  if (text == L"-0" || text.rfind(L"-0.", 0) == 0) {
    bool zero = text.find_first_not_of(L"-0.") == std::wstring::npos;
    if (zero) text.erase(0, 1);
  }
  std::size_t point = text.find(L'.');
  // Without a decimal point nothing is stripped, or "100" would become "1". Trailing zeros go
  // before the leading one, so "0.00" ends as "0" and not as an empty text.
  if ((zeroSuppression & 8) && point != std::wstring::npos) {
    while (text.back() == L'0') text.pop_back();
    if (text.back() == L'.') text.pop_back();
  }
  if ((zeroSuppression & 4) && text.rfind(L"0.", 0) == 0 && text.size() > 2) text.erase(0, 1);
  if ((zeroSuppression & 4) && text.rfind(L"-0.", 0) == 0) text.erase(1, 1);
  if (point = text.find(L'.'); point != std::wstring::npos && separator) text[point] = separator;
  return text;
}

AcDbDimensionGraphics::AcDbDimensionGraphics(const AcDbDimension& dimension,
                                             std::vector<std::unique_ptr<AcDbEntity>>& out)
    : dimension_(dimension),
      out_(out),
      values_(dimension.effectiveValues()),
      normal_(dimension.normal()) {
  double value = 0;
  // With neither a measurement nor a text of its own the dimension keeps text_ empty; textWidth
  // then gives 0 and textAt draws nothing.
  if (dimension.measurement(value) == Acad::eOk || !dimension.dimensionText().empty())
    dimension.formatMeasurement(text_, value);
}

bool AcDbDimensionGraphics::textPositionSet() const {
  return !dimension_.isUsingDefaultTextPosition();
}

AcGePoint3d AcDbDimensionGraphics::textPositionOr(const AcGePoint3d& otherwise) const {
  return textPositionSet() ? dimension_.textPosition() : otherwise;
}

double AcDbDimensionGraphics::textWidth() const {
  if (text_.empty()) return 0;
  return textEntity(text_, values_, textHeight())->actualWidth();
}

AcGeVector3d AcDbDimensionGraphics::leftOf(const AcGeVector3d& direction) const {
  // With the normal along +Z, +X gives +Y. A direction parallel to the normal gives a zero
  // product, hence the fallback.
  AcGeVector3d left = normal_.crossProduct(direction);
  return left.isZeroLength() ? AcGeVector3d::kYAxis : left.normal();
}

AcGeVector3d AcDbDimensionGraphics::readable(const AcGeVector3d& direction) const {
  AcGeVector3d d = direction.isZeroLength() ? AcGeVector3d::kXAxis : direction.normal();
  constexpr double kTolerance = 1e-9;
  // (-1, 0) turns to (1, 0) and (0, -1) to (0, 1). The tolerance keeps an upward direction with a
  // rounding error of -1e-12 in x from being flipped.
  if (d.x < -kTolerance || (std::abs(d.x) <= kTolerance && d.y < 0)) d = -d;
  return d;
}

void AcDbDimensionGraphics::add(std::unique_ptr<AcDbEntity> entity, AcDbDimVar colorVar,
                                AcDbDimVar weightVar) {
  // This must come first, or it would overwrite the colour and lineweight set below. A variable
  // set to ByBlock leaves the dimension's own value in place.
  entity->setPropertiesFrom(&dimension_);
  if (int index = values_.integer(colorVar); index != kByBlock)
    entity->setColorIndex(static_cast<Adesk::UInt16>(index));
  if (int weight = values_.integer(weightVar); weight != kLineWeightByBlock)
    entity->setLineWeight(static_cast<AcDb::LineWeight>(weight));
  out_.push_back(std::move(entity));
}

void AcDbDimensionGraphics::dimensionLine(const AcGePoint3d& from, const AcGePoint3d& to) {
  if (from.isEqualTo(to)) return;
  add(std::make_unique<AcDbLine>(from, to), AcDbDimVar::dimclrd, AcDbDimVar::dimlwd);
}

void AcDbDimensionGraphics::extensionLine(const AcGePoint3d& from, const AcGePoint3d& to) {
  if (from.isEqualTo(to)) return;
  add(std::make_unique<AcDbLine>(from, to), AcDbDimVar::dimclre, AcDbDimVar::dimlwe);
}

void AcDbDimensionGraphics::dimensionArc(const AcGePoint3d& center, double radius,
                                         double startAngle, double endAngle) {
  if (radius <= 0) return;
  add(std::make_unique<AcDbArc>(center, normal_, radius, startAngle, endAngle), AcDbDimVar::dimclrd,
      AcDbDimVar::dimlwd);
}

void AcDbDimensionGraphics::arrowhead(const AcGePoint3d& tip, const AcGeVector3d& direction,
                                      int which) {
  if (direction.isZeroLength()) return;
  AcGeVector3d x = direction.normal();
  // A tick size above zero wins over the arrowhead blocks: the shape is then the oblique tick at
  // DIMTSZ, and DIMASZ is not used.
  double tick = size(AcDbDimVar::dimtsz);
  double scale = tick > 0 ? tick : size(AcDbDimVar::dimasz);
  if (scale <= 0) return;
  AcGeMatrix3d place = acdbArrowheadPlace(tip, x, normal_, scale);
  std::vector<std::unique_ptr<AcDbEntity>> shapes;
  AcDbObjectId block;
  std::wstring name;
  if (tick > 0) {
    name = L"_OBLIQUE";
  } else {
    AcDbDimVar var = !values_.flag(AcDbDimVar::dimsah) ? AcDbDimVar::dimblk
                     : which == 1                      ? AcDbDimVar::dimblk1
                                                       : AcDbDimVar::dimblk2;
    block = values_[var].id;
    if (Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead); record)
      name = acdbArrowheadCanonicalName(record->nameRef().c_str());
  }
  // A null block, which includes the tick case, is drawn from the standard shapes; an empty name
  // there means the default arrowhead. A block of the drawing that bears a standard name is drawn
  // from them too.
  if (block.isNull() || acdbIsStandardArrowhead(name)) {
    acdbArrowheadEntities(name, place, shapes);
  } else {
    // A block of the drawing: made for the right end of a dimension line, tip at its origin.
    auto reference = std::make_unique<AcDbBlockReference>(tip, block);
    reference->setScaleFactors(AcGeScale3d(scale, scale, scale));
    AcDbOcsFrame frame(normal_);
    // The rotation is measured from the X axis that belongs to the normal: an arrowhead along
    // frame.y gets a quarter turn.
    reference->setRotation(std::atan2(x.dotProduct(frame.y), x.dotProduct(frame.x)));
    reference->setNormal(normal_);
    shapes.push_back(std::move(reference));
  }
  for (auto& shape : shapes) add(std::move(shape), AcDbDimVar::dimclrd, AcDbDimVar::dimlwd);
}

void AcDbDimensionGraphics::textAt(const AcGePoint3d& position, const AcGeVector3d& direction) {
  if (text_.empty()) return;
  auto mtext = textEntity(text_, values_, textHeight());
  mtext->setNormal(normal_);
  mtext->setLocation(position);
  mtext->setDirection(readable(direction));
  add(std::move(mtext), AcDbDimVar::dimclrt, AcDbDimVar::dimlwd);
}

void AcDbDimensionGraphics::centerMark(const AcGePoint3d& center, double radius) {
  double mark = size(AcDbDimVar::dimcen);
  // The sign chooses the form and the absolute value the size. With -1 and a radius of 10 the
  // cross reaches 1 from the centre and each centre line runs from 2 to 11.
  if (mark == 0) return;
  AcDbOcsFrame frame(normal_);
  const AcGeVector3d x = frame.x, y = frame.y;
  double m = std::abs(mark);
  dimensionLine(center - x * m, center + x * m);
  dimensionLine(center - y * m, center + y * m);
  // At a radius of twice the mark or less the gap would already reach the circle, so the cross
  // stands alone.
  if (mark > 0 || radius <= 2 * m) return;
  // Centre lines: from a gap after the mark to past the circle.
  for (const AcGeVector3d& axis : {x, y, -x, -y})
    dimensionLine(center + axis * (2 * m), center + axis * (radius + m));
}
