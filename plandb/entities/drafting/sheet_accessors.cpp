/*
 * Holds the sheet's plain getters and setters, for single cells and for the table as a whole. Cell
 * access goes through cellAt, which turns row and column into an index in one row-major vector,
 * and then through four helpers: copyOut and storeIn for strings, getCell and setCell for the
 * other members. Each accessor asserts the open mode first and returns eOk, even for a cell
 * outside the table, so the status does not tell whether a cell was found. The row and column
 * counts are stored apart from the cells, and isUsable tells whether the two agree.
 */
#include <algorithm>
#include <cstring>

#include "plandb/entities/drafting/sheet.h"

// Registered from the enabler's class table.
PXA_RX_DEFINE_DESC(AcdbPxaSheet)

namespace {

// The length excludes the terminator, hence n + 1: "AB" takes three characters. An empty string
// still yields an array, holding just the terminator, so the result is not null.
wchar_t* newCopy(const CString& text) {
  const int n = text.GetLength();
  auto* copy = new wchar_t[n + 1];
  std::wmemcpy(copy, text.GetString(), n);
  copy[n] = L'\0';
  return copy;
}

}  // namespace

AcdbPxaSheet::AcdbPxaSheet() = default;
AcdbPxaSheet::~AcdbPxaSheet() = default;

bool AcdbPxaSheet::isUsable() const {
  // Widening one factor first keeps the product out of int, where 65535 x 65535 = 4294836225 would
  // overflow.
  return !m_gridCells.empty() && m_gridCells.size() == std::size_t{m_rows} * m_cols;
}

GridCell* AcdbPxaSheet::cellAt(int row, int col) {
  // Casting const away is valid because this overload runs on a non-const object; the bounds logic
  // stays in one place.
  return const_cast<GridCell*>(static_cast<const AcdbPxaSheet*>(this)->cellAt(row, col));
}

const GridCell* AcdbPxaSheet::cellAt(int row, int col) const {
  if (row < 0 || row >= m_rows || col < 0 || col >= m_cols) return nullptr;
  // In a table of 4 columns, row 2 and column 1 give 1 + 2 * 4 = 9.
  const std::size_t i = static_cast<std::size_t>(col) + static_cast<std::size_t>(row) * m_cols;
  // The counts can exceed the stored cells after setRows or setCols, so the index is checked
  // against the vector as well. The pointer holds only until the vector is resized.
  return i < m_gridCells.size() ? &m_gridCells[i] : nullptr;
}

// The member pointer selects the field, so one body serves all non-string members. The template is
// defined in this source file, so code elsewhere cannot instantiate it from the header alone.
template <class T, class V>
Acad::ErrorStatus AcdbPxaSheet::getCell(int row, int col, T GridCell::*member, V& value) const {
  assertReadEnabled();
  // The cast bridges members whose type differs from the accessor's, such as the UInt32 colour
  // read as unsigned long. Callers should initialise the value, as it may stay unset.
  if (const GridCell* cell = cellAt(row, col)) value = static_cast<V>(cell->*member);
  return Acad::eOk;
}

