// The launcher's dialog played on a registry of the test's own: the host rows, the remembered
// host, the choice and the profile written on "确定", the host it starts, and the command table.
#include <gtest/gtest.h>

#include "launcher/launcher_app.h"
#include "launcher/tests/launcher_fixture.h"

namespace {

using namespace launcher_test;

// Releases 16.2 and 19.0 lie just outside the accepted range on either side, so three of the five
// products remain. Two of them share release 18.2, which shows that each product under a release
// gets a row of its own.
TEST_F(Launcher, ListsTheProductsOfReleases17And18InOrder) {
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
  // The rows are stored flat, so three hosts make fifteen texts.
  ASSERT_EQ(dialog.m_hostRows.size(), 3u * CLauncherDlg::kRowTexts);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(holds(transcript, rows[i].shown)) << rows[i].shown;
    EXPECT_EQ(dialog.m_hostRows[i * CLauncherDlg::kRowTexts + CLauncherDlg::kRelease],
              rows[i].release);
  }
  // A fourth row would be numbered #3, so its absence shows that nothing beyond the three was
  // listed.
  EXPECT_FALSE(holds(transcript, L"#3"));
  EXPECT_EQ(stored(HKEY_CURRENT_USER, kSystemKey, L"CurAcadVer"), L"") << "cancel writes nothing";
  EXPECT_TRUE(pxaShellRequests().empty());
}

// The remembered key belongs to the second host added, so its row is 1 and cannot be confused with
// a default of 0.
TEST_F(Launcher, TheRememberedHostIsChosenSoThatOkAloneStartsIt) {
  addHost(L"R17.1", L"ACAD-2:804", L"host 2008");
  const CString key = addHost(L"R18.2", L"ACAD-3:804", L"host 2012");
  struct Case {
    CString remembered;
    int chosen;
  };
  // The upper-case copy must still match, as the comparison ignores case. A key that no row holds
  // leaves m_chosenRow at its initial -1.
  for (const Case& c : {Case{key, 1}, Case{CString(key).MakeUpper(), 1},
                        Case{L"Software\\PxaWare\\cadhost\\R18.2\\gone", -1}}) {
    RegistryKey system;
    ASSERT_TRUE(system.create(HKEY_CURRENT_USER, kSystemKey));
    system.setString(L"CurAcadVer", c.remembered);
    CLauncherDlg dialog;
    const auto transcript = play(dialog, {L"show", L"click cancel"});
    EXPECT_EQ(dialog.m_chosenRow, c.chosen) << c.remembered.str();
    EXPECT_EQ(holds(transcript, L">#1 host 2012"), c.chosen == 1) << c.remembered.str();
  }
  // Clears earlier requests so that the count of one below belongs to the OK click alone.
  pxaClearShellRequests();
  CLauncherDlg again;
  RegistryKey system;
  ASSERT_TRUE(system.create(HKEY_CURRENT_USER, kSystemKey));
  system.setString(L"CurAcadVer", key);
  INT_PTR result = 0;
  // No row is chosen by the script: the selection made while the dialog opens has to be enough.
  play(again, {L"click ok"}, &result);
  EXPECT_EQ(result, IDOK);
  ASSERT_EQ(pxaShellRequests().size(), 1u);
  EXPECT_EQ(pxaShellRequests()[0].program,
            stored(HKEY_LOCAL_MACHINE, key, L"AcadLocation") + L"/cadhost");
}

// Both ways into OnStart are tried, a double click that names no row and the OK button. Neither
// may start a host while m_chosenRow is out of range.
TEST_F(Launcher, NoChosenHostAsksForOneAndStaysOpen) {
  addHost(L"R18.2", L"ACAD-3:804", L"host 2012");
  for (const wchar_t* action : {L"dblclick 1000", L"click ok"}) {
    CLauncherDlg dialog;
    INT_PTR result = 0;
    // The second action answers the message box and the third closes the dialog, which proves that
    // it was still open; hence the result is IDCANCEL.
    const auto transcript = play(dialog, {action, L"click ok", L"click cancel"}, &result);
    EXPECT_TRUE(holds(transcript, L"\"请选择CAD版本!\" ok")) << action;
    EXPECT_EQ(result, IDCANCEL) << action;
  }
  EXPECT_TRUE(pxaShellRequests().empty());
}

// Checks the exact text first, then splits it again to show that the arguments survive the quoting
// unchanged.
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
    // Cuts off the launcher's own switches. The last case splits into five pieces, of which the
    // first two, "-s" and "my plan.scr", are compared.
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
  // The last case has a release missing from the table, so the result must be empty and not a
  // folder without a year.
  for (const Case& c : {Case{L"17.1", 0, L"sys32/cad2008"}, Case{L"17.1", 1, L"sys64/cad2008"},
                        Case{L"18.0", 0, L"sys32/cad2010"}, Case{L"18.0", 1, L"sys64/cad2010"},
                        Case{L"18.2", 1, L"sys64/cad2012"}, Case{L"18.9", 1, L""}})
    EXPECT_EQ(SupportFolderName(c.release, c.is64Bit), c.folder) << c.release << c.is64Bit;
  // The answer follows the pointer size of the build, so this expects the tests to be built for 64
  // bits.
  EXPECT_EQ(CLauncherDlg().Is64BitWindows(), 1);
}

