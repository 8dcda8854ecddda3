#include "rgix/sheets/plotting/plot_styles.h"

#include <string>

#include "host/base/paths.h"
#include "host/win/profile.h"
#include "host/win/registry.h"
#include "rgix/common/data_folder.h"
#include "rgix/sheets/plotting/plot_package.h"

namespace rgix {
namespace {

constexpr DWORD kLongestFolder = 520;

}  // namespace

CString plotStylePackagePath() { return joinPath(homeFolder(), L"plotsty.dat"); }

int M_GetProfileFolder(const CString& valueName, CString& folder) {
  RegistryKey key;
  CString stored;
  if (!key.open(HKEY_CURRENT_USER, pxaProfileGeneralKey()) || !key.queryString(valueName, stored))
    return 0;
  std::wstring expanded(kLongestFolder, L'\0');
  const DWORD needed = ExpandEnvironmentStrings(stored, expanded.data(), kLongestFolder);
  if (needed == 0 || needed > kLongestFolder) return 0;
  expanded.resize(needed - 1);
  folder = withTrailingSeparator(expanded.c_str());
  return folder.IsEmpty() ? 0 : 1;
}

bool plotPackageTarget(const CString& valueName, const CString& packageName,
                       PlotPackageTarget& target, CString& why) {
  if (!M_GetDataFilePath(packageName, target.packagePath)) {
    why = M_NoDataFolderReason(packageName);
    return false;
  }
  if (!M_GetProfileFolder(valueName, target.folder)) {
    why = L"the profile names no folder " + valueName;
    return false;
  }
  return true;
}

int M_UnpackPlotFiles(CString valueName, CString packageName, CString& why) {
  PlotPackageTarget target;
  if (!plotPackageTarget(valueName, packageName, target, why)) return 0;
  return installPlotPackages({target}, why) ? 1 : 0;
}

}  // namespace rgix
