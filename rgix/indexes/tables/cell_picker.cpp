/*
 * Offers the cells of the drawing's tables as rectangles and follows the cursor over them until a
 * click picks. The rectangles of host tables and old drafting tables are collected first into one
 * list, and the read loop then passes drags and clicks to a marker that holds the current cell,
 * the drawn mark and the first pick of a range. After the ending click the marked cell is expanded
 * into parallel row and column lists. The order of the list matters, because the first rectangle
 * that holds the cursor wins.
 */
#include "rgix/indexes/tables/cell_picker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/ed/grread.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"

namespace rgix {
namespace {

constexpr int kRightButton = 11;
constexpr double kSameCorner = 0.001;

// Corner 1 is the top left and corner 2 the bottom right, with y growing upwards. A point on a
// shared border lies in neither cell, so the previous mark stays.
bool strictlyInside(const GridData& rect, double x, double y) {
  return rect.corner1.x < x && x < rect.corner2.x && rect.corner2.y < y && y < rect.corner1.y;
}

// The box spanned by two rectangles.
GridData spanned(const GridData& a, const GridData& b) {
  // Copying the second rectangle keeps its row, column and table; just the corners are widened.
  GridData box = b;
  box.corner1.set(std::min(a.corner1.x, b.corner1.x), std::max(a.corner1.y, b.corner1.y));
  box.corner2.set(std::max(a.corner2.x, b.corner2.x), std::min(a.corner2.y, b.corner2.y));
  return box;
}

void drawMark(const GridData& mark, int color) {
  DrawCellMark(mark.corner1.x, mark.corner1.y, mark.corner2.x, mark.corner2.y, color);
}

// The cursor's walk over the rectangles: the cell marked, the mark drawn, the first pick of a
// range.
class CellMarker {
 public:
  CellMarker(const AcArray<GridData>& rects, int mode) : rects_(rects), mode_(mode) {}
  // Draws the last mark over in colour 0 on the way out, whether the picking ended with a click or
  // was broken off.
  ~CellMarker() {
    if (mark_) drawMark(*mark_, 0);
  }

  void moveTo(double x, double y) {
    for (int i = 0; i < rects_.length(); ++i) {
      const GridData& rect = rects_[i];
      if (!strictlyInside(rect, x, y)) continue;
      // After the first pick of a range the cursor can reach just the cells of the same table, so
      // both ends share one row and column numbering.
      if (first_ && rect.sheetId != first_->sheetId) continue;
      // The cursor is still in the marked cell, recognised by its top left corner, so nothing is
      // redrawn.
      if (marked_ && rect.corner1.distanceTo(marked_->corner1) <= kSameCorner) return;
      if (mark_) drawMark(*mark_, 0);
      marked_ = rect;
      // The mark may cover a whole range, while the marked cell stays the single one under the
      // cursor. That is why the two are kept apart.
      mark_ = first_ ? spanned(*first_, rect) : rect;
      drawMark(*mark_, 1);
      return;
    }
  }
  // A click: true when it ends the picking.
  bool pick() {
    // In range mode the first click stores the marked cell and the second ends the picking. A
    // click before a cell was marked stores nothing, so a finished range has both ends.
    if (mode_ != kPickRange || first_) return true;
    if (marked_) first_ = marked_;
    return false;
  }
  const std::optional<GridData>& marked() const { return marked_; }
  const std::optional<GridData>& first() const { return first_; }

 private:
  // A reference, so the list must outlive the marker.
  const AcArray<GridData>& rects_;
  int mode_;
  std::optional<GridData> marked_, mark_, first_;
};

void listPicked(const GridData& cell, const std::optional<GridData>& first, int mode,
                std::vector<int>& rows, std::vector<int>& columns, int& rowSpan, int& columnSpan) {
  // Spans count the rows or columns beyond the first: a picked row of a table with 5 columns gives
  // a column span of 4.
  const int tableRows = cell.rowCount, tableColumns = cell.colCount;
  rowSpan = columnSpan = 0;
  switch (mode) {
    case kPickRow:
      for (int c = 0; c < tableColumns; ++c) rows.push_back(cell.row), columns.push_back(c);
      columnSpan = tableColumns - 1;
      break;
    case kPickColumn:
      for (int r = 0; r < tableRows; ++r) rows.push_back(r), columns.push_back(cell.col);
      rowSpan = tableRows - 1;
      break;
    case kPickRange: {
      // The clicks may come in either order. From (3,1) to (1,2) the range is rows 1 to 3 and
      // columns 1 to 2: six cells starting at (1,1), row span 2, column span 1.
      const int r0 = std::min(first->row, cell.row), r1 = std::max(first->row, cell.row);
      const int c0 = std::min(first->col, cell.col), c1 = std::max(first->col, cell.col);
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) rows.push_back(r), columns.push_back(c);
      rowSpan = r1 - r0;
      columnSpan = c1 - c0;
      break;
    }
    default:
      rows.push_back(cell.row);
      columns.push_back(cell.col);
      break;
  }
}

}  // namespace