// Plants the marker "mine" in TemplatePath and looks whether it outlives OK, which tells a
// rewritten profile from one left alone.
TEST_F(Launcher, OkWritesTheChoiceAndTheProfileWhenDueOrAsked) {
  const CString key = addHost(L"R18.2", L"ACAD-3:804", L"host 2012");
  const CString soft = installation("Soft", true);
  const CString general = key + L"\\Profiles\\pxa6\\General";
  RegistryKey system;
  ASSERT_TRUE(system.create(HKEY_CURRENT_USER, kSystemKey));
  // With PxaDir stored, the profile written in the first round names this folder and counts as
  // current in the second.
  system.setString(L"PxaDir", soft);
  struct Case {
    const wchar_t* reset;  // the check box's action
    bool rewritten;
  };
  // The rounds build on each other: the first has no profile and writes one, the second finds it
  // current and keeps the marker, the third rewrites it because the box is ticked.
  for (const Case& c :
       {Case{L"check 1001 0", true}, Case{L"check 1001 0", false}, Case{L"check 1001 1", true}}) {
    RegistryKey profile;
    // The marker can be planted only where the General key already exists.
    if (profile.open(HKEY_CURRENT_USER, general)) profile.setString(L"TemplatePath", L"mine");
    CLauncherDlg dialog({L"a.dwg"});
    play(dialog, {L"choose 1000 #0", c.reset, L"click ok"});
    EXPECT_EQ(stored(HKEY_CURRENT_USER, kSystemKey, L"CurAcadVer"), key);
    EXPECT_EQ(stored(HKEY_CURRENT_USER, general, L"TemplatePath") == L"mine", !c.rewritten)
        << c.reset;
  }
  // One start per round, so the host is launched whether or not the profile was written.
  ASSERT_EQ(pxaShellRequests().size(), 3u);
  const PxaShellRequest& started = pxaShellRequests().back();
  const CString folder = stored(HKEY_LOCAL_MACHINE, key, L"AcadLocation");
  EXPECT_EQ(started.program, folder + L"/cadhost");
  EXPECT_EQ(started.folder, folder);
  EXPECT_EQ(started.arguments, (std::vector<CString>{L"a.dwg", L"/p", L"pxa6", L"/nologo"}));
}

TEST_F(Launcher, AHostThatCannotStartIsToldAndTheLauncherFails) {
  const CString key = addHost(L"R18.2", L"ACAD-3:804", L"host 2012", false);
  // The second "click ok" answers the message box about the failed start.
  QueuedActions actions{L"choose 1000 #0", L"click ok", L"click ok"};
  SilentOutput output;
  DialogRunner runner(actions, output);
  ScopedDialogRunner scoped(runner);
  CLauncherApp app({});
  EXPECT_FALSE(app.InitInstance());
  EXPECT_EQ(app.exitCode(), 1);
  // The program reads just "/cadhost" because the row's folder text is empty here.
  EXPECT_TRUE(holds(runner.transcript(), L"\"无法启动/cadhost!\" ok"));
  // The choice is stored ahead of the launch and so survives the failure, while the profile's
  // support path was never written.
  EXPECT_EQ(stored(HKEY_CURRENT_USER, kSystemKey, L"CurAcadVer"), key);
  EXPECT_EQ(stored(HKEY_CURRENT_USER, key + L"\\Profiles\\pxa6\\General", L"ACAD"), L"");
}


// Every row of the command table names a control of the dialog's template, once for its event,
// with its handler set; each is run by a test above (OK, a double click, a row chosen).
TEST(LauncherCommands, EachRowNamesAControlOfTheDialogOnceWithItsHandler) {
  const CLauncherDlg dialog;
  const MessageMap& map = dialog.GetMessageMap();
  ASSERT_FALSE(map.empty());
  for (std::size_t i = 0; i < map.size(); ++i) {
    EXPECT_TRUE(map[i].handler) << map[i].id;
    bool inTemplate = false;
    for (const ControlTemplate& control : CLauncherDlg::kTemplate.controls)
      inTemplate = inTemplate || control.id == map[i].id;
    EXPECT_TRUE(inTemplate) << map[i].id;
    // Compares each row with those before it. The host list may appear twice because its two rows
    // answer different events.
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(map[j].event == map[i].event && map[j].id == map[i].id) << map[i].id;
  }
}

}  // namespace
