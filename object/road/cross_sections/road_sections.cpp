/*
 * Derives widths, road type and texts from a row of strips purely by position: the kind gives the
 * strip count, the count gives the centre index, and the sums run between the ends and the centre.
 * The kind must be 0 to 3, as kind 3 already fills all 11 entries of StripWidths.
 */
#include "object/road/cross_sections/road_sections.h"

#include <cmath>

namespace object {
namespace {

int centreStrip(int kind) { return stripCount(kind) / 2; }

CString stripText(double width) {
  CString text;
  text.Format(width == std::floor(width) ? L"%.0f" : L"%.1f", width);
  return text;
}

}  // namespace

int stripCount(int kind) { return 5 + 2 * kind; }

int mirrorStrip(int kind, int strip) {
  // For kind 0, strips 0 and 1 give 4 and 3; the centre strip 2 and those to its right give -1.
  return strip >= 0 && strip < centreStrip(kind) ? stripCount(kind) - 1 - strip : -1;
}

double totalWidth(int kind, const StripWidths& widths) {
  double sum = 0;
  for (int i = 0; i < stripCount(kind); ++i) sum += widths[static_cast<size_t>(i)];
  return sum;
}

double redLineWidth(int kind, const StripWidths& widths) {
  return totalWidth(kind, widths) - widths[0] - widths[static_cast<size_t>(stripCount(kind) - 1)];
}

HalfWidths halfWidths(int kind, const StripWidths& widths) {
  const int n = stripCount(kind), c = centreStrip(kind);
  auto w = [&](int i) { return widths[static_cast<size_t>(i)]; };
  HalfWidths h;
  // Each side starts with half the centre strip: {3, 5, 14, 5, 3} gives 7 + 5 = 12 to each red
  // line, and 12 - 5 = 7 to each edge line.
  h.leftRed = h.rightRed = w(c) / 2;
  for (int i = 1; i < c; ++i) h.leftRed += w(i);
  for (int i = c + 1; i <= n - 2; ++i) h.rightRed += w(i);
  h.leftEdge = h.leftRed - w(1);
  h.rightEdge = h.rightRed - w(n - 2);
  return h;
}

int derivedRoadType(double redWidth) {
  if (redWidth < 15) return kOtherRoad;
  if (redWidth < 25) return kBranch;
  if (redWidth < 40) return kSecondary;
  return kArterial;
}

CString totalText(int kind, const StripWidths& widths) {
  CString text;
  text.Format(L"%.1f/%.1f", totalWidth(kind, widths), redLineWidth(kind, widths));
  return text;
}

CString formName(int kind, const StripWidths& widths) {
  const int n = stripCount(kind);
  CString inner;
  for (int i = 1; i <= n - 2; ++i) {
    if (i > 1) inner += L'+';
    inner += stripText(widths[static_cast<size_t>(i)]);
  }
  CString name;
  name.Format(L"%.1f=%s(%s+%s)", redLineWidth(kind, widths), inner.GetString(),
              stripText(widths[0]).GetString(),
              stripText(widths[static_cast<size_t>(n - 1)]).GetString());
  return name;
}

}  // namespace object
