/*
 * Implements the grid on a GridState: a vector of rows, each a vector of cells, with the column
 * count kept apart so that a grid without rows still has its columns. Every row must hold exactly
 * that many cells, and the fixed counts must not exceed the real ones; the methods that add, cut
 * or delete restore both and move or clear the focus. Row heights and column widths are separate
 * lists that may be shorter than the grid, where a missing entry or -1 means never set. Methods
 * fail, or answer a default, when the handle has no grid.
 */
#include "host/win/controls_grid.h"

#include <algorithm>

#include "host/win/dialog.h"
#include "host/win/text_extent.h"

// With one fixed row and one fixed column, row 0 is never editable, cell (2, 0) only if fixed
// columns are editable, and (2, 1) whenever the grid is, unless the cell is read-only. The bounds
// are tested before the cell is read.
bool GridState::canEdit(int row, int col) const {
  return editable && valid(row, col) && row >= fixedRows &&
         (col >= fixedColumns || fixedColumnsEditable) && !(cells[row][col].state & GVIS_READONLY);
}

namespace {

GridState* grid(WindowState* s) { return dynamic_cast<GridState*>(s); }

// Null stands for no grid and for a position outside it alike; callers turn it into their failure
// value.
GridControlCell* cellAt(WindowState* w, int row, int col) {
  GridState* s = grid(w);
  return s && s->valid(row, col) ? &s->cells[row][col] : nullptr;
}

}  // namespace

CGridCtrl::~CGridCtrl() {
  // Only a grid that Create added to a dialog takes itself out again; a handle attached to an
  // existing control leaves that control alone.
  if (created_ && m_hWnd && m_hWnd->dialog) m_hWnd->dialog->removeChildWindow(m_hWnd->id);
}

BOOL CGridCtrl::Create(const CRect& rect, CWnd* parent, UINT id, DWORD style) {
  CDialog* dialog = dynamic_cast<CDialog*>(parent);
  // The parent must be a dialog and the handle still unattached. The mark for the destructor is
  // set only once the dialog has accepted the child.
  if (!dialog || m_hWnd || !dialog->addChildWindow(int(id), ControlKind::Grid, style, this))
    return FALSE;
  created_ = true;
  MoveWindow(rect);
  return TRUE;
}

BOOL CGridCtrl::SetRowCount(int rows) {
  GridState* s = grid(m_hWnd);
  if (!s || rows < 0) return FALSE;
  // Added rows are born with the full number of cells; kept rows are untouched, and rows past the
  // new end are lost with their contents.
  s->cells.resize(rows, std::vector<GridControlCell>(s->columns));
  // Cutting a grid with 3 fixed rows down to 2 leaves 2 fixed, and a focus in a lost row is
  // cleared.
  if (s->fixedRows > rows) s->fixedRows = rows;
  if (s->focus.row >= rows) s->focus = CCellID();
  return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int columns) {
  GridState* s = grid(m_hWnd);
  if (!s || columns < 0) return FALSE;
  s->columns = columns;
  // Every existing row is brought to the new count, since valid positions are indexed without a
  // further look at the row's own length.
  for (auto& row : s->cells) row.resize(columns);
  if (s->fixedColumns > columns) s->fixedColumns = columns;
  if (s->focus.col >= columns) s->focus = CCellID();
  return TRUE;
}

int CGridCtrl::GetRowCount() const {
  GridState* s = grid(m_hWnd);
  return s ? s->rows() : 0;
}
int CGridCtrl::GetColumnCount() const {
  GridState* s = grid(m_hWnd);
  return s ? s->columns : 0;
}

BOOL CGridCtrl::SetFixedRowCount(int rows) {
  GridState* s = grid(m_hWnd);
  if (!s || rows < 0) return FALSE;
  // A fixed count beyond the grid enlarges it: 3 fixed rows asked of a grid with 1 make it 3 rows
  // long. A smaller count only turns fixed rows into ordinary ones.
  if (rows > s->rows()) SetRowCount(rows);
  s->fixedRows = rows;
  return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int columns) {
  GridState* s = grid(m_hWnd);
  if (!s || columns < 0) return FALSE;
  // Grows the grid as SetFixedRowCount does, here by columns.
  if (columns > s->columns) SetColumnCount(columns);
  s->fixedColumns = columns;
  return TRUE;
}

