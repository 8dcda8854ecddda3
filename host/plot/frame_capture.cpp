/*
 * Renders the current view of a drawing to pixels and packs them as a bitmap frame. Both public
 * captures differ only in the size they pass to the shared capture step, which sets up the view,
 * renders it and converts the result. The conversion flips the rows to bottom-up order and writes
 * either palette indexes or four-byte pixels.
 */
#include "host/plot/frame_capture.h"

#include <cstring>

#include "host/ed/view.h"
#include "host/plot/drawingpicture.h"
#include "host/win/control_bars.h"

namespace {

// 3 bits of red, 3 of green, 2 of blue.
RGBQUAD paletteColor(int index) {
  // Each level is stretched to 0..255, so green level 4 becomes 4 * 255 / 7 = 145.
  RGBQUAD c;
  c.rgbRed = BYTE((index >> 5 & 7) * 255 / 7);
  c.rgbGreen = BYTE((index >> 2 & 7) * 255 / 7);
  c.rgbBlue = BYTE((index & 3) * 255 / 3);
  return c;
}

// Adding 127 before dividing by 255 rounds each channel to its nearest level. For 0xFF8000 the
// levels are 7, 4 and 0, giving 7 << 5 | 4 << 2 = 240. The bit layout must match paletteColor.
BYTE nearestPaletteIndex(std::uint32_t pixel) {
  const int r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
  return BYTE(((r * 7 + 127) / 255) << 5 | ((g * 7 + 127) / 255) << 2 | ((b * 3 + 127) / 255));
}

bool capture(AcDbDatabase* database, int width, int height, int bitsPerPixel,
             PxaFrameImage& frame) {
  if (!database || width <= 0 || height <= 0) return false;
  const PxaView& shown = pxaCurrentView();
  AcPlPictureView view;
  view.center.set(shown.centreX(), shown.centreY());
  view.widthPixels = width;
  view.heightPixels = height;
  // The view's drawing height, widened when the frame is relatively wider than the view.
  const double aspect = double(shown.pixelWidth()) / shown.pixelHeight();
  // The height grows when the frame is narrower in proportion than the view, so the view's full
  // width still fits. A view of 800 x 600 pixels and height 30 needs 40 in a square frame, but
  // stays at 30 in one of 1920 x 1080.
  view.height = std::max(shown.height(), shown.height() * aspect * height / width);
  std::vector<std::uint32_t> pixels;
  // The caller's frame is left as it was when rendering fails.
  if (AcPlDrawingPicture(database).render(view, pixels) != Acad::eOk) return false;
  frame = pxaFrameOfPixels(pixels, width, height, bitsPerPixel);
  return true;
}

}  // namespace

std::vector<BYTE> PxaFrameImage::format() const {
  std::vector<BYTE> bytes(sizeof header + colors.size() * sizeof(RGBQUAD));
  std::memcpy(bytes.data(), &header, sizeof header);
  if (!colors.empty())
    std::memcpy(bytes.data() + sizeof header, colors.data(), colors.size() * sizeof(RGBQUAD));
  return bytes;
}

// Rounds up to whole 32-bit words: 5 pixels of 8 bits are 40 bits, (40 + 31) / 32 = 2 words, 8
// bytes.
int pxaFrameRowBytes(int bitsPerPixel, int width) { return (bitsPerPixel * width + 31) / 32 * 4; }

// The depth must be 8 or 32, since every depth but 8 is written as four bytes a pixel, and pixels
// must hold width * height values.
PxaFrameImage pxaFrameOfPixels(const std::vector<std::uint32_t>& pixels, int width, int height,
                               int bitsPerPixel) {
  PxaFrameImage frame;
  frame.header.biWidth = width;
  frame.header.biHeight = height;
  frame.header.biBitCount = WORD(bitsPerPixel);
  const int rowBytes = pxaFrameRowBytes(bitsPerPixel, width);
  frame.header.biSizeImage = DWORD(rowBytes) * DWORD(height);
  // Zero filling also sets the padding at the end of each row.
  frame.bits.assign(std::size_t(rowBytes) * height, 0);
  if (bitsPerPixel == 8) {
    frame.header.biClrUsed = 256;
    for (int i = 0; i < 256; ++i) frame.colors.push_back(paletteColor(i));
  }
  for (int row = 0; row < height; ++row) {
    // Output row 0 is the last input row: with a height of 3 it starts at pixel 2 * width.
    const std::uint32_t* in = pixels.data() + std::size_t(height - 1 - row) * width;
    BYTE* out = frame.bits.data() + std::size_t(row) * rowBytes;
    for (int x = 0; x < width; ++x) {
      if (bitsPerPixel == 8) {
        out[x] = nearestPaletteIndex(in[x]);
      } else {
        // The bytes go out as blue, green, red and a zero; the input's alpha is dropped.
        out[4 * x] = BYTE(in[x]);
        out[4 * x + 1] = BYTE(in[x] >> 8);
        out[4 * x + 2] = BYTE(in[x] >> 16);
        out[4 * x + 3] = 0;
      }
    }
  }
  return frame;
}

CRect pxaDrawingViewRect() {
  const PxaView& view = pxaCurrentView();
  return CRect{0, 0, view.pixelWidth(), view.pixelHeight()};
}

bool pxaCaptureDrawingView(AcDbDatabase* database, int bitsPerPixel, PxaFrameImage& frame) {
  const CRect rect = pxaDrawingViewRect();
  return capture(database, rect.Width(), rect.Height(), bitsPerPixel, frame);
}

// Only the size comes from the screen; the content is still the drawing's current view, not what
// other windows show.
bool pxaCaptureScreen(AcDbDatabase* database, int bitsPerPixel, PxaFrameImage& frame) {
  return capture(database, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                 bitsPerPixel, frame);
}
