// The sheet frame: the paper sizes and lengthenings of the frame dialog, the frame's geometry in
// drawing units about the world origin, and the lines of the dialog's preview in pixels.
#pragma once

#include <array>
#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point2d.h"

namespace vexo {

inline constexpr int kSheetSizes = 5;
inline constexpr int kLengthenings = 11;
inline constexpr std::array<const wchar_t*, kSheetSizes> kSheetSizeNames = {
    L"A0图幅", L"A1图幅", L"A2图幅", L"A3图幅", L"A4图幅"};
inline constexpr std::array<const wchar_t*, kLengthenings> kLengtheningNames = {
    L"0.0倍", L"0.2倍", L"0.4倍", L"0.6倍", L"0.8倍", L"1.0倍",
    L"1.2倍", L"1.4倍", L"1.6倍", L"1.8倍", L"2.0倍"};
inline constexpr const wchar_t* kLandscape = L"横式";
inline constexpr const wchar_t* kPortrait = L"立式";

// The position of the text in the list; 0 when it is none of them.
int SheetSizeIndex(const CString& text);
int LengtheningIndex(const CString& text);

// Length and width in paper millimetres: the long side lengthened, the short side as it is.
struct SheetSize {
  int length, width;
};
SheetSize SheetLengths(int size, int lengthening);

// The frame about the world origin: the border, the inner line (its width f), the title block's
// and the countersign block's insertion points and the countersign block's rotation.
struct FrameGeometry {
  double factor;  // drawing units per paper millimetre
  int margin;
  std::array<AcGePoint2d, 4> border, inner;
  AcGePoint2d title, countersign;
  double countersignRotation;
};
// length and width in paper millimetres, factor the drawing units per paper millimetre.
FrameGeometry FrameLayout(bool landscape, int length, int width, double factor);
// The scale's denominator after the first two characters ("1:500" gives 500; 0 for none).
int ScaleDenominator(const CString& scale);

// The preview inside a control's client rectangle: the background and the lines of the sheet,
// the inner frame and the two blocks, in whole pixels, each from one point to the next.
struct PreviewRect {
  int left, top, right, bottom;
};
struct PreviewLine {
  int x1, y1, x2, y2;
};
struct Preview {
  PreviewRect background;
  std::vector<PreviewLine> lines;
};
Preview SheetPreview(const PreviewRect& client, bool landscape, int length, int width,
                     bool titleBlock, bool countersign);

}  // namespace vexo
