// The workspace of a planning export, asked from the user every run: a GeoPackage file, a
// shapefile folder, or a PostGIS database through the login, whose values (not the password) are
// kept while the module stays loaded. Coverage folders are refused: nothing writes them.
#pragma once

#include <memory>

#include "gisexport/module_state.h"
#include "host/gis/workspace.h"
#include "host/win/window.h"
#include "plandb/helpers/gis_mapping/sde_connect.h"

namespace gisexport::planning {

// The login values last confirmed with OK; the server is refilled with the computer's name
// whenever it is empty.
struct SdeLoginMemory {
  bool used = false;
  plandb::SdeLoginValues values;
};

inline SdeLoginMemory& sdeLoginMemory() { return remembered<SdeLoginMemory>(); }

// A folder chosen with the title "请选择目录名:"; false when cancelled.
bool ChooseFolder(CString& path);
// The workspace of the type asked from the user and opened: 1, or 0 (what was held is released
// either way) when cancelled, refused or not opened.
int ChooseWorkspace(std::unique_ptr<GisWorkspace>& workspace, int type, CWnd* owner);

}  // namespace gisexport::planning
