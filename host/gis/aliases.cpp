/*
 * Stores field aliases in the database that holds the table and reads them back as pairs of column
 * name and alias. A GeoPackage keeps them as rows of gpkg_data_columns, reached by SQLite calls on
 * GDAL's own connection; PostGIS keeps them as column comments, reached by SQL sent through GDAL.
 * For the folder kinds, writing succeeds without doing anything and reading gives an empty list.
 * Writing reports failures through error, while reading has no such channel: a failed query looks
 * like a table without aliases.
 */
#include "host/gis/aliases.h"

#include <sqlite3.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "host/gis/ogr_fields.h"
#include "host/gis/workspace.h"

namespace {

// The data-columns table as GeoPackage 1.3 has it (names unique per table).
constexpr const char* kDataColumnsSchema[] = {
    "CREATE TABLE IF NOT EXISTS gpkg_data_columns (table_name TEXT NOT NULL, column_name TEXT NOT "
    "NULL, name TEXT, title TEXT, description TEXT, mime_type TEXT, constraint_name TEXT, "
    "CONSTRAINT pk_gdc PRIMARY KEY (table_name, column_name), CONSTRAINT gdc_tn UNIQUE "
    "(table_name, name))",
    "CREATE TABLE IF NOT EXISTS gpkg_extensions (table_name TEXT, column_name TEXT, "
    "extension_name TEXT NOT NULL, definition TEXT NOT NULL, scope TEXT NOT NULL, CONSTRAINT "
    "ge_tce UNIQUE (table_name, column_name, extension_name))",
    "INSERT INTO gpkg_extensions (table_name, column_name, extension_name, definition, scope) "
    "SELECT 'gpkg_data_columns', NULL, 'gpkg_schema', "
    "'http://www.geopackage.org/spec121/#extension_schema', 'read-write' WHERE NOT EXISTS "
    "(SELECT 1 FROM gpkg_extensions WHERE table_name = 'gpkg_data_columns' AND extension_name = "
    "'gpkg_schema')",
};

CString geoPackageReason(sqlite3* db) { return gisText(sqlite3_errmsg(db)); }

// The workspace's own connection to its GeoPackage file.
sqlite3* geoPackageConnection(GDALDataset& dataset) {
  // GDAL owns this connection, so callers must not close it.
  return static_cast<sqlite3*>(dataset.GetInternalHandle("SQLITE_HANDLE"));
}

// Finalizes the statement on every way out of its scope. sqlite3_finalize accepts null, which
// covers a failed prepare.
struct BoundStatement {
  sqlite3_stmt* handle = nullptr;
  ~BoundStatement() { sqlite3_finalize(handle); }
};

// Writes one alias; a name taken by another column of the file keeps the alias as the title.
bool writeGeoPackageAlias(sqlite3* db, const std::string& table, const GisField& field) {
  for (const bool asName : {true, false}) {
    BoundStatement insert;
    if (sqlite3_prepare_v2(db,
                           "INSERT OR REPLACE INTO gpkg_data_columns (table_name, column_name, "
                           "name, title) VALUES (?, ?, ?, ?)",
                           -1, &insert.handle, nullptr) != SQLITE_OK)
      return false;
    const std::string column = gisUtf8(field.name), alias = gisUtf8(field.aliasName);
    // SQLITE_TRANSIENT has SQLite copy the text, so the bound strings need not outlive the call.
    // Parameters count from 1.
    sqlite3_bind_text(insert.handle, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert.handle, 2, column.c_str(), -1, SQLITE_TRANSIENT);
    if (asName) sqlite3_bind_text(insert.handle, 3, alias.c_str(), -1, SQLITE_TRANSIENT);
    else sqlite3_bind_null(insert.handle, 3);
    sqlite3_bind_text(insert.handle, 4, alias.c_str(), -1, SQLITE_TRANSIENT);
    const int step = sqlite3_step(insert.handle);
    if (step == SQLITE_DONE) return true;
    if (step != SQLITE_CONSTRAINT) return false;
  }
  return false;
}

// Written on the workspace's own connection: a second connection would read the whole schema
// of the file again after every table made, which grows with each table.
bool writeGeoPackageAliases(GDALDataset& dataset, const CString& table, const GisFields& fields,
                            CString& error) {
  sqlite3* db = geoPackageConnection(dataset);
  // The comma expression sets the message first and then returns false.
  if (!db) return error = L"the GeoPackage has no database connection", false;
  // A savepoint: one write to the disk for all the aliases of the table, inside or outside a
  // transaction of the workspace.
  if (sqlite3_exec(db, "SAVEPOINT gis_aliases", nullptr, nullptr, nullptr) != SQLITE_OK)
    return error = geoPackageReason(db), false;
  bool written = true;
  // The schema statements do nothing where their table or row already exists, so they can run for
  // each table written. After the first failure nothing more is executed, which keeps that
  // failure's message on the connection.
  for (const char* statement : kDataColumnsSchema)
    written = written && sqlite3_exec(db, statement, nullptr, nullptr, nullptr) == SQLITE_OK;
  const std::string name = gisUtf8(table);
  // A field without an alias counts as written and touches no row.
  for (const GisField& field : fields)
    written = written && (field.aliasName.IsEmpty() || writeGeoPackageAlias(db, name, field));
  // Outside a transaction, releasing the savepoint is the commit and can fail itself, so its
  // result is part of the test.
  if (written && sqlite3_exec(db, "RELEASE gis_aliases", nullptr, nullptr, nullptr) == SQLITE_OK)
    return true;
  // The message must be read before the rollback, whose own result would replace it.
  error = geoPackageReason(db);
  sqlite3_exec(db, "ROLLBACK TO gis_aliases", nullptr, nullptr, nullptr);
  // ROLLBACK TO undoes the changes but leaves the savepoint open. Without this release, a
  // transaction begun by the savepoint would stay open on the workspace's connection.
  sqlite3_exec(db, "RELEASE gis_aliases", nullptr, nullptr, nullptr);
  return false;
}

// Quoting keeps the case, which PostgreSQL otherwise folds to lower, and doubles inner quotes: a"b
// becomes "a""b".
std::string postgresIdentifier(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// A string constant: quotes doubled; backslashes are plain characters in standard strings.
std::string postgresLiteral(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

// "owner.name" names the table name in the schema owner.
std::string postgresTable(const CString& table) {
  const std::string name = gisUtf8(table);
  // Only the first dot separates: gis.roads becomes "gis"."roads", and a.b.c becomes "a"."b.c". A
  // name without a dot is left to the server's search path.
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) return postgresIdentifier(name);
  return postgresIdentifier(name.substr(0, dot)) + "." + postgresIdentifier(name.substr(dot + 1));
}

bool writePostgresAliases(GDALDataset& database, const CString& table, const GisFields& fields,
                          CString& error) {
  QuietGdalErrors quiet;
  for (const GisField& field : fields) {
    if (field.aliasName.IsEmpty()) continue;
    // COMMENT takes no bound parameters, so names and text are quoted into the statement, as in
    // COMMENT ON COLUMN "gis"."roads"."w" IS 'Width'.
    const std::string comment = "COMMENT ON COLUMN " + postgresTable(table) + "." +
                                postgresIdentifier(gisUtf8(field.name)) + " IS " +
                                postgresLiteral(gisUtf8(field.aliasName));
    // A statement without a result set returns null even when it succeeds, so failure is read from
    // GDAL's last error. That has to be cleared first, or an older error would count against this
    // statement.
    CPLErrorReset();
    OGRLayer* result = database.ExecuteSQL(comment.c_str(), nullptr, nullptr);
    if (result) database.ReleaseResultSet(result);
    // The first failure ends the loop. Comments already made for earlier fields stay unless a
    // surrounding transaction is rolled back.
    if (CPLGetLastErrorType() >= CE_Failure)
      return error = QuietGdalErrors::lastMessage(L"cannot comment ") + field.name, false;
  }
  return true;
}

}  // namespace

bool writeGisAliases(GisWorkspace& workspace, const CString& table, const GisFields& fields,
                     CString& error) {
  switch (workspace.kind()) {
    case GisWorkspaceKind::kGeoPackage:
      return writeGeoPackageAliases(*workspace.dataset(), table, fields, error);
    case GisWorkspaceKind::kPostgis:
      return writePostgresAliases(*workspace.dataset(), table, fields, error);
    // These kinds get no aliases written, and that counts as success, so callers need not tell the
    // kinds apart.
    case GisWorkspaceKind::kShapefileFolder:
    case GisWorkspaceKind::kCoverageFolder: break;
  }
  return true;
}

std::vector<std::pair<CString, CString>> readGisAliases(GisWorkspace& workspace,
                                                        const CString& table) {
  std::vector<std::pair<CString, CString>> aliases;
  std::string sql;
  if (workspace.kind() == GisWorkspaceKind::kGeoPackage) {
    sqlite3* db = geoPackageConnection(*workspace.dataset());
    BoundStatement select;
    // Preparing also fails when the file has no gpkg_data_columns table, so such a file gives an
    // empty list. Reading does not create the table.
    if (!db ||
        sqlite3_prepare_v2(db,
                           "SELECT column_name, coalesce(name, title) FROM gpkg_data_columns "
                           "WHERE table_name = ? ORDER BY rowid",
                           -1, &select.handle, nullptr) != SQLITE_OK)
      return aliases;
    const std::string name = gisUtf8(table);
    sqlite3_bind_text(select.handle, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(select.handle) == SQLITE_ROW)
      aliases.emplace_back(
          gisText(reinterpret_cast<const char*>(sqlite3_column_text(select.handle, 0))),
          gisText(reinterpret_cast<const char*>(sqlite3_column_text(select.handle, 1))));
    return aliases;
  }
  if (workspace.kind() != GisWorkspaceKind::kPostgis) return aliases;
  // The table name is quoted twice: first as an identifier, then as a string for the regclass
  // cast, giving '"gis"."roads"'::regclass. The cast reads the inner quotes, so case survives.
  // System columns have attnum below 1, and dropped columns keep a marked row in pg_attribute;
  // both are left out.
  sql = "SELECT attname, col_description(attrelid, attnum) FROM pg_attribute WHERE attrelid = " +
        postgresLiteral(postgresTable(table)) +
        "::regclass AND attnum > 0 AND NOT attisdropped AND col_description(attrelid, attnum) IS "
        "NOT NULL ORDER BY attnum";
  QuietGdalErrors quiet;
  OGRLayer* result = workspace.dataset()->ExecuteSQL(sql.c_str(), nullptr, nullptr);
  if (!result) return aliases;
  for (auto& feature : *result)
    aliases.emplace_back(gisText(feature->GetFieldAsString(0)),
                         gisText(feature->GetFieldAsString(1)));
  // The result set belongs to the dataset and has to be handed back once the features are read.
  workspace.dataset()->ReleaseResultSet(result);
  return aliases;
}
