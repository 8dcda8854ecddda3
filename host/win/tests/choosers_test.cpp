// Message boxes, file, folder and colour choosers and the progress meter through the scripted
// runner.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "host/ed/cmdline.h"
#include "host/ed/command_tables.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/color_chooser.h"
#include "host/win/file_choice.h"
#include "host/win/file_chooser.h"
#include "host/win/folder_chooser.h"
#include "host/win/message_box.h"
#include "host/win/progress_meter.h"
#include "host/win/tests/runner_fixture.h"

namespace {

namespace fs = std::filesystem;

// Gives a test its own folder on disk, named after the test, and removes it with its contents
// afterwards. Tests queue the user's answers as script lines in `actions` before a chooser opens,
// and read back what was shown from the runner's transcript.
class ChoosersTest : public RunnerTest {
 protected:
  fs::path folder;
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("pxa-choosers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  CString path(const char* name) const {
    return CString(utf8ToWideLenient((folder / name).string()));
  }
  // The stream is a temporary, so the file is closed by the end of the statement and exists for
  // the next line. Its single byte lets a later test tell that the file was left alone.
  void touch(const char* name) const { std::ofstream(folder / name) << "x"; }
};

TEST_F(ChoosersTest, MessageBoxesAnswerWithTheButtonClicked) {
  struct Case {
    UINT type;
    const wchar_t* action;
    int answer;
  };
  // Closing a box answers with Cancel when it has that button, and with OK when OK is its one
  // button. A button can also be named by its number: 7 is IDNO.
  for (const Case& c : std::initializer_list<Case>{
           {MB_OK, L"click ok", IDOK},
           {MB_OK, L"close", IDOK},
           {MB_OKCANCEL, L"click cancel", IDCANCEL},
           {MB_OKCANCEL | MB_ICONINFORMATION, L"close", IDCANCEL},
           {MB_YESNO | MB_ICONWARNING, L"click yes", IDYES},
           {MB_YESNO, L"click 7", IDNO},
           {MB_YESNOCANCEL, L"click no", IDNO},
           {MB_YESNOCANCEL, L"close", IDCANCEL},
       }) {
    actions = InspectingActions();
    play({c.action});
    EXPECT_EQ(MessageBox(nullptr, L"真的吗?", L"警告", c.type), c.answer) << c.action;
  }
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_TRUE(shown(L"message \"警告\" \"真的吗?\" yes/no/cancel"));
}

TEST_F(ChoosersTest, AButtonTheBoxLacksIsAnErrorAndGivesUp) {
  // A yes/no box has no Cancel button, so the scripted click can't be carried out. The box still
  // returns an answer, IDNO, and the runner keeps the error.
  play({L"click cancel"});
  EXPECT_EQ(AfxMessageBox(L"删除吗?", MB_YESNO), IDNO);
  EXPECT_EQ(runner.firstError(), L"the message box \"删除吗?\" takes click with one of yes/no");
}

TEST_F(ChoosersTest, TheDefaultCaptions) {
  play({L"click ok", L"click ok", L"click ok"});
  AfxMessageBox(L"输出成功!");
  MessageBox(nullptr, L"存盘完成。", nullptr, MB_OK);
  CWnd window;
  window.MessageBox(L"输出完成!");
  // A box without a caption of its own shows the program's name: a completion told in it
  // does not read as an error.
  EXPECT_TRUE(shown(L"message \"cadhost\" \"输出成功!\" ok"));
  EXPECT_TRUE(shown(L"message \"cadhost\" \"存盘完成。\" ok"));
  EXPECT_TRUE(shown(L"message \"cadhost\" \"输出完成!\" ok"));
}

TEST(FileFilters, TheFrameworksFilterText) {
  // The text is label and pattern in turn, split at single bars and ended by a double one; several
  // patterns in one entry are split at semicolons. Matching ignores case and the folder, and
  // covers the whole name, so a.png.bak isn't a *.png. The pattern *.* also takes a name without a
  // dot.
  std::vector<FileFilter> f =
      parseFileFilters(L"DWG(*.dwg)|*.dwg|图像(*.bmp;*.png)|*.bmp;*.png|所有文件(*.*)|*.*||");
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[1].label, L"图像(*.bmp;*.png)");
  EXPECT_TRUE(matchesFilter(L"dir/A.PNG", f[1]));
  EXPECT_FALSE(matchesFilter(L"a.png.bak", f[1]));
  EXPECT_TRUE(matchesFilter(L"noext", f[2]));
  EXPECT_TRUE(parseFileFilters(L"").empty());
}

