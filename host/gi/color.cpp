/*
 * Converts entity colours between palette indexes, true colours and the packed value that holds
 * both. The setters rewrite that value, and the readers branch on its method byte to decide what
 * the low 24 bits mean. Component reads of an index colour go through the palette, while an index
 * read of a true colour searches the palette for the closest entry, so a true colour turned into
 * an index and back may change.
 */
#include "host/gi/color.h"

#include <limits>

namespace {

// The 256-colour palette as 0xRRGGBB. 1 to 9 are the named colours (7 is white, drawn black on
// white paper by the plotter), 10 to 249 are 24 hues in steps of 15 degrees with five brightnesses
// each, full and half saturated, and 250 to 255 are greys. Entry 0 stands for "by block".
constexpr std::uint32_t kPalette[256] = {
    0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF,  // 0
    0x808080, 0xC0C0C0, 0xFF0000, 0xFF8080, 0xCC0000, 0xCC6666, 0x990000, 0x994C4C,  // 8
    0x7F0000, 0x7F4040, 0x4C0000, 0x4C2626, 0xFF4000, 0xFF9F80, 0xCC3300, 0xCC8066,  // 16
    0x992600, 0x99604C, 0x7F2000, 0x7F4F40, 0x4C1300, 0x4C3026, 0xFF8000, 0xFFBF80,  // 24
    0xCC6600, 0xCC9966, 0x994C00, 0x99734C, 0x7F4000, 0x7F5F40, 0x4C2600, 0x4C3926,  // 32
    0xFFBF00, 0xFFDF80, 0xCC9900, 0xCCB366, 0x997300, 0x99864C, 0x7F5F00, 0x7F6F40,  // 40
    0x4C3900, 0x4C4226, 0xFFFF00, 0xFFFF80, 0xCCCC00, 0xCCCC66, 0x999900, 0x99994C,  // 48
    0x7F7F00, 0x7F7F40, 0x4C4C00, 0x4C4C26, 0xBFFF00, 0xDFFF80, 0x99CC00, 0xB3CC66,  // 56
    0x739900, 0x86994C, 0x5F7F00, 0x6F7F40, 0x394C00, 0x424C26, 0x80FF00, 0xBFFF80,  // 64
    0x66CC00, 0x99CC66, 0x4C9900, 0x73994C, 0x407F00, 0x5F7F40, 0x264C00, 0x394C26,  // 72
    0x40FF00, 0x9FFF80, 0x33CC00, 0x80CC66, 0x269900, 0x60994C, 0x207F00, 0x4F7F40,  // 80
    0x134C00, 0x304C26, 0x00FF00, 0x80FF80, 0x00CC00, 0x66CC66, 0x009900, 0x4C994C,  // 88
    0x007F00, 0x407F40, 0x004C00, 0x264C26, 0x00FF40, 0x80FF9F, 0x00CC33, 0x66CC80,  // 96
    0x009926, 0x4C9960, 0x007F20, 0x407F4F, 0x004C13, 0x264C30, 0x00FF80, 0x80FFBF,  // 104
    0x00CC66, 0x66CC99, 0x00994C, 0x4C9973, 0x007F40, 0x407F5F, 0x004C26, 0x264C39,  // 112
    0x00FFBF, 0x80FFDF, 0x00CC99, 0x66CCB3, 0x009973, 0x4C9986, 0x007F5F, 0x407F6F,  // 120
    0x004C39, 0x264C42, 0x00FFFF, 0x80FFFF, 0x00CCCC, 0x66CCCC, 0x009999, 0x4C9999,  // 128
    0x007F7F, 0x407F7F, 0x004C4C, 0x264C4C, 0x00BFFF, 0x80DFFF, 0x0099CC, 0x66B3CC,  // 136
    0x007399, 0x4C8699, 0x005F7F, 0x406F7F, 0x00394C, 0x26424C, 0x0080FF, 0x80BFFF,  // 144
    0x0066CC, 0x6699CC, 0x004C99, 0x4C7399, 0x00407F, 0x405F7F, 0x00264C, 0x26394C,  // 152
    0x0040FF, 0x809FFF, 0x0033CC, 0x6680CC, 0x002699, 0x4C6099, 0x00207F, 0x404F7F,  // 160
    0x00134C, 0x26304C, 0x0000FF, 0x8080FF, 0x0000CC, 0x6666CC, 0x000099, 0x4C4C99,  // 168
    0x00007F, 0x40407F, 0x00004C, 0x26264C, 0x4000FF, 0x9F80FF, 0x3300CC, 0x8066CC,  // 176
    0x260099, 0x604C99, 0x20007F, 0x4F407F, 0x13004C, 0x30264C, 0x8000FF, 0xBF80FF,  // 184
    0x6600CC, 0x9966CC, 0x4C0099, 0x734C99, 0x40007F, 0x5F407F, 0x26004C, 0x39264C,  // 192
    0xBF00FF, 0xDF80FF, 0x9900CC, 0xB366CC, 0x730099, 0x864C99, 0x5F007F, 0x6F407F,  // 200
    0x39004C, 0x42264C, 0xFF00FF, 0xFF80FF, 0xCC00CC, 0xCC66CC, 0x990099, 0x994C99,  // 208
    0x7F007F, 0x7F407F, 0x4C004C, 0x4C264C, 0xFF00BF, 0xFF80DF, 0xCC0099, 0xCC66B3,  // 216
    0x990073, 0x994C86, 0x7F005F, 0x7F406F, 0x4C0039, 0x4C2642, 0xFF0080, 0xFF80BF,  // 224
    0xCC0066, 0xCC6699, 0x99004C, 0x994C73, 0x7F0040, 0x7F405F, 0x4C0026, 0x4C2639,  // 232
    0xFF0040, 0xFF809F, 0xCC0033, 0xCC6680, 0x990026, 0x994C60, 0x7F0020, 0x7F404F,  // 240
    0x4C0013, 0x4C2630, 0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF,  // 248
};

}  // namespace

