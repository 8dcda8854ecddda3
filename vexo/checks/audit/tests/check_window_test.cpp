// The drawing-check window as the reviewer uses it: opening, the kind runs with their view, the
// questionnaire, the review sheet and closing.
#include <algorithm>

#include "host/base/clock.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/word_file/word_file.h"
#include "vexo/checks/audit/audit_commands.h"
#include "vexo/checks/audit/dialogs/check_dlg.h"
#include "vexo/checks/audit/dialogs/check_gride.h"
#include "vexo/checks/audit/drawing_kinds.h"
#include "vexo/checks/audit/review_sheet.h"
#include "vexo/checks/audit/tests/audit_fixture.h"
#include "vexo/module_load.h"

namespace {

using audittest::Audit;
using vexo::dialogs::CCheckDlg;
using vexo::dialogs::CCheckGride;
using Lines = std::vector<std::wstring>;

// Cuts each finding at its full-width colon, leaving the name of the check. A line without one
// stays whole, so a stray line shows up in the comparison instead of vanishing.
std::vector<std::wstring> heads(const CStringArray& findings) {
  std::vector<std::wstring> found;
  for (int i = 0; i < findings.GetSize(); ++i) {
    const std::wstring line = findings[i].GetString();
    found.push_back(line.substr(0, line.find(L'：')));
  }
  return found;
}

// The test adds no entities, so it also shows that a check reports its line when it finds nothing.
// The expected lists are six common heads followed by the kind's own; the road plan has ten more,
// 16 in all.
TEST_F(Audit, EachKindRunsItsChecksInOrder) {
  struct Case {
    vexo::DrawingKind kind;
    Lines heads;
  };
  const Lines first{L"图层", L"颜色", L"文字", L"道路线", L"图示符号", L"图例"};
  auto with = [&](Lines more) {
    Lines all = first;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  for (const Case& c : std::initializer_list<Case>{
           {vexo::kLandStatus, with({L"地块线", L"规划界线"})},
           {vexo::kRoadPlan,
            with({L"地块线", L"规划界线", L"道路坐标", L"道路标高", L"道路坡度", L"弯道半径",
                  L"道路宽度", L"道路横断面符号", L"道路横断面图", L"道路信息线"})},
           {vexo::kLandUsePlan, with({L"地块线", L"规划界线"})},
           {vexo::kIndexPlan, with({L"地块线", L"规划界线"})},  // no parcel, no boundary
           {vexo::kWaterPlan, with({L"规划界线", L"给水管线", L"排水管线"})},
           {vexo::kPowerPlan, with({L"规划界线", L"电力线", L"电讯线"})},
       }) {
    CStringArray findings;
    // Must be gone afterwards: a run starts its list anew instead of appending to it.
    findings.Add(L"an earlier run");
    vexo::RunDrawingKind(c.kind, findings);
    EXPECT_EQ(heads(findings), c.heads) << c.kind;
  }
  CStringArray two;
  two.Add(L"甲");
  two.Add(L"乙");
  // The view indents with two ideographic spaces and ends lines with CR LF, unlike the sheet's
  // text, which has no indent and a bare LF.
  EXPECT_EQ(vexo::FindingsViewText(two), L"\u3000\u30001、甲\r\n\u3000\u30002、乙\r\n");
}

// The cell order is fixed as ten fields, six kinds and the text-and-table item, 17 in all. The
// text indexes below follow from it: the kinds start at 10, so the road plan is at 11 and the
// judged items are at 16.
TEST(ReviewSheet, CellsOfTheProjectTheKindsAndTheJudgedItems) {
  vexo::ReviewSheetFields fields{L"项目", L"控规",       L"单位", L"送审稿", L"负责",
                                 L"1",    L"2026年12月", L"校审", L"2",      L"2026年12月17日"};
  vexo::ReviewFindings findings;
  findings.kinds[vexo::kRoadPlan].Add(L"甲");
  findings.kinds[vexo::kRoadPlan].Add(L"乙");
  for (int i = 0; i < 16; ++i) {
    // Judges items 0 and 2 and leaves a gap between them, to show that the numbers run 1, 2 over
    // the judged items and do not follow the positions.
    findings.judgements.Add(i == 0 ? L"正确。" : i == 2 ? L"缺。" : L"");
    findings.titles.Add(CCheckGride::kItems[i].title);
  }
  const vexo::SheetCells cells = vexo::ReviewSheetCells(fields, findings);
  const std::vector<int> rows{1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 6, 7, 8, 9, 10, 11, 12};
  const std::vector<int> columns{2, 4, 2, 4, 2, 4, 6, 2, 4, 6, 2, 2, 2, 2, 2, 2, 2};
  EXPECT_EQ(cells.rows, rows);
  EXPECT_EQ(cells.columns, columns);
  ASSERT_EQ(cells.texts.GetSize(), 17);
  EXPECT_EQ(cells.texts[5], L"1");  // the project lead's telephone
  EXPECT_EQ(cells.texts[8], L"2");
  EXPECT_TRUE(cells.texts[10].IsEmpty());
  EXPECT_EQ(cells.texts[11], L"1、甲\n2、乙\n");
  EXPECT_EQ(cells.texts[16], L"1、规划用地平衡表：正确。\n2、规划道路情况一览表：缺。\n");
  // With 16 judgements against 15 titles the pairing is lost. The cell stays in the list but its
  // text is empty.
  findings.titles.RemoveAt(15);
  EXPECT_TRUE(vexo::ReviewSheetCells(fields, findings).texts[16].IsEmpty());
}

// Covers a folder with and without a closing separator, an empty folder, an empty stage, and
// separators typed into project and stage.
TEST(ReviewSheet, TheProposedNameStaysInTheDrawingsFolder) {
  struct Case {
    const wchar_t *folder, *project, *stage, *path;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"D:\\a\\", L"控制性详细规划", L"送审稿", L"D:\\a\\控规送审稿校审单.docx"},
           {L"/home/p", L"新区", L"", L"/home/p\\新区校审单.docx"},
           {L"D:\\控制性详细规划\\", L"..\\x/y", L"a\\b", L"D:\\控规\\.._x_ya_b校审单.docx"},
           {L"", L"甲", L"乙", L"甲乙校审单.docx"},
       })
    EXPECT_EQ(vexo::ProposedSheetPath(c.folder, c.project, c.stage), c.path) << c.path;
}

