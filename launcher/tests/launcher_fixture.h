// The launcher's tests' fixture: a registry and folders of the test's own, host products and
// installations made in them, the dialog played by actions (hosts started are recorded, not run).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/win/dialog_runner.h"
#include "host/win/registry.h"
#include "host/win/shell_execute.h"
#include "host/win/shell_open.h"
#include "launcher/hosts/launcher_dlg.h"

namespace launcher_test {

namespace fs = std::filesystem;

inline const CString kReleases = L"Software\\PxaWare\\cadhost";
inline const CString kSystemKey = L"Software\\PxaWare\\pxa6";

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* dist = std::getenv("PXA_DIST")) savedDist_ = dist;
    unsetenv("PXA_DIST");
    setenv("PXA_REGISTRY", (root() + "/registry.reg").c_str(), 1);
    reloadRegistry();
    pxaRecordShellRequests(true);
    pxaClearShellRequests();
  }
  void TearDown() override {
    if (!savedDist_.empty()) setenv("PXA_DIST", savedDist_.c_str(), 1);
    unsetenv("PXA_REGISTRY");
    reloadRegistry();
    pxaRecordShellRequests(false);
  }

  std::string root() const { return nativePath(folder_.path()); }

  // A host product; its folder gets a program "cadhost" unless it has none.
  CString addHost(const CString& release, const CString& product, const CString& name,
                  bool withFolder = true) {
    const CString key = kReleases + L"\\" + release + L"\\" + product;
    RegistryKey k;
    EXPECT_TRUE(k.create(HKEY_LOCAL_MACHINE, key));
    k.setString(L"ProductName", name);
    k.setString(L"Language", L"简体中文");
    if (withFolder) {
      const std::string folder = root() + "/" + wideToUtf8((release + L"-" + name).str());
      fs::create_directories(folder);
      std::ofstream(folder + "/cadhost") << "#!/bin/sh\n";
      fs::permissions(folder + "/cadhost", fs::perms::owner_all);
      k.setString(L"AcadLocation", utf8ToWideLenient(folder).c_str());
    }
    return key;
  }

  // An installation folder below the test's folder, with or without its marker file.
  CString installation(const char* name, bool marker) {
    const std::string folder = root() + "/" + name;
    fs::create_directories(folder + "/sys64/cad2012");
    if (marker) std::ofstream(folder + "/sys64/cad2012/PXA.mnu") << "***MENUGROUP=PXA\n";
    return utf8ToWideLenient(folder).c_str();
  }

  static CString stored(HKEY root, const CString& path, const wchar_t* name) {
    RegistryKey key;
    CString value;
    if (key.open(root, path)) key.queryString(name, value);
    return value;
  }

  // Plays the actions on the dialog; the transcript of the run.
  std::vector<CString> play(CLauncherDlg& dialog, std::initializer_list<const wchar_t*> lines,
                            INT_PTR* result = nullptr) {
    QueuedActions actions(lines);
    SilentOutput output;
    DialogRunner runner(actions, output);
    ScopedDialogRunner scoped(runner);
    const INT_PTR ended = dialog.DoModal();
    if (result) *result = ended;
    EXPECT_FALSE(runner.failed()) << runner.firstError().str();
    return runner.transcript();
  }

  // True when a line of the transcript holds the text.
  static bool holds(const std::vector<CString>& transcript, const CString& text) {
    for (const CString& line : transcript)
      if (line.Find(text) >= 0) return true;
    return false;
  }

  TemporaryFolder folder_{L"launcher-test"};
  std::string savedDist_;
};

}  // namespace launcher_test
