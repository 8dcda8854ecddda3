// The launcher's dialog played by actions on a registry of the test's own: the host rows, the
// remembered host, the profile it writes and the host it starts (recorded, not run).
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
#include "launcher/launcher_app.h"

namespace {

namespace fs = std::filesystem;

// Plays the launcher's dialog with queued actions and checks the rows it lists, the values it
// stores and the host it would start. The fixture points PXA_REGISTRY at a file in a temporary
// folder and has shell requests recorded instead of run. A test adds hosts and installations, runs
// the dialog through play or calls one of its methods, then looks at the transcript, the registry
// and the recorded requests. The registry and the request list are shared state outside the
// fixture, so SetUp resets them and TearDown takes the redirection back. Some loops keep the store
// between rounds on purpose, while others remove it first.
const CString kReleases = L"Software\\PxaWare\\cadhost";
// Read and written under HKEY_CURRENT_USER: it holds PxaDir, the installation folder, and
// CurAcadVer, the key path of the remembered host.
const CString kSystemKey = L"Software\\PxaWare\\pxa6";

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied because the variable is removed next. An unset variable leaves
    // savedDist_ empty, which TearDown takes as nothing to restore.
    if (const char* dist = std::getenv("PXA_DIST")) savedDist_ = dist;
    unsetenv("PXA_DIST");
    // The variable has to be set before the reload, or the reload would not turn to this test's
    // file.
    setenv("PXA_REGISTRY", (root() + "/registry.reg").c_str(), 1);
    reloadRegistry();
    pxaRecordShellRequests(true);
    // Requests recorded by an earlier test would upset the checks on the number of hosts started.
    pxaClearShellRequests();
  }
  void TearDown() override {
    if (!savedDist_.empty()) setenv("PXA_DIST", savedDist_.c_str(), 1);
    unsetenv("PXA_REGISTRY");
    // Reloading after the variable is gone keeps later code in the process off a file whose folder
    // is removed with the fixture.
    reloadRegistry();
    pxaRecordShellRequests(false);
  }

  std::string root() const { return nativePath(folder_.path()); }

  // A host product; its folder gets a program "cadhost" unless it has none.
  CString addHost(const CString& release, const CString& product, const CString& name,
                  bool withFolder = true) {
    // The path carries no root, so callers use it under HKEY_LOCAL_MACHINE for the host and under
    // HKEY_CURRENT_USER for its profiles, for example "Software\PxaWare\cadhost\R18.2\ACAD-3:804".
    const CString key = kReleases + L"\\" + release + L"\\" + product;
    RegistryKey k;
    EXPECT_TRUE(k.create(HKEY_LOCAL_MACHINE, key));
    k.setString(L"ProductName", name);
    k.setString(L"Language", L"简体中文");
    if (withFolder) {
      // Release and name together make the folder, such as "R18.2-host 2012", so two hosts of one
      // release need different names to have folders of their own.
      const std::string folder = root() + "/" + wideToUtf8((release + L"-" + name).str());
      fs::create_directories(folder);
      // The stream is a temporary, closed at the end of the statement, so the file is complete
      // before its permissions are set.
      std::ofstream(folder + "/cadhost") << "#!/bin/sh\n";
      fs::permissions(folder + "/cadhost", fs::perms::owner_all);
      // Without a folder AcadLocation is not stored at all, which the test of a host that cannot
      // start relies on.
      k.setString(L"AcadLocation", utf8ToWideLenient(folder).c_str());
    }
    return key;
  }

  // An installation folder below the test's folder, with or without its marker file.
  CString installation(const char* name, bool marker) {
    const std::string folder = root() + "/" + name;
    // The support folder is made even without the marker, so the two kinds of installation differ
    // in the PXA.mnu file alone.
    fs::create_directories(folder + "/sys64/cad2012");
    if (marker) std::ofstream(folder + "/sys64/cad2012/PXA.mnu") << "***MENUGROUP=PXA\n";
    return utf8ToWideLenient(folder).c_str();
  }

  static CString stored(HKEY root, const CString& path, const wchar_t* name) {
    RegistryKey key;
    CString value;
    // A missing key, a missing value and an empty string all come back as an empty string, so
    // comparing with L"" is how the tests check that nothing was written.
    if (key.open(root, path)) key.queryString(name, value);
    return value;
  }

  // Plays the actions on the dialog; the transcript of the run.
  std::vector<CString> play(CLauncherDlg& dialog, std::initializer_list<const wchar_t*> lines,
                            INT_PTR* result = nullptr) {
    QueuedActions actions(lines);
    SilentOutput output;
    DialogRunner runner(actions, output);
    // The runner is in force only while this object lives, so it must be made before DoModal. It
    // is declared last and therefore goes first, before the runner, the output and the actions it
    // depends on.
    ScopedDialogRunner scoped(runner);
    const INT_PTR ended = dialog.DoModal();
    if (result) *result = ended;
    // A failed action is reported without ending the function, so the caller still gets the
    // transcript up to that point.
    EXPECT_FALSE(runner.failed()) << runner.firstError().str();
    return runner.transcript();
  }

  // True when a line of the transcript holds the text.
  static bool holds(const std::vector<CString>& transcript, const CString& text) {
    for (const CString& line : transcript)
      if (line.Find(text) >= 0) return true;
    return false;
  }

  // GoogleTest builds a new fixture for each test, so each has its own folder, and the folder
  // outlives TearDown.
  TemporaryFolder folder_{L"launcher-test"};
  std::string savedDist_;
};