// The cell list is valid, so the absent template is what stops the writing. The reason must name
// that file, and no output may be left behind.
TEST_F(Audit, AMissingTemplateWritesNothingAndSaysWhy) {
  const CString out = joinPath(dist.path(), L"out.docx");
  CString why;
  vexo::SheetCells cells;
  cells.rows = {1};
  cells.columns = {2};
  cells.texts.Add(L"x");
  EXPECT_EQ(vexo::WriteReviewSheet(joinPath(dist.path(), L"无此.dot"), out, cells, why), 0);
  EXPECT_NE(why.Find(L"无此.dot"), -1) << why.GetString();
  EXPECT_FALSE(fileExists(out));
}

// Drives the window through a scripted runner: a test plays an action on the window, and dialogs
// that open meanwhile take their answers from the queued lines. What was shown ends up in the
// runner's transcript.
class CheckWindow : public Audit {
 protected:
  InspectingActions actions;
  SilentOutput output;
  // Built from the two members above and installed by the one below, so the declaration order
  // matters. Destruction runs the other way and uninstalls the runner before it goes.
  DialogRunner runner{actions, output, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};

  void SetUp() override {
    Audit::SetUp();
    // Fixes the clock because the window fills its date fields from it; 9 March 2026 gives
    // 2026年03月 and 2026年03月09日.
    const PxaLocalTime fixed{2026, 3, 9, 10, 0, 0};
    pxaFixLocalTime(&fixed);
  }
  // The window is closed while the drawing and the installation still exist. The base class comes
  // last, the reverse of SetUp.
  void TearDown() override {
    vexo::CloseCheckWindow();
    pxaFixLocalTime(nullptr);
    Audit::TearDown();
  }
  // Null when no window is open, which the tests use to see that it has closed.
  CCheckDlg* window() const { return vexo::dialogs::OpenedCheckDlg(); }
  // The answers are queued before the action, since a modal dialog it opens asks for them before
  // the action returns. The window must be open, as the pointer is used unchecked.
  bool play(const wchar_t* action, std::initializer_list<const wchar_t*> then = {}) {
    for (const wchar_t* line : then) actions.lines.push_back(line);
    return runner.play(*window(), action);
  }
  bool shown(const CString& line) const {
    const auto& t = runner.transcript();
    return std::find(t.begin(), t.end(), line) != t.end();
  }
  // Joined as UTF-8 so that it can be searched with narrow literals and printed when an
  // expectation fails.
  std::string transcript() const {
    std::string all;
    for (const CString& l : runner.transcript()) all += wideToUtf8(l.str()) + "\n";
    return all;
  }
  CString field(int id) const {
    CString text;
    window()->GetDlgItemText(id, text);
    return text;
  }
};

