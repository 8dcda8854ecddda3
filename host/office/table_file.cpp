/*
 * Presents a workbook or a SQLite file as named tables, and writes tables out as a workbook.
 * Opening picks one of two readers by the kind of file and fills the catalog; a later read goes to
 * whichever reader is held. Database rows arrive with their columns already known, whereas a
 * sheet's loose cells are first measured and then placed into a full grid. Writing checks and
 * converts every table before the workbook is written.
 */
#include "host/office/table_file.h"

#include <algorithm>
#include <cwctype>
#include <iterator>

#include "host/office/database_file.h"
#include "host/office/workbook.h"
#include "host/office/workbook_writer.h"

namespace {

// The range that the tables are read from: A1:IV65536.
constexpr int kTableRows = 65536;
constexpr int kTableColumns = 256;

constexpr wchar_t kDriverList[] =
    L"Microsoft Excel Driver (*.xlsx, *.xls)\0Microsoft Access Driver (*.sqlite, *.db)\0";

bool sameName(const std::wstring& a, const std::wstring& b) {
  // The size test must come first, because std::equal takes only the start of b and would read
  // past a shorter one.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
           return std::towlower(x) == std::towlower(y);
         });
}

}  // namespace

// std::size also counts the literal's own closing null, which serves as the empty name that ends
// the list.
std::wstring_view tableDriverList() { return {kDriverList, std::size(kDriverList)}; }

TableFile::TableFile() = default;
TableFile::~TableFile() = default;

bool TableFile::open(const wchar_t* path) {
  // Everything from an earlier open is dropped first, so a failed open leaves no table to read and
  // at most one of the two readers is ever set.
  catalog_.clear();
  error_.clear();
  workbook_.reset();
  database_.reset();
  if (databaseKindOf(path) != DatabaseKind::kNone) {
    // Kept local until it has opened, so database_ is never set to a file that failed.
    auto database = std::make_unique<DatabaseFile>();
    if (!database->open(path)) {
      error_ = database->error();
      return false;
    }
    for (const std::wstring& name : database->tables())
      catalog_.push_back(TableCatalogRow{path, L"", name, L"TABLE", L""});
    database_ = std::move(database);
    return true;
  }
  workbook_ = openWorkbook(path, error_);
  if (!workbook_) return false;
  for (const std::wstring& name : workbook_->sheetNames())
    catalog_.push_back(TableCatalogRow{path, L"", name, L"TABLE", L""});
  return true;
}

bool TableFile::readDatabaseTable(const std::wstring& name, Table& table,
                                  std::vector<int>* columnTypes) {
  const auto named = std::find_if(catalog_.begin(), catalog_.end(),
                                  [&](const TableCatalogRow& row) { return sameName(row.name, name); });
  DatabaseTable read;
  // The end test guards the dereference after it. The reader is given the catalog's spelling,
  // since the caller's may differ in case.
  if (named == catalog_.end() || !database_->read(named->name, read)) {
    error_ = named == catalog_.end() ? L"no table \"" + name + L"\"" : database_->error();
    return false;
  }
  Table made{read.name, {}, {}};
  std::vector<int> types;
  for (const DatabaseColumn& column : read.columns) {
    made.columns.push_back(column.name);
    types.push_back(column.type);
  }
  made.rows.reserve(read.rows.size());
  for (std::vector<DatabaseValue>& values : read.rows) {
    TableRow& row = made.rows.emplace_back();
    row.reserve(values.size());
    for (DatabaseValue& value : values)
      row.push_back(value.null ? CellValue{} : CellValue::ofText(std::move(value.text)));
  }
  table = std::move(made);
  if (columnTypes) *columnTypes = std::move(types);
  return true;
}

bool TableFile::read(const std::wstring& name, Table& table, std::vector<int>* columnTypes) {
  if (database_) return readDatabaseTable(name, table, columnTypes);
  // With nothing open the index stays -1, and the call fails like one for an unknown name.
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
  // Rows and columns count from 0 here. Cells outside the range go before the measuring below, so
  // one stray far cell cannot inflate the grid.
  std::erase_if(cells, [](const SheetCell& c) {
    return c.at.row >= kTableRows || c.at.column >= kTableColumns;
  });
  // One column at least, so an empty sheet still yields "F1". As row 0 holds the names, the
  // highest row index is also the number of value rows: cells in A1 and C4 give 3 columns and 3
  // rows.
  int columns = 1, rows = 0;
  for (const SheetCell& c : cells) {
    columns = std::max(columns, c.at.column + 1);
    rows = std::max(rows, c.at.row);
  }
  Table read{workbook_->sheetNames()[std::size_t(index)], {}, {}};
  for (int column = 0; column < columns; ++column)
    read.columns.push_back(L"F" + std::to_wstring(column + 1));
  // Every row starts at full width with empty cells, so gaps in the sheet need no handling.
  read.rows.assign(std::size_t(rows), TableRow(std::size_t(columns)));
  for (SheetCell& c : cells) {
    if (c.at.row > 0) {
      // Sheet row index 1 lands in rows[0], below the names.
      read.rows[std::size_t(c.at.row - 1)][std::size_t(c.at.column)] = std::move(c.value);
    } else if (std::wstring head = c.value.displayText(); !head.empty()) {
      read.columns[std::size_t(c.at.column)] = head;
    }
  }
  // Assigned last, so a failed read leaves the caller's table as it was.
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
    // Names stay texts even when they look like numbers; only the cells of the rows below are
    // converted.
    for (const std::wstring& column : table.columns) heads.push_back(CellValue::ofText(column));
    sheet.rows.push_back(std::move(heads));
    for (const TableRow& row : table.rows) {
      if (row.size() != table.columns.size()) {
        why = L"a row of the table \"" + table.name + L"\" does not match its columns";
        return false;
      }
      // A copy is converted, as the caller's tables are const.
      TableRow& cells = sheet.rows.emplace_back(row);
      for (CellValue& cell : cells)
        if (cell.kind == CellKind::Text) cell = enteredValue(std::move(cell.text));
    }
    sheets.push_back(std::move(sheet));
  }
  // Reached only when every table has passed, so a mismatch in the last one still leaves the file
  // untouched.
  return writeWorkbook(path, sheets, why);
}
