/*
 * Hands out text styles by height and width factor, each pair made on first request and found
 * again afterwards. Drawing and measuring keep separate deques, whose elements stay put as more
 * are appended, so returned references last as long as the object.
 */
#include "plandb/entities/pipes/drawing/plan_texts.h"

#include <string>

#include "host/ge/point2d.h"
#include "plandb/helpers/text_styles.h"

namespace plandb::pipes {

namespace {

const wchar_t* const kTextFont = L"宋体";

}  // namespace

PlanTextStyles::PlanTextStyles(AcDbDatabase* database, AcDbObjectId style)
    : database_(database), style_(style) {}

const PlanTextStyles::Drawing& PlanTextStyles::drawing(double height, double widthFactor) {
  // The doubles are compared exactly, so nearly equal sizes get a style each.
  for (const Drawing& made : drawing_)
    if (made.height == height && made.widthFactor == widthFactor) return made;
  AcGiTextStyle style = styleOfRecord(database_, style_, kTextFont, height, widthFactor);
  // Loaded before the style is moved into the deque.
  const bool loaded = (style.loadStyleRec(database_) & 1) != 0;
  return drawing_.emplace_back(Drawing{height, widthFactor, std::move(style), loaded});
}

double PlanTextStyles::width(const CString& text, double height, double widthFactor) {
  for (const Measuring& made : measuring_)
    if (made.height == height && made.widthFactor == widthFactor)
      return made.style.extents(text.GetString(), true, -1, false).x;
  const Measuring& made = measuring_.emplace_back(
      Measuring{height, widthFactor, measuringStyle(database_, style_, height, widthFactor)});
  return made.style.extents(text.GetString(), true, -1, false).x;
}

}  // namespace plandb::pipes
