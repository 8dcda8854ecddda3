// The table's rows, columns and cells, its merged ranges and its placement.
#include "host/db/table.h"

#include <algorithm>
#include <cmath>

#include "host/db/anonymous_block.h"
#include "host/db/listing.h"
#include "host/db/ocs.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbTable, AcDbBlockReference, 0, 0, 0, L"ACAD_TABLE", nullptr)

namespace {
constexpr int kMostCells = 1000000;  // a table beyond is damage
constexpr double kDefaultRowHeight = 9, kDefaultColumnWidth = 60;

bool isSize(double value) { return std::isfinite(value) && value > 0; }
}  // namespace

bool AcDbTable::fitsCells(int rows, int columns) {
  return rows >= 0 && columns >= 0 && (rows == 0 || columns <= kMostCells / rows);
}

AcGeVector3d AcDbTable::direction() const {
  AcGeMatrix3d xform = tableTransform();
  return AcGeVector3d(xform(0, 0), xform(1, 0), xform(2, 0)).normal();
}

Acad::ErrorStatus AcDbTable::setDirection(const AcGeVector3d& direction) {
  AcDbOcsFrame frame(normal());
  double x = direction.dotProduct(frame.x), y = direction.dotProduct(frame.y);
  if (x == 0 && y == 0) return Acad::eInvalidInput;
  touch();
  return setRotation(std::atan2(y, x));
}

AcGeMatrix3d AcDbTable::tableTransform() const {
  AcDbOcsFrame frame(normal());
  AcGeMatrix3d toWorld = AcGeMatrix3d::kIdentity;
  for (int r = 0; r < 3; ++r) {
    toWorld(r, 0) = frame.x[r];
    toWorld(r, 1) = frame.y[r];
    toWorld(r, 2) = frame.z[r];
  }
  return AcGeMatrix3d::translation(position() - AcGePoint3d::kOrigin) * toWorld *
         AcGeMatrix3d::rotation(rotation(), AcGeVector3d(0, 0, 1));
}

Acad::ErrorStatus AcDbTable::setSize(int rows, int columns) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (rows < 1 || columns < 1 || !fitsCells(rows, columns)) return Acad::eInvalidInput;
  std::vector<Cell> cells(static_cast<std::size_t>(rows) * columns);
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(columns, columns_); ++c)
      cells[r * columns + c] = cells_[r * columns_ + c];
  double lastRow = rowHeights_.empty() ? kDefaultRowHeight : rowHeights_.back();
  double lastColumn = columnWidths_.empty() ? kDefaultColumnWidth : columnWidths_.back();
  rowHeights_.resize(rows, lastRow);
  columnWidths_.resize(columns, lastColumn);
  cells_ = std::move(cells);
  rows_ = rows;
  columns_ = columns;
  std::erase_if(merged_, [&](const Range& range) {
    return range.maxRow >= rows || range.maxColumn >= columns;
  });
  touch();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::insertRows(int row, double height, int count) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (row < 0 || row > rows_ || count < 1 || !isSize(height) || !fitsCells(rows_ + count, columns_))
    return Acad::eInvalidInput;
  cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(row) * columns_,
                static_cast<std::size_t>(count) * columns_, Cell());
  rowHeights_.insert(rowHeights_.begin() + row, count, height);
  rows_ += count;
  for (Range& range : merged_) {
    if (range.minRow >= row) range.minRow += count;
    if (range.maxRow >= row) range.maxRow += count;
  }
  touch();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::deleteRows(int row, int count) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (row < 0 || count < 1 || row + count > rows_ || count == rows_) return Acad::eInvalidInput;
  cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(row) * columns_,
               cells_.begin() + static_cast<std::ptrdiff_t>(row + count) * columns_);
  rowHeights_.erase(rowHeights_.begin() + row, rowHeights_.begin() + row + count);
  rows_ -= count;
  std::erase_if(merged_, [&](const Range& range) {
    return range.maxRow >= row && range.minRow < row + count;
  });
  for (Range& range : merged_)
    if (range.minRow >= row + count) range.minRow -= count, range.maxRow -= count;
  touch();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::insertColumns(int column, double width, int count) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (column < 0 || column > columns_ || count < 1 || !isSize(width) ||
      !fitsCells(rows_, columns_ + count))
    return Acad::eInvalidInput;
  std::vector<Cell> cells;
  cells.reserve(static_cast<std::size_t>(rows_) * (columns_ + count));
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c <= columns_; ++c) {
      if (c == column) cells.insert(cells.end(), count, Cell());
      if (c < columns_) cells.push_back(cells_[r * columns_ + c]);
    }
  cells_ = std::move(cells);
  columnWidths_.insert(columnWidths_.begin() + column, count, width);
  columns_ += count;
  for (Range& range : merged_) {
    if (range.minColumn >= column) range.minColumn += count;
    if (range.maxColumn >= column) range.maxColumn += count;
  }
  touch();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::deleteColumns(int column, int count) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (column < 0 || count < 1 || column + count > columns_ || count == columns_)
    return Acad::eInvalidInput;
  std::vector<Cell> cells;
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      if (c < column || c >= column + count) cells.push_back(cells_[r * columns_ + c]);
  cells_ = std::move(cells);
  columnWidths_.erase(columnWidths_.begin() + column, columnWidths_.begin() + column + count);
  columns_ -= count;
  std::erase_if(merged_, [&](const Range& range) {
    return range.maxColumn >= column && range.minColumn < column + count;
  });
  for (Range& range : merged_)
    if (range.minColumn >= column + count) range.minColumn -= count, range.maxColumn -= count;
  touch();
  return Acad::eOk;
}

