#include "gisexport/planning/workspace/workspace_choice.h"

#include <cstdlib>

#include "gisexport/common/dialogs/sde_connect.h"
#include "gisexport/common/workspace_kinds.h"
#include "host/rx/print.h"
#include "host/win/computer_name.h"
#include "host/win/file_chooser.h"
#include "host/win/folder_chooser.h"

namespace gisexport::planning {
namespace {

CString computerName() {
  wchar_t name[16] = {};
  DWORD size = 16;
  if (!GetComputerNameW(name, &size)) return CString();
  return name;
}

// The login with the values last confirmed and an empty password; OK keeps its values.
bool askLogin(CWnd* owner, GisConnectionProperties& properties) {
  SdeLoginMemory& login = sdeLoginMemory();
  if (!login.used) {
    login = {true, L"gisdb", L"5151/esri_sde", L"", L"sde", L"SDE.DEFAULT"};
  }
  if (login.server.IsEmpty()) login.server = computerName();
  CSdeConnect dialog(owner);
  dialog.m_database = login.database;
  dialog.m_password = L"";
  dialog.m_instance = login.instance;
  dialog.m_server = login.server;
  dialog.m_user = login.user;
  dialog.m_version = login.version;
  if (dialog.DoModal() != IDOK || !dialog.m_propertySet) return false;
  login.database = dialog.m_database;
  login.instance = dialog.m_instance;
  login.server = dialog.m_server;
  login.user = dialog.m_user;
  login.version = dialog.m_version;
  properties = GisConnectionOf(*dialog.m_propertySet);
  return true;
}

}  // namespace

bool ChooseOpenFile(const CString& filter, const CString& defaultExtension, CString& path) {
  CFileDialog chooser(TRUE, defaultExtension, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                      filter, nullptr);
  if (chooser.DoModal() != IDOK) return false;
  path = chooser.GetPathName();
  return true;
}

bool ChooseFolder(CString& path) {
  const char* home = std::getenv("HOME");
  CString chosen;
  if (!chooseFolder(L"请选择目录名:", chosen, home ? CString(home) : CString())) return false;
  path = chosen;
  return true;
}

int ChooseWorkspace(std::unique_ptr<GisWorkspace>& workspace, int type, CWnd* owner) {
  workspace.reset();
  CString location, error;
  switch (type) {
    case kAccessKind:
      if (!ChooseOpenFile(kWorkspaceFileFilter, kWorkspaceFileExtension, location)) return 0;
      workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage, location, error);
      break;
    case kShapeFilesKind:
      if (!ChooseFolder(location)) return 0;
      workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kShapefileFolder, location, error);
      break;
    case kArcInfoKind:
      acutPrintf(L"%s", kCoverageRefusal);
      return 0;
    case kSdeKind: {
      GisConnectionProperties properties;
      if (!askLogin(owner, properties)) return 0;
      workspace = GisWorkspace::OpenFromProperties(properties, error);
      break;
    }
    default:
      return 0;
  }
  return workspace ? 1 : 0;
}

}  // namespace gisexport::planning
