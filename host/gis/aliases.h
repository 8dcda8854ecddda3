// Field aliases where the target holds them: the GeoPackage data-columns table (written with
// bound values) and PostgreSQL column comments. Shapefiles hold none.
#pragma once

#include "host/base/cstring.h"
#include "host/gis/gis_types.h"

class GisWorkspace;

// False with the reason when the target refused them.
bool writeGisAliases(GisWorkspace& workspace, const CString& table, const GisFields& fields,
                     CString& error);
// The aliases the target holds for the table's columns, by column name.
std::vector<std::pair<CString, CString>> readGisAliases(GisWorkspace& workspace,
                                                        const CString& table);