TEST_F(ChoosersTest, SaveAddsTheDefaultExtensionAndPicksTheFilterOfTheName) {
  CFileDialog chooser(FALSE, L"txt", nullptr, OFN_OVERWRITEPROMPT,
                      L"文本文件(*.txt)|*.txt|Excel(*.xls)|*.xls||");
  std::string f = (folder / "out").string();
  // The name is given without an extension. The chooser adds the default one, and the path, name,
  // title and filter index below are those of the completed name out.txt.
  actions.lines.push_back(L"file " + quoted(CString(utf8ToWideLenient(f))));
  ASSERT_EQ(chooser.DoModal(), IDOK) << transcript();
  EXPECT_EQ(chooser.GetPathName(), path("out.txt"));
  EXPECT_EQ(chooser.GetFileName(), L"out.txt");
  EXPECT_EQ(chooser.GetFileTitle(), L"out");
  EXPECT_EQ(chooser.GetFileExt(), L"txt");
  // Filter indexes count from 1.
  EXPECT_EQ(chooser.m_ofn.nFilterIndex, 1u);

  CFileDialog excel(FALSE, L"txt", nullptr, 0, L"文本文件(*.txt)|*.txt|Excel(*.xls)|*.xls||");
  excel.m_ofn.lpstrInitialDir = nullptr;
  // The extension of the typed name selects the entry: t.xls moves the choice to the second one
  // although the default extension is txt.
  actions.lines.push_back(L"file " + quoted(path("t.xls")));
  ASSERT_EQ(excel.DoModal(), IDOK);
  EXPECT_EQ(excel.m_ofn.nFilterIndex, 2u);

  // The user picks the second of two entries for the same pattern; a missing entry is an error.
  const wchar_t* twins = L"Excel(*.xlsx)|*.xlsx|Excel 4.0(*.xlsx)|*.xlsx||";
  CFileDialog second(FALSE, L"xlsx", nullptr, 0, twins);
  actions.lines.push_back(L"file #2 " + quoted(path("t.xlsx")));
  ASSERT_EQ(second.DoModal(), IDOK) << transcript();
  EXPECT_EQ(second.m_ofn.nFilterIndex, 2u);
  EXPECT_EQ(second.GetPathName(), path("t.xlsx"));
  CFileDialog third(FALSE, L"xlsx", nullptr, 0, twins);
  // The list has two entries, so #3 can't be picked. The chooser ends as if cancelled, and the
  // error tells the two apart.
  actions.lines.push_back(L"file #3 " + quoted(path("t.xlsx")));
  EXPECT_EQ(third.DoModal(), IDCANCEL);
  EXPECT_NE(runner.firstError().Find(L"no filter #3"), -1) << transcript();
}

TEST_F(ChoosersTest, OverwritingAsksFirst) {
  touch("old.txt");
  CFileDialog chooser(FALSE, L"txt", nullptr, OFN_OVERWRITEPROMPT, L"文本文件(*.txt)|*.txt||");
  // Three answers for one DoModal: the No to the replacement question doesn't end the chooser but
  // returns to it, where the second name is taken. That name is new, so no further question uses
  // up an answer.
  actions.lines = {L"file " + quoted(path("old.txt")), L"click no",
                   L"file " + quoted(path("new.txt"))};
  ASSERT_EQ(chooser.DoModal(), IDOK) << transcript();
  EXPECT_EQ(chooser.GetPathName(), path("new.txt"));
  EXPECT_TRUE(
      shown(L"message \"另存为\" \"" + path("old.txt") + L" 已存在。\n要替换它吗?\" yes/no"))
      << transcript();
}

