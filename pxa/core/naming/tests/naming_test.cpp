// FlNameTool: the names each stage offers, a name given once, the H.DWG rule, "其它", names that
// would leave the chosen folder, the success message only when every file was copied.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "pxa/core/naming/deliverable_names.h"
#include "pxa/core/naming/dialogs/file_tool_dlg.h"
#include "pxa/core/naming/naming_commands.h"

namespace {

using pxa::Deliverable;

// Lists the offered names as wide strings, which gtest can compare. With the defaults no name is
// taken, so the stage's full set comes back.
std::vector<std::wstring> offered(int stage, const wchar_t* current = L"",
                                  std::vector<CString> assigned = {}) {
  std::vector<std::wstring> names;
  for (const pxa::StandardFileRow* row : pxa::StandardNamesOffered(stage, current, assigned))
    names.push_back(row->name);
  return names;
}

// Checks the stage number, the count and both ends of the list for each text. "送审稿" and the
// made-up "随便写的" both give stage 3 and so the same 22 names. Adding or removing a table row, or
// changing its stage bits, changes these counts.
TEST(DeliverableNames, EachStageOffersItsRows) {
  struct Case {
    const wchar_t* stageText;
    int stage;
    std::size_t count;
    const wchar_t* first;
    const wchar_t* last;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"现状分析阶段", 1, 10, L"地形图.DWG", L"设计要点.DOC"},
           {L"方案阶段", 2, 13, L"地形图.DWG", L"设计要点.DOC"},
           {L"初步成果阶段", 3, 22, L"地形图.DWG", L"设计要点.DOC"},
           {L"送审稿", 3, 22, L"地形图.DWG", L"设计要点.DOC"},
           {L"随便写的", 3, 22, L"地形图.DWG", L"设计要点.DOC"},
           {L"最终成果阶段", 5, 24, L"地形图.DWG", L"设计要点.DOC"},
       }) {
    EXPECT_EQ(pxa::StageFromName(c.stageText), c.stage) << wideToUtf8(c.stageText);
    const std::vector<std::wstring> names = offered(c.stage);
    // ASSERT rather than EXPECT, because front() and back() below need a list that is not empty.
    ASSERT_EQ(names.size(), c.count) << wideToUtf8(c.stageText);
    EXPECT_EQ(names.front(), c.first);
    EXPECT_EQ(names.back(), c.last);
  }
  // Zero-based positions inside the list, which pin the table order beyond the first and last
  // names.
  EXPECT_EQ(offered(2)[6], L"规划方案图1.DWG");
  EXPECT_EQ(offered(5)[16], L"图则1.DWG");
}

// Stage 2 offers 13 names. "地形图.dwg" takes away "地形图.DWG" despite the different case, "说明书.DOC"
// stays because it is the current name, and the empty entry of an unnamed row takes nothing, so 12
// are left and the list starts at the second name.
TEST(DeliverableNames, ANameGivenToAnotherFileIsNotOfferedAgain) {
  const std::vector<CString> assigned = {L"地形图.dwg", L"说明书.DOC", L""};
  std::vector<std::wstring> names = offered(2, L"说明书.DOC", assigned);
  EXPECT_EQ(names.size(), 12u);
  EXPECT_EQ(names.front(), L"区域位置图.DWG");
  EXPECT_NE(std::find(names.begin(), names.end(), L"说明书.DOC"), names.end());
}

// Each Deliverable is given as project, kind, name, source and black-and-white. The accepted cases
// show that the H goes before the extension for a drawing of either case, with plan.dwg becoming
// planH.DWG, while a marked DOC keeps its name. The refused ones try "..", both separators and a
// drive letter in one part at a time.
TEST(DeliverableNames, TargetsStayInsideTheChosenFolder) {
  struct Case {
    Deliverable file;
    const wchar_t* target;  // null: refused
  };
  for (const Case& c : std::initializer_list<Case>{
           {{L"控规", L"图纸", L"地形图.DWG", L"", true}, L"out/控规/图纸/地形图H.DWG"},
           {{L"控规", L"图纸", L"plan.dwg", L"", true}, L"out/控规/图纸/planH.DWG"},
           {{L"控规", L"文字资料", L"说明书.DOC", L"", true}, L"out/控规/文字资料/说明书.DOC"},
           {{L"控规", L"图纸", L"地形图.DWG", L"", false}, L"out/控规/图纸/地形图.DWG"},
           {{L"..", L"图纸", L"a.dwg", L"", false}, nullptr},
           {{L"控规", L"../x", L"a.dwg", L"", false}, nullptr},
           {{L"控规", L"图纸", L"..", L"", false}, nullptr},
           {{L"控规", L"图纸", L"c:evil.dwg", L"", false}, nullptr},
           {{L"控规", L"图纸", L"sub\\a.dwg", L"", false}, nullptr},
       }) {
    CString target, why;
    const bool ok = pxa::DeliverableTarget(L"out", c.file, target, why);
    EXPECT_EQ(ok, c.target != nullptr) << wideToUtf8(c.file.name.GetString());
    if (c.target) {
      EXPECT_EQ(std::wstring(target.GetString()), c.target);
    } else {
      // A refusal has to carry a reason, since the dialog shows it next to the file.
      EXPECT_FALSE(why.IsEmpty());
    }
  }
}