double AcDbTable::sizeAt(const std::vector<double>& sizes, int at) const {
  if (assertReadEnabled() != Acad::eOk || at < 0 || at >= static_cast<int>(sizes.size())) return 0;
  return sizes[at];
}

Acad::ErrorStatus AcDbTable::setSizeAt(std::vector<double>& sizes, int at, double size) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (at < 0 || at >= static_cast<int>(sizes.size())) return Acad::eInvalidIndex;
  if (!isSize(size)) return Acad::eInvalidInput;
  sizes[at] = size;
  touch();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::setEverySize(std::vector<double>& sizes, double size) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (!isSize(size)) return Acad::eInvalidInput;
  std::fill(sizes.begin(), sizes.end(), size);
  touch();
  return Acad::eOk;
}

double AcDbTable::width() const {
  double sum = 0;
  for (double w : readField(columnWidths_)) sum += w;
  return sum;
}

double AcDbTable::height() const {
  double sum = 0;
  for (double h : readField(rowHeights_)) sum += h;
  return sum;
}

Acad::ErrorStatus AcDbTable::setHorzCellMargin(double margin) {
  if (!std::isfinite(margin) || margin < 0) return Acad::eInvalidInput;
  touch();
  return writeField(horzMargin_, margin);
}

Acad::ErrorStatus AcDbTable::setVertCellMargin(double margin) {
  if (!std::isfinite(margin) || margin < 0) return Acad::eInvalidInput;
  touch();
  return writeField(vertMargin_, margin);
}

const AcDbTable::Cell* AcDbTable::cellAt(int row, int column) const {
  if (assertReadEnabled() != Acad::eOk || row < 0 || row >= rows_ || column < 0 ||
      column >= columns_)
    return nullptr;
  return &cells_[static_cast<std::size_t>(row) * columns_ + column];
}

AcDbTable::Cell* AcDbTable::editCell(int row, int column, Acad::ErrorStatus& es) {
  if (es = assertWriteEnabled(); es != Acad::eOk) return nullptr;
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) {
    es = Acad::eInvalidIndex;
    return nullptr;
  }
  touch();
  return &cells_[static_cast<std::size_t>(row) * columns_ + column];
}

// The getters and setters of one cell field each.
#define PXA_TABLE_CELL_FIELD(Type, getter, setter, field, fallback)      \
  Type AcDbTable::getter(int row, int column) const {                    \
    const Cell* cell = cellAt(row, column);                              \
    return cell ? cell->field : fallback;                                \
  }                                                                      \
  Acad::ErrorStatus AcDbTable::setter(int row, int column, Type value) { \
    Acad::ErrorStatus es;                                                \
    if (Cell* cell = editCell(row, column, es)) cell->field = value;     \
    return es;                                                           \
  }
