// AcdbPxaSheet: a drafting table: a title above a grid of cells, each with its own text, style,
// text height, size, text colour, alignment, border switches, visibility and merge spans.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/acarray.h"
#include "host/ge/gearrays.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"
#include "plandb/entities/drafting/drafting_entity.h"

// One cell of the grid.
struct GridCell {
  CString gridStyle = L"DIMST";
  CString gridText;
  double gridTxthgt = 0;
  double gridHeight = 0;
  double gridWidth = 0;
  Adesk::UInt32 gridColor = 7;  // colour index
  Adesk::UInt8 mergCols = 0;    // further cells to the right this cell spans
  Adesk::UInt8 mergRows = 0;    // further rows below this cell spans
  Adesk::UInt8 gridAlign = 0;   // 0 to 8: top, middle, bottom rows of left, centre, right
  int gridShowrline = 1;
  int gridShowbline = 1;
  int gridVisible = 1;
};

// A cell's rectangle for the pickers.
struct GridData {
  AcGePoint2d corner1;  // upper left
  AcGePoint2d corner2;  // lower right
  Adesk::UInt16 row = 0, col = 0, rowCount = 0, colCount = 0;
  AcDbObjectId sheetId;
};

class PLANDB_API AcdbPxaSheet : public plandb::DraftingEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcdbPxaSheet);

  AcdbPxaSheet();
  ~AcdbPxaSheet() override;

  // Builds the whole table from rows x cols texts in row-major order; a text count other than
  // rows x cols, or no columns, leaves it as it was.
  virtual Acad::ErrorStatus createSheet(AcGePoint3d basept, int rows, int cols, double txthgt,
                                        CStringArray& texts, CString title);

  // Cell accessors; a cell outside the table leaves the out value untouched and changes nothing.
  // Text getters hand out a new copy (delete[]).
  virtual Acad::ErrorStatus getGridText(int row, int col, wchar_t*& text) const;
  virtual Acad::ErrorStatus setGridText(int row, int col, const wchar_t* text);
  virtual Acad::ErrorStatus getGridStyle(int row, int col, wchar_t*& style) const;
  virtual Acad::ErrorStatus setGridStyle(int row, int col, const wchar_t* style);
  virtual Acad::ErrorStatus getGridColor(int row, int col, unsigned long& color) const;
  virtual Acad::ErrorStatus setGridColor(int row, int col, unsigned long color);
  virtual Acad::ErrorStatus getGridAlign(int row, int col, unsigned char& align) const;
  virtual Acad::ErrorStatus setGridAlign(int row, int col, unsigned char align);
  virtual Acad::ErrorStatus getGridShowrline(int row, int col, int& show) const;
  virtual Acad::ErrorStatus setGridShowrline(int row, int col, int show);
  virtual Acad::ErrorStatus getGridShowbline(int row, int col, int& show) const;
  virtual Acad::ErrorStatus setGridShowbline(int row, int col, int show);
  virtual Acad::ErrorStatus getGridVisible(int row, int col, int& visible) const;
  virtual Acad::ErrorStatus setGridVisible(int row, int col, int visible);
  // One record per cell, corners by type: 0 the cell with its spans, 1 its row band, 2 its column
  // band, others (0, 0). 0 and nothing appended for a table that is not usable.
  virtual int getGridPoint(AcDbObjectId id, AcArray<GridData>& out, int type) const;
  virtual Acad::ErrorStatus getGridTxthgt(int row, int col, double& height) const;
  virtual Acad::ErrorStatus setGridTxthgt(int row, int col, double height);
  virtual Acad::ErrorStatus getMergRows(int row, int col, unsigned char& rows) const;
  virtual Acad::ErrorStatus setMergRows(int row, int col, unsigned char rows);
  virtual Acad::ErrorStatus getMergCols(int row, int col, unsigned char& cols) const;
  virtual Acad::ErrorStatus setMergCols(int row, int col, unsigned char cols);
  // Inserts before (op 0) or after (op 1), or deletes (op 2), one row (kind 1) or column (other
  // kinds). eInvalidIndex and no change for an index outside a usable table or for deleting the
  // last row or column.
  virtual Acad::ErrorStatus RowCols_InsDel(int index, int kind, int op);
  virtual Acad::ErrorStatus getTxthgt(double& height) const;
  // At least 0.0001.
  virtual Acad::ErrorStatus setTxthgt(double height);

  Acad::ErrorStatus getGridHeight(int row, int col, double& height) const;
  Acad::ErrorStatus setGridHeight(int row, int col, double height);
  Acad::ErrorStatus getGridWidth(int row, int col, double& width) const;
  Acad::ErrorStatus setGridWidth(int row, int col, double width);

  Acad::ErrorStatus basept(AcGePoint3d& point) const;
  Acad::ErrorStatus setBasept(AcGePoint3d point);
  // The counts alone: the cells are not resized.
  Acad::ErrorStatus rows(unsigned short& count) const;
  Acad::ErrorStatus setRows(unsigned short count);
  Acad::ErrorStatus cols(unsigned short& count) const;
  Acad::ErrorStatus setCols(unsigned short count);
  // A new copy (delete[]), null while absent; a null argument makes it absent.
  Acad::ErrorStatus tile(wchar_t*& title) const;
  Acad::ErrorStatus setTile(const wchar_t* title);
  Acad::ErrorStatus tileStyle(wchar_t*& style) const;
  Acad::ErrorStatus setTileStyle(const wchar_t* style);

  // Drawing: the grid, each visible cell with its borders and text lines, then the title.
  int M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const override;
  // Borders and text lines of cell `index` whose upper-left corner is `corner`.
  int DrawCells(AcGiWorldDraw* mode, AcGePoint3d corner, int index,
                AcDbVoidPtrArray& entities) const;
  // The host's text box of the text: 1 with its height and width, else 0 (outputs untouched).
  int GetTextLen(CString text, CString style, double widthFactor, double height, double& boxHeight,
                 double& boxWidth) const;
  // A new line entity with the drawing's current properties, appended.
  int make_line(AcGePoint3d from, AcGePoint3d to, AcDbVoidPtrArray& entities) const;

 protected:
  Adesk::UInt16 currentVersion() const override { return 401; }
  void writeRecord(AcDbDwgFiler* filer) const override;
  bool readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
  bool hasDxfRecord() const override { return false; }
  void listFields() const override;

  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 private:
  friend struct AcdbPxaSheetFields;

  // Cells equal rows x cols and are not none.
  bool isUsable() const;
  // The cell at (row, col), or null outside the table.
  GridCell* cellAt(int row, int col);
  const GridCell* cellAt(int row, int col) const;
  // Left edges of the columns from the first row and tops of the rows from the first column,
  // each with the far edge at the end.
  std::vector<double> columnEdges() const;
  std::vector<double> rowEdges() const;
  // Width and height of cell i with its spans; cells past the last are not counted.
  double mergedWidth(int i) const;
  double mergedHeight(int i) const;
  void gridPoints(AcGePoint3dArray& points) const;
  void moveGridPoints(const AcDbIntArray& indices, const AcGeVector3d& offset);
  // A cell of the fixed values copying its sizes from `source`.
  static GridCell newCell(const GridCell& source);
  // Text getter and setter of a cell's string member.
  Acad::ErrorStatus copyOut(int row, int col, CString GridCell::*member, wchar_t*& text) const;
  Acad::ErrorStatus storeIn(int row, int col, CString GridCell::*member, const wchar_t* text);
  template <class T, class V>
  Acad::ErrorStatus getCell(int row, int col, T GridCell::*member, V& value) const;
  template <class T, class V>
  Acad::ErrorStatus setCell(int row, int col, T GridCell::*member, V value);

  AcGePoint3d m_basept;
  Adesk::UInt16 m_cols = 0;
  Adesk::UInt16 m_rows = 0;
  Adesk::UInt8 m_sheetFlag = 1;
  CString m_tileStyle;
  CString m_tile;
  bool m_hasTileStyle = false;  // the two strings may be absent
  bool m_hasTile = false;
  double m_txthgt = 3.5;
  std::vector<GridCell> m_gridCells;
};
