#include "gisexport/planning/workspace/workspace_choice.h"

#include <cstdlib>

#include "gisexport/common/dialogs/sde_connect.h"
#include "gisexport/common/workspace_kinds.h"
#include "gisexport/common/workspace_opening.h"
#include "host/win/computer_name.h"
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

bool ChooseFolder(CString& path) {
  const char* home = std::getenv("HOME");
  CString chosen;
  if (!chooseFolder(L"请选择目录名:", chosen, home ? CString(home) : CString())) return false;
  path = chosen;
  return true;
}

int ChooseWorkspace(std::unique_ptr<GisWorkspace>& workspace, int type, CWnd* owner) {
  const WorkspaceQuestions ask{
      [](CString& path) {
        return ChooseOpenFile(kWorkspaceFileFilter, kWorkspaceFileExtension, path);
      },
      ChooseFolder,
      [owner](GisConnectionProperties& connection, CString&) {
        return askLogin(owner, connection);
      }};
  CString location;
  return OpenWorkspaceOfKind(type, ask, workspace, location);
}

}  // namespace gisexport::planning
