/*
 * Works out where a plotter package comes from and which profile folder it unpacks into, then
 * hands that pair to installPlotPackages. M_GetProfileFolder reads the target folder from the
 * registry, plotPackageTarget pairs it with the package's path in the data folder, and both
 * installing functions build on that pair.
 */
#include "plandb/helpers/plotter_profile.h"

#include <string>

#include "host/base/paths.h"
#include "host/win/profile.h"
#include "host/win/registry.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"

namespace {

constexpr DWORD kLongestFolder = 520;

}  // namespace

int M_GetProfileFolder(const CString& valueName, CString& folder) {
  RegistryKey key;
  CString stored;
  if (!key.open(HKEY_CURRENT_USER, pxaProfileGeneralKey()) || !key.queryString(valueName, stored))
    return 0;
  std::wstring expanded(kLongestFolder, L'\0');
  const DWORD needed = ExpandEnvironmentStrings(stored, expanded.data(), kLongestFolder);
  // The returned count includes the terminating null: 0 is a failure and more than 520 means the
  // text did not fit, so at most 519 characters pass.
  if (needed == 0 || needed > kLongestFolder) return 0;
  expanded.resize(needed - 1);
  folder = withTrailingSeparator(expanded.c_str());
  return folder.IsEmpty() ? 0 : 1;
}

namespace plandb {

bool plotPackageTarget(const CString& valueName, const CString& packageName,
                       PlotPackageTarget& target, CString& why) {
  CString dataFolder;
  if (!M_GetPxaDataDir(dataFolder) || dataFolder.IsEmpty()) {
    why = M_FileReason(packageName, installationProblem());
    return false;
  }
  target.packagePath = dataFolder + packageName;
  if (!M_GetProfileFolder(valueName, target.folder)) {
    why = L"配置中没有文件夹 " + valueName;
    return false;
  }
  return true;
}

bool installPlotterPackages(CString& why) {
  PlotPackageTarget devices, papers;
  // Both targets are resolved before the single install call, so an unknown second folder ends the
  // job before anything is unpacked.
  return plotPackageTarget(L"PrinterConfigDir", L"plotsty.dat", devices, why) &&
         plotPackageTarget(L"PrinterDescDir", L"plotpmp.dat", papers, why) &&
         installPlotPackages({devices, papers}, why);
}

}  // namespace plandb

int M_UnpackPlotFiles(CString valueName, CString packageName, CString& why) {
  plandb::PlotPackageTarget target;
  if (!plandb::plotPackageTarget(valueName, packageName, target, why)) return 0;
  return plandb::installPlotPackages({target}, why) ? 1 : 0;
}