PXA_TABLE_CELL_FIELD(AcDb::CellType, cellType, setCellType, type, AcDb::kUnknownCell)
PXA_TABLE_CELL_FIELD(AcDbObjectId, textStyle, setTextStyle, textStyle, AcDbObjectId::kNull)
PXA_TABLE_CELL_FIELD(AcDb::CellAlignment, alignment, setAlignment, alignment, AcDb::kMiddleCenter)
PXA_TABLE_CELL_FIELD(AcDb::CellState, cellState, setCellState, state, AcDb::kCellStateNone)
#undef PXA_TABLE_CELL_FIELD

std::wstring AcDbTable::textString(int row, int column) const {
  const Cell* cell = cellAt(row, column);
  return cell ? cell->text : std::wstring();
}

Acad::ErrorStatus AcDbTable::setTextString(int row, int column, const wchar_t* text) {
  Acad::ErrorStatus es;
  if (Cell* cell = editCell(row, column, es)) cell->text = text ? text : L"";
  return es;
}

double AcDbTable::textHeight(int row, int column) const {
  const Cell* cell = cellAt(row, column);
  return cell ? cell->textHeight : 0;
}

Acad::ErrorStatus AcDbTable::setTextHeight(int row, int column, double height) {
  if (!isSize(height)) return Acad::eInvalidInput;
  Acad::ErrorStatus es;
  if (Cell* cell = editCell(row, column, es)) cell->textHeight = height;
  return es;
}

AcCmColor AcDbTable::contentColor(int row, int column) const {
  const Cell* cell = cellAt(row, column);
  return cell ? cell->contentColor : AcCmColor();
}

Acad::ErrorStatus AcDbTable::setContentColor(int row, int column, const AcCmColor& color) {
  Acad::ErrorStatus es;
  if (Cell* cell = editCell(row, column, es)) cell->contentColor = color;
  return es;
}

AcCmColor AcDbTable::backgroundColor(int row, int column) const {
  const Cell* cell = cellAt(row, column);
  return cell ? cell->backgroundColor : AcCmColor();
}

Acad::ErrorStatus AcDbTable::setBackgroundColor(int row, int column, const AcCmColor& color) {
  Acad::ErrorStatus es;
  if (Cell* cell = editCell(row, column, es)) {
    cell->backgroundColor = color;
    cell->backgroundNone = false;
  }
  return es;
}

bool AcDbTable::isBackgroundColorNone(int row, int column) const {
  const Cell* cell = cellAt(row, column);
  return !cell || cell->backgroundNone;
}

Acad::ErrorStatus AcDbTable::setBackgroundColorNone(int row, int column, bool none) {
  Acad::ErrorStatus es;
  if (Cell* cell = editCell(row, column, es)) cell->backgroundNone = none;
  return es;
}

namespace {
int edgeIndex(AcDb::CellEdgeMask edge) {
  switch (edge) {
    case AcDb::kTopMask: return 0;
    case AcDb::kRightMask: return 1;
    case AcDb::kBottomMask: return 2;
    case AcDb::kLeftMask: return 3;
  }
  return -1;
}
}  // namespace

AcDb::Visibility AcDbTable::gridVisibility(int row, int column, AcDb::CellEdgeMask edge) const {
  const Cell* cell = cellAt(row, column);
  int at = edgeIndex(edge);
  return cell && at >= 0 && !cell->edges[at].visible ? AcDb::kInvisible : AcDb::kVisible;
}

Acad::ErrorStatus AcDbTable::setGridVisibility(int row, int column, int edges,
                                               AcDb::Visibility visible) {
  Acad::ErrorStatus es;
  if (Cell* cell = editCell(row, column, es))
    for (int at = 0; at < 4; ++at)
      if (edges & (1 << at)) cell->edges[at].visible = visible == AcDb::kVisible;
  return es;
}

double AcDbTable::marginOf(const Cell& cell, int at) const {
  if (cell.margins[at] >= 0) return cell.margins[at];
  return at % 2 == 0 ? vertMargin_ : horzMargin_;
}

