/*
 * Turns a tab-separated UTF-8 text into mapping rows and stores them in a new SQLite file. The
 * rows travel from readMappingTable through a MappingTable to writeMappingRows, which adds them
 * through the recordsets. createMappingFile has to run before writeMappingRows on the same path,
 * since it deletes what is there and makes the empty tables. Each of the three returns false and
 * sets `error` when it fails.
 */
#include "plandb/helpers/gis_mapping/mapping_table.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "plandb/helpers/gis_mapping/mapping_recordsets.h"

namespace plandb {
namespace {

// The column names must match those in the recordsets' DoFieldExchange. In a new file
// AUTOINCREMENT numbers the rows 1, 2, 3 and so on.
constexpr const char* kSchema =
    "CREATE TABLE layer (ID INTEGER PRIMARY KEY AUTOINCREMENT, name VARCHAR(255), "
    "cadlayernm VARCHAR(255), cadseltype VARCHAR(255), cadouttype VARCHAR(255), "
    "gislayernm VARCHAR(255), gislaytype VARCHAR(255), aliasnm VARCHAR(255), minscale REAL, "
    "maxscale REAL, sortnum INTEGER);"
    "CREATE TABLE field (ID INTEGER PRIMARY KEY AUTOINCREMENT, layerId INTEGER, "
    "cadname VARCHAR(255), gisname VARCHAR(255), aliasnm VARCHAR(255), gistype VARCHAR(255), "
    "fieldsize INTEGER, sortnum INTEGER);";

// Empty cells between tabs are kept, but a tab at the end of the line adds none: `a`, tab, tab,
// `b` gives three cells, while `a` and a tab gives one.
std::vector<std::wstring> splitTabs(const std::wstring& line) {
  std::vector<std::wstring> cells;
  std::wstringstream in(line);
  std::wstring cell;
  while (std::getline(in, cell, L'\t')) cells.push_back(cell);
  return cells;
}

bool parseLayerRow(const std::vector<std::wstring>& c, LayerMappingRow& row) {
  // The cell count is checked before any cell is indexed; text that is no number makes stol or
  // stod throw, which readMappingTable catches.
  if (c.size() != 11) return false;
  row.id = std::stol(c[0]);
  row.name = c[1].c_str();
  row.cadlayernm = c[2].c_str();
  row.cadseltype = c[3].c_str();
  row.cadouttype = c[4].c_str();
  row.gislayernm = c[5].c_str();
  row.gislaytype = c[6].c_str();
  row.aliasnm = c[7].c_str();
  row.minscale = std::stod(c[8]);
  row.maxscale = std::stod(c[9]);
  row.sortnum = std::stol(c[10]);
  return true;
}

bool parseFieldRow(const std::vector<std::wstring>& c, FieldMappingRow& row) {
  // Seven cells for eight columns: the field's own ID is not in the text, because the database
  // assigns it.
  if (c.size() != 7) return false;
  row.layerId = std::stol(c[0]);
  row.cadname = c[1].c_str();
  row.gisname = c[2].c_str();
  row.aliasnm = c[3].c_str();
  row.gistype = c[4].c_str();
  row.fieldsize = std::stol(c[5]);
  row.sortnum = std::stol(c[6]);
  return true;
}

void putLayerRow(CLayerListSet& set, const LayerMappingRow& row) {
  // m_ID is left out, so the database numbers the row itself.
  MarkFieldsWritten(set, set.m_name, set.m_cadlayernm, set.m_cadseltype, set.m_cadouttype,
              set.m_gislayernm, set.m_gislaytype, set.m_aliasnm, set.m_minscale, set.m_maxscale,
              set.m_sortnum);
  set.m_name = row.name;
  set.m_cadlayernm = row.cadlayernm;
  set.m_cadseltype = row.cadseltype;
  set.m_cadouttype = row.cadouttype;
  set.m_gislayernm = row.gislayernm;
  set.m_gislaytype = row.gislaytype;
  set.m_aliasnm = row.aliasnm;
  set.m_minscale = row.minscale;
  set.m_maxscale = row.maxscale;
  set.m_sortnum = row.sortnum;
}

void putFieldRow(CFieldListSet& set, const FieldMappingRow& row) {
  MarkFieldsWritten(set, set.m_layerId, set.m_cadname, set.m_gisname, set.m_aliasnm, set.m_gistype,
              set.m_fieldsize, set.m_sortnum);
  set.m_layerId = row.layerId;
  set.m_cadname = row.cadname;
  set.m_gisname = row.gisname;
  set.m_aliasnm = row.aliasnm;
  set.m_gistype = row.gistype;
  set.m_fieldsize = row.fieldsize;
  set.m_sortnum = row.sortnum;
}

}  // namespace

bool readMappingTable(const CString& path, MappingTable& table, std::wstring& error) {
  std::ifstream in(nativePath(path), std::ios::binary);
  if (!in) {
    error = std::wstring(path) + L": 无法读取";
    return false;
  }
  // Rows before the first section heading match neither parser and are reported as errors.
  enum { kNone, kLayers, kFields } section = kNone;
  std::string utf8;
  // Blank lines and comments are counted too, so the number in an error is the true line of the
  // text.
  for (int number = 1; std::getline(in, utf8); ++number) {
    // The stream is binary, so the CR of a CRLF line end is still there and would stick to the
    // last cell.
    if (!utf8.empty() && utf8.back() == '\r') utf8.pop_back();
    const std::wstring line = utf8ToWideLenient(utf8);
    if (line.empty() || line[0] == L'#') continue;
    if (line == L"[layer]" || line == L"[field]") {
      section = line == L"[layer]" ? kLayers : kFields;
      continue;
    }
    const std::vector<std::wstring> cells = splitTabs(line);
    bool read = false;
    try {
      // The row is appended before it is parsed, so after a failure the table ends with an
      // incomplete row and is not to be used.
      if (section == kLayers) read = parseLayerRow(cells, table.layers.emplace_back());
      if (section == kFields) read = parseFieldRow(cells, table.fields.emplace_back());
    } catch (const std::exception&) {
      read = false;
    }
    if (!read) {
      error = std::wstring(path) + L":" + std::to_wstring(number) +
              L": 每行须有 11 个 ([layer]) 或 7 个 ([field]) 单元, 数值处须为数值";
      return false;
    }
  }
  return true;
}

bool createMappingFile(const CString& path, std::wstring& error) {
  const std::string file = nativePath(path);
  // The result is ignored because a missing file is the normal case.
  std::remove(file.c_str());
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     nullptr);
  char* message = nullptr;
  const bool made =
      opened == SQLITE_OK && sqlite3_exec(db, kSchema, nullptr, nullptr, &message) == SQLITE_OK;
  // The text has to be copied before the next two calls free the message and the connection. When
  // opening failed there is no message, and the connection itself supplies the error.
  if (!made) error = utf8ToWideLenient(message ? message : sqlite3_errmsg(db));
  sqlite3_free(message);
  // SQLite can hand back a connection even when opening fails, so it is closed on both paths.
  sqlite3_close(db);
  return made;
}

