#include "host/office/table_file.h"

#include <algorithm>
#include <iterator>

#include "host/office/workbook.h"
#include "host/office/workbook_writer.h"

namespace {

// The range that the tables are read from: A1:IV65536.
constexpr int kTableRows = 65536;
constexpr int kTableColumns = 256;

constexpr wchar_t kDriverList[] = L"Microsoft Excel Driver (*.xlsx, *.xls)\0";

}  // namespace

std::wstring_view tableDriverList() { return {kDriverList, std::size(kDriverList)}; }

TableFile::TableFile() = default;
TableFile::~TableFile() = default;

bool TableFile::open(const wchar_t* path) {
  catalog_.clear();
  error_.clear();
  workbook_ = openWorkbook(path, error_);
  if (!workbook_) return false;
  for (const std::wstring& name : workbook_->sheetNames())
    catalog_.push_back(TableCatalogRow{path, L"", name, L"TABLE", L""});
  return true;
}

bool TableFile::read(const std::wstring& name, Table& table) {
  int index = workbook_ ? findSheet(*workbook_, name) : -1;
  if (index < 0) {
    error_ = L"no table \"" + name + L"\"";
    return false;
  }
  SheetCells cells;
  if (!workbook_->readSheet(std::size_t(index), cells)) {
    error_ = workbook_->error();
    return false;
  }
  std::erase_if(cells, [](const SheetCell& c) {
    return c.at.row >= kTableRows || c.at.column >= kTableColumns;
  });
  int columns = 1, rows = 0;
  for (const SheetCell& c : cells) {
    columns = std::max(columns, c.at.column + 1);
    rows = std::max(rows, c.at.row);
  }
  Table read{workbook_->sheetNames()[std::size_t(index)], {}, {}};
  for (int column = 0; column < columns; ++column)
    read.columns.push_back(L"F" + std::to_wstring(column + 1));
  read.rows.assign(std::size_t(rows), TableRow(std::size_t(columns)));
  for (SheetCell& c : cells) {
    if (c.at.row > 0) {
      read.rows[std::size_t(c.at.row - 1)][std::size_t(c.at.column)] = std::move(c.value);
    } else if (std::wstring head = c.value.displayText(); !head.empty()) {
      read.columns[std::size_t(c.at.column)] = head;
    }
  }
  table = std::move(read);
  return true;
}

bool writeTableFile(const wchar_t* path, const std::vector<Table>& tables, std::wstring& why) {
  std::vector<WorkbookSheet> sheets;
  for (const Table& table : tables) {
    if (table.columns.empty()) {
      why = L"the table \"" + table.name + L"\" has no columns";
      return false;
    }
    WorkbookSheet sheet{table.name, {}};
    TableRow heads;
    for (const std::wstring& column : table.columns) heads.push_back(CellValue::ofText(column));
    sheet.rows.push_back(std::move(heads));
    for (const TableRow& row : table.rows) {
      if (row.size() != table.columns.size()) {
        why = L"a row of the table \"" + table.name + L"\" does not match its columns";
        return false;
      }
      TableRow& cells = sheet.rows.emplace_back(row);
      for (CellValue& cell : cells)
        if (cell.kind == CellKind::Text) cell = enteredValue(std::move(cell.text));
    }
    sheets.push_back(std::move(sheet));
  }
  return writeWorkbook(path, sheets, why);
}
