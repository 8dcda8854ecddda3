#include "plandb/entities/pipes/drawing/plan_texts.h"

#include <charconv>
#include <string>

#include "host/ge/point2d.h"
#include "plandb/helpers/text_styles.h"

namespace plandb::pipes {

namespace {

const wchar_t* const kTextFont = L"宋体";

}  // namespace

CString fixedText(double value, int decimals) {
  char buffer[400];  // the largest double with nine decimals takes 320
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) {
    CString text;
    text.Format(L"%.*f", decimals, value);
    return text;
  }
  return CString(std::wstring(buffer, end));
}

CString wholeText(int value) { return CString(std::to_wstring(value)); }

PlanTextStyles::PlanTextStyles(AcDbDatabase* database, AcDbObjectId style)
    : database_(database), style_(style) {}

const PlanTextStyles::Drawing& PlanTextStyles::drawing(double height, double widthFactor) {
  for (const Drawing& made : drawing_)
    if (made.height == height && made.widthFactor == widthFactor) return made;
  AcGiTextStyle style = styleOfRecord(database_, style_, kTextFont, height, widthFactor);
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
