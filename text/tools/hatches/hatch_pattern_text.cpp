/*
 * Turns the pattern lines of a hatch into pattern file text, undoing the pattern scale and then
 * shortening the numbers.
 */
#include "text/tools/hatches/hatch_pattern_text.h"

#include "host/base/cstring.h"
#include "host/ge/pi.h"

namespace text {
namespace {

void replaceAll(std::wstring& line, const std::wstring& from, const std::wstring& to) {
  // Searches from the start after each replacement, so a run of zeros shrinks one by one: "00," to
  // "0," to ",".
  for (size_t at = line.find(from); at != std::wstring::npos; at = line.find(from))
    line.replace(at, from.size(), to);
}

}  // namespace

std::wstring tidyPatternNumbers(std::wstring line) {
  // Zeros go before points: "10.00000000," becomes "10.," and then "10,". The point shields the
  // zeros before it, so each value needs its decimals on entry.
  replaceAll(line, L"0,", L",");
  replaceAll(line, L".,", L",");
  return line;
}

std::vector<std::wstring> patternFileLines(const AcDbHatch& hatch) {
  // A scale of 0 counts as 1, to avoid dividing by zero.
  const double scale = hatch.patternScale() == 0 ? 1 : hatch.patternScale();
  std::vector<std::wstring> lines;
  CString head;
  head.Format(L"*%s", hatch.patternName());
  lines.push_back(head.GetString());
  for (int i = 0; i < hatch.numPatternDefinitions(); ++i) {
    double angle = 0, x = 0, y = 0, dx = 0, dy = 0;
    AcGeDoubleArray dashes;
    if (hatch.getPatternDefinitionAt(i, angle, x, y, dx, dy, dashes) != Acad::eOk) continue;
    CString line;
    line.Format(L"%.8f,%.8f,%.8f,%.8f,%.8f", angle * 180 / kPi, x / scale, y / scale, dx / scale,
                dy / scale);
    for (double dash : dashes) {
      CString more;
      more.Format(L",%.8f", dash / scale);
      line += more;
    }
    lines.push_back(tidyPatternNumbers(line.GetString()));
  }
  return lines;
}

}  // namespace text
