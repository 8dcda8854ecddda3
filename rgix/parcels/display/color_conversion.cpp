#include "rgix/parcels/display/color_conversion.h"

#include <algorithm>

namespace rgix {
namespace {

constexpr int kHlsMax = 255;
constexpr int kRgbMax = 255;
constexpr int kUndefinedHue = kHlsMax * 2 / 3;

// Levels are single precision; the arithmetic between them runs in double and rounds where a
// level is stored (lightness 204 of a full red gives 255 again, not 254).

// One channel from the two levels and a hue in degrees.
float channel(float low, float high, float hue) {
  if (hue > 360) hue -= 360;
  if (hue < 0) hue += 360;
  if (hue < 60) return float(low + (double(high) - low) * hue / 60);
  if (hue < 180) return high;
  if (hue < 240) return float(low + (double(high) - low) * (240.0 - hue) / 60);
  return low;
}

// A level of 0..1 as 0..255, truncated.
int toByte(float level) { return std::clamp(int(double(level) * kRgbMax), 0, kRgbMax); }

}  // namespace

DWORD RgbToHls(DWORD rgb) {
  const int r = int(rgb >> 16 & 0xFF), g = int(rgb >> 8 & 0xFF), b = int(rgb & 0xFF);
  const int high = std::max({r, g, b}), low = std::min({r, g, b});
  const int lightness = ((high + low) * kHlsMax + kRgbMax) / (2 * kRgbMax);
  if (high == low) return packHls(kUndefinedHue, lightness, 0);
  const int spread = high - low;
  const int sum = high + low;
  const int saturation = lightness <= kHlsMax / 2
                             ? (spread * kHlsMax + sum / 2) / sum
                             : (spread * kHlsMax + (2 * kRgbMax - sum) / 2) / (2 * kRgbMax - sum);
  const int sixth = kHlsMax / 6;
  const int rd = ((high - r) * sixth + spread / 2) / spread;
  const int gd = ((high - g) * sixth + spread / 2) / spread;
  const int bd = ((high - b) * sixth + spread / 2) / spread;
  int hue = 0;
  if (r == high)
    hue = bd - gd;
  else if (g == high)
    hue = kHlsMax / 3 + rd - bd;
  else
    hue = 2 * kHlsMax / 3 + gd - rd;
  return packHls(hue, lightness, saturation);
}

DWORD HlsToRgb(DWORD hls) {
  const float s = float(double(saturationOf(hls)) / kHlsMax);
  const float l = float(double(lightnessOf(hls)) / kHlsMax);
  int r = 0, g = 0, b = 0;
  if (s == 0) {
    r = g = b = toByte(l);
  } else {
    const float m2 = l <= 0.5f ? float(l * (1.0 + s)) : float(double(l) + s - double(l) * s);
    const float m1 = float(2.0 * l - m2);
    const float h = float(double(hueOf(hls)) * 360 / kHlsMax);
    r = toByte(channel(m1, m2, float(h + 120.0)));
    g = toByte(channel(m1, m2, h));
    b = toByte(channel(m1, m2, float(h - 120.0)));
  }
  return DWORD(r << 16 | g << 8 | b);
}

}  // namespace rgix
