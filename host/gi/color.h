// Entity colours: by layer, by block, a colour index of the 256-colour palette, or a true colour.
#pragma once

#include <cstdint>

// An entity colour packed in 32 bits: the colour method in the high byte, then red, green, blue.
// An index colour keeps its index in the low byte.
class AcCmEntityColor {
 public:
  enum ColorMethod : std::uint8_t {
    kByLayer = 0xC0,
    kByBlock = 0xC1,
    kByColor = 0xC2,
    kByACI = 0xC3,
    kByPen = 0xC4,
    kForeground = 0xC5,
    kNone = 0xC8,
  };
  // Index values that stand for a method rather than a palette entry.
  enum ACIcolorMethod : std::int16_t {
    kACIbyBlock = 0,
    kACIforeground = 7,
    kACIbyLayer = 256,
    kACInone = 257
  };

  AcCmEntityColor() = default;                                               // by layer
  AcCmEntityColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);  // true colour

  ColorMethod colorMethod() const { return static_cast<ColorMethod>(value_ >> 24); }
  void setColorMethod(ColorMethod method);  // keeps the colour bits
  void setColorIndex(std::int16_t index);   // 0 by block, 256 by layer, 257 none, else ACI
  std::int16_t colorIndex() const;          // index, or the nearest index of a true colour
  void setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  std::uint8_t red() const;  // of a true colour, or of an index's palette entry
  std::uint8_t green() const;
  std::uint8_t blue() const;
  std::uint32_t color() const { return value_; }  // the packed value, e.g. 0xC2RRGGBB
  void setColor(std::uint32_t packed) { value_ = packed; }

  bool isByLayer() const { return colorMethod() == kByLayer; }
  bool isByBlock() const { return colorMethod() == kByBlock; }
  bool isByColor() const { return colorMethod() == kByColor; }
  bool isByACI() const { return colorMethod() == kByACI; }
  bool isNone() const { return colorMethod() == kNone; }

  bool operator==(const AcCmEntityColor&) const = default;

  static std::uint32_t lookUpRGB(std::uint8_t index);  // palette entry as 0xRRGGBB
  static std::uint8_t lookUpACI(std::uint8_t red, std::uint8_t green,
                                std::uint8_t blue);  // nearest 1..255

 private:
  std::uint32_t value_ = std::uint32_t{kByLayer} << 24;
};

// A colour as entities and layers carry it (a colour book name is not kept).
class AcCmColor : public AcCmEntityColor {
 public:
  using AcCmEntityColor::AcCmEntityColor;
  AcCmColor() = default;
  AcCmColor(const AcCmEntityColor& color) : AcCmEntityColor(color) {}
  AcCmEntityColor entityColor() const { return *this; }
};