int CGridCtrl::GetFixedRowCount() const {
  GridState* s = grid(m_hWnd);
  return s ? s->fixedRows : 0;
}
int CGridCtrl::GetFixedColumnCount() const {
  GridState* s = grid(m_hWnd);
  return s ? s->fixedColumns : 0;
}
void CGridCtrl::SetEditable(BOOL editable) {
  if (GridState* s = grid(m_hWnd)) s->editable = editable != FALSE;
}
BOOL CGridCtrl::IsEditable() const {
  GridState* s = grid(m_hWnd);
  return s && s->editable;
}
void CGridCtrl::SetFixedColumnsEditable(BOOL editable) {
  if (GridState* s = grid(m_hWnd)) s->fixedColumnsEditable = editable != FALSE;
}
BOOL CGridCtrl::IsFixedColumnsEditable() const {
  GridState* s = grid(m_hWnd);
  return s && s->fixedColumnsEditable;
}
void CGridCtrl::EnableDragAndDrop(BOOL enable) {
  if (GridState* s = grid(m_hWnd)) s->dragAndDrop = enable != FALSE;
}
void CGridCtrl::SetListMode(BOOL list) {
  if (GridState* s = grid(m_hWnd)) s->listMode = list != FALSE;
}

// Whole bodies for the cell accessors below: both use the method's own row and col, and leave the
// last semicolon to the place of use. A position outside the grid gives FALSE or the stated
// default.
#define CELL_SET(field, value)            \
  GridControlCell* c = cellAt(m_hWnd, row, col); \
  if (!c) return FALSE;                   \
  c->field = value;                       \
  return TRUE
#define CELL_GET(field, fail)             \
  GridControlCell* c = cellAt(m_hWnd, row, col); \
  return c ? c->field : fail

BOOL CGridCtrl::SetItemText(int row, int col, LPCTSTR text) { CELL_SET(text, text); }
CString CGridCtrl::GetItemText(int row, int col) const { CELL_GET(text, CString()); }
BOOL CGridCtrl::SetItemFormat(int row, int col, UINT format) { CELL_SET(format, format); }
UINT CGridCtrl::GetItemFormat(int row, int col) const { CELL_GET(format, 0); }
BOOL CGridCtrl::SetItemState(int row, int col, UINT state) { CELL_SET(state, state); }
BOOL CGridCtrl::SetItemData(int row, int col, LPARAM data) { CELL_SET(data, data); }
LPARAM CGridCtrl::GetItemData(int row, int col) const { CELL_GET(data, 0); }
BOOL CGridCtrl::SetItemBkColour(int row, int col, COLORREF color) { CELL_SET(back, color); }
COLORREF CGridCtrl::GetItemBkColour(int row, int col) const { CELL_GET(back, CLR_DEFAULT); }
BOOL CGridCtrl::SetItemFgColour(int row, int col, COLORREF color) { CELL_SET(fore, color); }
COLORREF CGridCtrl::GetItemFgColour(int row, int col) const { CELL_GET(fore, CLR_DEFAULT); }

// Fixed cells report GVIS_FIXED besides their own state.
UINT CGridCtrl::GetItemState(int row, int col) const {
  GridState* s = grid(m_hWnd);
  if (!s || !s->valid(row, col)) return 0;
  UINT state = s->cells[row][col].state;
  // The bit is worked out from the present fixed counts and not stored, so it follows when they
  // change.
  if (row < s->fixedRows || col < s->fixedColumns) state |= GVIS_FIXED;
  return state;
}

BOOL CGridCtrl::SetItem(const GV_ITEM* item) {
  GridControlCell* c = item ? cellAt(m_hWnd, item->row, item->col) : nullptr;
  if (!c) return FALSE;
  // Only the fields named in the mask are written; the others keep their values.
  if (item->mask & GVIF_TEXT) c->text = item->strText;
  if (item->mask & GVIF_FORMAT) c->format = item->nFormat;
  if (item->mask & GVIF_STATE) c->state = item->nState;
  if (item->mask & GVIF_PARAM) c->data = item->lParam;
  if (item->mask & GVIF_BKCLR) c->back = item->crBkClr;
  if (item->mask & GVIF_FGCLR) c->fore = item->crFgClr;
  return TRUE;
}

