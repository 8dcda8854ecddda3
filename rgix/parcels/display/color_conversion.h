// Conversions between RGB and hue, lightness and saturation on a 0..255 scale (hue 255 is 360
// degrees). RGB form: red in bits 16-23, green 8-15, blue 0-7. HLS form: hue in bits 16-23,
// saturation 8-15, lightness 0-7.
#pragma once

#include "host/base/wintypes.h"

namespace rgix {

DWORD RgbToHls(DWORD rgb);
DWORD HlsToRgb(DWORD hls);

// The packing of the two forms.
inline DWORD packHls(int hue, int lightness, int saturation) {
  return DWORD((hue & 0xFF) << 16 | (saturation & 0xFF) << 8 | (lightness & 0xFF));
}
inline int hueOf(DWORD hls) { return int(hls >> 16 & 0xFF); }
inline int saturationOf(DWORD hls) { return int(hls >> 8 & 0xFF); }
inline int lightnessOf(DWORD hls) { return int(hls & 0xFF); }

}  // namespace rgix