TEST_F(Launcher, ListsTheProductsOfReleases17And18InOrder) {
  // The hosts of R16.2 and R19.0 lie just outside the accepted releases and must leave no row; the
  // three between them become rows 0 to 2.
  addHost(L"R16.2", L"ACAD-1:804", L"host 2006");
  addHost(L"R17.1", L"ACAD-2:804", L"host 2008");
  addHost(L"R18.2", L"ACAD-3:409", L"host 2012 en");
  addHost(L"R18.2", L"ACAD-3:804", L"host 2012");
  addHost(L"R19.0", L"ACAD-4:804", L"host 2013");
  CLauncherDlg dialog;
  const auto transcript = play(dialog, {L"show", L"click cancel"});
  struct Row {
    const wchar_t *shown, *release;
  };
  const Row rows[] = {{L"#0 host 2008 | 简体中文", L"17.1"},
                      {L"#1 host 2012 en | 简体中文", L"18.2"},
                      {L"#2 host 2012 | 简体中文", L"18.2"}};
  // The rows lie in one flat list, kRowTexts texts to a row. Three rows are asserted first because
  // the loop indexes the list: the release of row 2 is at 2 * kRowTexts + kRelease.
  ASSERT_EQ(dialog.m_hostRows.size(), 3u * CLauncherDlg::kRowTexts);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(holds(transcript, rows[i].shown)) << rows[i].shown;
    EXPECT_EQ(dialog.m_hostRows[i * CLauncherDlg::kRowTexts + CLauncherDlg::kRelease],
              rows[i].release);
  }
  // Rows are numbered from 0, so "#3" would be a fourth row.
  EXPECT_FALSE(holds(transcript, L"#3"));
  EXPECT_EQ(stored(HKEY_CURRENT_USER, kSystemKey, L"CurAcadVer"), L"") << "cancel writes nothing";
  EXPECT_TRUE(pxaShellRequests().empty());
}

TEST_F(Launcher, TheRememberedHostIsChosenSoThatOkAloneStartsIt) {
  addHost(L"R17.1", L"ACAD-2:804", L"host 2008");
  const CString key = addHost(L"R18.2", L"ACAD-3:804", L"host 2012");
  struct Case {
    CString remembered;
    int chosen;
  };
  // The remembered path is matched without regard to case, and a path that names no listed host
  // chooses no row, shown as -1. The key is copied before MakeUpper, which changes the string it
  // is called on.
  for (const Case& c : {Case{key, 1}, Case{CString(key).MakeUpper(), 1},
                        Case{L"Software\\PxaWare\\cadhost\\R18.2\\gone", -1}}) {
    RegistryKey system;
    ASSERT_TRUE(system.create(HKEY_CURRENT_USER, kSystemKey));
    system.setString(L"CurAcadVer", c.remembered);
    CLauncherDlg dialog;
    const auto transcript = play(dialog, {L"show", L"click cancel"});
    EXPECT_EQ(dialog.m_chosenRow, c.chosen) << c.remembered.str();
    // The ">" in the transcript marks the chosen row.
    EXPECT_EQ(holds(transcript, L">#1 host 2012"), c.chosen == 1) << c.remembered.str();
  }
  pxaClearShellRequests();
  CLauncherDlg again;
  RegistryKey system;
  ASSERT_TRUE(system.create(HKEY_CURRENT_USER, kSystemKey));
  // The last round left the path of a host that is gone, so the real key is put back. The dialog
  // object already exists here, so the choice has to come from the store as it stands when the
  // dialog runs.
  system.setString(L"CurAcadVer", key);
  INT_PTR result = 0;
  play(again, {L"click ok"}, &result);
  EXPECT_EQ(result, IDOK);
  // Asserted rather than expected, since the next check reads the first request.
  ASSERT_EQ(pxaShellRequests().size(), 1u);
  EXPECT_EQ(pxaShellRequests()[0].program,
            stored(HKEY_LOCAL_MACHINE, key, L"AcadLocation") + L"/cadhost");
}

