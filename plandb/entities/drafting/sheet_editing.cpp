// Building the table and inserting or deleting rows and columns.
#include <algorithm>

#include "plandb/entities/drafting/sheet.h"

namespace {

// Every cell text counts as at least this many characters when the columns are sized.
constexpr int kMinimumCharacters = 4;

}  // namespace

Acad::ErrorStatus AcdbPxaSheet::createSheet(AcGePoint3d basept, int rows, int cols, double txthgt,
                                            CStringArray& texts, CString title) {
  assertWriteEnabled();
  if (cols <= 0 || rows < 0 || texts.GetSize() != static_cast<long>(rows) * cols) return Acad::eOk;
  std::vector<int> characters(cols, kMinimumCharacters);
  for (int i = 0; i < texts.GetSize(); ++i)
    characters[i % cols] = std::max(characters[i % cols], texts[i].GetLength());

  m_cols = static_cast<Adesk::UInt16>(cols);
  m_rows = static_cast<Adesk::UInt16>(rows);
  m_basept = basept;
  m_sheetFlag = 1;
  setTile(title.GetString());
  setTileStyle(L"DIMHT");
  m_txthgt = 1.5 * txthgt;

  m_gridCells.clear();
  for (int i = 0; i < texts.GetSize(); ++i) {
    GridCell cell;
    cell.gridText = texts[i];
    cell.gridTxthgt = txthgt;
    cell.gridHeight = 2 * txthgt;
    cell.gridWidth = characters[i % cols] * txthgt;
    m_gridCells.push_back(cell);
  }
  return Acad::eOk;
}

GridCell AcdbPxaSheet::newCell(const GridCell& source) {
  GridCell cell;
  cell.gridTxthgt = source.gridTxthgt;
  cell.gridHeight = source.gridHeight;
  cell.gridWidth = source.gridWidth;
  return cell;
}

Acad::ErrorStatus AcdbPxaSheet::RowCols_InsDel(int index, int kind, int op) {
  assertWriteEnabled();
  if (op < 0 || op > 2) return Acad::eOk;
  const bool row = kind == 1;
  const int count = row ? m_rows : m_cols;
  // Only an existing row or column of a usable table, and never the last one to delete.
  if (!isUsable() || index < 0 || index >= count || (op == 2 && count < 2))
    return Acad::eInvalidIndex;

  const std::size_t cols = m_cols;
  if (row) {
    const auto first = m_gridCells.begin() + static_cast<long>(index * cols);
    if (op == 2) {
      m_gridCells.erase(first, first + static_cast<long>(cols));
      --m_rows;
      return Acad::eOk;
    }
    std::vector<GridCell> added;
    for (std::size_t c = 0; c < cols; ++c)
      added.push_back(newCell(*(first + static_cast<long>(c))));
    const std::size_t at = (index + (op == 1 ? 1 : 0)) * cols;
    m_gridCells.insert(m_gridCells.begin() + static_cast<long>(at), added.begin(), added.end());
    ++m_rows;
    return Acad::eOk;
  }

  // Columns, from the last row up so that earlier positions stay where they are. A column after
  // the last copies each row's last cell.
  const int at = index + (op == 1 ? 1 : 0);
  for (int r = m_rows - 1; r >= 0; --r) {
    const auto rowStart = m_gridCells.begin() + static_cast<long>(r * cols);
    if (op == 2) {
      m_gridCells.erase(rowStart + index);
      continue;
    }
    const GridCell source = *(rowStart + std::min<long>(at, static_cast<long>(cols) - 1));
    m_gridCells.insert(rowStart + at, newCell(source));
  }
  m_cols = static_cast<Adesk::UInt16>(op == 2 ? cols - 1 : cols + 1);
  return Acad::eOk;
}
