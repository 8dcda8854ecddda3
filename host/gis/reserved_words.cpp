/*
 * Asks the database engines themselves for their keywords, SQLite through its library and
 * PostgreSQL through a query, so the lists follow the versions in use.
 */
#include "host/gis/reserved_words.h"

#include <sqlite3.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "host/gis/ogr_fields.h"

std::vector<CString> sqliteReservedWords() {
  std::vector<CString> words;
  for (int i = 0; i < sqlite3_keyword_count(); ++i) {
    const char* name = nullptr;
    int length = 0;
    // SQLite's keyword text is not null-terminated; the length must bound it.
    if (sqlite3_keyword_name(i, &name, &length) == SQLITE_OK)
      words.push_back(gisText(std::string(name, std::size_t(length)).c_str()));
  }
  return words;
}

std::vector<CString> postgresReservedWords(GDALDataset& database) {
  std::vector<CString> words;
  QuietGdalErrors quiet;
  OGRLayer* result =
      database.ExecuteSQL("SELECT upper(word) FROM pg_get_keywords() WHERE catcode = 'R'", nullptr,
                          nullptr);
  // An empty list can therefore mean a failed query.
  if (!result) return words;
  for (auto& feature : *result) words.push_back(gisText(feature->GetFieldAsString(0)));
  database.ReleaseResultSet(result);
  return words;
}