// Runs the whole command from scripted input against real files in a temporary folder. Each source
// file holds its own name as its content, so a copy found under a new name still tells which
// source it came from.
class FileTool : public RunnerTest {
 protected:
  // The members are constructed before this body runs, so path() can already use the folder.
  FileTool() {
    for (const wchar_t* name : {L"a.dwg", L"b.dwg", L"notes.doc"})
      EXPECT_TRUE(writeFileAtomically(path(name), wideToUtf8(name)));
    EXPECT_TRUE(makeFolders(path(L"out")));
  }
  CString path(const wchar_t* name) const { return joinPath(folder.path(), name); }
  // A file that cannot be read gives "(missing)", so one EXPECT_EQ checks both that the file
  // exists and what it holds.
  std::string content(const wchar_t* name) const {
    std::string bytes;
    return readWholeFile(path(name), bytes) ? bytes : "(missing)";
  }
  // The lines are queued first because FlNameTool is modal and returns only after the dialog has
  // used them.
  void run(std::initializer_list<std::wstring> lines) {
    for (const std::wstring& line : lines) actions.lines.push_back(line.c_str());
    pxa::FlNameTool();
  }
  // The answer to the file chooser; its order makes a.dwg row 0, b.dwg row 1 and notes.doc row 2.
  std::wstring files() const {
    return L"file " + std::wstring(path(L"a.dwg")) + L" " + std::wstring(path(L"b.dwg")) + L" " +
           std::wstring(path(L"notes.doc"));
  }

  TemporaryFolder folder;
  TestDrawing drawing;
};

// Plays a complete session at stage 2. The first offered name differs between the two rows because
// row 0 has taken 地形图 by the time row 1 is edited. notes.doc is never edited, so it keeps its name
// and lands in 其它.
TEST_F(FileTool, RowsAreNamedAndCopiedIntoTheProjectTree) {
  run({L"set 145 新区", L"choose 139 方案阶段", L"click 158", files(),
       // Row 0: 地形图.DWG, black and white.
       L"dblclick 143 #0", L"choose 166 #0", L"check 151 1", L"click ok",
       // Row 1: the name given to row 0 is not offered; 区域位置图 is the first.
       L"dblclick 143 #1", L"choose 166 #0", L"click ok",
       // Below the last row: empty, nothing changes.
       L"dblclick 143", L"click ok", L"click ok", L"folder " + std::wstring(path(L"out")),
       L"click ok", L"click cancel"});
  EXPECT_NE(transcript().find("\"文件复制成功!\""), std::string::npos) << transcript();
  EXPECT_EQ(content(L"out/新区/图纸/地形图H.DWG"), "a.dwg");
  EXPECT_EQ(content(L"out/新区/图纸/区域位置图.DWG"), "b.dwg");
  EXPECT_EQ(content(L"out/新区/其它/notes.doc"), "notes.doc");
}

// The folder chooser opens on the folder of the files added; OK there copies into it.
TEST_F(FileTool, TheFolderChooserOpensWhereTheAddedFilesLie) {
  // No folder line is given here: after the files, the first ok is "输出", the second accepts the
  // folder the chooser opened on, and the third closes the message. The copies therefore land
  // directly in the temporary folder, not in out.
  run({L"set 145 新区", L"click 158", files(), L"click ok", L"click ok", L"click ok",
       L"click cancel"});
  EXPECT_TRUE(shown(L"choose-folder \"请选择目录名:\" " + quoted(folder.path()))) << transcript();
  EXPECT_EQ(content(L"新区/其它/notes.doc"), "notes.doc");
}

// The project "../escape" makes each of the three targets invalid, so the failure box appears and
// lists the source paths.
TEST_F(FileTool, FilesNotCopiedAreNamedAndTheSuccessIsNotClaimed) {
  run({L"set 145 ../escape", L"click 158", files(), L"click ok",
       L"folder " + std::wstring(path(L"out")), L"click ok", L"click cancel"});
  const std::string shown = transcript();
  EXPECT_EQ(shown.find("文件复制成功!"), std::string::npos) << shown;
  EXPECT_NE(shown.find("以下文件未能复制:"), std::string::npos) << shown;
  EXPECT_NE(shown.find(wideToUtf8(path(L"notes.doc").GetString())), std::string::npos) << shown;
  EXPECT_TRUE(listFolder(folder.path(), L"escape").empty());
  // An empty out shows that the target is checked before any folder is made.
  EXPECT_TRUE(listFolder(path(L"out")).empty());
}