BOOL CGridCtrl::GetItem(GV_ITEM* item) const {
  GridControlCell* c = item ? cellAt(m_hWnd, item->row, item->col) : nullptr;
  if (!c) return FALSE;
  // All fields are filled whatever the mask says. The state comes through GetItemState, so it
  // includes GVIS_FIXED where a direct read of the cell would not.
  item->strText = c->text;
  item->nFormat = c->format;
  item->nState = GetItemState(item->row, item->col);
  item->lParam = c->data;
  item->crBkClr = c->back;
  item->crFgClr = c->fore;
  return TRUE;
}

CCellID CGridCtrl::GetFocusCell() const {
  GridState* s = grid(m_hWnd);
  return s ? s->focus : CCellID();
}

void CGridCtrl::SetFocusCell(int row, int col) {
  // A position outside the grid clears the focus instead of being refused.
  if (GridState* s = grid(m_hWnd)) s->focus = s->valid(row, col) ? CCellID{row, col} : CCellID();
}

int CGridCtrl::InsertRow(LPCTSTR heading, int before) {
  GridState* s = grid(m_hWnd);
  // A grid without columns is refused because the heading needs a first cell to go into: columns
  // come before rows. A negative position appends, as does one equal to the row count.
  if (!s || s->columns == 0 || before > s->rows()) return -1;
  int at = before < 0 ? s->rows() : before;
  s->cells.insert(s->cells.begin() + at, std::vector<GridControlCell>(s->columns));
  s->cells[at][0].text = heading;
  // Keeps the heights with their rows: {20, 30} with a row inserted at 1 becomes {20, -1, 30}. A
  // row past the end of the list needs no entry, since it already counts as never set.
  if (at < int(s->rowHeights.size())) s->rowHeights.insert(s->rowHeights.begin() + at, -1);
  // The focus stays on the same cell: at row 4, an insertion at row 2 moves it to 5.
  if (s->focus.row >= at) ++s->focus.row;
  return at;
}

int CGridCtrl::InsertColumn(LPCTSTR heading, UINT format, int before) {
  GridState* s = grid(m_hWnd);
  if (!s || before > s->columns) return -1;
  int at = before < 0 ? s->columns : before;
  ++s->columns;
  // Each existing row gets one cell with the given format, which keeps all rows as long as the
  // column count just raised.
  for (auto& row : s->cells) row.insert(row.begin() + at, GridControlCell{CString(), format});
  if (at < int(s->columnWidths.size())) s->columnWidths.insert(s->columnWidths.begin() + at, -1);
  // The heading is the text of row 0; in a grid without rows there is no cell to take it.
  if (!s->cells.empty()) s->cells[0][at].text = heading;
  if (s->focus.col >= at) ++s->focus.col;
  return at;
}

BOOL CGridCtrl::DeleteRow(int row) {
  GridState* s = grid(m_hWnd);
  if (!s || row < 0 || row >= s->rows()) return FALSE;
  s->cells.erase(s->cells.begin() + row);
  if (row < int(s->rowHeights.size())) s->rowHeights.erase(s->rowHeights.begin() + row);
  // Deleting a fixed row lowers the count, or the first ordinary row would slide up and become
  // fixed: 2 fixed rows less row 0 leave 1.
  if (row < s->fixedRows) --s->fixedRows;
  // A focus in the deleted row is cleared, and one further down moves up with its cell.
  if (s->focus.row == row)
    s->focus = CCellID();
  else if (s->focus.row > row)
    --s->focus.row;
  return TRUE;
}

BOOL CGridCtrl::DeleteColumn(int col) {
  GridState* s = grid(m_hWnd);
  if (!s || col < 0 || col >= s->columns) return FALSE;
  // The cells, the width, the count and the fixed count all shrink together; leaving one out would
  // shift widths or fixed columns onto the wrong column.
  for (auto& row : s->cells) row.erase(row.begin() + col);
  if (col < int(s->columnWidths.size())) s->columnWidths.erase(s->columnWidths.begin() + col);
  --s->columns;
  if (col < s->fixedColumns) --s->fixedColumns;
  if (s->focus.col == col)
    s->focus = CCellID();
  else if (s->focus.col > col)
    --s->focus.col;
  return TRUE;
}

BOOL CGridCtrl::DeleteNonFixedRows() {
  GridState* s = grid(m_hWnd);
  if (!s) return FALSE;
  // This can only shorten the grid, because the fixed count never exceeds the rows; a larger one
  // would add rows without cells. The fixed rows keep their contents.
  s->cells.resize(s->fixedRows);
  if (s->focus.row >= s->fixedRows) s->focus = CCellID();
  return TRUE;
}

