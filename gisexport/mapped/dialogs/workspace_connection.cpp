// CDataOutGisDlg::ConnectWorkspace: the workspace of a kind asked from the user and opened.
#include <cstdlib>

#include "gisexport/common/dialogs/sde_connect.h"
#include "gisexport/common/workspace_kinds.h"
#include "gisexport/common/workspace_opening.h"
#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "host/win/computer_name.h"
#include "host/win/folder_chooser.h"
#include "plandb/helpers/registry_folders.h"

namespace gisexport {
namespace {

// The shapefile folder browser starts in the user's home folder.
CString shapeFolderStart() {
  const char* home = std::getenv("HOME");
  return home ? CString(home) : CString();
}

// The login's values, set afresh at every call; nothing of an earlier login is kept.
void presetLogin(CSdeConnect& login) {
  wchar_t computer[16] = {};
  DWORD size = 16;
  GetComputerNameW(computer, &size);
  login.m_database = L"gisdb";
  login.m_password = L"";
  login.m_instance = L"5151/esri_sde";
  login.m_server = computer;
  login.m_user = L"sde";
  login.m_version = L"SDE.DEFAULT";
}

}  // namespace

int CDataOutGisDlg::BrowseFolder(CString& path) {
  CString chosen;
  if (!chooseFolder(L"请选择目录名:", chosen, path)) return 0;
  path = chosen;
  return 1;
}

int CDataOutGisDlg::ConnectWorkspace(std::unique_ptr<GisWorkspace>& workspace, int kind) {
  CString name;
  if (!WorkspaceKindName(kind, name)) return 0;
  const WorkspaceQuestions ask{
      [this](CString& path) {
        return ChooseOpenFile(kWorkspaceFileFilter, kWorkspaceFileExtension, path, this);
      },
      [this](CString& path) {
        path = shapeFolderStart();
        return BrowseFolder(path) != 0;
      },
      [](GisConnectionProperties& connection, CString& database) {
        CSdeConnect login;
        presetLogin(login);
        if (login.DoModal() != IDOK || !login.m_propertySet) return false;
        database = login.m_database;
        connection = GisConnectionOf(*login.m_propertySet);
        return true;
      }};
  CString location;
  if (!OpenWorkspaceOfKind(kind, ask, workspace, location)) return 0;
  M_SetPxaReg(L"gistype", name);
  M_SetPxaReg(L"gisfile", location);
  return 1;
}

}  // namespace gisexport
