// The standard layer table as the editor holds it: four parallel arrays, one entry a row, read
// from and written to layerParm.dat, sorted by key, and the colour texts of its rows.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/win/arrays.h"
#include "host/win/window.h"
#include "plandb/helpers/layer_file.h"

namespace layer {

inline constexpr const wchar_t* kLayerFile = plandb::kLayerFile;
// Packed colour of index 7, the colour of a new row.
inline constexpr DWORD kWhiteIndex = 0xC3000007;

struct LayerTable {
  CStringArray keys;
  CStringArray names;
  CDWordArray colours;  // packed: 0xC3 index, 0xC2 true colour in the top byte
  CStringArray linetypes;

  // The four arrays have one length; the table operations do nothing otherwise.
  bool consistent() const;
  int size() const { return keys.GetSize(); }
  // The first row whose key matches without regard to case, or -1.
  int findKey(const CString& key) const;
  void add(const CString& key, const CString& name, DWORD colour, const CString& linetype);
  void removeAll();
};

// layerParm.dat of the current data folder ("" while the installation folder is unknown).
CString layerFilePath();
// Reads the data folder's file into the emptied table, file order kept, the first of keys equal
// without regard to case kept and the others dropped. A damaged file gives the whole rows before
// the damage; nothing is told.
plandb::ParameterFileRead loadLayerTable(LayerTable& table);
// Appends a row {"YD-" code, the same name, colour, linetype} for every land-use code of the data
// folder's LandCode.dat whose sixteenth column is not "23" and whose key is not in the table yet:
// the colour and linetype of the row of its nearest parent key (M_LandUseParentKeys), else index
// 7 and "CONTINUOUS". A file of fewer than 16 columns, or none, adds nothing.
void addLandUseRows(LayerTable& table);
// The file's bytes: the row count, then key, layer name, linetype and colour of each row.
std::vector<BYTE> layerTableBytes(const LayerTable& table);
// Writes the file whole through a temporary file, so a failure leaves the old one; false (and
// why) when the table is out of step or the file cannot be written.
bool saveLayerTable(const CString& path, const LayerTable& table, CString& why);

// Ascending keys without regard to case; rows of equal keys keep their order.
void sortRows(LayerTable& table);

// "r,g,b" for a true colour, "n" for an index colour, "" for any other method.
CString formatColourText(DWORD colour);
// The packed colour of a text: "" gives 0; no separator an index (its 16-bit value); two
// separators a true colour (each part modulo 256); any other count 0.
DWORD parseColourText(const CString& text, wchar_t separator);
// The cell colour of a row (0x00BBGGRR), index colours through the host's palette; black shows
// white.
COLORREF colourCellRgb(DWORD colour);

}  // namespace layer
