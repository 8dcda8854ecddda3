// UserPrmFile: the user's parameter files saved into a bundle (0) or restored from one (1).
#include "host/win/file_chooser.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registry_folders.h"
#include "text/tools/parameter_bundle/parameter_bundle.h"
#include "text/tools/parameter_bundle/parameter_bundle_commands.h"

namespace text {
namespace {

constexpr const wchar_t* kFilter = L"参数文件(*.PRM)|*.prm|所有文件(*.*)|*.*||";
constexpr const wchar_t* kDefaultName = L"澄岳控规用户参数.prm";

void saveBundle(const CString& installation) {
  // Listed before the dialog opens, so a bundle newly created below data or lib is not in its own
  // list.
  const std::vector<CString> files = listParameterFiles(installation);
  CFileDialog chooser(FALSE, L"prm", kDefaultName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
  // With no files to pack the dialog still opens, but nothing is written.
  if (chooser.DoModal() != IDOK || files.empty()) return;
  saveParameterBundle(installation, files, chooser.GetPathName());
}

void restoreBundle(const CString& installation) {
  CFileDialog chooser(TRUE, L"prm", kDefaultName, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, kFilter);
  if (chooser.DoModal() != IDOK) return;
  restoreParameterBundle(installation, chooser.GetPathName());
}

}  // namespace

// The answer offered is 1, a restore. Any number but 0 and 1 ends the command before the
// installation folder is looked up, and both branches do nothing when their dialog is cancelled.
void UserPrmFile() {
  int answer = 1;
  if (!M_GetInt(kBundleChoice, 1, answer, 0)) return;
  CString installation;
  if ((answer != 0 && answer != 1) || !M_GetPxaStrFromFile(installation)) return;
  if (answer == 0)
    saveBundle(installation);
  else
    restoreBundle(installation);
}

}  // namespace text
