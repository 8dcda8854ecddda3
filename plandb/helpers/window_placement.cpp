// Placing a dialog window beside the drawing view.
#include <algorithm>

#include "host/ed/view.h"
#include "plandb/helpers/command_input.h"

CRect plandb::placeBesideView(const CRect& view, const CRect& frame, int screenWidth,
                              int screenHeight, int width, int height) {
  int left = std::max(view.left, 0), top = std::max(view.top, 0);
  const int right = std::min(screenWidth, frame.right),
            bottom = std::min(screenHeight, frame.bottom);
  // Shifts the window back inside without shrinking it: with the right limit at 1920, a left of
  // 1800 and a width of 400, left becomes 1520.
  if (left + width > right) left = right - width;
  if (top + height > bottom) top = bottom - height;
  return CRect{left, top, left + width, top + height};
}

CRect M_DialogUnitsToPixels(const CRect& units) {
  constexpr double kPixelsAcross = 1.5, kPixelsDown = 1.625;
  // Each edge is converted by itself and loses its fraction, so 5 units across become 7 pixels,
  // not 7.5.
  return CRect{int(units.left * kPixelsAcross), int(units.top * kPixelsDown),
               int(units.right * kPixelsAcross), int(units.bottom * kPixelsDown)};
}

void M_MoveWindow(CWnd* window, int width, int height) {
  if (!window) return;
  const PxaView& view = pxaCurrentView();
  // The view's pixel area serves as view, frame and screen alike, so the window goes to its
  // top-left corner if it fits.
  const CRect screen{0, 0, view.pixelWidth(), view.pixelHeight()};
  window->MoveWindow(
      plandb::placeBesideView(screen, screen, screen.right, screen.bottom, width, height), FALSE);
}
