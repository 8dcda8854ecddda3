#include "plandb/helpers/failures.h"
#include "plandb/helpers/layer_file.h"
#include "plandb/helpers/layers.h"

namespace {

constexpr const wchar_t* kDefaultLinetype = L"CONTINUOUS";
constexpr unsigned long kDefaultColour = 7;

// The layer table as read from the file, kept until the enabler unloads.
struct LayerTableState {
  CStringArray rows;    // key, layer name, linetype: three entries per row
  CDWordArray colours;  // one per row
  CString toldDamage;   // the damage told last, told once
};

LayerTableState gLayerTable;

// Columns of a row in the flat list of strings.
enum Column { kKey = 0, kLayer = 1, kLinetype = 2, kColumns = 3 };

// The cache is read while it is empty or out of step with itself; once it holds rows it stays.
// A damaged file gives the rows before the damage, and is told once.
void fillCache() {
  const int rows = gLayerTable.rows.GetSize() / kColumns;
  if (rows != 0 && rows == gLayerTable.colours.GetSize()) return;
  const plandb::ParameterFileRead read =
      plandb::readLayerFile(gLayerTable.rows, gLayerTable.colours);
  if (read.damaged() && read.why != gLayerTable.toldDamage) {
    gLayerTable.toldDamage = read.why;
    M_TellReason(read.why);
  }
}

// Index of the first row whose column matches the text without regard to case, or -1.
int findRow(Column column, const CString& text) {
  fillCache();
  const int rows = gLayerTable.rows.GetSize() / kColumns;
  for (int row = 0; row < rows; ++row)
    if (gLayerTable.rows[row * kColumns + column].CompareNoCase(text) == 0) return row;
  return -1;
}

const CString& cell(int row, Column column) { return gLayerTable.rows[row * kColumns + column]; }

// The row whose `by` column matches the text: its `other` column, linetype and colour, and 1; a
// land-use text without one: itself with the linetype and colour of its nearest parent's row,
// and 1; else the text itself, CONTINUOUS, colour 7 and 0.
int lookUp(Column by, const CString& text, Column other, CString& otherText, CString& linetype,
           unsigned long& colour) {
  otherText = text;
  linetype = kDefaultLinetype;
  colour = kDefaultColour;
  int row = findRow(by, text);
  if (row >= 0) {
    otherText = cell(row, other);
  } else {
    const CStringArray parents = M_LandUseParentKeys(text);
    for (int i = 0; i < parents.GetSize() && row < 0; ++i) row = findRow(by, parents[i]);
    if (row < 0) return 0;
  }
  linetype = cell(row, kLinetype);
  colour = gLayerTable.colours[row];
  return 1;
}

}  // namespace

CStringArray M_LandUseParentKeys(const CString& key) {
  constexpr int kPrefix = 3;  // "YD-"
  CStringArray parents;
  if (key.Left(kPrefix).CompareNoCase(L"YD-") != 0) return parents;
  for (int length = key.GetLength() - 1; length > kPrefix; --length) parents.Add(key.Left(length));
  return parents;
}

int M_ReadLayFile(CStringArray& rows, CDWordArray& colours) {
  plandb::tellDamage(plandb::readLayerFile(rows, colours));
  return colours.GetSize() > 0 ? 1 : 0;
}

plandb::ParameterFileRead plandb::readLayerFile(CStringArray& rows, CDWordArray& colours) {
  rows.RemoveAll();
  colours.RemoveAll();
  return readDataFolderFile(kLayerFile, [&](CArchive& ar) {
    return loadLayerRecords(ar, rows, colours);
  });
}

int M_GetLayTxtClrTyp(CString key, CString& layer, CString& linetype, unsigned long& colour) {
  return lookUp(kKey, key, kLayer, layer, linetype, colour);
}

int M_GetOldLayTxtClrTyp(CString layer, CString& key, CString& linetype, unsigned long& colour) {
  return lookUp(kLayer, layer, kKey, key, linetype, colour);
}

CString M_GetOldLayerText(CString layer) {
  const int row = findRow(kLayer, layer);
  return row < 0 ? layer : cell(row, kKey);
}

void plandb::resetLayerTable() { gLayerTable = LayerTableState(); }
