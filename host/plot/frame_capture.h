// Captures for video frames: the pixels the drawing view shows (at the view's size) or the whole
// screen (the host's screen size), as bottom-up device-independent bitmaps of 32 bits a pixel,
// or of 8 bits with a 256-colour table.
#pragma once

#include <cstdint>
#include <vector>

#include "host/base/wintypes.h"
#include "host/win/framework_types.h"

class AcDbDatabase;

#pragma pack(push, 1)
struct BITMAPINFOHEADER {
  DWORD biSize = 40;
  LONG biWidth = 0;
  LONG biHeight = 0;  // positive: the last row first
  WORD biPlanes = 1;
  WORD biBitCount = 0;
  DWORD biCompression = 0;  // BI_RGB
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};
struct RGBQUAD {
  BYTE rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
};
#pragma pack(pop)

// A frame: its header, its colour table (8 bits only) and its rows, each padded to 4 bytes.
struct PxaFrameImage {
  BITMAPINFOHEADER header;
  std::vector<RGBQUAD> colors;
  std::vector<BYTE> bits;

  // The header and the colour table, as a video stream's format takes them.
  std::vector<BYTE> format() const;
};

// Bytes of one row: (bits per pixel * width + 31) / 32 * 4.
int pxaFrameRowBytes(int bitsPerPixel, int width);

// Pixels 0xAARRGGBB, rows from the top, as a frame of 32 or 8 bits a pixel (8: a fixed table of
// 256 colours, each pixel the nearest of them).
PxaFrameImage pxaFrameOfPixels(const std::vector<std::uint32_t>& pixels, int width, int height,
                               int bitsPerPixel);

// The drawing view's client rectangle on the screen (the view at the origin, of its size).
CRect pxaDrawingViewRect();
// What the drawing view shows now, of its size; false when it cannot be drawn.
bool pxaCaptureDrawingView(AcDbDatabase* database, int bitsPerPixel, PxaFrameImage& frame);
// The whole screen: the drawing's view drawn over the screen's size.
bool pxaCaptureScreen(AcDbDatabase* database, int bitsPerPixel, PxaFrameImage& frame);
