// Workbooks through the office layer's table interface, where the system once used ODBC.
#include <algorithm>

#include "host/rx/print.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/failures.h"

namespace {

// The installed-drivers list is read into a buffer of this many characters, as it always was.
constexpr int kDriverListLength = 2000;

// Null stands for the table interface's own list. The setting is shared by the whole process, so a
// test that sets it must put null back.
plandb::DriverListSource gDriverListSource = nullptr;

// Catalog texts are bound as at most this many characters.
constexpr int kCatalogTextLength = 255;

CString catalogText(const std::wstring& text) { return CString(text).Left(kCatalogTextLength); }

// Compares the whole text, not the shortened one: a name of 300 characters must be given in full
// to match, though only its first 255 are shown.
bool matches(LPCTSTR wanted, const std::wstring& text) {
  return !wanted || !*wanted || CString(text).CompareNoCase(wanted) == 0;
}

// 0, saying why when asked.
int failed(CString* why, const CString& path, const std::wstring& reason) {
  if (why) *why = M_FileReason(path, reason.c_str());
  return 0;
}

// The table written as the file's one sheet: 1, or 0 and why. The table is moved, not copied:
// a sheet of many rows is large.
int writeTable(const CString& path, Table&& table, CString* why) {
  // Filled by push_back because an initializer list would copy the table.
  std::vector<Table> tables;
  tables.push_back(std::move(table));
  std::wstring reason;
  return writeTableFile(path, tables, reason) ? 1 : failed(why, path, reason);
}

}  // namespace

void plandb::setDriverListSource(DriverListSource source) { gDriverListSource = source; }

CString plandb::findTableDriver(const CString& kind) {
  std::wstring_view list = gDriverListSource ? gDriverListSource() : tableDriverList();
  wchar_t buffer[kDriverListLength];
  // The list has null characters between its names, so its length comes from the view, not from a
  // terminator.
  const int length = int(std::min<std::size_t>(list.size(), kDriverListLength));
  std::copy_n(list.begin(), length, buffer);
  // Each name ends at its null character or at the end of the buffer.
  for (int start = 0; start < length && buffer[start] != 0;) {
    // In "ab\0cd\0\0" the names start at 0 and 3; the next start, 6, meets a null character and
    // ends the loop.
    int end = start;
    while (end < length && buffer[end] != 0) ++end;
    CString name(buffer + start, end - start);
    if (name.Find(kind) >= 0) return name;
    start = end + 1;
  }
  acutPrintf(L"\n没有安装%s驱动程序!", kind.GetString());
  return CString();
}

CString M_GetExcelDriver() { return plandb::findTableDriver(L"Microsoft Excel"); }

int M_WriteToExcel(CString path, CString sheet, CStringArray& rows, CString* why) {
  Table table;
  // The driver's name is only tested for being empty; the write itself does not use it.
  if (M_GetExcelDriver().IsEmpty()) return failed(why, path, L"没有安装工作簿驱动程序");
  if (!plandb::parseExcelRows(rows, sheet, table)) return failed(why, path, L"要写入的行无法解析");
  return writeTable(path, std::move(table), why);
}

int M_WriteToExcel(CString path, CStringArray& rows, CString* why) {
  return M_WriteToExcel(path, L"Sheet1", rows, why);
}

int M_WriteToExcel(CString path, CString sheet, const CStringArray& columns,
                   const std::vector<TableRow>& rows, CString* why) {
  if (M_GetExcelDriver().IsEmpty()) return failed(why, path, L"没有安装工作簿驱动程序");
  if (columns.IsEmpty() || rows.empty()) return failed(why, path, L"没有要写入的行");
  Table table{sheet.str(), {}, rows};
  for (int i = 0; i < columns.GetSize(); ++i) table.columns.push_back(columns[i].str());
  return writeTable(path, std::move(table), why);
}

int M_ReadFromExcel(CString path, CString sheet, CStringArray& cells, int& columns, CString* why) {
  if (M_GetExcelDriver().IsEmpty()) return failed(why, path, L"没有安装工作簿驱动程序");
  TableFile file;
  Table table;
  // Both outputs are touched only after the open and the read have succeeded. The || stops at the
  // first failure, so error() is the reason of that step.
  if (!file.open(path) || !file.read(sheet.str(), table)) return failed(why, path, file.error());
  for (const std::wstring& column : table.columns) cells.Add(CString(column));
  for (const TableRow& row : table.rows)
    for (const CellValue& value : row) cells.Add(CString(value.displayText()));
  // Callers need this count to cut the flat list: with three columns, the first three entries
  // appended are names and the fourth begins the first row.
  columns = int(table.columns.size());
  return 1;
}

int M_GetExcelSheetName(CString path, CStringArray& names) {
  if (M_GetExcelDriver().IsEmpty()) return 0;
  TableFile file;
  if (!file.open(path)) return 0;
  CTables tables(&file);
  // The type filter leaves out catalog rows of other kinds. A catalog without tables still opens,
  // and the loop below then ends at once.
  if (!tables.Open(nullptr, nullptr, nullptr, L"TABLE")) return 0;
  int found = 0;
  for (; !tables.IsEOF(); tables.MoveNext(), ++found) names.Add(tables.m_strTableName);
  return found > 0 ? 1 : 0;
}

// The file is borrowed and must outlive the last Open; the rows are copied there, so moving
// through them does not need it.
CTables::CTables(TableFile* file) : file_(file) {}

int CTables::Open(LPCTSTR qualifier, LPCTSTR owner, LPCTSTR name, LPCTSTR type) {
  // Drops the rows of an earlier Open, so they do not mix with the new ones and a refused Open
  // leaves the catalog closed.
  Close();
  if (!file_ || !file_->isOpen()) return 0;
  for (const TableCatalogRow& row : file_->catalog())
    if (matches(qualifier, row.qualifier) && matches(owner, row.owner) && matches(name, row.name) &&
        matches(type, row.type))
      rows_.push_back(row);
  // Set before MoveNext, which does nothing while the catalog is closed.
  open_ = true;
  MoveNext();
  return 1;
}

// Here next_ runs one ahead of the row shown. With two rows, Open leaves it at 1 and the next move
// at 2; one more blanks the texts and makes it 3, past the size, which IsEOF reports. With no
// rows, Open itself takes it to 1 and so to the end.
void CTables::MoveNext() {
  if (!open_ || next_ > rows_.size()) return;
  const TableCatalogRow empty;
  const TableCatalogRow& row = next_ < rows_.size() ? rows_[next_] : empty;
  m_strTableQualifier = catalogText(row.qualifier);
  m_strTableOwner = catalogText(row.owner);
  m_strTableName = catalogText(row.name);
  m_strTableType = catalogText(row.type);
  m_strRemarks = catalogText(row.remarks);
  ++next_;
}

// The public texts keep the last row shown, and the file stays open.
void CTables::Close() {
  rows_.clear();
  next_ = 0;
  open_ = false;
}