AcCmEntityColor::AcCmEntityColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  setRGB(red, green, blue);
}

// Swaps the method byte alone and converts nothing, so the kept bits are read anew under the new
// method. Index 5 switched to kByColor becomes 0xC2000005, a true colour with blue 5.
void AcCmEntityColor::setColorMethod(ColorMethod method) {
  value_ = (std::uint32_t{method} << 24) | (value_ & 0xFFFFFF);
}

// The three special indexes clear the colour bits as well. Equality compares the whole packed
// value, so a colour set to by layer here equals a default-constructed one.
void AcCmEntityColor::setColorIndex(std::int16_t index) {
  switch (index) {
    case kACIbyBlock: value_ = std::uint32_t{kByBlock} << 24; return;
    case kACIbyLayer: value_ = std::uint32_t{kByLayer} << 24; return;
    case kACInone: value_ = std::uint32_t{kNone} << 24; return;
    // Index 7 lands here and is stored as kByACI with 7, not as kForeground; colorIndex() returns
    // 7 for both.
    default: value_ = (std::uint32_t{kByACI} << 24) | static_cast<std::uint8_t>(index); return;
  }
}

std::int16_t AcCmEntityColor::colorIndex() const {
  switch (colorMethod()) {
    case kByLayer: return kACIbyLayer;
    case kByBlock: return kACIbyBlock;
    case kNone: return kACInone;
    case kForeground: return kACIforeground;
    // For this method the component readers return the stored bits unchanged, so the search runs
    // on the exact true colour.
    case kByColor: return lookUpACI(red(), green(), blue());
    // kByACI and kByPen end up here, with their index in the low byte.
    default: return static_cast<std::int16_t>(value_ & 0xFF);
  }
}

void AcCmEntityColor::setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // Each component is widened to 32 bits before its shift, which keeps the arithmetic unsigned.
  // Red 255, green 128, blue 0 packs to 0xC2FF8000.
  value_ = (std::uint32_t{kByColor} << 24) | (std::uint32_t{red} << 16) |
           (std::uint32_t{green} << 8) | blue;
}

namespace {
// Resolves a packed value to 0xRRGGBB with the method byte removed, the common step behind red(),
// green() and blue().
std::uint32_t rgbOf(std::uint32_t packed) {
  const auto method = static_cast<AcCmEntityColor::ColorMethod>(packed >> 24);
  if (method == AcCmEntityColor::kByColor) return packed & 0xFFFFFF;
  if (method == AcCmEntityColor::kByACI || method == AcCmEntityColor::kByPen)
    return kPalette[packed & 0xFF];
  // By layer, by block, none and foreground carry no colour of their own, so they read as palette
  // entry 7, white: red() of a by layer colour is 255.
  return kPalette[7];
}
}  // namespace

std::uint8_t AcCmEntityColor::red() const { return static_cast<std::uint8_t>(rgbOf(value_) >> 16); }
// The cast to 8 bits drops whatever lies above the wanted component: 0x123456 shifted by 8 is
// 0x1234, which leaves 0x34.
std::uint8_t AcCmEntityColor::green() const {
  return static_cast<std::uint8_t>(rgbOf(value_) >> 8);
}
std::uint8_t AcCmEntityColor::blue() const { return static_cast<std::uint8_t>(rgbOf(value_)); }

// The table has 256 entries, so every 8-bit index is in range and needs no check.
std::uint32_t AcCmEntityColor::lookUpRGB(std::uint8_t index) { return kPalette[index]; }

// Linear search for the smallest squared distance in RGB. Black has no exact match among entries 1
// to 255; the closest is 0x4C0000 at index 18, with distance 76 * 76 = 5776.
std::uint8_t AcCmEntityColor::lookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  std::uint8_t best = 7;
  int bestDistance = std::numeric_limits<int>::max();
  // Entry 0 is skipped because index 0 means by block; otherwise black would match it exactly and
  // come back as a method instead of a colour.
  for (int i = 1; i < 256; ++i) {
    const int dr = int(kPalette[i] >> 16) - red;
    const int dg = int((kPalette[i] >> 8) & 0xFF) - green;
    const int db = int(kPalette[i] & 0xFF) - blue;
    const int distance = dr * dr + dg * dg + db * db;
    // The strict comparison lets the lowest index win a tie: pure red is in the palette at 1 and
    // at 10, and gives 1. The largest possible distance, 3 * 255 * 255 = 195075, fits an int.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = static_cast<std::uint8_t>(i);
    }
  }
  return best;
}