// A second command must find the open window and not make another. The OK and Cancel clicks stand
// for Enter and Escape and leave it open; control 1088 is what closes it.
TEST_F(CheckWindow, OpensOnceWithItsInitialFieldsAndIgnoresEnterAndEscape) {
  vexo::AuditChk();
  CCheckDlg* first = window();
  ASSERT_NE(first, nullptr);
  vexo::AuditChk();
  EXPECT_EQ(window(), first);
  EXPECT_EQ(field(CCheckDlg::kProject), L"控制性详细规划");
  EXPECT_EQ(field(CCheckDlg::kKind), L"控规");
  EXPECT_EQ(field(CCheckDlg::kStage), L"");
  EXPECT_EQ(field(CCheckDlg::kFinished), L"2026年03月");
  EXPECT_EQ(field(CCheckDlg::kReviewed), L"2026年03月09日");
  EXPECT_EQ(field(CCheckDlg::kPopulation), L"0");
  // AutoCAD takes the keyboard focus back from a modeless window unless it answers this message
  // with TRUE.
  EXPECT_EQ(first->SendMessage(WM_ACAD_KEEPFOCUS), TRUE);
  EXPECT_TRUE(play(L"click ok"));
  EXPECT_TRUE(play(L"click cancel"));
  EXPECT_EQ(window(), first);
  EXPECT_TRUE(play(L"click 1088"));
  EXPECT_EQ(window(), nullptr);
}

TEST_F(CheckWindow, ARerunReplacesOnlyItsKindAndReopeningLosesEverything) {
  vexo::AuditChk();
  ASSERT_TRUE(play(L"click 200", {L"show", L"click ok"})) << transcript();
  EXPECT_NE(transcript().find("\u3000\u30001、图层：符合要求。"), std::string::npos)
      << transcript();
  // Cancelling the view does not discard the run: its 16 findings are kept.
  ASSERT_TRUE(play(L"click 201", {L"click cancel"}));
  EXPECT_EQ(window()->m_findings[vexo::kRoadPlan].GetSize(), 16);
  // A text on a layer outside the standard table changes the first finding of the next run. The
  // count stays at 16 and the land status keeps its earlier line, so the rerun replaced one list
  // and left the other alone.
  text(L"杂", L"杂项");
  ASSERT_TRUE(play(L"click 201", {L"click ok"}));
  EXPECT_EQ(window()->m_findings[vexo::kRoadPlan].GetSize(), 16);
  EXPECT_NE(window()->m_findings[vexo::kRoadPlan][0].Find(L"杂项"), -1);
  EXPECT_EQ(window()->m_findings[vexo::kLandStatus][0], L"图层：符合要求。");
  // The typed project must not survive: the reopened window shows its initial text again and has
  // no findings.
  ASSERT_TRUE(play(L"set 206 甲"));
  ASSERT_TRUE(play(L"close"));
  EXPECT_EQ(window(), nullptr);
  vexo::AuditChk();
  ASSERT_NE(window(), nullptr);
  EXPECT_EQ(window()->m_findings[vexo::kRoadPlan].GetSize(), 0);
  EXPECT_EQ(field(CCheckDlg::kProject), L"控制性详细规划");
}

