// CDataOutGisDlg::ConnectWorkspace: the workspace of a kind asked from the user and opened.
#include <cstdlib>

#include "gisexport/common/workspace_opening.h"
#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "host/win/folder_chooser.h"
#include "plandb/helpers/gis_mapping/sde_connect.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"
#include "plandb/helpers/registry_folders.h"

namespace gisexport {
namespace {

// The shapefile folder browser starts in the user's home folder.
CString shapeFolderStart() {
  const char* home = std::getenv("HOME");
  // HOME may be unset; getenv then gives null and the browser gets an empty start path.
  return home ? CString(home) : CString();
}

}  // namespace

// The path works both ways: the caller's value goes to the chooser, and the chosen folder replaces
// it.
int CDataOutGisDlg::BrowseFolder(CString& path) {
  CString chosen;
  if (!chooseFolder(L"请选择目录名:", chosen, path)) return 0;
  path = chosen;
  return 1;
}

int CDataOutGisDlg::ConnectWorkspace(std::unique_ptr<GisWorkspace>& workspace, int kind) {
  CString name;
  // A kind without a name is refused before the user is asked anything.
  if (!plandb::WorkspaceKindName(kind, name)) return 0;
  // The dialogs are handed over as callbacks, so the opening code can ask for a file, a folder or
  // a login without knowing this class. The first two capture this and are used only during this
  // call.
  const WorkspaceQuestions ask{[this](CString& path) {
                                 return ChooseOpenFile(plandb::kWorkspaceFileFilter,
                                                       plandb::kWorkspaceFileExtension, path, this);
                               },
                               [this](CString& path) {
                                 path = shapeFolderStart();
                                 return BrowseFolder(path) != 0;
                               },
                               [](GisConnectionProperties& connection, CString& database) {
                                 plandb::CSdeConnect login;
                                 plandb::PresetSdeLogin(login, plandb::DefaultSdeLogin());
                                 // OK alone is not enough: the property set is dereferenced below,
                                 // so a login without one counts as cancelled.
                                 if (login.DoModal() != IDOK || !login.m_propertySet) return false;
                                 database = login.m_database;
                                 connection = plandb::GisConnectionOf(*login.m_propertySet);
                                 return true;
                               }};
  CString location;
  if (!OpenWorkspaceOfKind(kind, ask, workspace, location)) return 0;
  // Both values are written only after the workspace has opened, so a cancelled or failed attempt
  // does not replace those of the last connection.
  M_SetPxaReg(L"gistype", name);
  M_SetPxaReg(L"gisfile", location);
  return 1;
}

}  // namespace gisexport
