#include "host/base/archive.h"
#include "host/base/file.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"

namespace {

constexpr const wchar_t* kLayerFile = L"layerParm.dat";
constexpr const wchar_t* kDefaultLinetype = L"CONTINUOUS";
constexpr unsigned long kDefaultColour = 7;

// The layer table as read from the file, kept until the enabler unloads.
struct LayerTableState {
  CStringArray rows;    // key, layer name, linetype: three entries per row
  CDWordArray colours;  // one per row
};

LayerTableState gLayerTable;

// Columns of a row in the flat list of strings.
enum Column { kKey = 0, kLayer = 1, kLinetype = 2, kColumns = 3 };

// The cache is read while it is empty or out of step with itself; once it holds rows it stays.
void fillCache() {
  const int rows = gLayerTable.rows.GetSize() / kColumns;
  if (rows != 0 && rows == gLayerTable.colours.GetSize()) return;
  M_ReadLayFile(gLayerTable.rows, gLayerTable.colours);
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

// The row whose `by` column matches the text: its `other` column, linetype and colour, and 1;
// without one, the text itself, CONTINUOUS, colour 7 and 0.
int lookUp(Column by, const CString& text, Column other, CString& otherText, CString& linetype,
           unsigned long& colour) {
  otherText = text;
  linetype = kDefaultLinetype;
  colour = kDefaultColour;
  const int row = findRow(by, text);
  if (row < 0) return 0;
  otherText = cell(row, other);
  linetype = cell(row, kLinetype);
  colour = gLayerTable.colours[row];
  return 1;
}

}  // namespace

int M_ReadLayFile(CStringArray& rows, CDWordArray& colours) {
  rows.RemoveAll();
  colours.RemoveAll();
  CString folder;
  M_GetPxaDataDir(folder);
  CFile file;
  if (!file.Open(folder + kLayerFile, CFile::modeRead)) return 0;
  CArchive ar(&file, CArchive::load);
  int count = 0;
  ar >> count;
  // A damaged file keeps the whole rows read before the damage.
  for (int i = 0; i < count && ar.ok(); ++i) {
    CString key, layer, linetype;
    DWORD colour = 0;
    ar >> key >> layer >> linetype >> colour;
    if (!ar.ok()) break;
    rows.Add(key);
    rows.Add(layer);
    rows.Add(linetype);
    colours.Add(colour);
  }
  return colours.GetSize() > 0 ? 1 : 0;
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
