// The reserved words of the targets, from the database engines themselves: SQLite's keyword list
// (GeoPackage files, shapefile folders read through SQL) and PostgreSQL's reserved keywords.
#pragma once

#include <vector>

#include "host/base/cstring.h"

class GDALDataset;

std::vector<CString> sqliteReservedWords();
// Empty when the server does not answer.
std::vector<CString> postgresReservedWords(GDALDataset& database);
