// The grid's geometry: edges, cell rectangles, grips and stretching, transformation, extents and
// the listing.
#include "host/db/extents.h"
#include "host/ge/matrix3d.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/drafting_listing.h"
#include "plandb/entities/drafting/sheet.h"

namespace {

// Set while a table's stretch is applied; a stretch that arrives meanwhile changes nothing.
bool stretchUnderWay = false;

}  // namespace

// Gives m_cols + 1 running offsets from the base point: widths 10 and 20 give 0, 10, 30. The
// widths come from the first row's cells and are indexed without a check, so the table must be
// usable.
std::vector<double> AcdbPxaSheet::columnEdges() const {
  std::vector<double> x{0.0};
  for (int c = 0; c < m_cols; ++c) x.push_back(x.back() + m_gridCells[c].gridWidth);
  return x;
}

// Like columnEdges, but from the first cell of each row. The offsets are positive and count
// downward, so callers subtract them from the base point's y.
std::vector<double> AcdbPxaSheet::rowEdges() const {
  std::vector<double> y{0.0};
  for (int r = 0; r < m_rows; ++r) y.push_back(y.back() + m_gridCells[r * m_cols].gridHeight);
  return y;
}

// mergCols counts the cells taken in beyond the cell itself, so 0 gives its own width. The last
// index is held to the end of the cell list.
double AcdbPxaSheet::mergedWidth(int i) const {
  double w = 0;
  const int last =
      std::min<int>(i + m_gridCells[i].mergCols, static_cast<int>(m_gridCells.size()) - 1);
  for (int k = i; k <= last; ++k) w += m_gridCells[k].gridWidth;
  return w;
}

// Steps down one row at a time by adding m_cols: with 3 columns, cell 1 and mergRows 2 the heights
// of cells 1, 4 and 7 are added. A span reaching below the table stops at the last row.
double AcdbPxaSheet::mergedHeight(int i) const {
  double h = 0;
  for (int k = 0; k <= m_gridCells[i].mergRows; ++k) {
    const std::size_t j = static_cast<std::size_t>(i) + static_cast<std::size_t>(k) * m_cols;
    if (j >= m_gridCells.size()) break;
    h += m_gridCells[j].gridHeight;
  }
  return h;
}

// Appends one entry for each cell whatever the type: 0 gives the cell's rectangle with its merged
// span, 1 its whole row, 2 its whole column. So types 1 and 2 repeat a row or column once per cell
// in it. An unusable table returns 0 and leaves the array alone.
int AcdbPxaSheet::getGridPoint(AcDbObjectId id, AcArray<GridData>& out, int type) const {
  assertReadEnabled();
  if (!isUsable()) return 0;
  const std::vector<double> x = columnEdges(), y = rowEdges();
  const double x0 = m_basept.x, y0 = m_basept.y;
  for (int i = 0; i < static_cast<int>(m_gridCells.size()); ++i) {
    const int row = i / m_cols, col = i % m_cols;
    const GridCell& cell = m_gridCells[i];
    GridData data;
    switch (type) {
      case 0:
        data.corner1.set(x0 + x[col], y0 - y[row]);
        data.corner2.set(data.corner1.x + mergedWidth(i), data.corner1.y - mergedHeight(i));
        break;
      case 1:
        data.corner1.set(x0, y0 - y[row]);
        // The edge lists hold one more entry than there are columns or rows, so x[m_cols] is the
        // full width.
        data.corner2.set(x0 + x[m_cols], data.corner1.y - cell.gridHeight);
        break;
      case 2:
        data.corner1.set(x0 + x[col], y0);
        data.corner2.set(data.corner1.x + cell.gridWidth, y0 - y[m_rows]);
        break;
      default: break;
    }
    data.row = static_cast<Adesk::UInt16>(row);
    data.col = static_cast<Adesk::UInt16>(col);
    data.rowCount = m_rows;
    data.colCount = m_cols;
    data.sheetId = id;
    out.append(data);
  }
  return 1;
}

// --- grips and stretching: the base point, the right end of each column on the top edge, the
// bottom of each row on the left edge ---

