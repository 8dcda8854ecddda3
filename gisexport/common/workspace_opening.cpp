/*
 * Asks the user for the place of a GIS workspace and opens it there, with one branch for each
 * kind. The questions come in as callbacks, so the opening itself depends on no dialog;
 * ChooseOpenFile is a ready file question built on the common file dialog. A cancelled question
 * returns 0 silently, while a failed opening prints its error.
 */
#include "gisexport/common/workspace_opening.h"

#include "host/rx/print.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"

namespace gisexport {

int OpenWorkspaceOfKind(int kind, const WorkspaceQuestions& ask,
                        std::unique_ptr<GisWorkspace>& workspace, CString& location) {
  workspace.reset();
  CString error;
  switch (kind) {
    case kAccessKind:
      if (!ask.file(location)) return 0;
      workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage, location, error);
      break;
    case kShapeFilesKind:
      if (!ask.folder(location)) return 0;
      workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kShapefileFolder, location, error);
      break;
    case kArcInfoKind: acutPrintf(L"%s", kCoverageRefusal); return 0;
    case kSdeKind: {
      GisConnectionProperties connection;
      if (!ask.login(connection, location)) return 0;
      workspace = GisWorkspace::OpenFromProperties(connection, error);
      break;
    }
    default: return 0;
  }
  // By now the question has been answered, so after a failed opening the location still holds the
  // place that was tried.
  if (workspace) return 1;
  // The place was given and does not open: the planner is told why.
  acutPrintf(L"\n%s", error.GetString());
  return 0;
}

bool ChooseOpenFile(const CString& filter, const CString& defaultExtension, CString& path,
                    CWnd* owner) {
  CFileDialog chooser(TRUE, defaultExtension, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter,
                      owner);
  if (chooser.DoModal() != IDOK) return false;
  path = chooser.GetPathName();
  return true;
}

}  // namespace gisexport
