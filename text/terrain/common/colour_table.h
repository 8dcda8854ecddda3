// The colour-range tables of the terrain analyses: the colour code (below 0x1000000 a colour
// index, from it up a packed true colour 0xC2RRGGBB), the 130-entry colour ramp, the cell text
// of a colour, and the table files ".prm" (tag "podu" or "height", the row and column counts,
// then the cell texts row by row).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/base/cstring.h"
#include "host/base/wintypes.h"
#include "host/gi/color.h"
#include "plandb/helpers/parameter_file.h"

namespace text {

using ColourCode = std::uint32_t;

// Which values a table holds: slopes in percent or elevations in metres.
enum class TableKind { kSlope = 0, kElevation = 1 };

struct RampColour {
  int red = 0, green = 0, blue = 0;
};
constexpr int kRampEntries = 130;
// Entry 0 … 129 of the ramp from (38, 255, 100) through green, yellow and red to (255, 38, 197).
RampColour PoduColorRamp(int entry);

// "r,g,b" (a comma after the first character and two in all) as a true colour; otherwise the
// text's leading whole number as a colour index.
ColourCode ParseColorCode(const CString& text);

// The text a colour cell shows and its background (0x00BBGGRR).
struct ColourCell {
  CString text;
  COLORREF background = 0;
};
ColourCell FormatColorCell(ColourCode code);

// The colour an entity takes for the code: its red, green and blue, or the index of its low 16
// bits.
AcCmColor entityColour(ColourCode code);
// Red, green and blue of the code: an index through the host's palette.
void ColourToRgb(ColourCode code, BYTE& red, BYTE& green, BYTE& blue);

// One table as the analyses use it, a row each: minimum, maximum, colour code.
struct ColourTable {
  std::vector<double> minimums;
  std::vector<double> maximums;
  std::vector<ColourCode> colours;
  int rows() const { return static_cast<int>(colours.size()); }
};

// The texts of a table file, one list per column as read.
struct ColourTableTexts {
  std::vector<CString> minimums;
  std::vector<CString> maximums;
  std::vector<CString> colours;
  // Three lists of one length, not empty.
  bool usable() const {
    return !colours.empty() && minimums.size() == colours.size() &&
           maximums.size() == colours.size();
  }
};

const wchar_t* tableTag(TableKind kind);

// The file's bytes: the tag, the row count, 3, then each row's three texts.
std::vector<BYTE> colourTableBytes(TableKind kind, const ColourTableTexts& texts);

// What a read gave: the texts of a file of the kind, or nothing from a file of the other kind.
struct ColourTableRead {
  plandb::ParameterFileRead read;
  bool otherKind = false;
  ColourTableTexts texts;
};
// Counts and lengths are checked against the bytes left before anything is taken; a damaged
// file gives no texts.
ColourTableRead readColourTableBytes(std::span<const BYTE> bytes, TableKind kind);
ColourTableRead readColourTableFile(const CString& path, TableKind kind);
bool writeColourTableFile(const CString& path, TableKind kind, const ColourTableTexts& texts,
                          CString& why);

}  // namespace text