bool writeMappingRows(const CString& path, const MappingTable& table, std::wstring& error) {
  CDatabase database;
  CLayerListSet layers;
  CFieldListSet fields;
  if (!OpenMappingRecordsets(L"Microsoft Access Driver (*.mdb)", path, database, layers, fields)) {
    error = L"无法打开新建的文件";
    return false;
  }
  for (const LayerMappingRow& row : table.layers) {
    layers.AddNew();
    putLayerRow(layers, row);
    if (!layers.Update()) return (error = L"图层行被拒绝", false);
    // Moves to the row just added, so that m_ID holds the number the database gave it.
    layers.MoveLast();
    // Field rows point to layers by the ids in the text, so the given number has to agree. Ids 1,
    // 2, 4 fail at the third row, which gets 3.
    if (layers.m_ID != row.id) {
      error =
          L"图层行 " + std::to_wstring(row.id) + L" 得到的 ID 为 " + std::to_wstring(layers.m_ID);
      return false;
    }
  }
  // Fields follow once all layer ids are confirmed; their own IDs are not compared, as the text
  // gives none.
  for (const FieldMappingRow& row : table.fields) {
    fields.AddNew();
    putFieldRow(fields, row);
    if (!fields.Update()) return (error = L"字段行被拒绝", false);
  }
  return true;
}

}  // namespace plandb
