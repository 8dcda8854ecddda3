/*
 * Converts styled-line values between their forms: dialog texts to flags and integers, colour
 * parts to packed colours, table rows to whole styles, and styles to and from the entity. A sample
 * row holds only what differs between samples, and sampleStyle() adds the shared rest. The sample
 * number is the link between this table, the picker's rows and the cells of the preview sheet.
 */
#include "building/drafting/styled_line_style.h"

#include "plandb/entities/drafting/styled_line.h"

namespace building {
namespace {

// The foreground colour: method byte 0xC5 with no red, green or blue.
constexpr DWORD kForeground = 0xC5000000;

// Each row gives the type, d1 to d3, the arrow style, red, green, blue and the arrows shown. The
// position is the sample number, so inserting or moving a row also shifts which preview cell
// belongs to the later ones. The array size is fixed by kSampleCount: surplus rows do not compile,
// and missing ones would become all zeros.
constexpr StyledLineSample kSamples[kSampleCount] = {
    {0, 1, 0.5, 0.25, 1, 255, 0, 0, 1},  // 0
    {0, 2, 0, 2, 2, 255, 255, 0, 2},  // 1
    {0, 1, 1, 1, 3, 0, 255, 0, 3},  // 2
    {0, 0.5, 0.5, 0.5, 4, 0, 0, 255, 3},  // 3
    {0, 1, 0.25, 1, 5, 255, 0, 255, 3},  // 4
    {0, 2, 0.25, 1, 6, 0, 255, 255, 3},  // 5
    {0, 2, 0.5, 0.5, 1, 255, 255, 0, 0},  // 6
    {1, 1, 0.5, 0.25, 1, 255, 0, 0, 3},  // 7
    {1, 2, 0, 2, 2, 255, 255, 0, 1},  // 8
    {1, 0.5, 0.5, 0.5, 3, 255, 255, 0, 2},  // 9
    {1, 1, 0.25, 1, 4, 255, 255, 0, 3},  // 10
    {1, 1, 0.25, 1, 5, 255, 0, 255, 3},  // 11
    {1, 2, 0.25, 1, 6, 0, 255, 255, 3},  // 12
    {1, 2, 0.25, 1, 6, 0, 255, 255, 0},  // 13
    {2, 1, 0.5, 0.25, 1, 255, 0, 0, 3},  // 14
    {2, 2, 0, 2, 2, 255, 255, 0, 3},  // 15
    {2, 0.5, 0.5, 0.5, 3, 0, 255, 0, 1},  // 16
    {2, 1, 0.25, 1, 4, 0, 0, 255, 2},  // 17
    {2, 1, 0.25, 1, 5, 255, 0, 255, 3},  // 18
    {2, 2, 0.25, 1, 6, 0, 255, 255, 3},  // 19
    {2, 2, 0.25, 1, 6, 0, 255, 255, 0},  // 20
    {3, 1, 0.5, 0.25, 1, 255, 0, 0, 3},  // 21
    {3, 2, 0, 2, 2, 255, 255, 0, 3},  // 22
    {3, 1, 1, 1, 3, 0, 255, 0, 3},  // 23
    {3, 0.5, 0.5, 0.5, 4, 0, 0, 255, 1},  // 24
    {3, 1, 0.25, 1, 5, 255, 0, 255, 2},  // 25
    {3, 2, 0.25, 1, 6, 0, 255, 255, 3},  // 26
    {3, 2, 0.25, 1, 6, 0, 255, 255, 0},  // 27
    {4, 1, 0.5, 0.25, 1, 255, 0, 0, 3},  // 28
    {4, 2, 0, 2, 2, 255, 255, 0, 3},  // 29
    {4, 0.5, 0.5, 0.5, 3, 0, 255, 0, 3},  // 30
    {4, 1, 0.25, 1, 4, 0, 0, 255, 3},  // 31
    {4, 1, 0.25, 1, 5, 255, 0, 255, 1},  // 32
    {4, 2, 0.25, 1, 6, 0, 255, 255, 2},  // 33
    {4, 2, 0.25, 1, 6, 0, 255, 255, 0},  // 34
    {5, 1, 0.5, 0.25, 1, 255, 0, 0, 2},  // 35
    {5, 2, 0, 2, 2, 255, 255, 0, 3},  // 36
    {5, 0.5, 0.5, 0.5, 3, 0, 255, 0, 3},  // 37
    {5, 1, 0.25, 1, 4, 0, 0, 255, 3},  // 38
    {5, 1, 0.25, 1, 5, 255, 0, 255, 3},  // 39
    {5, 2, 0.25, 1, 6, 0, 255, 255, 1},  // 40
    {5, 2, 0.25, 1, 6, 0, 255, 255, 0},  // 41
    {6, 1, 0.5, 0.25, 1, 255, 0, 0, 1},  // 42
    {6, 2, 0, 2, 2, 255, 255, 0, 2},  // 43
    {6, 1, 1, 1, 3, 0, 255, 0, 3},  // 44
    {6, 0.5, 0.5, 0.5, 4, 0, 0, 255, 3},  // 45
    {6, 1, 0.25, 1, 5, 255, 0, 255, 3},  // 46
    {6, 2, 0.25, 1, 6, 0, 255, 255, 3},  // 47
    {6, 2, 0.25, 1, 6, 0, 255, 255, 0},  // 48
    {7, 1, 0.5, 0.25, 1, 255, 0, 0, 3},  // 49
    {7, 2, 0, 2, 2, 255, 255, 0, 1},  // 50
    {7, 0.5, 0.5, 0.5, 3, 0, 255, 0, 2},  // 51
    {7, 1, 0.25, 1, 4, 0, 0, 255, 3},  // 52
    {7, 1, 0.25, 1, 5, 255, 0, 255, 3},  // 53
    {7, 2, 0.25, 1, 6, 0, 255, 255, 3},  // 54
    {7, 2, 0.25, 1, 6, 0, 255, 255, 0},  // 55
    {8, 1, 0.5, 0.25, 1, 255, 0, 0, 3},  // 56
    {8, 2, 0, 2, 2, 255, 255, 0, 3},  // 57
    {8, 0.5, 0.5, 0.5, 3, 0, 255, 0, 1},  // 58
    {8, 1, 0.25, 1, 4, 0, 0, 255, 2},  // 59
    {8, 1, 0.25, 1, 5, 255, 0, 255, 3},  // 60
    {8, 2, 0.25, 1, 6, 0, 255, 255, 3},  // 61
    {8, 2, 0.5, 2, 5, 255, 255, 0, 0},  // 62
    {9, 1, 0.5, 0.25, 1, 255, 0, 0, 3},  // 63
    {9, 2, 0, 2, 2, 255, 255, 0, 3},  // 64
    {9, 1, 1, 1, 3, 0, 255, 0, 3},  // 65
    {9, 0.5, 0.5, 0.5, 4, 0, 0, 255, 1},  // 66
    {9, 1, 0.25, 1, 5, 255, 0, 255, 2},  // 67
    {9, 2, 0.25, 1, 6, 0, 255, 255, 3},  // 68
};

}  // namespace

// The arguments go by position, and neighbours often share a type, so two swapped values would
// still compile. The order here and in readFrom() must stay the same.
Acad::ErrorStatus StyledLineStyle::applyTo(AcdbPxaLine& line) const {
  return line.setParm(fillflg, arwflg, sdwflg, lnflg, fillcolr, shdwcolor, d1, d2, d3, width,
                      lnwid, sdwlen, type, arwtwoflg);
}

// Overwrites this style with the line's values and passes the status on for the caller to check.
Acad::ErrorStatus StyledLineStyle::readFrom(const AcdbPxaLine& line) {
  return line.GetParm(fillflg, arwflg, sdwflg, lnflg, fillcolr, shdwcolor, d1, d2, d3, width,
                      lnwid, sdwlen, type, arwtwoflg);
}

// The comparison is exact, and the show boxes accept typed text, so an empty or misspelt word
// counts as 1.
int showFlag(const CString& text, const wchar_t* const (&choices)[2]) {
  return text == choices[0] ? 0 : 1;
}

// Reading stops at the first character that is not a digit: "12a" gives 12, while "-3" and an
// empty text give 0.
int leadingInteger(const CString& text) {
  long long value = 0;
  for (int i = 0; i < text.GetLength() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
    value = value * 10 + (text[i] - L'0');
    // The wider type leaves room for one more digit past the int range, so the excess is noticed
    // here and held at 2147483647.
    if (value > 0x7fffffff) return 0x7fffffff;
  }
  return static_cast<int>(value);
}

// Only the low eight bits of each part are used, so 256 becomes 0. Red 255, green 128 and blue 0
// give 0xC2FF8000.
DWORD trueColour(int red, int green, int blue) {
  return 0xC2000000u | (DWORD(red & 0xFF) << 16) | (DWORD(green & 0xFF) << 8) | DWORD(blue & 0xFF);
}

std::span<const StyledLineSample> styledLineSamples() { return kSamples; }

// k must be from 0 to 68, as it indexes the table directly. Sample 9, for example, gets type 1,
// three lengths of 0.5, arrow style 3, yellow fill 0xC2FFFF00 and arrows shown 2.
StyledLineStyle sampleStyle(int k, double width) {
  const StyledLineSample& s = kSamples[k];
  StyledLineStyle style;
  style.fillflg = style.sdwflg = style.lnflg = 1;
  style.arwflg = s.arwflg;
  style.fillcolr = trueColour(s.red, s.green, s.blue);
  style.shdwcolor = kForeground;
  style.d1 = s.d1;
  style.d2 = s.d2;
  style.d3 = s.d3;
  style.width = width;
  style.lnwid = 0.05;
  style.sdwlen = 0.2;
  style.type = s.type;
  style.arwtwoflg = s.arwtwoflg;
  return style;
}

}  // namespace building