TEST_F(Launcher, NoChosenHostAsksForOneAndStaysOpen) {
  addHost(L"R18.2", L"ACAD-3:804", L"host 2012");
  // A double click on the list with no row chosen must act like OK. The "click ok" that follows
  // answers the message, and cancel then closes the dialog, which is still open.
  for (const wchar_t* action : {L"dblclick 1000", L"click ok"}) {
    CLauncherDlg dialog;
    INT_PTR result = 0;
    const auto transcript = play(dialog, {action, L"click ok", L"click cancel"}, &result);
    EXPECT_TRUE(holds(transcript, L"\"请选择CAD版本!\" ok")) << action;
    EXPECT_EQ(result, IDCANCEL) << action;
  }
  EXPECT_TRUE(pxaShellRequests().empty());
}

TEST_F(Launcher, TheOwnArgumentsGoAheadOfTheProfileSwitchEachWhole) {
  struct Case {
    std::vector<CString> arguments;
    const wchar_t* parameters;
  };
  for (const Case& c : {
           Case{{}, L"/p pxa6 /nologo"},
           Case{{L"a.dwg"}, L"a.dwg /p pxa6 /nologo"},
           Case{{L"-s", L"my plan.scr"}, L"-s \"my plan.scr\" /p pxa6 /nologo"},
       }) {
    CLauncherDlg dialog(c.arguments);
    EXPECT_EQ(dialog.StartParameters(), c.parameters);
    std::vector<CString> split = splitCommandLine(dialog.StartParameters());
    // The split also yields "/p", "pxa6" and "/nologo"; cutting it to the number of own arguments
    // leaves the part that must come back unchanged, with "my plan.scr" as one piece.
    split.resize(c.arguments.size());
    EXPECT_EQ(split, c.arguments) << c.parameters;
  }
}

TEST_F(Launcher, SupportFolderNamesOfTheReleasesInBothBitnesses) {
  struct Case {
    const wchar_t* release;
    int is64Bit;
    const wchar_t* folder;
  };
  // The flag picks sys32 or sys64 and the release picks the year, so 18.2 with 1 gives
  // "sys64/cad2012". A release outside the table, such as 18.9, gives an empty name.
  for (const Case& c : {Case{L"17.1", 0, L"sys32/cad2008"}, Case{L"17.1", 1, L"sys64/cad2008"},
                        Case{L"18.0", 0, L"sys32/cad2010"}, Case{L"18.0", 1, L"sys64/cad2010"},
                        Case{L"18.2", 1, L"sys64/cad2012"}, Case{L"18.9", 1, L""}})
    EXPECT_EQ(SupportFolderName(c.release, c.is64Bit), c.folder) << c.release << c.is64Bit;
  EXPECT_EQ(CLauncherDlg().Is64BitWindows(), 1);
}

TEST_F(Launcher, TheProfileOfTheWorkedExample) {
  const CString key = kReleases + L"\\R17.1\\ACAD-2:804";
  RegistryKey host;
  ASSERT_TRUE(host.create(HKEY_LOCAL_MACHINE, key));
  host.setString(L"AcadLocation", L"/Host");
  RegistryKey system;
  ASSERT_TRUE(system.create(HKEY_CURRENT_USER, kSystemKey));
  // PxaDir is seeded with surplus slashes to show that they are dropped wherever the folder is
  // joined to a subfolder.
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
    // A value no row expects, so that a query which stores nothing cannot pass for the expected 0.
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
  // PxaDir is stored only when the folder above "bin" has the marker file. The profile needs no
  // marker, but it does need the "bin" folder in lower case.
  for (const Case& c : {
           Case{withMarker + L"/bin/launcher", withMarker, withMarker + L"/sys64/cad2012;"},
           Case{withoutMarker + L"/bin/launcher", L"", withoutMarker + L"/sys64/cad2012;"},
           Case{withMarker + L"/launcher", L"", L""},
           Case{withMarker + L"/BIN/launcher", L"", L""},
       }) {
    std::error_code ec;
    // The error code overload keeps a file that is not there from throwing. Without a fresh store,
    // the PxaDir written for the first row would still be found in the second.
    fs::remove(root() + "/registry.reg", ec);
    reloadRegistry();
    addHost(L"R18.2", L"ACAD-3:804", L"host 2012");
    CLauncherDlg dialog;
    dialog.m_programPath = c.program;
    dialog.WriteHostProfile(key, L"pxa6", L"sys64/cad2012");
    EXPECT_EQ(stored(HKEY_CURRENT_USER, kSystemKey, L"PxaDir"), c.pxaDir) << c.program.str();
    const CString support = stored(HKEY_CURRENT_USER, key + L"\\Profiles\\pxa6\\General", L"ACAD");
    EXPECT_EQ(support.Left(c.profileFolder.GetLength()), c.profileFolder) << c.program.str();
    // Needed because the comparison above takes no characters when the expected folder is empty,
    // and so would accept any stored path.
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
  // Only the first row is current: "d:/soft" is found in "D:/SOFT/SYS32/CAD2008" once case is
  // ignored. The others have a different folder, no PxaDir, no ACAD value, or a PxaDir that is not
  // a string.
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
    // A null PxaDir leaves the value out while its key still exists, so the case is about the
    // value and not the key.
    if (c.pxaDir && c.pxaDirAsDword)
      system.setDword(L"PxaDir", 1);
    else if (c.pxaDir)
      system.setString(L"PxaDir", c.pxaDir);
    ASSERT_TRUE(profile.create(HKEY_CURRENT_USER, general));
    if (c.acad) profile.setString(L"ACAD", c.acad);
    EXPECT_EQ(CLauncherDlg().IsProfileCurrent(key, L"pxa6"), c.current)
        << (c.pxaDir ? c.pxaDir : L"-") << " " << (c.acad ? c.acad : L"-");
  }
}

