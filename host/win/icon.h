// Icons: the small pictures that stand for a window, read from picture files.
#pragma once

#include <cstdint>
#include <vector>

#include "host/base/cstring.h"
#include "host/base/wintypes.h"

struct PxaIconImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows from the top
};
using HICON = PxaIconImage*;

// A new icon from a picture file (free it with DestroyIcon); null when the file does not read.
HICON pxaLoadIconFile(const CString& path);
BOOL DestroyIcon(HICON icon);
// Writes the pixels as a PNG file (through a temporary file renamed over it); false when the
// file cannot be written.
bool pxaWriteIconFile(const PxaIconImage& image, const CString& path);