BOOL CGridCtrl::DeleteAllItems() {
  GridState* s = grid(m_hWnd);
  if (!s) return FALSE;
  s->cells.clear();
  s->columnWidths.clear();
  s->rowHeights.clear();
  // The columns go as well as the rows, so columns must be added before InsertRow works again.
  // Flags such as editable stay as they were.
  s->columns = s->fixedRows = s->fixedColumns = 0;
  s->focus = CCellID();
  return TRUE;
}

namespace {

// A size of the list, or -1 when it was never set.
int sizeAt(const std::vector<int>& sizes, int i) {
  return i >= 0 && i < int(sizes.size()) ? sizes[i] : -1;
}

void setSizeAt(std::vector<int>& sizes, int i, int size) {
  // Gaps are filled with -1: setting entry 2 of an empty list to 50 gives {-1, -1, 50}. The index
  // must not be negative; the callers check it first.
  if (i >= int(sizes.size())) sizes.resize(i + 1, -1);
  sizes[i] = size;
}

}  // namespace

int CGridCtrl::GetTextExtent(const CString& text, int weight) const {
  // Measured in the control's present font, so a width taken earlier does not follow a change of
  // font.
  return pxaTextExtent(GetFontFace().str(), GetFontPointSize(), text.str(), weight);
}

BOOL CGridCtrl::AutoSizeColumn(int col) {
  GridState* s = grid(m_hWnd);
  if (!s || col < 0 || col >= s->columns) return FALSE;
  int widest = 0;
  // Fixed rows count too, so a long heading widens its column. A column of empty texts, or a grid
  // without rows, ends up with little or nothing beyond the two margins.
  for (const auto& row : s->cells) widest = std::max(widest, GetTextExtent(row[col].text));
  setSizeAt(s->columnWidths, col, widest + 2 * kCellMargin);
  return TRUE;
}

BOOL CGridCtrl::AutoSizeColumns() {
  GridState* s = grid(m_hWnd);
  if (!s) return FALSE;
  for (int c = 0; c < s->columns; ++c) AutoSizeColumn(c);
  return TRUE;
}

BOOL CGridCtrl::AutoSizeRows() {
  GridState* s = grid(m_hWnd);
  if (!s) return FALSE;
  // Every cell holds one line.
  const int height = pxaFontPixelHeight(GetFontPointSize()) + 2 * kCellMargin;
  // Replaces every height, including those set by SetRowHeight, with the height of one text line
  // and its margins.
  s->rowHeights.assign(s->cells.size(), height);
  return TRUE;
}

// Rows are sized only if the columns succeeded; both fail only when there is no grid.
BOOL CGridCtrl::AutoSize() { return AutoSizeColumns() && AutoSizeRows(); }

int CGridCtrl::GetColumnWidth(int col) const {
  GridState* s = grid(m_hWnd);
  if (!s || col < 0 || col >= s->columns) return 0;
  const int width = sizeAt(s->columnWidths, col);
  // A width of 0 is a real setting and is returned as such; only a negative entry means the
  // default.
  return width < 0 ? kDefaultColumnWidth : width;
}

BOOL CGridCtrl::SetColumnWidth(int col, int width) {
  GridState* s = grid(m_hWnd);
  if (!s || col < 0 || col >= s->columns || width < 0) return FALSE;
  setSizeAt(s->columnWidths, col, width);
  return TRUE;
}

int CGridCtrl::GetRowHeight(int row) const {
  GridState* s = grid(m_hWnd);
  if (!s || row < 0 || row >= s->rows()) return 0;
  const int height = sizeAt(s->rowHeights, row);
  // An unset height is worked out at each call and so follows the font, while one stored by
  // SetRowHeight or AutoSizeRows stays until it is set again.
  return height < 0 ? pxaFontPixelHeight(GetFontPointSize()) + 2 * kCellMargin : height;
}

BOOL CGridCtrl::SetRowHeight(int row, int height) {
  GridState* s = grid(m_hWnd);
  // Negative heights are refused, which keeps -1 free to mean never set; SetColumnWidth does the
  // same for widths.
  if (!s || row < 0 || row >= s->rows() || height < 0) return FALSE;
  setSizeAt(s->rowHeights, row, height);
  return TRUE;
}
