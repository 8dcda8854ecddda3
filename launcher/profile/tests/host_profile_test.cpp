// The host profile the launcher writes, on a registry of the test's own: the worked example's
// nine values, the installation found from the program's own path, and when a profile is current.
#include <gtest/gtest.h>

#include "launcher/tests/launcher_fixture.h"

namespace {

using namespace launcher_test;

// Calls WriteHostProfile and IsProfileCurrent directly, without running the dialog, on a registry
// file in a temporary folder. The tests seed a host under HKEY_LOCAL_MACHINE or values under
// HKEY_CURRENT_USER, make the call, then check its result or read the stored values back. The
// host's key path serves both roots: its location is under the machine root and its profile under
// the user's. The tests that loop over cases start each round from a removed store file, because a
// PxaDir left by one case would decide the next.
TEST_F(Launcher, TheProfileOfTheWorkedExample) {
  const CString key = kReleases + L"\\R17.1\\ACAD-2:804";
  RegistryKey host;
  ASSERT_TRUE(host.create(HKEY_LOCAL_MACHINE, key));
  host.setString(L"AcadLocation", L"/Host");
  RegistryKey system;
  ASSERT_TRUE(system.create(HKEY_CURRENT_USER, kSystemKey));
  // The doubled slash at the end must not reach the profile: the paths expected below join
  // "/Inst//" and "sys32/cad2008" as "/Inst/sys32/cad2008".
  system.setString(L"PxaDir", L"/Inst//");
  CLauncherDlg dialog;
  dialog.WriteHostProfile(key, L"pxa6", L"sys32/cad2008");
  const CString profile = key + L"\\Profiles\\pxa6\\";
  EXPECT_EQ(stored(HKEY_CURRENT_USER, profile + L"General", L"ACAD"),
            L"/Inst/sys32/cad2008;/Host/support;/Host/Support;/Host/Fonts;/Host/Help;"
            L"/Host/Express;/Host/Support/Color;");
  EXPECT_EQ(stored(HKEY_CURRENT_USER, profile + L"General", L"TemplatePath"),
            L"/Inst/sys32/cad2008");
  EXPECT_EQ(stored(HKEY_CURRENT_USER, profile + L"General", L"AVEMAPS"),
            L"/Inst/image/墙面;/Inst/image/窗户;/Inst/image/阳台;/Inst/image/其它;/Host/Textures;"
            L"/Host/Textures/Bump;/Host/Textures/Cutout;");
  EXPECT_EQ(stored(HKEY_CURRENT_USER, profile + L"Menus", L"Group1"),
            L"Pxa /Inst/sys32/cad2008/Pxa");
  struct Dword {
    const wchar_t *subkey, *name;
    DWORD value;
  };
  for (const Dword& d :
       {Dword{L"General", L"NoStartUpDialog", 1}, Dword{L"Drawing Window", L"Background", 0xFFFFFF},
        Dword{L"Drawing Window", L"XhairPickboxEtc", 0},
        Dword{L"Editor Configuration", L"ContextMenus", 0}}) {
    RegistryKey k;
    // Two of the expected values are 0, so the start value is one that no row expects; a query
    // that left it alone would fail the comparison.
    DWORD value = 12345;
    ASSERT_TRUE(k.open(HKEY_CURRENT_USER, profile + d.subkey)) << d.subkey;
    EXPECT_TRUE(k.queryDword(d.name, value)) << d.name;
    EXPECT_EQ(value, d.value) << d.name;
  }
  EXPECT_EQ(stored(HKEY_CURRENT_USER, profile + L"General Configuration", L"NetLocation"),
            L"file:///Inst/help/");
}

TEST_F(Launcher, TheInstallationIsTheFolderAboveBinMatchedWithCase) {
  const CString key = addHost(L"R18.2", L"ACAD-3:804", L"host 2012");
  const CString withMarker = installation("Soft", true);
  const CString withoutMarker = installation("Bare", false);
  struct Case {
    CString program;
    const wchar_t* pxaDir;  // written, or "" for none
    CString profileFolder;  // the start of ACAD, or "" for no profile
  };
  // The rows vary one thing at a time: the marker file decides whether PxaDir is stored, while a
  // missing "bin" or one spelt "BIN" gives neither PxaDir nor a profile.
  for (const Case& c : {
           Case{withMarker + L"/bin/launcher", withMarker, withMarker + L"/sys64/cad2012;"},
           Case{withoutMarker + L"/bin/launcher", L"", withoutMarker + L"/sys64/cad2012;"},
           Case{withMarker + L"/launcher", L"", L""},
           Case{withMarker + L"/BIN/launcher", L"", L""},
       }) {
    std::error_code ec;
    fs::remove(root() + "/registry.reg", ec);
    reloadRegistry();
    // The removed store held the host too, so it is added again. The same arguments give the same
    // path, which keeps the outer key valid.
    addHost(L"R18.2", L"ACAD-3:804", L"host 2012");
    CLauncherDlg dialog;
    dialog.m_programPath = c.program;
    dialog.WriteHostProfile(key, L"pxa6", L"sys64/cad2012");
    EXPECT_EQ(stored(HKEY_CURRENT_USER, kSystemKey, L"PxaDir"), c.pxaDir) << c.program.str();
    const CString support = stored(HKEY_CURRENT_USER, key + L"\\Profiles\\pxa6\\General", L"ACAD");
    // Only the first entry is compared, up to and including its semicolon. With an empty
    // expectation Left(0) equals any path, hence the separate check that follows.
    EXPECT_EQ(support.Left(c.profileFolder.GetLength()), c.profileFolder) << c.program.str();
    if (c.profileFolder.IsEmpty()) { EXPECT_EQ(support, L"") << c.program.str(); }
  }
}

TEST_F(Launcher, AProfileIsCurrentWhenItsSupportPathHoldsPxaDirInAnyCase) {
  const CString key = kReleases + L"\\R18.2\\ACAD-3:804";
  const CString general = key + L"\\Profiles\\pxa6\\General";
  struct Case {
    const wchar_t* pxaDir;  // null: none
    bool pxaDirAsDword;
    const wchar_t* acad;  // null: none
    int current;
  };
  // In the last row the path would match as text, so the DWORD type of PxaDir alone makes the
  // profile not current.
  for (const Case& c : {
           Case{L"d:/soft", false, L"D:/SOFT/SYS32/CAD2008;/Host/support;", 1},
           Case{L"/Soft", false, L"/Other/sys64/cad2012;", 0},
           Case{nullptr, false, L"/Soft/sys64/cad2012;", 0},
           Case{L"/Soft", false, nullptr, 0},
           Case{L"/Soft", true, L"/Soft/sys64/cad2012;", 0},
       }) {
    std::error_code ec;
    fs::remove(root() + "/registry.reg", ec);
    reloadRegistry();
    RegistryKey system, profile;
    ASSERT_TRUE(system.create(HKEY_CURRENT_USER, kSystemKey));
    if (c.pxaDir && c.pxaDirAsDword)
      system.setDword(L"PxaDir", 1);
    else if (c.pxaDir)
      system.setString(L"PxaDir", c.pxaDir);
    ASSERT_TRUE(profile.create(HKEY_CURRENT_USER, general));
    // The General key exists in each case; a null here leaves out only the ACAD value.
    if (c.acad) profile.setString(L"ACAD", c.acad);
    EXPECT_EQ(CLauncherDlg().IsProfileCurrent(key, L"pxa6"), c.current)
        << (c.pxaDir ? c.pxaDir : L"-") << " " << (c.acad ? c.acad : L"-");
  }
}

}  // namespace
