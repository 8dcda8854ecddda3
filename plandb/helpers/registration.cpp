#include "plandb/helpers/registration.h"

#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

#include "host/base/codepage.h"
#include "host/rx/nocase.h"
#include "plandb/helpers/registry_folders.h"

namespace {

constexpr double kMajorVersion = 6.0;
constexpr double kMinorVersion = 6.0;
constexpr int kBuild = 1001;
constexpr const wchar_t* kBuildDate = L"20120216";
constexpr const wchar_t* kTitle = L"PXA 城市规划设计 %.1f";
constexpr const wchar_t* kIconFile = L"pxa.png";

// The window's dress: the icon once loaded, kept until the enabler unloads.
struct EnablerWindowState {
  std::unique_ptr<PxaIconImage> icon;
};

EnablerWindowState gWindow;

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

CString plandb::mainWindowTitle() {
  double major = 0, minor = 0;
  int build = 0;
  CString date;
  M_GetPxaVer(major, minor, build, date);
  CString title;
  title.Format(kTitle, major);
  return title;
}

void M_SetPxaWindowText() {
  // The terminal's title is the main window's; output to a file or pipe has no window.
  if (!isatty(STDOUT_FILENO)) return;
  const std::string sequence = "\033]0;" + wideToUtf8(plandb::mainWindowTitle().str()) + "\007";
  std::fflush(stdout);
  std::fwrite(sequence.data(), 1, sequence.size(), stdout);
  std::fflush(stdout);
}

HICON M_GetPxaIcon() {
  std::unique_ptr<PxaIconImage>& icon = gWindow.icon;
  CString images;
  if (!icon && M_GetPxaImagesDir(images)) icon.reset(pxaLoadIconFile(images + kIconFile));
  return icon.get();
}

void plandb::resetWindow() { gWindow = EnablerWindowState(); }
