// AcDbTable: a grid of rows and columns placed by its top-left corner, each cell holding
// multiline text (or a block) with its own height, style, alignment, colours and grid lines;
// ranges of cells merge into one. Its graphics also fill an anonymous block (*T) for programs
// that show the table by its block.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/datalink.h"
#include "host/gi/color.h"

namespace AcDb {
enum CellAlignment {
  kTopLeft = 1,
  kTopCenter,
  kTopRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kBottomLeft,
  kBottomCenter,
  kBottomRight,
};
enum CellType { kUnknownCell = 0, kTextCell = 1, kBlockCell = 2 };
enum CellEdgeMask { kTopMask = 1, kRightMask = 2, kBottomMask = 4, kLeftMask = 8 };
// Margins of a cell, as bits: the same sides as its edges.
enum CellMargin {
  kCellMarginTop = kTopMask,
  kCellMarginRight = kRightMask,
  kCellMarginBottom = kBottomMask,
  kCellMarginLeft = kLeftMask,
};
enum CellState { kCellStateNone = 0, kCellStateContentLocked = 1, kCellStateContentReadOnly = 2 };
}  // namespace AcDb

class AcDbTable : public AcDbBlockReference {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbTable);
  AcDbTable() = default;

  // The direction of the rows (the table's x axis), a unit vector in its plane.
  AcGeVector3d direction() const;
  Acad::ErrorStatus setDirection(const AcGeVector3d& direction);
  AcDbObjectId tableStyle() const { return readField(style_); }
  Acad::ErrorStatus setTableStyle(AcDbObjectId style) { return writeField(style_, style); }

  int numRows() const { return readField(rows_); }
  int numColumns() const { return readField(columns_); }
  // Resizing keeps the cells that remain; new rows and columns copy the size of the last.
  Acad::ErrorStatus setSize(int rows, int columns);
  Acad::ErrorStatus setNumRows(int rows) { return setSize(rows, numColumns()); }
  Acad::ErrorStatus setNumColumns(int columns) { return setSize(numRows(), columns); }
  Acad::ErrorStatus insertRows(int row, double height, int count = 1);
  Acad::ErrorStatus deleteRows(int row, int count = 1);
  Acad::ErrorStatus insertColumns(int column, double width, int count = 1);
  Acad::ErrorStatus deleteColumns(int column, int count = 1);

  double rowHeight(int row) const { return sizeAt(rowHeights_, row); }
  Acad::ErrorStatus setRowHeight(int row, double height) {
    return setSizeAt(rowHeights_, row, height);
  }
  Acad::ErrorStatus setRowHeight(double height) { return setEverySize(rowHeights_, height); }
  double columnWidth(int column) const { return sizeAt(columnWidths_, column); }
  Acad::ErrorStatus setColumnWidth(int column, double width) {
    return setSizeAt(columnWidths_, column, width);
  }
  Acad::ErrorStatus setColumnWidth(double width) { return setEverySize(columnWidths_, width); }
  double width() const;
  double height() const;
  double horzCellMargin() const { return readField(horzMargin_, 1.5); }
  Acad::ErrorStatus setHorzCellMargin(double margin);
  double vertCellMargin() const { return readField(vertMargin_, 1.5); }
  Acad::ErrorStatus setVertCellMargin(double margin);

  // Cells. A row or column out of range answers eInvalidIndex (getters a default).
  AcDb::CellType cellType(int row, int column) const;
  Acad::ErrorStatus setCellType(int row, int column, AcDb::CellType type);
  // The text with its multiline-text formatting codes.
  std::wstring textString(int row, int column) const;
  Acad::ErrorStatus setTextString(int row, int column, const wchar_t* text);
  // 0 when the cell takes the table's default (half the smallest row height it spans).
  double textHeight(int row, int column) const;
  Acad::ErrorStatus setTextHeight(int row, int column, double height);
  AcDbObjectId textStyle(int row, int column) const;
  Acad::ErrorStatus setTextStyle(int row, int column, AcDbObjectId style);
  AcDb::CellAlignment alignment(int row, int column) const;
  Acad::ErrorStatus setAlignment(int row, int column, AcDb::CellAlignment alignment);
  AcCmColor contentColor(int row, int column) const;
  Acad::ErrorStatus setContentColor(int row, int column, const AcCmColor& color);
  AcCmColor backgroundColor(int row, int column) const;
  Acad::ErrorStatus setBackgroundColor(int row, int column, const AcCmColor& color);
  bool isBackgroundColorNone(int row, int column) const;
  Acad::ErrorStatus setBackgroundColorNone(int row, int column, bool none);
  // One edge of the cell (a single bit of CellEdgeMask).
  AcDb::Visibility gridVisibility(int row, int column, AcDb::CellEdgeMask edge) const;
  // The edges of `edges` (bits of CellEdgeMask).
  Acad::ErrorStatus setGridVisibility(int row, int column, int edges, AcDb::Visibility visible);
  AcCmColor gridColor(int row, int column, AcDb::CellEdgeMask edge) const;
  Acad::ErrorStatus setGridColor(int row, int column, int edges, const AcCmColor& color);
  // A cell's margin on one side (a single bit of CellMargin): its own, else the table's.
  double cellMargin(int row, int column, AcDb::CellMargin side) const;
  // The margins of `sides` (bits of CellMargin); a negative margin gives back the table's.
  Acad::ErrorStatus setCellMargin(int row, int column, int sides, double margin);
  AcDb::CellState cellState(int row, int column) const;
  Acad::ErrorStatus setCellState(int row, int column, AcDb::CellState state);
  AcDbObjectId blockTableRecordId(int row, int column) const;
  // Makes the cell a block cell showing the block at its centre.
  Acad::ErrorStatus setBlockTableRecordId(int row, int column, AcDbObjectId block,
                                          bool autoFit = false);

  // Merged ranges: the first cell of a range shows its content across the whole range.
  Acad::ErrorStatus mergeCells(int minRow, int maxRow, int minColumn, int maxColumn);
  Acad::ErrorStatus unmergeCells(int minRow, int maxRow, int minColumn, int maxColumn);
  // True when the cell lies in a merged range; the range's bounds go to the pointers given.
  bool isMergedCell(int row, int column, int* minRow = nullptr, int* maxRow = nullptr,
                    int* minColumn = nullptr, int* maxColumn = nullptr) const;
  // The cell under a point of the table's plane (projected along its normal); false outside.
  bool hitTest(const AcGePoint3d& point, int& row, int& column) const;

  // The data link of the table, anchored at a cell; with `update` the cells take the link's
  // contents at once.
  Acad::ErrorStatus setDataLink(int row, int column, AcDbObjectId dataLink, bool update);
  AcDbObjectId dataLink() const { return readField(link_); }
  // Carries the contents of the data link from the source into the cells from the anchor on
  // (resizing the table to hold them), or from those cells into the source, which the link must
  // allow. eNotApplicable without a link or an adapter of its kind, eInvalidInput when the
  // source cannot be read or written.
  Acad::ErrorStatus updateDataLink(AcDb::UpdateDirection direction, AcDb::UpdateOption option);

  // Refreshes the anonymous block from the cells (done on close after a change).
  Acad::ErrorStatus generateLayout();
  Acad::ErrorStatus recomputeTableBlock(bool forceUpdate = true);

  // Cells and sizes a DXF record could not hold that reading made good (0 after a clean read).
  int dxfRepairs() const { return dxfRepairs_; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  struct Edge {
    bool visible = true;
    AcCmColor color;  // by block: the table's colour
    bool operator==(const Edge&) const = default;
  };
  struct Cell {
    AcDb::CellType type = AcDb::kTextCell;
    std::wstring text;
    double textHeight = 0;
    AcDbObjectId textStyle;
    AcDb::CellAlignment alignment = AcDb::kMiddleCenter;
    AcCmColor contentColor;  // by block
    AcCmColor backgroundColor;
    bool backgroundNone = true;
    Edge edges[4];                         // top, right, bottom, left
    double margins[4] = {-1, -1, -1, -1};  // the same sides; negative: the table's margin
    AcDb::CellState state = AcDb::kCellStateNone;
    AcDbObjectId block;
    bool autoFit = false;
    bool operator==(const Cell&) const = default;
  };
  struct Range {
    int minRow, maxRow, minColumn, maxColumn;
    bool contains(int row, int column) const {
      return row >= minRow && row <= maxRow && column >= minColumn && column <= maxColumn;
    }
  };
  static bool fitsCells(int rows, int columns);

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subErase(bool erasing) override;
  void subClose() override;

 private:
  friend class AcDbTableDxf;
  // The lines, fills, texts and blocks of the cells in world coordinates.
  void graphics(std::vector<std::unique_ptr<AcDbEntity>>& out) const;
  // The same about the table's top-left corner, its rows along x.
  void localGraphics(std::vector<std::unique_ptr<AcDbEntity>>& out) const;
  const Cell* cellAt(int row, int column) const;
  // The cell open for change (write-enabled and marked for a new block), or null.
  Cell* editCell(int row, int column, Acad::ErrorStatus& es);
  // The table's frame: its corner, x along the rows, y up the columns' tops.
  AcGeMatrix3d tableTransform() const;
  double cellTextHeight(int row, int column) const;
  // The margin of side `at` (0 top to 3 left) of a cell.
  double marginOf(const Cell& cell, int at) const;
  // A row height or column width by index (0 out of range), and setting one or all of them.
  double sizeAt(const std::vector<double>& sizes, int at) const;
  Acad::ErrorStatus setSizeAt(std::vector<double>& sizes, int at, double size);
  Acad::ErrorStatus setEverySize(std::vector<double>& sizes, double size);
  void touch() { blockStale_ = true; }

  int rows_ = 0, columns_ = 0;
  std::vector<double> rowHeights_, columnWidths_;
  std::vector<Cell> cells_;  // row by row
  std::vector<Range> merged_;
  AcDbObjectId style_;
  AcDbObjectId link_;
  int linkRow_ = 0, linkColumn_ = 0;
  double horzMargin_ = 1.5, vertMargin_ = 1.5;
  bool blockStale_ = false;
  int dxfRepairs_ = 0;
};