// Cancelling leaves 16 empty entries, not an empty list. Confirming stores the typed words, and
// the titles too, even for items without a judgement.
TEST_F(CheckWindow, TheQuestionnaireKeepsItsJudgementsOnlyOnConfirm) {
  vexo::AuditChk();
  ASSERT_TRUE(play(L"click 208", {L"set 244 很好", L"click cancel"})) << transcript();
  ASSERT_EQ(window()->m_textTableJudgements.GetSize(), 16);
  EXPECT_TRUE(window()->m_textTableJudgements[0].IsEmpty());
  EXPECT_TRUE(window()->m_textTableTitles[15].IsEmpty());
  ASSERT_TRUE(play(L"click 208", {L"set 244 自己的话", L"set 240 不正确", L"click ok"}));
  EXPECT_EQ(window()->m_textTableJudgements[0], L"自己的话");
  EXPECT_EQ(window()->m_textTableTitles[15], L"控制指标一览表");
  // A typed beginning of an entry reopens as that entry.
  runner.clearTranscript();
  // "不正确" was typed without its full stop and comes back as the list entry "不正确。" at index 3.
  // Confirming then stores the completed entry. Item 242 was never set, so nothing is selected
  // there.
  ASSERT_TRUE(play(L"click 208", {L"show", L"click ok"}));
  EXPECT_NE(transcript().find("240 combo \"不正确。\" #3"), std::string::npos) << transcript();
  EXPECT_NE(transcript().find("242 combo \"\" #-1"), std::string::npos) << transcript();
  EXPECT_EQ(window()->m_textTableJudgements[2], L"不正确。");
}

TEST_F(CheckWindow, TwoBalanceReviewsAppendTwiceAndACancelledOneNothing) {
  vexo::AuditChk();
  CCheckGride items;
  // The owner receives the judgements on confirm, which is how the result can be read from the
  // window below.
  items.m_owner = window();
  // The hidden ".." button of the balance pressed three times before the second answer; the
  // reviews take the next answers, the last one cancelled.
  bool pressed = false;
  // Answer 0 types into the item, 1 and 2 confirm the first two reviews, 3 cancels the third, and
  // 4 confirms the questionnaire itself.
  actions.lines = {L"set 244 正确", L"click ok", L"click ok", L"click cancel", L"click ok"};
  actions.beforeAnswer = [&](size_t i) {
    // The first review asks for answer 1 as well and so calls this again; without the flag the
    // presses would nest.
    if (i != 1 || pressed) return;
    pressed = true;
    for (int press = 0; press < 3; ++press) {
      Notification click(Event::Clicked, 243);
      items.notify(click);
    }
  };
  EXPECT_EQ(items.DoModal(), IDOK) << transcript();
  const CString once =
      L"请核对以下内容：\n\u3000\u30001) "
      L"居住、工业、道路广场和绿地四大类用地总和占总用地比例超标。";
  // Two confirmed reviews add the text twice after the typed judgement, without replacing it or
  // merging the repeats. The cancelled third adds nothing.
  EXPECT_EQ(window()->m_textTableJudgements[0], L"正确" + once + once) << transcript();
}

