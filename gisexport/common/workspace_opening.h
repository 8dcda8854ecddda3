// The opening of a GIS workspace of one of the four kinds at the place the user is asked for.
#pragma once

#include <functional>
#include <memory>

#include "host/gis/workspace.h"
#include "host/win/window.h"

namespace gisexport {

// How the place of a workspace is asked; each answers false when the user cancels.
struct WorkspaceQuestions {
  std::function<bool(CString& path)> file;    // an existing GeoPackage file
  std::function<bool(CString& path)> folder;  // a shapefile folder
  // The login's connection values and the database they name.
  std::function<bool(GisConnectionProperties& connection, CString& database)> login;
};

// Opens the workspace of the kind at the place asked; a coverage folder is refused with
// kCoverageRefusal before anything is asked. 1 with the workspace and its location (the file,
// the folder or the database); 0, with what was held released, when cancelled, refused, of no
// kind or not opened (the reason printed on the command line).
int OpenWorkspaceOfKind(int kind, const WorkspaceQuestions& ask,
                        std::unique_ptr<GisWorkspace>& workspace, CString& location);

// An existing file chosen from the filter's files; false when cancelled.
bool ChooseOpenFile(const CString& filter, const CString& defaultExtension, CString& path,
                    CWnd* owner = nullptr);

}  // namespace gisexport
