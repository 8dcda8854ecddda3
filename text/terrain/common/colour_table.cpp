/*
 * Turns colour codes into cell texts, RGB values and entity colours and back, and stores a table's
 * texts as a tagged archive. A code up to 0xFFFFFF is a colour index, a larger one carries red,
 * green and blue in its low three bytes. Both readers pass through one loader and then drop the
 * texts of an incomplete read.
 */
#include "text/terrain/common/colour_table.h"

#include <cwchar>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/win/framework_types.h"
#include "plandb/helpers/layers.h"

namespace text {
namespace {

constexpr ColourCode kFirstTrueColour = 0x1000000;
// An unmarked empty string is one byte: the least a cell text takes.
constexpr ULONGLONG kLeastStringBytes = 1;

// The ramp's levels: 38 + ceil(51 k / 10) for k = 0 … 42.
int rampLevel(int k) { return 38 + (51 * k + 9) / 10; }

ColourCode leadingColourNumber(const CString& text) {
  return static_cast<ColourCode>(std::wcstol(text.GetString(), nullptr, 10));
}

bool loadTexts(CArchive& ar, TableKind kind, ColourTableRead& result) {
  CString tag;
  ar >> tag;
  if (!ar.ok()) return false;
  if (tag.CompareNoCase(tableTag(kind)) != 0) {
    // A table of the other kind is no failed load: the rest is read off, true is returned and the
    // flag tells the caller.
    result.otherKind = true;
    std::vector<BYTE> rest(static_cast<size_t>(ar.remaining()));
    if (!rest.empty()) ar.Read(rest.data(), static_cast<UINT>(rest.size()));
    return true;
  }
  int rows = 0;
  int columns = 0;
  ar >> rows >> columns;
  if (!ar.ok() || rows < 0 || columns < 0) return false;
  // Checked before the loop so that the counts cannot ask for more cells than the bytes left could
  // hold; the 64-bit product cannot overflow.
  if (ULONGLONG(rows) * ULONGLONG(columns) * kLeastStringBytes > ar.remaining()) return false;
  // Zero columns pass the size test with any row count, so the loop is skipped here.
  if (columns == 0) return true;  // rows of nothing
  std::vector<CString>* lists[3] = {&result.texts.minimums, &result.texts.maximums,
                                    &result.texts.colours};
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      CString text;
      ar >> text;
      if (!ar.ok()) return false;
      // Columns past the third are still read, to keep the position in the archive, but not kept.
      if (column < 3) lists[column]->push_back(text);
    }
  return true;
}

ColourTableRead settle(ColourTableRead result) {
  // The loader appends as it reads, so a break halfway leaves part of a table behind.
  if (!result.read.complete()) result.texts = ColourTableTexts{};
  return result;
}

}  // namespace

// One channel moves per stretch: blue falls to entry 12, green holds while red rises to 54, green
// falls to 97, then blue rises. Entries 97 and 98 are both (255, 38, 38).
RampColour PoduColorRamp(int entry) {
  if (entry <= 12) return {38, 255, rampLevel(12 - entry)};
  if (entry <= 54) return {rampLevel(entry - 12), 255, 38};
  if (entry <= 97) return {255, rampLevel(97 - entry), 38};
  return {255, 38, rampLevel(entry - 98)};
}

ColourCode ParseColorCode(const CString& text) {
  if (text.Find(L',') > 0) {
    unsigned long colour = 0;
    if (M_GetColorbyText(text, colour)) return static_cast<ColourCode>(colour);
  }
  // Also reached when the comma text does not parse; the number before the comma then counts, and
  // text without a leading number gives 0.
  return leadingColourNumber(text);
}

ColourCell FormatColorCell(ColourCode code) {
  ColourCell cell;
  BYTE red = 0, green = 0, blue = 0;
  ColourToRgb(code, red, green, blue);
  if (code > 0xFFFFFF)
    cell.text.Format(L"%d,%d,%d", red, green, blue);
  else
    cell.text.Format(L"%d", static_cast<int>(code));
  cell.background = RGB(red, green, blue);
  return cell;
}

AcCmColor entityColour(ColourCode code) {
  AcCmColor colour;
  if (code < kFirstTrueColour)
    colour.setColorIndex(static_cast<std::int16_t>(code & 0xFFFF));
  else
    colour.setRGB(static_cast<std::uint8_t>(code >> 16), static_cast<std::uint8_t>(code >> 8),
                  static_cast<std::uint8_t>(code));
  return colour;
}

void ColourToRgb(ColourCode code, BYTE& red, BYTE& green, BYTE& blue) {
  const std::uint32_t rgb =
      code > 0xFFFFFF ? code : AcCmEntityColor::lookUpRGB(static_cast<std::uint8_t>(code));
  red = static_cast<BYTE>(rgb >> 16);
  green = static_cast<BYTE>(rgb >> 8);
  blue = static_cast<BYTE>(rgb);
}

const wchar_t* tableTag(TableKind kind) {
  return kind == TableKind::kElevation ? L"height" : L"podu";
}

std::vector<BYTE> colourTableBytes(TableKind kind, const ColourTableTexts& texts) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    const int rows = static_cast<int>(texts.colours.size());
    // The order must match loadTexts: tag, rows, columns, then the cells by row. The row count
    // comes from the colours, so the other two lists must be at least as long.
    ar << CString(tableTag(kind)) << rows << 3;
    for (int row = 0; row < rows; ++row)
      ar << texts.minimums[row] << texts.maximums[row] << texts.colours[row];
    // Closing flushes the archive's buffer into the memory file before its bytes are taken.
    ar.Close();
  }
  return memory.bytes();
}

ColourTableRead readColourTableBytes(std::span<const BYTE> bytes, TableKind kind) {
  ColourTableRead result;
  result.read =
      plandb::readParameterBytes(bytes, [&](CArchive& ar) { return loadTexts(ar, kind, result); });
  return settle(std::move(result));
}

ColourTableRead readColourTableFile(const CString& path, TableKind kind) {
  ColourTableRead result;
  result.read =
      plandb::readParameterFile(path, [&](CArchive& ar) { return loadTexts(ar, kind, result); });
  return settle(std::move(result));
}

bool writeColourTableFile(const CString& path, TableKind kind, const ColourTableTexts& texts,
                          CString& why) {
  return plandb::writeParameterFile(path, colourTableBytes(kind, texts), why);
}

}  // namespace text
