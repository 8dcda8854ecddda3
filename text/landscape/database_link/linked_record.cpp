/*
 * Reads the table row an entity's link points to. ReadLinkedRecord checks for the driver, resolves
 * the stored path, opens the file, looks the table up in its catalog, reads the whole table and
 * compares the keys here, row by row. A step that fails ends the read, and the record keeps what
 * was added up to then. The link dialog uses the driver lookup and the opening function as well.
 */
#include "text/landscape/database_link/linked_record.h"

#include <iterator>

#include "host/ed/findfile.h"
#include "host/office/database_file.h"
#include "host/office/table_file.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/excel.h"
#include "text/landscape/database_link/link_text.h"

namespace text {
namespace {

// The catalog's table of the bracketed text, ignoring case; null when there is none.
const TableCatalogRow* catalogTable(const TableFile& file, const CString& table) {
  for (const TableCatalogRow& row : file.catalog())
    if (TableLinkText(row.owner.c_str(), row.name.c_str()).CompareNoCase(table) == 0) return &row;
  return nullptr;
}

CString cellText(const CellValue& cell) { return cell.displayText().c_str(); }

}  // namespace

bool OpenDatabaseFile(const CString& path, TableFile& file, CString& why) {
  // Tested before opening, so a file that is no database gets this fixed reason instead of the
  // reader's own error.
  if (databaseKindOf(path.GetString()) == DatabaseKind::kNone) {
    why = path + L": 不是数据库文件或无法读取";
    return false;
  }
  if (file.open(path.GetString())) return true;
  why = path + L": " + file.error().c_str();
  return false;
}

CString FindOdbcDriver(const CString& kind) {
  CString name;
  name.Format(L"Microsoft %s", kind.GetString());
  return plandb::findTableDriver(name);
}

CString ResolveDatabaseFile(const CString& stored) {
  CString folder;
  M_GetSysVar(L"DWGPREFIX", folder);
  // A separator is added only when the folder has none at its end. An empty folder gets none
  // either, since a slash in front of a relative name would turn it into a path from the root.
  if (!folder.IsEmpty() && folder.Right(1) != L"\\" && folder.Right(1) != L"/") folder += L"/";
  const CString joined = folder + stored;
  wchar_t found[512];
  // The search only tells whether the file exists; the answer is the joined path, not the one
  // written to `found`.
  return acedFindFile(joined.GetString(), found, int(std::size(found))) == RTNORM ? joined : stored;
}

// The password guards Jet files only, which the table interface does not read; it is kept for
// the callers and never shown or stored.
void ReadLinkedRecord(const CString& database, const CString& table, const CString& /*password*/,
                      const CString& key, LinkedRecord& record, CString* why) {
  if (FindOdbcDriver(L"Access").IsEmpty()) return;
  TableFile file;
  const CString path = ResolveDatabaseFile(database);
  CString reason;
  if (!OpenDatabaseFile(path, file, reason)) {
    if (why) *why = reason;
    return;
  }
  const TableCatalogRow* named = catalogTable(file, table);
  Table read;
  std::vector<int> types;
  if (!named || !file.read(named->name, read, &types)) return;
  // Names and types are added in step, so index c means the same column in both; this relies on
  // the read giving one type per column.
  for (std::size_t c = 0; c < read.columns.size(); ++c) {
    record.names.Add(read.columns[c].c_str());
    record.types.push_back(types[c]);
  }
  // A NULL cell reads as an empty text, so an empty key would match the first row without a key.
  // Names and types are already in the record at this point.
  if (read.columns.empty() || key.IsEmpty()) return;
  for (const TableRow& row : read.rows) {
    // The first match ends the search: with "T-01" stored before "t-01", either spelling of the
    // key gives the row of "T-01".
    if (cellText(row[0]).CompareNoCase(key) != 0) continue;
    for (const CellValue& cell : row) record.values.Add(cellText(cell));
    return;
  }
}

}  // namespace text