TEST_F(ChoosersTest, OpenNeedsAnExistingFileAndTakesSeveralWhenAllowed) {
  touch("a.dwg");
  touch("b.dwg");
  CFileDialog chooser(TRUE, L"dwg", nullptr, OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT,
                      L"DWG(*.dwg)|*.dwg||");
  chooser.m_ofn.lpstrInitialDir = nullptr;
  // The first name lacks its extension and a.dwg is the file that exists, so the extension must be
  // added before the check for existence.
  actions.lines = {L"file " + quoted(path("a")) + L" " + quoted(path("b.dwg"))};
  ASSERT_EQ(chooser.DoModal(), IDOK) << transcript();
  std::vector<CString> chosen;
  // GetNextPathName moves the position on and sets it to null after the last name, which ends the
  // loop.
  for (POSITION pos = chooser.GetStartPosition(); pos;)
    chosen.push_back(chooser.GetNextPathName(pos));
  EXPECT_EQ(chosen, (std::vector<CString>{path("a.dwg"), path("b.dwg")}));

  CFileDialog one(TRUE, L"dwg", nullptr, OFN_FILEMUSTEXIST, L"DWG(*.dwg)|*.dwg||");
  actions.lines.push_back(L"file " + quoted(path("missing.dwg")));
  EXPECT_EQ(one.DoModal(), IDCANCEL);
  EXPECT_EQ(runner.firstError(), L"file " + quoted(path("missing.dwg")) + L" does not exist");
}

TEST_F(ChoosersTest, CancelLeavesNothingChosen) {
  CFileDialog chooser(TRUE);
  play({L"click cancel"});
  EXPECT_EQ(chooser.DoModal(), IDCANCEL);
  EXPECT_EQ(chooser.GetPathName(), L"");
  // With a null start position, the usual loop over the chosen names doesn't run after a cancel.
  EXPECT_EQ(chooser.GetStartPosition(), nullptr);
}

TEST_F(ChoosersTest, FolderChooserWithTheShellCalls) {
  actions.lines = {L"folder " + CString(utf8ToWideLenient(folder.string()))};
  wchar_t name[MAX_PATH];
  BROWSEINFO info;
  info.lpszTitle = L"请选择目录名:";
  // The display name buffer receives just the last part of the chosen path, while
  // SHGetPathFromIDList gives the whole path.
  info.pszDisplayName = name;
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST chosen = SHBrowseForFolder(&info);
  ASSERT_NE(chosen, nullptr) << transcript();
  wchar_t buffer[MAX_PATH];
  EXPECT_TRUE(SHGetPathFromIDList(chosen, buffer));
  EXPECT_EQ(CString(buffer), CString(utf8ToWideLenient(folder.string())));
  EXPECT_EQ(CString(name), CString(utf8ToWideLenient(folder.filename().string())));
  // The caller owns the returned item list and has to free it once the path has been taken from
  // it.
  CoTaskMemFree(chosen);
  EXPECT_FALSE(SHGetPathFromIDList(chosen, buffer)) << "a freed answer is not read";
  EXPECT_TRUE(shown(L"choose-folder \"请选择目录名:\""));
}

