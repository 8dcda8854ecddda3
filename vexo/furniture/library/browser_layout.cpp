/*
 * Computes the browser's control rectangles from the client size and the current sizes of a few
 * controls.
 */
#include "vexo/furniture/library/browser_layout.h"

namespace vexo {
namespace {

CRect at(int left, int top, int width, int height) {
  return CRect{left, top, left + width, top + height};
}

}  // namespace

BrowserLayout LayOutBrowser(const BrowserLayoutInput& in) {
  const int W = in.width, H = in.height, h = in.groupBoxHeight;
  const int g = in.frameWidth, k = in.frameHeight, b = in.buttonWidth, c = in.buttonHeight;
  // A width of 616 gives a left column of 200 and a preview 160 high.
  const int a = (W - 16) / 3, p = a * 4 / 5;
  BrowserLayout out;
  out.groupBox = at(6, 4, a, h);
  out.libraries = at(6, h + 8, a, H - h - p - 18);
  out.preview = at(6, H - 6 - p, a, p);
  out.verticalBar = at(a + 7, 4, 2, H - 10);
  out.horizontalBar = at(6, H - p - 9, a, 2);
  out.frame = at(W - g - 6, H - 6 - k, g, k);
  out.info = at(a + 10, H - k, 2 * a - g - 4, k - 6);
  out.blocks = at(a + 10, 4, 2 * a, H - (k - 6) - 14);
  const int buttonTop = (H - 6) - (c + k - 6) / 2;
  // The frame's spare width is split into three equal gaps: frame 180 and buttons 60 leave 20
  // each.
  out.insert = at(W + (g - 2 * b) / 3 - g - 6, buttonTop, b, c);
  out.close = at(W - (b + g) / 3 - 6, buttonTop, b, c);
  return out;
}

}  // namespace vexo