template <class T, class V>
Acad::ErrorStatus AcdbPxaSheet::setCell(int row, int col, T GridCell::*member, V value) {
  assertWriteEnabled();
  // The value is stored as given; keeping it in the member's range is up to the caller.
  if (GridCell* cell = cellAt(row, col)) cell->*member = static_cast<T>(value);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::copyOut(int row, int col, CString GridCell::*member,
                                        wchar_t*& text) const {
  assertReadEnabled();
  // The old pointer is overwritten, not freed. Passing one set to null makes a missing cell
  // recognisable and a later delete[] harmless.
  if (const GridCell* cell = cellAt(row, col)) text = newCopy(cell->*member);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::storeIn(int row, int col, CString GridCell::*member,
                                        const wchar_t* text) {
  assertWriteEnabled();
  // A null becomes an empty string, since a cell's strings have no absent state, unlike the
  // table's title and title style.
  if (GridCell* cell = cellAt(row, col)) cell->*member = CString(text ? text : L"");
  return Acad::eOk;
}

// --- cells ---

Acad::ErrorStatus AcdbPxaSheet::getGridText(int row, int col, wchar_t*& text) const {
  return copyOut(row, col, &GridCell::gridText, text);
}
Acad::ErrorStatus AcdbPxaSheet::setGridText(int row, int col, const wchar_t* text) {
  return storeIn(row, col, &GridCell::gridText, text);
}
Acad::ErrorStatus AcdbPxaSheet::getGridStyle(int row, int col, wchar_t*& style) const {
  return copyOut(row, col, &GridCell::gridStyle, style);
}
Acad::ErrorStatus AcdbPxaSheet::setGridStyle(int row, int col, const wchar_t* style) {
  return storeIn(row, col, &GridCell::gridStyle, style);
}
Acad::ErrorStatus AcdbPxaSheet::getGridColor(int row, int col, unsigned long& color) const {
  return getCell(row, col, &GridCell::gridColor, color);
}
Acad::ErrorStatus AcdbPxaSheet::setGridColor(int row, int col, unsigned long color) {
  return setCell(row, col, &GridCell::gridColor, color);
}
Acad::ErrorStatus AcdbPxaSheet::getGridAlign(int row, int col, unsigned char& align) const {
  return getCell(row, col, &GridCell::gridAlign, align);
}
Acad::ErrorStatus AcdbPxaSheet::setGridAlign(int row, int col, unsigned char align) {
  return setCell(row, col, &GridCell::gridAlign, align);
}
Acad::ErrorStatus AcdbPxaSheet::getGridShowrline(int row, int col, int& show) const {
  return getCell(row, col, &GridCell::gridShowrline, show);
}
Acad::ErrorStatus AcdbPxaSheet::setGridShowrline(int row, int col, int show) {
  return setCell(row, col, &GridCell::gridShowrline, show);
}
Acad::ErrorStatus AcdbPxaSheet::getGridShowbline(int row, int col, int& show) const {
  return getCell(row, col, &GridCell::gridShowbline, show);
}
Acad::ErrorStatus AcdbPxaSheet::setGridShowbline(int row, int col, int show) {
  return setCell(row, col, &GridCell::gridShowbline, show);
}
Acad::ErrorStatus AcdbPxaSheet::getGridVisible(int row, int col, int& visible) const {
  return getCell(row, col, &GridCell::gridVisible, visible);
}
Acad::ErrorStatus AcdbPxaSheet::setGridVisible(int row, int col, int visible) {
  return setCell(row, col, &GridCell::gridVisible, visible);
}
Acad::ErrorStatus AcdbPxaSheet::getGridTxthgt(int row, int col, double& height) const {
  return getCell(row, col, &GridCell::gridTxthgt, height);
}
Acad::ErrorStatus AcdbPxaSheet::setGridTxthgt(int row, int col, double height) {
  return setCell(row, col, &GridCell::gridTxthgt, height);
}
Acad::ErrorStatus AcdbPxaSheet::getMergRows(int row, int col, unsigned char& rows) const {
  return getCell(row, col, &GridCell::mergRows, rows);
}
// The span counts further rows, so 2 at row 3 covers rows 3 to 5 and 0 means no merging. The
// covered cells themselves are not changed.
Acad::ErrorStatus AcdbPxaSheet::setMergRows(int row, int col, unsigned char rows) {
  return setCell(row, col, &GridCell::mergRows, rows);
}
Acad::ErrorStatus AcdbPxaSheet::getMergCols(int row, int col, unsigned char& cols) const {
  return getCell(row, col, &GridCell::mergCols, cols);
}
Acad::ErrorStatus AcdbPxaSheet::setMergCols(int row, int col, unsigned char cols) {
  return setCell(row, col, &GridCell::mergCols, cols);
}
Acad::ErrorStatus AcdbPxaSheet::getGridHeight(int row, int col, double& height) const {
  return getCell(row, col, &GridCell::gridHeight, height);
}
// Changes this one cell; the others in its row keep their heights.
Acad::ErrorStatus AcdbPxaSheet::setGridHeight(int row, int col, double height) {
  return setCell(row, col, &GridCell::gridHeight, height);
}
Acad::ErrorStatus AcdbPxaSheet::getGridWidth(int row, int col, double& width) const {
  return getCell(row, col, &GridCell::gridWidth, width);
}
Acad::ErrorStatus AcdbPxaSheet::setGridWidth(int row, int col, double width) {
  return setCell(row, col, &GridCell::gridWidth, width);
}

// --- the table ---

Acad::ErrorStatus AcdbPxaSheet::getTxthgt(double& height) const {
  assertReadEnabled();
  height = m_txthgt;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::setTxthgt(double height) {
  assertWriteEnabled();
  // Zero and negative heights become 0.0001, while 2.5 stays 2.5. The cells' own text heights are
  // not touched.
  m_txthgt = std::max(height, 0.0001);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::basept(AcGePoint3d& point) const {
  assertReadEnabled();
  point = m_basept;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::setBasept(AcGePoint3d point) {
  assertWriteEnabled();
  m_basept = point;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::rows(unsigned short& count) const {
  assertReadEnabled();
  count = m_rows;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::setRows(unsigned short count) {
  assertWriteEnabled();
  // With 3 x 4 = 12 cells, a count of 5 rows makes isUsable false, as 20 is not 12, and cellAt
  // answers null for the added rows.
  m_rows = count;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::cols(unsigned short& count) const {
  assertReadEnabled();
  count = m_cols;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::setCols(unsigned short count) {
  assertWriteEnabled();
  // The column count is also the row stride in cellAt: going from 4 to 3 moves cell (1, 0) from
  // index 4 to index 3, so existing cells appear at other positions.
  m_cols = count;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::tile(wchar_t*& title) const {
  assertReadEnabled();
  // Null means there is no title, whereas an empty title comes back as an empty string to be
  // freed.
  title = m_hasTile ? newCopy(m_tile) : nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::setTile(const wchar_t* title) {
  assertWriteEnabled();
  // The flag keeps absent apart from empty, which the string alone could not express.
  m_hasTile = title != nullptr;
  m_tile = title ? title : L"";
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::tileStyle(wchar_t*& style) const {
  assertReadEnabled();
  style = m_hasTileStyle ? newCopy(m_tileStyle) : nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::setTileStyle(const wchar_t* style) {
  assertWriteEnabled();
  // Works as in setTile: null clears both the flag and the text, so no old style name lingers
  // behind the flag.
  m_hasTileStyle = style != nullptr;
  m_tileStyle = style ? style : L"";
  return Acad::eOk;
}
