// ld and uld, which load and unload a module by hand and remember the last one; mnu, which loads
// the menu file again; the two help files; the about box and the title window.
#include "host/ed/command.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "host/win/file_chooser.h"
#include "host/win/shell_open.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registry_folders.h"
#include "pxa/common/module_resources.h"
#include "pxa/core/startup/dialogs/about_dlg.h"
#include "pxa/core/startup/startup_commands.h"
#include "pxa/core/startup/title_window.h"

namespace pxa {
namespace {

// The registry value of the module last chosen in ld.
constexpr const wchar_t* kLastModule = L"AppText2008";
constexpr const wchar_t* kMenuGroup = L"PXA";
constexpr UINT kTitleDuration = 300000;  // ms: five minutes

bool isLoaded(const CString& fileName) {
  for (const std::wstring& app : acrxLoadedApps())
    if (rxEqualNoCase(app, fileName.GetString())) return true;
  return false;
}

// Opens a help file below the installation folder with the desktop's viewer.
void openHelp(const wchar_t* file) {
  CString folder;
  if (!M_GetPxaStrFromFile(folder)) return;
  pxaOpenWithProgram(folder + file);
}

}  // namespace

void ld() {
  CString remembered;
  if (!M_GetPxaReg(kLastModule, remembered)) remembered.Empty();
  CFileDialog dialog(TRUE, L"*.arx", remembered.GetString(), OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                     L"程序文件*.arx|*.arx|所有文件(*.*)|*.*||");
  if (dialog.DoModal() != IDOK) return;
  const CString path = dialog.GetPathName();
  // Remembered before loading, so that uld finds a module that failed to load.
  M_SetPxaReg(kLastModule, path);
  if (isLoaded(dialog.GetFileName())) {
    if (acrxUnloadModule(path.GetString()))
      acutPrintf(L"\n程序%s卸载成功!", path.GetString());
    else
      acutPrintf(L"\n卸载失败!");
  }
  if (acrxLoadModule(path.GetString(), false))
    acutPrintf(L"\n程序%s装入成功!", path.GetString());
  else
    acutPrintf(L"\n装入失败!");
}

// The messages have no leading newline.
void uld() {
  CString path;
  if (!M_GetPxaReg(kLastModule, path) || path.IsEmpty()) return;
  if (acrxUnloadModule(path.GetString()))
    acutPrintf(L"程序%s卸载成功!", path.GetString());
  else
    acutPrintf(L"卸载失败!");
}

void mnu() {
  CString folder;
  if (!M_GetPxaSysDir(folder)) return;
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.menuunload", RTSTR, kMenuGroup, RTNONE);
  CString path;
  path.Format(L"%s%s.mnu", folder.GetString(), kMenuGroup);
  acedCommand(RTSTR, L"_.menuload", RTSTR, path.GetString(), RTNONE);
}

void pxahlp() { openHelp(L"help/pxakg.chm"); }

void guifan() { openHelp(L"help/guifan.chm"); }

void pxaabout() {
  ModuleResources resources;
  CAbout about;
  about.DoModal();
}

void mytitle() {
  ModuleResources resources;
  title window;
  window.m_duration = kTitleDuration;
  window.DoModal();
}

}  // namespace pxa
