/*
 * Turns a drawing scale and unit into the block, insertion factor and attribute texts of a symbol,
 * without touching the drawing.
 */
#include "vexo/furniture/frames/symbols.h"

#include "vexo/furniture/frames/library_blocks.h"

namespace vexo {
namespace {

CString formatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

LibrarySymbol WindRose(int scale, int units) {
  CString ratio;
  ratio.Format(L"1:%d", scale);
  // At 1:500 the factor is 4 in metres and 4000 in millimetres.
  return {kWindRoseBlock, double(scale * units) / 125, {{L"比例", ratio}}};
}

// At 1:1000 in metres the factor is 1 and the texts are 25, 50 and 100m.
LibrarySymbol ScaleBar(int scale, int units) {
  // The products are formed in whole numbers, then taken in metres.
  return {kScaleBarBlock,
          double(scale * units) * 0.001,
          {{L"刻度1", formatted(L"%.0f", (scale * 25) * 0.001)},
           {L"刻度2", formatted(L"%.0f", (scale * 50) * 0.001)},
           {L"刻度3", formatted(L"%.0fm", (scale * 100) * 0.001)}}};
}

}  // namespace vexo