double AcDbTable::cellMargin(int row, int column, AcDb::CellMargin side) const {
  const Cell* cell = cellAt(row, column);
  int at = edgeIndex(static_cast<AcDb::CellEdgeMask>(side));
  if (!cell || at < 0) return 0;
  return marginOf(*cell, at);
}

Acad::ErrorStatus AcDbTable::setCellMargin(int row, int column, int sides, double margin) {
  if (!std::isfinite(margin)) return Acad::eInvalidInput;
  Acad::ErrorStatus es;
  if (Cell* cell = editCell(row, column, es))
    for (int at = 0; at < 4; ++at)
      if (sides & (1 << at)) cell->margins[at] = margin < 0 ? -1 : margin;
  return es;
}

AcCmColor AcDbTable::gridColor(int row, int column, AcDb::CellEdgeMask edge) const {
  const Cell* cell = cellAt(row, column);
  int at = edgeIndex(edge);
  if (!cell || at < 0) return AcCmColor();
  return cell->edges[at].color;
}

Acad::ErrorStatus AcDbTable::setGridColor(int row, int column, int edges, const AcCmColor& color) {
  Acad::ErrorStatus es;
  if (Cell* cell = editCell(row, column, es))
    for (int at = 0; at < 4; ++at)
      if (edges & (1 << at)) cell->edges[at].color = color;
  return es;
}

AcDbObjectId AcDbTable::blockTableRecordId(int row, int column) const {
  const Cell* cell = cellAt(row, column);
  return cell ? cell->block : AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbTable::setBlockTableRecordId(int row, int column, AcDbObjectId block,
                                                   bool autoFit) {
  Acad::ErrorStatus es;
  if (Cell* cell = editCell(row, column, es)) {
    cell->type = AcDb::kBlockCell;
    cell->block = block;
    cell->autoFit = autoFit;
  }
  return es;
}

Acad::ErrorStatus AcDbTable::mergeCells(int minRow, int maxRow, int minColumn, int maxColumn) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (minRow < 0 || minColumn < 0 || maxRow >= rows_ || maxColumn >= columns_ || minRow > maxRow ||
      minColumn > maxColumn)
    return Acad::eInvalidIndex;
  if (minRow == maxRow && minColumn == maxColumn) return Acad::eInvalidInput;
  Range range{minRow, maxRow, minColumn, maxColumn};
  for (const Range& other : merged_)
    if (other.minRow <= maxRow && other.maxRow >= minRow && other.minColumn <= maxColumn &&
        other.maxColumn >= minColumn)
      return Acad::eInvalidInput;  // ranges may not overlap
  merged_.push_back(range);
  touch();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::unmergeCells(int minRow, int maxRow, int minColumn, int maxColumn) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  auto gone = std::erase_if(merged_, [&](const Range& range) {
    return range.minRow >= minRow && range.maxRow <= maxRow && range.minColumn >= minColumn &&
           range.maxColumn <= maxColumn;
  });
  if (gone) touch();
  return gone ? Acad::eOk : Acad::eInvalidInput;
}

bool AcDbTable::isMergedCell(int row, int column, int* minRow, int* maxRow, int* minColumn,
                             int* maxColumn) const {
  if (assertReadEnabled() != Acad::eOk) return false;
  for (const Range& range : merged_) {
    if (!range.contains(row, column)) continue;
    if (minRow) *minRow = range.minRow;
    if (maxRow) *maxRow = range.maxRow;
    if (minColumn) *minColumn = range.minColumn;
    if (maxColumn) *maxColumn = range.maxColumn;
    return true;
  }
  return false;
}

bool AcDbTable::hitTest(const AcGePoint3d& point, int& row, int& column) const {
  AcGePoint3d local = point;
  local.transformBy(tableTransform().inverse());
  double x = 0;
  for (column = 0; column < columns_ && local.x >= x + columnWidths_[column]; ++column)
    x += columnWidths_[column];
  double y = 0;
  for (row = 0; row < rows_ && -local.y >= y + rowHeights_[row]; ++row) y += rowHeights_[row];
  return local.x >= 0 && local.y <= 0 && row < rows_ && column < columns_;
}

