/*
 * Holds the standard layer table in memory, loads and saves it, fills in land-use rows and
 * converts its colours between packed values, text and screen colours. Loading drops repeated
 * keys, while add accepts them, so a caller that wants unique keys asks findKey first, as
 * addLandUseRows does. A row exists as the same index in four arrays; add and sortRows move all
 * four together. Saving first checks that they are in step, then builds the bytes in memory and
 * writes them in one go.
 */
#include "layer/layers/layer_table.h"

#include <algorithm>
#include <cwchar>
#include <numeric>
#include <string>
#include <unordered_set>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/gi/color.h"
#include "host/rx/nocase.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"

namespace layer {
namespace {

constexpr DWORD kIndexMethod = 0xC3;
constexpr DWORD kTrueColourMethod = 0xC2;

// The top byte tells how to read the lower ones: 0xC3000007 gives 0xC3, an index colour.
DWORD methodOf(DWORD colour) { return colour >> 24; }

// The leading integer of a text, as the C library reads it (0 without digits).
long integerOf(const CString& text) { return std::wcstol(text.GetString(), nullptr, 10); }

}  // namespace

// Measured against keys, because size() counts keys and the loops here use that count to index the
// other arrays.
bool LayerTable::consistent() const {
  const int n = keys.GetSize();
  return names.GetSize() == n && colours.GetSize() == n && linetypes.GetSize() == n;
}

int LayerTable::findKey(const CString& key) const {
  for (int i = 0; i < keys.GetSize(); ++i)
    if (keys[i].CompareNoCase(key) == 0) return i;
  return -1;
}

void LayerTable::add(const CString& key, const CString& name, DWORD colour,
                     const CString& linetype) {
  keys.Add(key);
  names.Add(name);
  colours.Add(colour);
  linetypes.Add(linetype);
}

void LayerTable::removeAll() {
  keys.RemoveAll();
  names.RemoveAll();
  colours.RemoveAll();
  linetypes.RemoveAll();
}

CString layerFilePath() {
  CString folder;
  if (!M_GetPxaDataDir(folder)) return CString();
  return folder + kLayerFile;
}

plandb::ParameterFileRead loadLayerTable(LayerTable& table) {
  table.removeAll();
  CStringArray rows;
  CDWordArray colours;
  const plandb::ParameterFileRead read = plandb::readLayerFile(rows, colours);
  std::unordered_set<std::wstring> seen;
  // The file's texts come three to a row beside one colour: row 2 has its key at 6, its name at 7
  // and its linetype at 8.
  for (int i = 0; i < colours.GetSize(); ++i) {
    // Upper case makes "DL-HX" and "dl-hx" one key; the later row is dropped with its name and
    // colour.
    if (!seen.insert(rxUpper(rows[3 * i].str())).second) continue;
    table.add(rows[3 * i], rows[3 * i + 1], colours[i], rows[3 * i + 2]);
  }
  return read;
}

void addLandUseRows(LayerTable& table) {
  plandb::LandCodeTable codes;
  if (!codes.read(plandb::kLandCodeCategoryColumns)) return M_TellReason(codes.error);
  for (int row = 0; row < codes.rows(); ++row) {
    if (codes.text(row, plandb::kCategoryColumn).CompareNoCase(L"23") == 0) continue;
    const CString key = L"YD-" + codes.text(row, plandb::kCodeColumn);
    // Also skips a code that occurs twice in the land-code file, since its first row is in the
    // table by then.
    if (table.findKey(key) >= 0) continue;
    // The colour and linetype of the nearest parent code's row, as a new layer of the key gets.
    int parent = -1;
    const CStringArray parents = M_LandUseParentKeys(key);
    // Stops at the first parent key found. Rows added earlier in this loop count too, so a code
    // can take its looks from a parent that was itself just added.
    for (int i = 0; i < parents.GetSize() && parent < 0; ++i) parent = table.findKey(parents[i]);
    if (parent < 0)
      table.add(key, key, kWhiteIndex, L"CONTINUOUS");
    else
      table.add(key, key, table.colours[parent], table.linetypes[parent]);
  }
}

std::vector<BYTE> layerTableBytes(const LayerTable& table) {
  CStringArray rows;
  // Key, name, linetype is the order in which loadLayerTable takes the texts apart again; the
  // colours travel in their own array.
  for (int i = 0; i < table.size(); ++i) {
    rows.Add(table.keys[i]);
    rows.Add(table.names[i]);
    rows.Add(table.linetypes[i]);
  }
  return plandb::layerFileBytes(rows, table.colours);
}

bool saveLayerTable(const CString& path, const LayerTable& table, CString& why) {
  if (!table.consistent()) {
    why = L"表格各列的长度不一";
    return false;
  }
  const std::vector<BYTE> bytes = layerTableBytes(table);
  return plandb::writeParameterFile(path, bytes, why);
}

void sortRows(LayerTable& table) {
  if (!table.consistent()) return;
  // Row numbers are sorted instead of the rows, so that one order serves all four arrays. Keys B,
  // A, b give the order 1, 0, 2.
  std::vector<int> order(table.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return table.keys[a].CompareNoCase(table.keys[b]) < 0; });
  LayerTable sorted;
  for (int i : order)
    sorted.add(table.keys[i], table.names[i], table.colours[i], table.linetypes[i]);
  table = std::move(sorted);
}

CString formatColourText(DWORD colour) {
  CString text;
  if (methodOf(colour) == kTrueColourMethod)
    text.Format(L"%d,%d,%d", int((colour >> 16) & 0xFF), int((colour >> 8) & 0xFF),
                int(colour & 0xFF));
  else if (methodOf(colour) == kIndexMethod)
    text.Format(L"%d", int(colour & 0xFF));
  return text;
}

DWORD parseColourText(const CString& text, wchar_t separator) {
  if (text.IsEmpty()) return 0;
  const int first = text.Find(separator);
  // "12" gives 0xC300000C. Text without leading digits reads as 0 and gives index 0 of the index
  // method, which differs from the plain 0 of an empty text.
  if (first < 0) return (kIndexMethod << 24) | (DWORD(integerOf(text)) & 0xFFFF);
  const int second = text.Find(separator, first + 1);
  // One separator or more than two is no colour: "1;2" and "1;2;3;4" both give 0.
  if (second < 0 || text.Find(separator, second + 1) >= 0) return 0;
  const DWORD red = DWORD(integerOf(text.Left(first))) & 0xFF;
  const DWORD green = DWORD(integerOf(text.Mid(first + 1, second - first - 1))) & 0xFF;
  const DWORD blue = DWORD(integerOf(text.Mid(second + 1))) & 0xFF;
  // "255;0;0" gives 0xC2FF0000; red lies highest, the reverse of a COLORREF.
  return (kTrueColourMethod << 24) | (red << 16) | (green << 8) | blue;
}

COLORREF colourCellRgb(DWORD colour) {
  std::uint32_t rgb = 0;
  // Method 0 is looked up like an index, so the 0 that parseColourText returns for bad text still
  // gets a cell colour. Other methods leave rgb at 0 and show white.
  if (methodOf(colour) == kTrueColourMethod)
    rgb = colour & 0xFFFFFF;
  else if (methodOf(colour) == kIndexMethod || methodOf(colour) == 0)
    rgb = AcCmEntityColor::lookUpRGB(std::uint8_t(colour & 0xFF));
  if (rgb == 0) return RGB(255, 255, 255);
  // Taken apart and rebuilt because the byte orders differ: 0xC2102030 becomes RGB(16, 32, 48),
  // which is 0x00302010.
  return RGB(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

}  // namespace layer
