// Gradient fills of hatches, as data: the gradient's name, its angle and its two colours.
#pragma once

#include <cstdint>
#include <string>

// A colour as red, green and blue.
struct GradientColor {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const GradientColor&) const = default;
};

struct HatchGradient {
  std::wstring name = L"LINEAR";  // one of the predefined gradient names
  double angle = 0;               // radians
  bool oneColor = false;          // one colour fading to a shade, else two colours
  GradientColor color1;           // at value 0
  GradientColor color2;           // at value 1
};

// The predefined gradients, numbered 0 to 8 ("LINEAR" ... "INVCURVED").
constexpr int kGradientNameCount = 9;
const wchar_t* gradientName(int index);         // "LINEAR" for an index outside 0..8
bool isGradientName(const std::wstring& name);  // compared without regard to case
