#include "plandb/helpers/registration.h"

#include "host/rx/nocase.h"

namespace {

constexpr double kMajorVersion = 6.0;
constexpr double kMinorVersion = 6.0;
constexpr int kBuild = 1001;
constexpr const wchar_t* kBuildDate = L"20120216";

}  // namespace

void M_GetPxaVer(double& major, double& minor, int& build, CString& date) {
  major = kMajorVersion;
  minor = kMinorVersion;
  build = kBuild;
  date = kBuildDate;
}

int M_CheckPxaVer(double module, double enabler) {
  return module == kMajorVersion && enabler == kMajorVersion ? 1 : 0;
}

int M_IsModuleLoaded(const wchar_t* name) {
  if (!name) return 0;
  for (const std::wstring& app : acrxLoadedApps())
    if (rxEqualNoCase(app, name)) return 1;
  return 0;
}
