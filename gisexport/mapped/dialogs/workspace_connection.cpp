// CDataOutGisDlg::ConnectWorkspace: the workspace of a kind asked from the user and opened.
#include <cstdlib>

#include "gisexport/common/dialogs/sde_connect.h"
#include "gisexport/common/workspace_kinds.h"
#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "host/rx/print.h"
#include "host/win/computer_name.h"
#include "host/win/file_chooser.h"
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
  workspace.reset();
  CString location, error;
  switch (kind) {
    case kAccessKind: {
      CFileDialog chooser(TRUE, kWorkspaceFileExtension, nullptr,
                          OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kWorkspaceFileFilter, this);
      if (chooser.DoModal() != IDOK) return 0;
      location = chooser.GetPathName();
      workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage, location, error);
      break;
    }
    case kShapeFilesKind:
      location = shapeFolderStart();
      if (!BrowseFolder(location)) return 0;
      workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kShapefileFolder, location, error);
      break;
    case kArcInfoKind:
      // No writer of coverages exists here: refused before any folder is asked for.
      acutPrintf(L"%s", kCoverageRefusal);
      return 0;
    case kSdeKind: {
      CSdeConnect login;
      presetLogin(login);
      if (login.DoModal() != IDOK || !login.m_propertySet) return 0;
      location = login.m_database;
      workspace = GisWorkspace::OpenFromProperties(GisConnectionOf(*login.m_propertySet), error);
      break;
    }
  }
  if (!workspace) return 0;
  M_SetPxaReg(L"gistype", name);
  M_SetPxaReg(L"gisfile", location);
  return 1;
}

}  // namespace gisexport
