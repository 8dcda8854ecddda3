// The rows of the model-space text table: one row of seven cells per single-line text, the
// values of a row written back to its text, rows sorted by a column and exported as lines.
#pragma once

#include <array>
#include <vector>

#include "host/base/cstring.h"

class AcDbDatabase;

namespace text {

// The cells of a row: 文字, 字体, 高度, 宽度因子, 旋转角度, 倾斜度 (the numbers "%.2f", angles in
// degrees), ID号 (the handle in hexadecimal).
enum TextColumn : int {
  kColumnString, kColumnStyle, kColumnHeight, kColumnWidth, kColumnRotation, kColumnOblique,
  kColumnHandle, kColumnCount
};
using TextRow = std::array<CString, kColumnCount>;

// A row per single-line text of the database's model space (attribute definitions, multiline
// texts and erased entities left out), in the space's order.
std::vector<TextRow> modelSpaceTextRows(AcDbDatabase* db);

// The values that "更改" and saving give a text; angles in radians.
struct TextValues {
  CString string;
  CString style;  // a name the database does not have leaves the text's style alone
  double height = 0;
  double widthFactor = 0;
  double rotation = 0;
  double oblique = 0;
};
// The values of a row's cells (a cell that does not read as a number gives 0; degrees to
// radians).
TextValues valuesOfRow(const TextRow& row);
// Writes the values to the single-line text of that handle in the database: false, with nothing
// changed, when the handle does not resolve or names no single-line text.
bool applyTextValues(AcDbDatabase* db, const CString& handle, const TextValues& values);
// Sets only the string of the text of that handle; false as applyTextValues.
bool applyTextString(AcDbDatabase* db, const CString& handle, const CString& string);

// "%.2f" of a cell read as a number.
CString twoDecimalCell(const CString& cell);

// Sorts by the column: columns 0 and 1 as they are, the others padded on the left with "0" to
// 15 characters; compared without regard to case; equal rows keep their order.
void sortTextRows(std::vector<TextRow>& rows, int column, bool ascending);

// The export line of a row: the seven cells with ";" after each of the first six.
CString exportLine(const TextRow& row);

}  // namespace text