// Source and target are the same path at first, which counts as success and must not touch the
// content. The second half uses a source that does not exist: the copy fails and leaves no file at
// the target.
TEST_F(FileTool, ATargetThatIsItsSourceIsLeftAsItIs) {
  ASSERT_TRUE(makeFolders(path(L"out/控规/其它")));
  ASSERT_TRUE(writeFileAtomically(path(L"out/控规/其它/same.doc"), "itself"));
  CString why;
  Deliverable file{L"控规", L"其它", L"same.doc", path(L"out/控规/其它/same.doc"), false};
  EXPECT_TRUE(pxa::CopyDeliverable(path(L"out"), file, why)) << wideToUtf8(why.GetString());
  EXPECT_EQ(content(L"out/控规/其它/same.doc"), "itself");
  file.source = path(L"gone.doc");
  file.name = L"gone.doc";
  EXPECT_FALSE(pxa::CopyDeliverable(path(L"out"), file, why));
  EXPECT_FALSE(fileExists(path(L"out/控规/其它/gone.doc")));
}

// A project or kind folder that is a link out of the chosen folder is not followed; one that
// stays inside is.
TEST_F(FileTool, ALinkOutOfTheChosenFolderIsNotFollowed) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(makeFolders(path(L"elsewhere")));
  ASSERT_TRUE(makeFolders(path(L"out/inner")));
  // out/away points to a folder beside out and out/near to one within it, so the two links differ
  // only in where they lead.
  fs::create_directory_symlink(nativePath(path(L"elsewhere")), nativePath(path(L"out/away")));
  fs::create_directory_symlink(nativePath(path(L"out/inner")), nativePath(path(L"out/near")));
  struct Case {
    const wchar_t* project;
    const wchar_t* kind;
    const wchar_t* copied;  // null: refused
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"away", L"其它", nullptr},
           {L"新区", L"其它", L"out/新区/其它/notes.doc"},
           {L"near", L"其它", L"out/inner/其它/notes.doc"},
       }) {
    CString why;
    const Deliverable file{c.project, c.kind, L"notes.doc", path(L"notes.doc"), false};
    EXPECT_EQ(pxa::CopyDeliverable(path(L"out"), file, why), c.copied != nullptr) << c.project;
    if (c.copied) {
      EXPECT_EQ(content(c.copied), "notes.doc") << c.project;
    } else {
      // The reason names the path as it was built, through the link, not the place the link leads
      // to.
      EXPECT_EQ(why, L"\"" + path(L"out/away/其它/notes.doc") + L"\" 会经由链接写到所选文件夹之外");
    }
  }
  // Nothing at all may appear behind the link, not even the kind's folder.
  EXPECT_TRUE(listFolder(path(L"elsewhere")).empty());
}

}  // namespace

namespace {

// Resizing the dialog: the frame, the edits and the list follow the width, "添加" keeps to the
// right edge, "输出" and "取消" to the bottom, each button keeping its size.
class FileToolSizes : public RunnerTest {};

// Places the controls at known rectangles, plays a resize to 600 by 400 and compares the results.
// For the height, the list at top 70 with 24 pixel buttons becomes 400 - 70 - 24 - 10 = 296 high
// and ends at 366, 4 above the buttons at 400 - 24 - 6 = 370.
TEST_F(FileToolSizes, TheControlsFollowTheNewClientArea) {
  pxa::CFileToolDlg dialog;
  ASSERT_TRUE(dialog.Create(nullptr));
  const struct {
    int id;
    CRect before, after;
  } controls[] = {
      {pxa::CFileToolDlg::kFrame, {10, 5, 300, 60}, {4, 5, 596, 60}},
      {pxa::CFileToolDlg::kProject, {80, 12, 200, 32}, {80, 12, 588, 32}},
      {pxa::CFileToolDlg::kStage, {80, 36, 180, 56}, {80, 36, 514, 56}},
      {pxa::CFileToolDlg::kAdd, {220, 36, 290, 56}, {518, 36, 588, 56}},
      {pxa::CFileToolDlg::kList, {4, 70, 300, 250}, {4, 70, 596, 366}},
      {IDOK, {50, 260, 130, 284}, {180, 370, 260, 394}},
      {IDCANCEL, {170, 260, 250, 284}, {340, 370, 420, 394}},
  };
  // LayOutControls takes tops, lefts and button sizes from the current rectangles, so these must
  // be set before the resize.
  for (const auto& c : controls) dialog.GetDlgItem(c.id)->MoveWindow(c.before);
  ASSERT_TRUE(runner.play(dialog, L"size 600 400")) << transcript();
  for (const auto& c : controls) {
    CRect now;
    dialog.GetDlgItem(c.id)->GetWindowRect(&now);
    // Compared as vectors so that a failure prints the four numbers of both rectangles.
    EXPECT_EQ(std::vector<int>({now.left, now.top, now.right, now.bottom}),
              std::vector<int>({c.after.left, c.after.top, c.after.right, c.after.bottom}))
        << c.id;
  }
  // The dialog was made with Create, not DoModal, so the test has to destroy its window itself.
  dialog.DestroyWindow();
}

}  // namespace