TEST_F(CheckWindow, TheOtherReviewsOpenTheirTableAndChangeNoItem) {
  CCheckGride items;  // without an owner: opens, closes and keeps nothing
  bool pressed = false;
  // The table opened by the button takes "show" and the first OK; the last OK goes to the
  // questionnaire.
  actions.lines = {L"set 242 正确", L"show", L"click ok", L"click ok"};
  actions.beforeAnswer = [&](size_t i) {
    if (i != 1 || pressed) return;
    pressed = true;
    Notification click(Event::Clicked, 241);  // 交通站场: mode 2
    items.notify(click);
  };
  EXPECT_EQ(items.DoModal(), IDOK) << transcript();
  // Confirming this table leaves the judgement alone, unlike the balance review, which appends its
  // text.
  EXPECT_EQ(items.m_items[1], L"正确");  // as typed
  EXPECT_NE(transcript().find("== dialog 214 \"对外交通站场规划控制一览表\" =="), std::string::npos)
      << transcript();
}

// Runs the export three times: cancelled at the save prompt, without a template, and with one. The
// template is put in place halfway, so the order of these parts matters.
TEST_F(CheckWindow, TheSheetIsWrittenFromTheTemplateOrSaysWhy) {
  const CString sheets = joinPath(dist.path(), L"sheets");
  makeFolders(sheets);
  vexo::AuditChk();
  // A cancelled save writes nothing.
  ASSERT_TRUE(play(L"click 40052", {L"click cancel"})) << transcript();
  // No template in the data folder: nothing written, one line with the file and the reason.
  const CString first = joinPath(sheets, L"一.docx");
  // A "file" line answers the save prompt with a path.
  ASSERT_TRUE(play(L"click 40052", {(L"file " + first).GetString()})) << transcript();
  EXPECT_FALSE(fileExists(first));
  EXPECT_NE(out.text().find(L"校审单.dot"), std::wstring::npos);
  // With the template: the sheet and the completion message.
  std::string bytes;
  ASSERT_TRUE(readWholeFile(CString(PXA_SOURCE_DIR) + L"/dist/data/Code2011/校审单.dot", bytes));
  dist.write(L"data/Code2011/校审单.dot", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  // Gives the road plan findings, which are looked for in the finished table at the end.
  ASSERT_TRUE(play(L"click 201", {L"click ok"}));
  ASSERT_TRUE(play(L"set 219 x"));  // no integer: its message, and the sheet still made
  const CString second = joinPath(sheets, L"二.docx");
  // The first OK dismisses the message about the "x" in field 219, the path answers the save
  // prompt, and the last OK closes the completion message.
  ASSERT_TRUE(play(L"click 40052", {L"click ok", (L"file " + second).GetString(), L"click ok"}))
      << transcript();
  ASSERT_TRUE(fileExists(second)) << transcript();
  EXPECT_NE(transcript().find("\n输出完成!\" ok"), std::string::npos) << transcript();
  CWordFileW word(true);
  ASSERT_TRUE(word.Open(second));
  CStringArray headRow, cells;
  ASSERT_TRUE(word.ReadTableTexts(1, headRow, cells));
  ASSERT_EQ(headRow.GetSize(), 6);
  EXPECT_EQ(headRow[1], L"控制性详细规划");
  EXPECT_EQ(headRow[3], L"控规");
  // The first row is returned apart, so the cells start at row 2 with six to a row. Row 7 is five
  // rows on, and 6 * 5 + 1 is its second column.
  EXPECT_EQ(cells[6 * 5 + 1].Left(9), L"1、图层：符合要求");  // row 7: the road plan
}

// The close function is handed to the unregistering call, which must run it so that no window
// outlives the commands.
TEST_F(CheckWindow, UnloadingClosesTheWindow) {
  vexo::AuditChk();
  ASSERT_NE(window(), nullptr);
  vexo::UnregisterVexoCommands(&vexo::CloseCheckWindow);
  EXPECT_EQ(window(), nullptr);
}

}  // namespace