int GetTableCellRects(AcDbObjectId tableId, const AcDbTable* table, AcArray<GridData>& rects,
                      int mode) {
  const int rows = table->numRows(), columns = table->numColumns();
  const AcGePoint3d corner = table->position();
  // Running offsets of the grid lines from the table's corner: widths 10 and 20 give x = 0, 10,
  // 30. One more entry than cells lets c + 1 name the right edge.
  std::vector<double> x(columns + 1, 0), y(rows + 1, 0);
  for (int c = 0; c < columns; ++c) x[c + 1] = x[c] + table->columnWidth(c);
  for (int r = 0; r < rows; ++r) y[r + 1] = y[r] + table->rowHeight(r);
  int added = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      GridData rect;
      if (mode == kPickRow) {
        // The cells of one row share this rectangle, so the marker finds the one of column 0. Its
        // row is all that row picking uses.
        rect.corner1.set(corner.x, corner.y - y[r]);
        rect.corner2.set(corner.x + x[columns], corner.y - y[r + 1]);
      } else if (mode == kPickColumn) {
        rect.corner1.set(corner.x + x[c], corner.y);
        rect.corner2.set(corner.x + x[c + 1], corner.y - y[rows]);
      } else {
        int minRow = r, maxRow = r, minColumn = c, maxColumn = c;
        const bool merged = table->isMergedCell(r, c, &minRow, &maxRow, &minColumn, &maxColumn);
        // Covered cells still add their own small rectangles. The merged range's first cell comes
        // earlier in row order, so its large rectangle is met first and wins.
        const bool first = merged && minRow == r && minColumn == c;
        rect.corner1.set(corner.x + x[c], corner.y - y[r]);
        rect.corner2.set(corner.x + x[(first ? maxColumn : c) + 1],
                         corner.y - y[(first ? maxRow : r) + 1]);
      }
      rect.row = static_cast<Adesk::UInt16>(r);
      rect.col = static_cast<Adesk::UInt16>(c);
      rect.rowCount = static_cast<Adesk::UInt16>(rows);
      rect.colCount = static_cast<Adesk::UInt16>(columns);
      rect.sheetId = tableId;
      rects.append(rect);
      ++added;
    }
  return added > 0 ? 1 : 0;
}

int GetAllTableCellRects(AcArray<GridData>& rects, int mode) {
  ResbufChain filter(acutBuildList(RTDXF0, L"ACAD_TABLE,PXA_SHEET", 0));
  SelectionSetGuard selection;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
  int added = 0;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    // An entity that does not open as a host table is tried as an old drafting table, and skipped
    // when it is neither.
    if (Opened<AcDbTable> table(id, AcDb::kForRead); table)
      added |= GetTableCellRects(id, table.get(), rects, mode);
    else if (Opened<AcdbPxaSheet> sheet(id, AcDb::kForRead); sheet)
      added |= sheet->getGridPoint(id, rects, mode);
  }
  return added;
}

void DrawCellMark(double left, double top, double right, double bottom, int color) {
  const ads_point corners[4] = {
      {left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
  // The modulo joins the last corner back to the first.
  for (int i = 0; i < 4; ++i) acedGrDraw(corners[i], corners[(i + 1) % 4], color, 0);
  acedGrDraw(corners[0], corners[2], color, 0);
  acedGrDraw(corners[1], corners[3], color, 0);
}

int PickTableCells(AcDbObjectId& tableId, std::vector<int>& rows, std::vector<int>& columns,
                   int& rowSpan, int& columnSpan, int mode) {
  AcArray<GridData> rects;
  // A range is picked from single cells, so its rectangles are those of cell mode.
  if (!GetAllTableCellRects(rects, mode == kPickRange ? kPickCell : mode)) return 0;
  acutPrintf(L"\n选择单元格:");
  CellMarker marker(rects, mode);
  bool picked = false;
  for (;;) {
    int type = 0;
    resbuf input{};
    // A cancelled read or the right button leaves the loop with nothing picked.
    if (acedGrRead(1, &type, &input) != RTNORM || type == kRightButton) break;
    if (type == PXA_GRREAD_DRAG) {
      marker.moveTo(input.resval.rpoint[0], input.resval.rpoint[1]);
    } else if (type == PXA_GRREAD_POINT && marker.pick()) {
      picked = true;
      break;
    }
  }
  if (!picked) return 0;
  // Outside range mode a click can come before a cell was marked. The answer is then still 1, but
  // the lists stay empty and the table id untouched.
  if (const std::optional<GridData>& cell = marker.marked()) {
    tableId = cell->sheetId;
    listPicked(*cell, marker.first(), mode, rows, columns, rowSpan, columnSpan);
  }
  return 1;
}

}  // namespace rgix