double AcDbTable::cellTextHeight(int row, int column) const {
  const Cell& cell = cells_[static_cast<std::size_t>(row) * columns_ + column];
  if (cell.textHeight > 0) return cell.textHeight;
  int lastRow = row;
  isMergedCell(row, column, nullptr, &lastRow);
  double smallest = rowHeights_[row];
  for (int r = row; r <= lastRow; ++r) smallest = std::min(smallest, rowHeights_[r]);
  return smallest / 2;
}

Acad::ErrorStatus AcDbTable::generateLayout() { return recomputeTableBlock(); }

Acad::ErrorStatus AcDbTable::recomputeTableBlock(bool) {
  if (!database()) return Acad::eNotInDatabase;
  AcDbObjectId block = blockTableRecord();
  if (!acdbIsOwnAnonymousBlock(block, L"*T")) return Acad::eOk;
  std::vector<std::unique_ptr<AcDbEntity>> shapes;
  localGraphics(shapes);
  if (Acad::ErrorStatus es = acdbFillAnonymousBlock(database(), L"*T", block, shapes);
      es != Acad::eOk)
    return es;
  blockStale_ = false;
  block_ = block;
  return Acad::eOk;
}

void AcDbTable::subClose() {
  AcDbBlockReference::subClose();
  if (!blockStale_ || !database()) return;
  AcDbReadAnyway readable(this);  // closed already
  recomputeTableBlock();
}

Acad::ErrorStatus AcDbTable::subErase(bool erasing) {
  if (Acad::ErrorStatus es = AcDbBlockReference::subErase(erasing); es != Acad::eOk) return es;
  AcDbObjectId block = blockTableRecord();
  if (!block.isNull() && acdbIsOwnAnonymousBlock(block, L"*T")) acdbEraseOwnBlock(block, erasing);
  return Acad::eOk;
}

// Moves, turns and scales evenly: sizes, margins and text heights follow the scale.
Acad::ErrorStatus AcDbTable::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeMatrix3d frame = tableTransform();
  AcGePoint3d corner = position();
  AcGeVector3d x(frame(0, 0), frame(1, 0), frame(2, 0)), n = normal();
  corner.transformBy(xform);
  x.transformBy(xform);
  n.transformBy(xform);
  double scale = x.length();
  if (scale == 0 || n.isZeroLength()) return Acad::eInvalidInput;
  setPosition(corner);
  setNormal(n);
  setDirection(x);
  if (std::abs(scale - 1) > 1e-12) {
    for (double& h : rowHeights_) h *= scale;
    for (double& w : columnWidths_) w *= scale;
    for (Cell& cell : cells_) {
      cell.textHeight *= scale;
      for (double& margin : cell.margins)
        if (margin > 0) margin *= scale;
    }
    horzMargin_ *= scale;
    vertMargin_ *= scale;
  }
  touch();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                              AcDbIntArray&) const {
  points.append(position());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTable::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                 const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i)
    if (indices[i] != 0) return Acad::eInvalidIndex;
  if (indices.length() > 0) {
    touch();
    return setPosition(position() + offset);
  }
  return Acad::eOk;
}

void AcDbTable::subList() const {
  AcDbEntity::subList();
  acdbListPoint(L"insertion point", position());
  acdbListInt(L"rows:", rows_);
  acdbListInt(L"columns:", columns_);
  acdbListReal(L"width:", width());
  acdbListReal(L"height:", height());
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      const Cell& cell = cells_[static_cast<std::size_t>(r) * columns_ + c];
      if (cell.type == AcDb::kTextCell && !cell.text.empty())
        acdbListText((L"cell " + std::to_wstring(r) + L"," + std::to_wstring(c) + L":").c_str(),
                     cell.text);
    }
  for (const Range& range : merged_)
    acdbListText(L"merged:",
                 std::to_wstring(range.minRow) + L"," + std::to_wstring(range.minColumn) + L" to " +
                     std::to_wstring(range.maxRow) + L"," + std::to_wstring(range.maxColumn));
}