void AcdbPxaSheet::gridPoints(AcGePoint3dArray& points) const {
  // A table without cells still offers its base point; one with cells that is not usable offers
  // nothing.
  if (m_gridCells.empty()) {
    points.append(m_basept);
    return;
  }
  if (!isUsable()) return;
  points.append(m_basept);
  const std::vector<double> x = columnEdges(), y = rowEdges();
  // This order gives the indices their meaning in moveGridPoints: 0 is the base point, 1 to m_cols
  // the columns, then the rows. With 3 columns and 2 rows the columns are 1 to 3 and the rows 4
  // and 5. Change both methods together.
  for (int c = 0; c < m_cols; ++c) points.append(AcGePoint3d(m_basept.x + x[c + 1], m_basept.y, 0));
  for (int r = 0; r < m_rows; ++r) points.append(AcGePoint3d(m_basept.x, m_basept.y - y[r + 1], 0));
}

void AcdbPxaSheet::moveGridPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  // With no columns the loop below would step by 0 and never end.
  if (m_cols == 0) return;
  for (int index : indices) {
    if (index == 0) {
      m_basept += offset;
    } else if (index <= m_cols) {
      // Each row's cell in the column is widened, not only the first row's that columnEdges reads,
      // because mergedWidth adds up the cells' own widths. Only the x part of the offset counts.
      for (std::size_t i = index - 1; i < m_gridCells.size(); i += m_cols)
        m_gridCells[i].gridWidth += offset.x;
    } else {
      // With 3 columns, index 5 gives (5 - 3 - 1) * 3 = 3, the first cell of the second row.
      const std::size_t first = static_cast<std::size_t>(index - m_cols - 1) * m_cols;
      // Rows run downward, so a drag of -2 in y makes the row 2 higher.
      for (std::size_t i = first; i < first + m_cols && i < m_gridCells.size(); ++i)
        m_gridCells[i].gridHeight -= offset.y;
    }
  }
}

Acad::ErrorStatus AcdbPxaSheet::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                 AcDbIntArray&) const {
  assertReadEnabled();
  gridPoints(points);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                    const AcGeVector3d& offset) {
  assertWriteEnabled();
  moveGridPoints(indices, offset);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::subGetStretchPoints(AcGePoint3dArray& points) const {
  assertReadEnabled();
  gridPoints(points);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                       const AcGeVector3d& offset) {
  // Tested before assertWriteEnabled, so a nested call leaves without touching the object. The
  // flag is one for all tables, not one per table.
  if (stretchUnderWay) return Acad::eOk;
  assertWriteEnabled();
  stretchUnderWay = true;
  moveGridPoints(indices, offset);
  stretchUnderWay = false;
  return Acad::eOk;
}

// A rotation or mirror moves only the base point: the grid stays parallel to the axes.
Acad::ErrorStatus AcdbPxaSheet::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  m_basept.transformBy(xform);
  // The base point takes the full transform, while the sizes take only its scale: a factor of 2
  // makes a column of 10 into 20.
  const double s = xform.scale();
  m_txthgt *= s;
  for (GridCell& cell : m_gridCells) {
    cell.gridTxthgt *= s;
    cell.gridHeight *= s;
    cell.gridWidth *= s;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaSheet::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  if (m_gridCells.empty()) {
    extents.addPoint(m_basept);
  } else if (isUsable()) {
    // The last edges are the full width and height. The base point is the grid's upper left
    // corner, so the opposite corner lies at plus width and minus height.
    const double width = columnEdges().back(), height = rowEdges().back();
    extents.addPoint(m_basept);
    extents.addPoint(AcGePoint3d(m_basept.x + width, m_basept.y - height, 0));
  }
  return Acad::eOk;
}

void AcdbPxaSheet::listFields() const {
  using namespace plandb::drafting;
  listLine(L"类名", CString(L"AcdbPxaSheet"));
  listQuoted(L"标题", m_tile);
  listInteger(L"表格行数", m_rows);
  listInteger(L"表格列数", m_cols);
  listPoint(L"插入点", m_basept);
  acutPrintf(L"\n");
}
