// The control-index summary table 控制指标一览表 drawn at text height 1 into a block record: a
// title, 23 columns under two levels of captions, one row per control-index block by parcel
// number, and a 总计 row.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/win/arrays.h"

class AcDbBlockTableRecord;

namespace rgix {

// One row of the table: the block, the key it is ordered by (parcel number, then its handle
// padded to 8 digits; empty when the block does not read) and its values by caption index.
struct RgixGridRow {
  AcDbObjectId block;
  CString key;
  CStringArray values;
};

// Reads the blocks into rows ordered by key (equal keys in selection order).
std::vector<RgixGridRow> M_OrderRgixGridRows(const AcDbObjectIdArray& blocks);

// A text centred on (x, y) at its bottom, or a line, appended to the record on the layer.
void M_AddGridText(const CString& layer, const CString& text, double x, double y,
                   AcDbBlockTableRecord* record, AcDbObjectId style);
void M_AddGridLine(const CString& layer, double x1, double y1, double x2, double y2,
                   AcDbBlockTableRecord* record);
// The title, the captions and the three lines of the header.
void M_DrawRgixGridHead(const CString& layer, AcDbBlockTableRecord* record, AcDbObjectId style);
// Row l: the 23 values (empty ones too) and the row's bottom line.
void M_DrawRgixGridRow(const CString& layer, const CStringArray& values, int l,
                       AcDbBlockTableRecord* record, AcDbObjectId style);
// The 总计 row after row `last`, the verticals and the table's bottom line.
void M_DrawRgixGridFoot(const CString& layer, AcDbBlockTableRecord* record, int last,
                        AcDbObjectId style);
// The whole table of the rows (a row that did not read stays blank): 1 when a row was drawn.
int M_MakeRgixGrid(AcDbBlockTableRecord* record, AcDbObjectId style, const CString& layer,
                   const std::vector<RgixGridRow>& rows);

}  // namespace rgix
