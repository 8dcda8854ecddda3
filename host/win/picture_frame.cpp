/*
 * Builds a picture the size of a frame's rectangle and gives it to the frame as one finished
 * image. pxaPaintPicturePart() scales the wanted part first and lays it over the background,
 * leaving a border one pixel wide; pxaPaintBackground() stops at the background.
 */
#include "host/win/picture_frame.h"

#include <algorithm>
#include <memory>

#include "host/gi/picture_part.h"

namespace {

// The framework's colour (0x00BBGGRR) as an opaque picture pixel (0xAARRGGBB).
std::uint32_t pixelOf(COLORREF colour) {
  return 0xFF000000u | (std::uint32_t(GetRValue(colour)) << 16) |
         (std::uint32_t(GetGValue(colour)) << 8) | std::uint32_t(GetBValue(colour));
}

AcGiPicture filled(const CRect& rect, COLORREF background) {
  AcGiPicture painting;
  painting.width = std::uint32_t(std::max(rect.Width(), 0));
  painting.height = std::uint32_t(std::max(rect.Height(), 0));
  painting.pixels.assign(std::size_t(painting.width) * painting.height, pixelOf(background));
  return painting;
}

}  // namespace

bool pxaPaintPicturePart(CStatic& frame, const CRect& rect, const AcGiPicture& picture,
                         const CRect& part, COLORREF background, const CString& name) {
  const int width = rect.Width() - 2, height = rect.Height() - 2;
  const AcGiPicture scaled =
      acgiScaledPart(picture, part.left, part.top, part.Width(), part.Height(), width, height);
  // Leaves before SetPicture(), so the frame keeps its present picture when the scaling yields
  // nothing.
  if (scaled.pixels.empty()) return false;
  AcGiPicture painting = filled(rect, background);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const std::uint32_t pixel = scaled.pixels[std::size_t(row) * width + column];
      // Fully clear pixels let the background through; others are copied as they are, not blended.
      // In a 10 by 8 rectangle the inside is 8 by 6 and its first pixel lands at (1, 1).
      if (pixel >> 24) painting.pixels[std::size_t(row + 1) * painting.width + column + 1] = pixel;
    }
  frame.SetPicture(std::make_shared<const AcGiPicture>(std::move(painting)), name);
  return true;
}

void pxaPaintBackground(CStatic& frame, const CRect& rect, COLORREF background,
                        const CString& name) {
  frame.SetPicture(std::make_shared<const AcGiPicture>(filled(rect, background)), name);
}
