// The fourteen style values of a styled line (AcdbPxaLine), in the order setParm takes them, the
// texts of the styled-line dialog turned into them, and the picker's 69 sample styles.
#pragma once

#include <array>
#include <span>

#include "host/base/cstring.h"
#include "host/base/status.h"
#include "host/base/wintypes.h"

class AcdbPxaLine;

namespace building {

struct StyledLineStyle {
  int fillflg = 1;
  int arwflg = 2;
  int sdwflg = 1;
  int lnflg = 1;
  DWORD fillcolr = 0;
  DWORD shdwcolor = 0;
  double d1 = 0.5;
  double d2 = 0.5;
  double d3 = 0.5;
  double width = 15;
  double lnwid = 0.05;
  double sdwlen = 0.2;
  int type = 0;
  int arwtwoflg = 3;

  Acad::ErrorStatus applyTo(AcdbPxaLine& line) const;
  Acad::ErrorStatus readFrom(const AcdbPxaLine& line);
};

// The choice words of the three show boxes; the first means 0.
inline constexpr const wchar_t* kFillChoices[2] = {L"空心", L"实心"};
inline constexpr const wchar_t* kShowChoices[2] = {L"隐藏", L"显示"};

// 0 for the first choice's word, 1 for any other text.
int showFlag(const CString& text, const wchar_t* const (&choices)[2]);
// The integer of the text's leading decimal digits (0 without any), never below 0.
int leadingInteger(const CString& text);
// A true colour (method byte 0xC2) of the red, green and blue.
DWORD trueColour(int red, int green, int blue);

// One sample of the picker: the columns that differ between samples.
struct StyledLineSample {
  int type;
  double d1, d2, d3;
  int arwflg;
  int red, green, blue;  // the fill colour
  int arwtwoflg;
};
inline constexpr int kSampleCount = 69;
std::span<const StyledLineSample> styledLineSamples();
// The whole style of sample k: line width 0.05, shadow 0.2, shadow colour the foreground
// (method byte 0xC5), all three shown; the band width left as `width`.
StyledLineStyle sampleStyle(int k, double width);
// The cell of sample k in the 10 x 7 preview sheet: column k / 7, row k % 7 from the top.
inline int sampleColumn(int k) { return k / 7; }
inline int sampleRow(int k) { return k % 7; }

}  // namespace building