// The chooser opens on the folder it is given: OK takes it, another folder may still be chosen,
// and OK without a folder selected is an error.
TEST_F(ChoosersTest, TheFolderChooserOpensOnItsInitialFolder) {
  const CString start(utf8ToWideLenient(folder.string()));
  fs::create_directories(folder / "other");
  const struct {
    const char* what;
    CString initial;
    CString answer;
    bool chosen;
    CString folder;
  } cases[] = {
      {"ok takes the initial folder", start, L"click ok", true, start},
      {"another folder", start, L"folder " + path("other"), true, path("other")},
      {"cancel", start, L"click cancel", false, L""},
      {"ok without an initial folder", L"", L"click ok", false, L""},
      {"ok on a missing folder", path("nowhere"), L"click ok", false, L""},
  };
  // The runner is shared by the cases, so the transcript is cleared after each one; its first line
  // is then the opening of the current chooser. That line names the initial folder even when it
  // doesn't exist, and leaves it out when it is empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    actions.lines.push_back(c.answer);
    CString chosen;
    EXPECT_EQ(chooseFolder(L"请选择目录名:", chosen, c.initial), c.chosen);
    EXPECT_EQ(chosen, c.folder);
    const CString opened =
        L"choose-folder \"请选择目录名:\"" + (c.initial.IsEmpty() ? L"" : L" " + quoted(c.initial));
    EXPECT_EQ(runner.transcript().front(), opened);
    runner.clearTranscript();
  }
  // The error is the one from the fourth case, where there is no folder to accept. The missing
  // folder in the fifth comes later and doesn't replace it.
  EXPECT_EQ(runner.firstError(), L"the folder chooser has no folder selected");
  // Through the shell's call as well.
  actions.lines.push_back(L"click ok");
  BROWSEINFO info;
  info.lpszTitle = L"t";
  info.initialFolder = start;
  LPITEMIDLIST chosen = SHBrowseForFolder(&info);
  ASSERT_NE(chosen, nullptr) << transcript();
  wchar_t buffer[MAX_PATH];
  EXPECT_TRUE(SHGetPathFromIDList(chosen, buffer));
  EXPECT_EQ(CString(buffer), start);
  CoTaskMemFree(chosen);
}

TEST_F(ChoosersTest, AFolderThatDoesNotExistIsAnError) {
  CString folderName;
  actions.lines = {L"folder " + path("nowhere")};
  // The result is false, as for a cancel, so the runner's recorded error is what marks the folder
  // as missing.
  EXPECT_FALSE(chooseFolder(L"t", folderName));
  EXPECT_EQ(runner.firstError(), L"folder " + quoted(path("nowhere")) + L" does not exist");
}

TEST_F(ChoosersTest, ColourChooserTakesAnIndexOrATrueColour) {
  struct Case {
    const wchar_t* action;
    bool trueColorOnly;
    bool chosen;
    bool isTrueColor;
    int index;
    COLORREF rgb;
  };
  // The choice starts at index 7 with rgb 0, and an answer changes just its own part: color 3
  // leaves rgb at 0, a true colour leaves the index at 7, and a cancel leaves both.
  for (const Case& c : std::initializer_list<Case>{
           {L"color 3", false, true, false, 3, 0},
           {L"color 255,128,0", false, true, true, 7, RGB(255, 128, 0)},
           {L"click cancel", false, false, false, 7, 0},
       }) {
    actions = InspectingActions();
    play({c.action});
    ColorChoice choice;
    choice.trueColorOnly = c.trueColorOnly;
    EXPECT_EQ(chooseColor(choice), c.chosen) << c.action;
    EXPECT_EQ(choice.isTrueColor, c.isTrueColor) << c.action;
    EXPECT_EQ(choice.index, c.index) << c.action;
    EXPECT_EQ(choice.rgb, c.rgb) << c.action;
  }
  EXPECT_FALSE(runner.failed()) << transcript();
}

