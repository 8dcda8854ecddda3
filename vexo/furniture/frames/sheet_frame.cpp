/*
 * Computes the sheet frame twice over: in drawing units for the drawing and in whole pixels for
 * the dialog. The dialog's texts become list indices, SheetLengths turns these into paper
 * millimetres, and that length and width feed both FrameLayout and SheetPreview. The functions
 * share only constant tables and keep no state between calls.
 */
#include "vexo/furniture/frames/sheet_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexo {
namespace {

// The six paper sides in millimetres: size i has the long side i and the short side i + 1.
constexpr int kPaperSides[kSheetSizes + 1] = {1189, 841, 594, 420, 297, 210};
// The share of the long side that is added to it, in the order of kLengtheningNames.
constexpr double kLengtheningFactors[kLengthenings] = {0,   0.2, 0.4, 0.6, 0.8, 1.0,
                                                        1.2, 1.4, 1.6, 1.8, 2.0};
constexpr int kBinding = 25;  // the binding margin, paper millimetres

// An unknown text gives 0 and so cannot be told from the first entry.
template <std::size_t N>
int indexIn(const std::array<const wchar_t*, N>& names, const CString& text) {
  for (std::size_t i = 0; i < N; ++i)
    if (text == names[i]) return int(i);
  return 0;
}

// Four lines round the rectangle: down, across, up and back, as the preview draws one.
void addRectangle(std::vector<PreviewLine>& lines, int x, int y, int w, int h) {
  lines.push_back({x, y, x, y + h});
  lines.push_back({x, y + h, x + w, y + h});
  lines.push_back({x + w, y + h, x + w, y});
  lines.push_back({x + w, y, x, y});
}

}  // namespace

int SheetSizeIndex(const CString& text) { return indexIn(kSheetSizeNames, text); }
int LengtheningIndex(const CString& text) { return indexIn(kLengtheningNames, text); }

// Indices out of range are clamped to the nearest entry, and the lengthened side is cut to whole
// millimetres. Size 1 with lengthening 1 gives 1.2 * 841 = 1009.2, so 1009 by 594.
SheetSize SheetLengths(int size, int lengthening) {
  size = std::clamp(size, 0, kSheetSizes - 1);
  lengthening = std::clamp(lengthening, 0, kLengthenings - 1);
  const double factor = kLengtheningFactors[lengthening];
  return {int((1 + factor) * kPaperSides[size]), kPaperSides[size + 1]};
}

FrameGeometry FrameLayout(bool landscape, int length, int width, double f) {
  FrameGeometry g;
  g.factor = f;
  // The lengthened side decides: a plain 420 sheet has margin 5, but lengthened by 0.2 to 504 it
  // has 10.
  g.margin = length > 420 ? 10 : 5;
  const double m = g.margin;
  const double X = f * (landscape ? length : width), Y = f * (landscape ? width : length);
  // The binding margin lies on the left of a landscape sheet and at the top of a portrait one.
  // Landscape 420 by 297 at factor 1 has its inner frame from (-185, -143.5) to (205, 143.5).
  const double a = landscape ? kBinding : m, b = landscape ? m : kBinding;
  g.border = {AcGePoint2d(-X / 2, -Y / 2), AcGePoint2d(X / 2, -Y / 2), AcGePoint2d(X / 2, Y / 2),
              AcGePoint2d(-X / 2, Y / 2)};
  const double left = -X / 2 + a * f, right = X / 2 - m * f;
  const double bottom = -Y / 2 + m * f, top = Y / 2 - b * f;
  g.inner = {AcGePoint2d(left, bottom), AcGePoint2d(right, bottom), AcGePoint2d(right, top),
             AcGePoint2d(left, top)};
  g.title = {right, bottom};
  // This is the inner frame's corner at the binding margin: top left in landscape, where the
  // quarter turn sets the block along the left edge, and top right in portrait.
  g.countersign = landscape ? AcGePoint2d(-X / 2 + kBinding * f, Y / 2 - m * f)
                            : AcGePoint2d(X / 2 - m * f, Y / 2 - kBinding * f);
  g.countersignRotation = landscape ? std::numbers::pi / 2 : 0;
  return g;
}

int ScaleDenominator(const CString& scale) {
  return scale.GetLength() > 2 ? int(std::wcstol(scale.Mid(2).GetString(), nullptr, 10)) : 0;
}

Preview SheetPreview(const PreviewRect& client, bool landscape, int length, int width,
                     bool titleBlock, bool countersign) {
  Preview preview;
  const PreviewRect inside{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
  preview.background = inside;
  const int W = inside.right - inside.left - 2, H = inside.bottom - inside.top - 2;
  int w = W, h = H;
  // The sheet takes the full width, or the full height in portrait, and the other side follows the
  // proportions, capped at the room there is. With W 98 and H 78, a 420 by 297 sheet gets h = 69.
  if (landscape && length != 0) h = std::min(int(double(width) * W / length), H);
  if (!landscape && length != 0) w = std::min(int(double(width) * H / length), W);
  int x = inside.left + W / 2 - w / 2 + 1, y = inside.top + H / 2 - h / 2 + 1;
  addRectangle(preview.lines, x, y, w, h);
  // A sheet without a length has no proportions for the rest.
  if (length == 0) return preview;
  if (landscape) {
    // Four pixels stand for the binding margin and two for the others; y grows downward, so the
    // portrait branch widens the top.
    x += 4, y += 2, w -= 6, h -= 4;
  } else {
    x += 2, y += 4, w -= 4, h -= 6;
  }
  addRectangle(preview.lines, x, y, w, h);
  if (countersign) {
    if (landscape)
      addRectangle(preview.lines, x - 2, y, 2, w / 5);
    else
      addRectangle(preview.lines, x + w - w / 5, y - 2, w / 5, 2);
  }
  if (titleBlock) {
    // A quarter of the inner width, split by whole-number twelfths: w = 92 gives a block 23 wide
    // with dividers at 7 and 14, and the last cell takes the remainder.
    const int bw = w / 4, bx = x + w - bw, by = y + h - 6;
    addRectangle(preview.lines, bx, by, bw, 6);
    preview.lines.push_back({bx, by + 3, bx + bw, by + 3});
    preview.lines.push_back({bx + w / 12, by, bx + w / 12, by + 6});
    preview.lines.push_back({bx + 2 * (w / 12), by, bx + 2 * (w / 12), by + 6});
  }
  return preview;
}

}  // namespace vexo