TEST_F(Launcher, OkWritesTheChoiceAndTheProfileWhenDueOrAsked) {
  const CString key = addHost(L"R18.2", L"ACAD-3:804", L"host 2012");
  const CString soft = installation("Soft", true);
  const CString general = key + L"\\Profiles\\pxa6\\General";
  RegistryKey system;
  ASSERT_TRUE(system.create(HKEY_CURRENT_USER, kSystemKey));
  // The profile counts as current only if its support path holds PxaDir, so the second round
  // depends on this value to leave the profile alone.
  system.setString(L"PxaDir", soft);
  struct Case {
    const wchar_t* reset;  // the check box's action
    bool rewritten;
  };
  // The rounds build on one another in one store: the first finds no profile and writes it, the
  // second finds it current and leaves it, and the third rewrites it because the box is checked.
  for (const Case& c :
       {Case{L"check 1001 0", true}, Case{L"check 1001 0", false}, Case{L"check 1001 1", true}}) {
    RegistryKey profile;
    // Opened and not created, so the first round really starts without a profile. Later the text
    // "mine" shows whether the dialog wrote over it.
    if (profile.open(HKEY_CURRENT_USER, general)) profile.setString(L"TemplatePath", L"mine");
    CLauncherDlg dialog({L"a.dwg"});
    play(dialog, {L"choose 1000 #0", c.reset, L"click ok"});
    EXPECT_EQ(stored(HKEY_CURRENT_USER, kSystemKey, L"CurAcadVer"), key);
    EXPECT_EQ(stored(HKEY_CURRENT_USER, general, L"TemplatePath") == L"mine", !c.rewritten)
        << c.reset;
  }
  // Each round starts the host, whether or not the profile was rewritten.
  ASSERT_EQ(pxaShellRequests().size(), 3u);
  const PxaShellRequest& started = pxaShellRequests().back();
  const CString folder = stored(HKEY_LOCAL_MACHINE, key, L"AcadLocation");
  EXPECT_EQ(started.program, folder + L"/cadhost");
  EXPECT_EQ(started.folder, folder);
  EXPECT_EQ(started.arguments, (std::vector<CString>{L"a.dwg", L"/p", L"pxa6", L"/nologo"}));
}

TEST_F(Launcher, AHostThatCannotStartIsToldAndTheLauncherFails) {
  const CString key = addHost(L"R18.2", L"ACAD-3:804", L"host 2012", false);
  // The second "click ok" answers the message that the host could not be started.
  QueuedActions actions{L"choose 1000 #0", L"click ok", L"click ok"};
  SilentOutput output;
  DialogRunner runner(actions, output);
  // The application opens the dialog itself, so the runner is put in force here instead of through
  // play.
  ScopedDialogRunner scoped(runner);
  CLauncherApp app({});
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(app.exitCode(), 1);
  // With no AcadLocation stored, the folder part is empty and the message names just "/cadhost".
  EXPECT_TRUE(holds(runner.transcript(), L"\"无法启动/cadhost!\" ok"));
  // The choice is remembered even though the start fails, but no support path is written for the
  // host.
  EXPECT_EQ(stored(HKEY_CURRENT_USER, kSystemKey, L"CurAcadVer"), key);
  EXPECT_EQ(stored(HKEY_CURRENT_USER, key + L"\\Profiles\\pxa6\\General", L"ACAD"), L"");
}

}  // namespace