TEST_F(ChoosersTest, TrueColourDialogFollowsItsSwitchesAndTabs) {
  const AcCmColor red(255, 0, 0);
  AcCmColor index3;
  index3.setColorIndex(3);
  struct Case {
    const wchar_t* action;
    bool allowMeta;
    int tabs;
    bool chosen;
    std::uint32_t packed;  // the colour afterwards
  };
  // A default AcCmColor is ByLayer, which the dialog offers as index 256 and only when allowMeta
  // is set.
  const std::uint32_t byLayer = AcCmColor().color();
  for (const Case& c : std::initializer_list<Case>{
           {L"color 0,128,255", false, kTrueColorTab, true, AcCmColor(0, 128, 255).color()},
           {L"color 3", false, kACITab | kTrueColorTab | kColorBookTab, true, index3.color()},
           {L"color 256", true, kACITab, true, byLayer},
           {L"click cancel", false, kACITab, false, red.color()},
       }) {
    actions = InspectingActions();
    play({c.action});
    // Set afresh in each case, so the cancelled one can show that the caller's colour keeps its
    // value.
    AcCmColor color = red;
    EXPECT_EQ(acedSetColorDialogTrueColor(color, c.allowMeta, red, c.tabs), c.chosen) << c.action;
    EXPECT_EQ(color.color(), c.packed) << c.action;
  }
  EXPECT_FALSE(runner.failed()) << transcript();
  // The dialog opens on the current colour it was passed, here pure red.
  EXPECT_TRUE(shown(L"choose-color 255,0,0"));
}

TEST_F(ChoosersTest, TrueColourDialogRefusesWhatItsTabsAndSwitchesLeaveOut) {
  struct Case {
    const wchar_t* action;
    bool allowMeta;
    int tabs;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"color 3", false, kTrueColorTab},            // no index tab
           {L"color 1,2,3", false, kACITab},              // no true-colour tab
           {L"color 256", false, kACITab},                // ByLayer not offered
           {L"color 0", false, kACITab | kTrueColorTab},  // ByBlock not offered
       }) {
    // Each case gets a new runner, as a failure already recorded by an earlier case would make the
    // check on failed() pass by itself. It is declared before the scope object that installs it,
    // so it is destroyed after that object.
    DialogRunner fresh(actions, output);
    ScopedDialogRunner use(fresh);
    actions = InspectingActions();
    play({c.action});
    // The same object serves as result and as current colour, and a refused answer must leave it
    // as it was.
    AcCmColor color(9, 9, 9);
    EXPECT_FALSE(acedSetColorDialogTrueColor(color, c.allowMeta, color, c.tabs)) << c.action;
    EXPECT_TRUE(fresh.failed()) << c.action;
    EXPECT_EQ(color.color(), AcCmColor(9, 9, 9).color()) << c.action;
  }
}

TEST_F(ChoosersTest, ColourValuesOutOfRangeAreErrors) {
  // A plain colour choice runs from index 1, so 0 is refused, as are a component above 255, two
  // components in place of three, and a word.
  for (const wchar_t* bad : {L"color 0", L"color 256,0,0", L"color 1,2", L"color red"}) {
    DialogRunner fresh(actions, output);
    ScopedDialogRunner use(fresh);
    actions = InspectingActions();
    play({bad});
    ColorChoice choice;
    EXPECT_FALSE(chooseColor(choice)) << bad;
    EXPECT_TRUE(fresh.failed()) << bad;
  }
}

TEST_F(ChoosersTest, ProgressMeterRecordsItsRunAndEndsWithItsScope) {
  {
    ProgressMeter meter;
    meter.start(L"正在处理", 0, 5000);
    // The position is held within the range given to start: 7000 becomes 5000. No call ends the
    // meter here; leaving the scope does, and the final transcript line reports 5000.
    meter.setPos(7000);
    EXPECT_EQ(meter.pos(), 5000);
  }
  EXPECT_TRUE(shown(L"progress \"正在处理\" 0..5000"));
  EXPECT_TRUE(shown(L"progress done 5000"));
}

}  // namespace

