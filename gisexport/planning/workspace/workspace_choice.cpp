/*
 * Asks the user where a planning export should go and passes the answer on to be opened.
 * ChooseWorkspace bundles three questions (file, folder, login) as callbacks and hands them with
 * the requested type to OpenWorkspaceOfKind, whose result it returns. The login question reads and
 * updates values shared between runs through sdeLoginMemory.
 */
#include "gisexport/planning/workspace/workspace_choice.h"

#include <cstdlib>

#include "gisexport/common/workspace_opening.h"
#include "host/win/folder_chooser.h"
#include "plandb/helpers/gis_mapping/sde_connect.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"

namespace gisexport::planning {
namespace {

// The login with the values last confirmed and an empty password; OK keeps its values.
bool askLogin(CWnd* owner, GisConnectionProperties& properties) {
  SdeLoginMemory& login = sdeLoginMemory();
  // Marked used before the dialog shows, so a cancelled first login still counts and the defaults
  // are not loaded again.
  if (!login.used) login = {true, plandb::DefaultSdeLogin()};
  if (login.values.server.IsEmpty()) login.values.server = plandb::SdeComputerName();
  plandb::CSdeConnect dialog(owner);
  plandb::PresetSdeLogin(dialog, login.values);
  // Leaving here keeps both the remembered values and the caller's properties as they were.
  if (dialog.DoModal() != IDOK || !dialog.m_propertySet) return false;
  login.values = plandb::SdeLoginOf(dialog);
  properties = plandb::GisConnectionOf(*dialog.m_propertySet);
  return true;
}

}  // namespace

bool ChooseFolder(CString& path) {
  const char* home = std::getenv("HOME");
  CString chosen;
  // The answer goes into a local first, so a cancel leaves path untouched; without HOME the start
  // folder is empty.
  if (!chooseFolder(L"请选择目录名:", chosen, home ? CString(home) : CString())) return false;
  path = chosen;
  return true;
}

int ChooseWorkspace(std::unique_ptr<GisWorkspace>& workspace, int type, CWnd* owner) {
  const WorkspaceQuestions ask{[](CString& path) {
                                 return ChooseOpenFile(plandb::kWorkspaceFileFilter,
                                                       plandb::kWorkspaceFileExtension, path);
                               },
                               ChooseFolder,
                               [owner](GisConnectionProperties& connection, CString&) {
                                 return askLogin(owner, connection);
                               }};
  // Needed only for the call; the caller never receives it.
  CString location;
  return OpenWorkspaceOfKind(type, ask, workspace, location);
}

}  // namespace gisexport::planning