namespace {

// Shared by the file choice tests below; its last field is the name that the command-line prompt
// uses.
constexpr PxaFileChoice kOpenSlide = {TRUE, L"Slides (*.sld)|*.sld||", L"sld",
                                      OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, L"slide file"};

// While FILEDIA is 0 a chooser asks on the command line, naming what it asks for (the prompt
// name, else the title, else the kind of its first filter) and offering its initial name.
TEST_F(ChoosersTest, WhileFileDiaIsZeroTheQuestionNamesWhatItAsksAndOffersTheDefault) {
  struct Case {
    BOOL open;
    const wchar_t* extension;
    const wchar_t* initialName;
    const wchar_t* filter;
    const wchar_t* what;
    const wchar_t* title;
    const wchar_t* prompt;
  };
  const wchar_t* dwg = L"图形(*.DWG)|*.dwg|所有文件(*.*)|*.*||";
  for (const Case& c : std::initializer_list<Case>{
           {FALSE, L"xlsx", nullptr, L"Excel(*.xlsx)|*.xlsx||", L"Excel file", nullptr,
            L"\nEnter name of Excel file to save: "},
           {TRUE, L"*.dwg", L"plans\\控制指标规划图.dwg", dwg, nullptr, nullptr,
            L"\nEnter name of 图形 to open <plans/控制指标规划图.dwg>: "},
           {FALSE, L"docx", L"指标总表", L"Word(*.docx)|*.docx||", L"Word file", nullptr,
            L"\nEnter name of Word file to save <指标总表.docx>: "},
           {TRUE, L"dwg", L"data/*.dwg", dwg, nullptr, nullptr,
            L"\nEnter name of 图形 to open: "},
           {TRUE, L"dwg", nullptr, dwg, nullptr, L"选择总图底板文件名", L"\n选择总图底板文件名: "},
           {FALSE, nullptr, nullptr, nullptr, nullptr, nullptr, L"\nEnter name of file to save: "},
       }) {
    // Sets FILEDIA for one case; it must be in place when DoModal runs, as that is what sends the
    // question to the command line.
    PxaShortVarScope noDialogs(L"FILEDIA", 0);
    CFileDialog chooser(c.open, c.extension, c.initialName, 0, c.filter);
    chooser.SetPromptName(c.what);
    chooser.m_ofn.lpstrTitle = c.title;
    ScriptedAnswers typed{L"*cancel*"};
    CapturedOutput out;
    EXPECT_EQ(chooser.DoModal(), IDCANCEL);
    EXPECT_EQ(out.text(), std::wstring(c.prompt) + L"*cancel**Cancel*") << wideToUtf8(c.prompt);
  }
  // An empty transcript proves that no dialog was shown in the cases above.
  EXPECT_TRUE(runner.transcript().empty()) << transcript();
}

// On the command line Enter takes the offered file; a typed name loses its quotes, gets the
// default extension and lies in the initial folder; several names when the chooser allows them.
TEST_F(ChoosersTest, OnTheCommandLineTheAnswerIsTakenAsTheChooserTakesANameTyped) {
  touch("a.dwg");
  touch("b c.dwg");
  PxaShortVarScope noDialogs(L"FILEDIA", 0);
  const CString folderPath = path("");
  // Joining an empty name leaves a separator at the end of the path, and this cuts it off to get
  // the plain folder name.
  const std::wstring folderName = folderPath.Left(folderPath.GetLength() - 1).GetString();
  struct Case {
    const wchar_t* initialName;
    DWORD flags;
    std::wstring answer;
    std::vector<CString> chosen;
  };
  // Where several names are allowed a space separates them, so a name with a space needs quotes: a
  // \"b c.dwg\" is two files. An empty answer takes the offered name, and with none offered it is
  // a cancel.
  for (const Case& c : std::initializer_list<Case>{
           {L"a", 0, L"", {path("a.dwg")}},
           {nullptr, 0, L"  \"b c\"  ", {path("b c.dwg")}},
           {nullptr, OFN_ALLOWMULTISELECT, L"a \"b c.dwg\"", {path("a.dwg"), path("b c.dwg")}},
           {nullptr, 0, L"", {}},
       }) {
    CFileDialog chooser(TRUE, L"dwg", c.initialName, OFN_FILEMUSTEXIST | c.flags,
                        L"DWG(*.dwg)|*.dwg||");
    // Holds a pointer into folderName, which therefore has to outlive the chooser.
    chooser.m_ofn.lpstrInitialDir = folderName.c_str();
    ScriptedAnswers typed{c.answer};
    EXPECT_EQ(chooser.DoModal(), c.chosen.empty() ? IDCANCEL : IDOK) << wideToUtf8(c.answer);
    std::vector<CString> chosen;
    for (POSITION pos = chooser.GetStartPosition(); pos;)
      chosen.push_back(chooser.GetNextPathName(pos));
    EXPECT_EQ(chosen, c.chosen) << wideToUtf8(c.answer);
  }
}

// While FILEDIA is 0 a save chooser that asks before replacing a file asks on the command line
// too, and only Yes takes a file that is there; a chooser that does not ask takes it, and a new
// file is taken without a question.
TEST_F(ChoosersTest, OnTheCommandLineAFileThatIsThereIsReplacedOnlyAfterYes) {
  touch("old.txt");
  PxaShortVarScope noDialogs(L"FILEDIA", 0);
  const std::wstring question =
      L"\n" + path("old.txt").str() + L" already exists. Replace it? [Yes/No] <N>: ";
  struct Case {
    DWORD flags;
    const char* name;
    const wchar_t* answer;  // to the question, when it comes
    bool chosen;
    bool asked;
  };
  // Enter counts as No, as the <N> in the question says, and a cancel at the question also leaves
  // the file unchosen. The new file has nothing to replace, and the last row lacks the prompt
  // flag, so neither of them raises the question.
  for (const Case& c : std::initializer_list<Case>{
           {OFN_OVERWRITEPROMPT, "old", L"Y", true, true},
           {OFN_OVERWRITEPROMPT, "old", L"Yes", true, true},
           {OFN_OVERWRITEPROMPT, "old", L"N", false, true},
           {OFN_OVERWRITEPROMPT, "old", L"", false, true},
           {OFN_OVERWRITEPROMPT, "old", L"*cancel*", false, true},
           {OFN_OVERWRITEPROMPT, "new", L"", true, false},
           {OFN_HIDEREADONLY, "old", L"", true, false},
       }) {
    CFileDialog chooser(FALSE, L"txt", nullptr, c.flags, L"文本文件(*.txt)|*.txt||");
    // The first answer is the name, without its extension, and the second is for the question;
    // where no question comes, the second stays unused.
    ScriptedAnswers typed{path(c.name).str(), c.answer};
    CapturedOutput out;
    EXPECT_EQ(chooser.DoModal(), c.chosen ? IDOK : IDCANCEL) << c.name << c.flags;
    EXPECT_EQ(out.text().find(question) != std::wstring::npos, c.asked) << wideToUtf8(out.text());
    if (c.chosen) {
      EXPECT_EQ(chooser.GetPathName(), path((std::string(c.name) + ".txt").c_str()));
    }
  }
  // The chooser just names a file. Even after a Yes the old content is still there, and replacing
  // it is left to the caller.
  EXPECT_EQ(std::ifstream(folder / "old.txt").rdbuf()->sgetc(), 'x');
  EXPECT_TRUE(runner.transcript().empty()) << transcript();
}

// Runs as a command through the table below. The answer is scripted inside it, so it is ready when
// the chooser asks; the command line that starts the command carries no file name.
void chooseMissingSlide() {
  CString chosen;
  ScriptedAnswers typed{L"missing"};
  EXPECT_EQ(pxaChooseFile(kOpenSlide, chosen), 0);
}
constexpr PxaCommandRow kChooseMissing[] = {{L"CHOOSEMISSING", &chooseMissingSlide, 0}};

// FILEDIA 0: the name typed, quotes off and the extension added; a file to open that is missing
// fails the command. FILEDIA 1: the chooser's answer.
TEST_F(ChoosersTest, FileChoiceAsksOnTheCommandLineWhileFileDiaIsZero) {
  std::ofstream(folder / "plan.sld") << "x";
  CString chosen;
  {
    PxaShortVarScope noDialogs(L"FILEDIA", 0);
    // The path is typed in quotes and without .sld. The output repeats it as typed, while the
    // chosen path has lost the quotes and gained the extension.
    ScriptedAnswers typed{L"\"" + (folder / "plan").wstring() + L"\""};
    CapturedOutput out;
    EXPECT_EQ(pxaChooseFile(kOpenSlide, chosen), 1);
    EXPECT_EQ(chosen, path("plan.sld"));
    EXPECT_EQ(out.text(),
              L"\nEnter name of slide file to open: \"" + (folder / "plan").wstring() + L"\"");

    ASSERT_TRUE(pxaAddCommandGroup(L"CHOOSERS_CMD", kChooseMissing));
    // Drops the text of the first question, so the message looked for below must come from the
    // command.
    out.clear();
    EXPECT_FALSE(pxaRunCommandLine(L"CHOOSEMISSING"));
    // The group is removed before the last check on the output, and the check before it is an
    // EXPECT, so a failure there doesn't leave the command registered for other tests.
    pxaRemoveCommandGroup(L"CHOOSERS_CMD");
    EXPECT_NE(out.text().find(L"\nCannot find missing.sld."), std::wstring::npos)
        << wideToUtf8(out.text());
  }
  PxaShortVarScope dialogs(L"FILEDIA", 1);
  actions.lines.push_back(L"file " + path("plan.sld"));
  // The same path is expected again, so the earlier result is cleared; otherwise a chooser that
  // set nothing would still pass.
  chosen.Empty();
  EXPECT_EQ(pxaChooseFile(kOpenSlide, chosen), 1) << transcript();
  EXPECT_EQ(chosen, path("plan.sld"));
}

// The entry of the typed name is the first whose patterns it matches; the chooser's is the one
// picked.
TEST_F(ChoosersTest, FileChoiceOfTypeGivesTheFilterEntryChosen) {
  // Entries 1 and 3 have the same pattern on purpose: from the name alone entry 3 can't be
  // reached, so picking it shows whether the chooser's own selection is passed on.
  const PxaFileChoice table{
      FALSE,
      L"Excel(*.xlsx)|*.xlsx|Word(*.docx)|*.docx|Excel 4.0(*.xlsx)|*.xlsx|所有文件(*.*)|*.*||",
      L"xlsx", OFN_OVERWRITEPROMPT, L"table file"};
  CString chosen;
  int entry = -1;
  {
    PxaShortVarScope noDialogs(L"FILEDIA", 0);
    ScriptedAnswers typed{path("a.docx").str(), path("b").str(), path("c.txt").str()};
    // Entries count from 1. a.docx matches the second; b becomes b.xlsx and takes the first, not
    // the third; c.txt matches none of the specific patterns and falls to *.*, the fourth.
    const int expected[] = {2, 1, 4};
    for (int want : expected) {
      ASSERT_EQ(pxaChooseFileOfType(table, chosen, entry), 1);
      EXPECT_EQ(entry, want) << chosen;
    }
  }
  PxaShortVarScope dialogs(L"FILEDIA", 1);
  actions.lines.push_back(L"file #3 " + quoted(path("d.xlsx")));
  ASSERT_EQ(pxaChooseFileOfType(table, chosen, entry), 1) << transcript();
  EXPECT_EQ(entry, 3);
  EXPECT_EQ(chosen, path("d.xlsx"));
}

}  // namespace
