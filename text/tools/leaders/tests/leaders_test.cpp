// ZuoFaDim and LeaderDim as the planner runs them: the dialogs, the points, what is drawn, what
// is remembered and what leader.dat holds afterwards.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/drafting/leader.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "plandb/helpers/text_styles.h"
#include "text/common/tests/model_space.h"
#include "text/module_state.h"
#include "text/tools/leaders/construction_note.h"
#include "text/tools/leaders/dialogs/leader_dlg.h"
#include "text/tools/leaders/leader_history.h"
#include "text/tools/leaders/leaders_commands.h"
#include "text/tools/leaders/leaders_memory.h"

namespace {

// Gives each test its own installation folder, registry, drawing and freshly reset command memory,
// so that neither remembered values nor a history file pass from one test to the next.
class Leaders : public RunnerTest {
 protected:
  TemporaryFolder installation{L"leaders"};
  TestRegistry registry;
  TestDrawing drawing;

  void SetUp() override {
    plandb::registerClassesOnce();
    text::resetModuleState();
    registry.set(L"PxaDir", installation.path());
    // The data folder must exist before a command looks for its history file there.
    std::filesystem::create_directories(
        nativePath((installation.path() + L"/data/Code2011").GetString()));
  }
  std::vector<AcDbObjectId> made() { return texttest::modelSpaceEntities(drawing.db); }
  CString historyPath() {
    const CString path = text::dataFolderFile(L"leader.dat");
    EXPECT_FALSE(path.IsEmpty());
    return path;
  }
  text::LeaderHistory filed() {
    text::LeaderHistory history;
    EXPECT_TRUE(history.load(historyPath()).complete());
    return history;
  }
  // Expected landing lengths come from the same measuring helper instead of fixed numbers, so they
  // do not depend on the font at hand.
  double widthOf(const CString& s, double h) {
    AcDbObjectId style;
    M_GetPxaStyle(0, style);
    double width = 0, height = 0;
    M_GetTextLen(s, style, h, 1, width, height);
    return width;
  }
  // Needed between two runs within a test, because expectLeader demands exactly one entity.
  void eraseMade() {
    for (AcDbObjectId id : made()) {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      entity->erase();
    }
  }
  // The one leader drawn.
  void expectLeader(std::function<void(const AcdbPxaLeader&)> look) {
    const std::vector<AcDbObjectId> ids = made();
    // A fatal check ends only this helper, not the calling test; here it keeps look from being
    // handed a null leader.
    ASSERT_EQ(ids.size(), 1u);
    Opened<AcdbPxaLeader> leader(ids[0], AcDb::kForRead);
    ASSERT_TRUE(leader);
    look(*leader.get());
  }
};

TEST_F(Leaders, ANoteDrawsATextAndATickALevelThenTheLeaderAndTheVerticalLine) {
  // The remembered note is what the dialog opens with. The blank line between the two texts must
  // not become a level.
  text::leadersMemory().note = L"一\r\n\r\n二";
  play({L"click 1059", L"click ok"});
  // P1 lies below P2 and P3 to its right, so the stack grows upwards and its texts start right of
  // P2.
  ScriptedAnswers points{L"0,0", L"10,10", L"20,10"};
  text::ZuoFaDim();
  EXPECT_EQ(points.remaining(), 0u);
  const CString raised = CString(L"二") + text::kAreaRaised;
  EXPECT_EQ(text::leadersMemory().note, L"一\r\n\r\n" + raised);

  const std::vector<AcDbObjectId> ids = made();
  // Two levels with a text and a tick each make four, the leader and the vertical line two more.
  ASSERT_EQ(ids.size(), 6u) << transcript();
  const CString layer = M_GetLayerText(L"TX-TXT", 0);
  // Nothing is remembered yet, so the height is the drawing's own.
  const double h = 3.5;
  struct Shown {
    const wchar_t* contents;
    double y;
  };
  // The first line is one level up, at 10 + 7 = 17, the second at P2. The null stands for the text
  // with the area form, which is put together at run time.
  const Shown texts[] = {{L"\\A1;一", 10 + 2 * h}, {nullptr, 10}};
  // Entities come in the order of drawing: text at 2k, tick at 2k + 1, and after the levels the
  // leader at 4 and the vertical line at 5.
  for (int k = 0; k < 2; ++k) {
    Opened<AcDbMText> text(ids[2 * k], AcDb::kForRead);
    ASSERT_TRUE(text) << k;
    EXPECT_EQ(CString(text->contentsConst()), texts[k].contents ? CString(texts[k].contents)
                                                                : L"\\A1;" + raised);
    EXPECT_DOUBLE_EQ(text->location().y, texts[k].y + 0.6 * h);
    EXPECT_DOUBLE_EQ(text->location().x, 10 + 3.5 * h);
    EXPECT_EQ(CString(text->layerName().c_str()), layer);
    Opened<AcDbLine> tick(ids[2 * k + 1], AcDb::kForRead);
    ASSERT_TRUE(tick);
    EXPECT_EQ(tick->endPoint(), AcGePoint3d(10 + 3 * h, texts[k].y, 0));
  }
  Opened<AcDbLine> leader(ids[4], AcDb::kForRead);
  ASSERT_TRUE(leader);
  EXPECT_EQ(leader->startPoint(), AcGePoint3d(0, 0, 0));
  Opened<AcDbLine> vertical(ids[5], AcDb::kForRead);
  ASSERT_TRUE(vertical);
  EXPECT_EQ(vertical->endPoint(), AcGePoint3d(10, 10 + 2 * h, 0));
}

TEST_F(Leaders, EachInsertButtonPutsItsTextAtTheCaret) {
  struct Case {
    const wchar_t* click;
    const wchar_t* inserted;
  };
  for (const Case& c : {Case{L"click 1058", text::kAreaLowered}, Case{L"click 1059", text::kAreaRaised},
                        Case{L"click 1060", L"φ"}, Case{L"click 1061", L"°"},
                        Case{L"click 1062", L"‰"}, Case{L"click 1063", L"%"},
                        Case{L"click 1064", L"±"}}) {
    text::leadersMemory().note = L"说明";
    // Two clicks show that the caret moves behind the inserted text: the second insertion follows
    // the first instead of replacing it.
    play({c.click, c.click, L"click ok"});
    // Cancelling the first point ends the command after the dialog, yet the note must already be
    // remembered.
    ScriptedAnswers points{L"*cancel*"};
    text::ZuoFaDim();
    EXPECT_EQ(text::leadersMemory().note, CString(L"说明") + c.inserted + c.inserted)
        << CString(c.click);
  }
}

TEST_F(Leaders, ANoteEndsWithNothingDrawnWhenItHasNoLineOrAPointIsCancelled) {
  struct Case {
    const wchar_t* note;
    std::initializer_list<std::wstring> points;
  };
  // A note of line breaks alone has no line, so its empty list of answers says that no point is
  // asked for. The other case is cancelled at the second point.
  for (const Case& c : {Case{L"\r\n", {}}, Case{L"一", {L"0,0", L"*cancel*"}}}) {
    text::leadersMemory().note = c.note;
    play({L"click ok"});
    ScriptedAnswers points(c.points);
    text::ZuoFaDim();
    EXPECT_EQ(points.remaining(), 0u);
  }
  // A cancelled dialog asks for no point either, so no answers are prepared.
  play({L"click cancel"});
  text::ZuoFaDim();
  EXPECT_TRUE(made().empty());
}

TEST_F(Leaders, TheLandingIsAsLongAsTheLongerTextAndArrowPointsFollowTheFirst) {
  play({L"set 1086 上面的较长文字", L"set 1060 下", L"choose 1083 十字", L"click ok"});
  {
    // Five points and Enter give four arrow points: the first and the third to fifth. The second,
    // (10, 10), is not among them.
    ScriptedAnswers points{L"0,0", L"10,10", L"20,0", L"30,0", L"40,0", L""};
    text::LeaderDim();
  }
  const double h = 3.5;
  expectLeader([&](const AcdbPxaLeader& leader) {
    double length = 0;
    leader.length(length);
    EXPECT_DOUBLE_EQ(length, widthOf(L"上面的较长文字", h));
    AcGePoint3dArray arrows;
    leader.arwpts(arrows);
    ASSERT_EQ(arrows.length(), 4);
    EXPECT_EQ(arrows[0], AcGePoint3d(0, 0, 0));
    EXPECT_EQ(arrows[3], AcGePoint3d(40, 0, 0));
    // 9 is none of the four styles, so a value that was never filled in fails the check. 十字 is
    // entry 2 of the list.
    unsigned char style = 9;
    leader.arwsty(style);
    EXPECT_EQ(style, 2);
    double scale = 0;
    leader.arwscale(scale);
    // No arrow size was set, so the text height serves as the scale.
    EXPECT_DOUBLE_EQ(scale, h);
  });

  // The lower text longer, and Enter after the first two points.
  eraseMade();
  play({L"set 1086 上", L"set 1060 下面的较长文字", L"click ok"});
  {
    ScriptedAnswers points{L"0,0", L"10,10", L""};
    text::LeaderDim();
  }
  expectLeader([&](const AcdbPxaLeader& leader) {
    double length = 0;
    leader.length(length);
    EXPECT_DOUBLE_EQ(length, widthOf(L"下面的较长文字", h));
    // Two points and Enter leave the first as the only arrow point.
    AcGePoint3dArray arrows;
    leader.arwpts(arrows);
    EXPECT_EQ(arrows.length(), 1);
  });
}

TEST_F(Leaders, EachArrowStyleOfTheListGoesToTheLeader) {
  // In the order of the dialog's list, so that the array index is the style number expected from
  // the leader.
  const wchar_t* styles[] = {L"choose 1083 箭头", L"choose 1083 点", L"choose 1083 十字",
                             L"choose 1083 无"};
  for (unsigned char expected = 0; expected < 4; ++expected) {
    // The leader of the round before has to go, or expectLeader would count two.
    eraseMade();
    play({styles[expected], L"click ok"});
    ScriptedAnswers points{L"0,0", L"10,10", L""};
    text::LeaderDim();
    expectLeader([&](const AcdbPxaLeader& leader) {
      unsigned char style = 9;
      leader.arwsty(style);
      EXPECT_EQ(style, expected);
    });
  }
}

TEST_F(Leaders, OkFilesTheHistoryNewestFirstWithoutAKnownTextTwice) {
  // The third text differs from the first only in case, so the list gains two entries, not three,
  // and "Road" keeps its old second place.
  for (const wchar_t* upper : {L"Road", L"绿地", L"ROAD"}) {
    const std::wstring set = std::wstring(L"set 1086 ") + upper;
    play({set.c_str(), L"set 1060 下", L"click ok"});
    // The history is written by the dialog's OK, so cancelling the points afterwards does not take
    // it back.
    ScriptedAnswers points{L"*cancel*"};
    text::LeaderDim();
  }
  const text::LeaderHistory history = filed();
  EXPECT_EQ(history.upper, (std::vector<CString>{L"绿地", L"Road"}));
  EXPECT_EQ(history.lower, std::vector<CString>{L"下"});
  // The memory holds the text as last typed, while the file keeps the spelling first entered.
  EXPECT_EQ(text::leadersMemory().upper, L"ROAD");
  EXPECT_TRUE(made().empty());

  // The next dialog offers the history and shows what was remembered.
  play({L"show", L"click cancel"});
  text::LeaderDim();
  // The framework selects the list entry that begins with the remembered text, case ignored.
  EXPECT_TRUE(shown(L" 1086 combo \"Road\" #1 [绿地|Road]")) << transcript();
}

TEST_F(Leaders, AFileOfAnotherTagIsIgnoredAndReplacedAtTheNextOk) {
  text::LeaderHistory foreign;
  foreign.upper = {L"旧"};
  std::vector<BYTE> bytes = foreign.bytes();
  // Three marker bytes and the length come first, so index 4 is the tag's first character.
  bytes[4] = '4';  // the tag "400"
  CString why;
  ASSERT_TRUE(plandb::writeParameterFile(historyPath(), bytes, why));
  play({L"show", L"set 1086 新", L"click ok"});
  ScriptedAnswers points{L"*cancel*"};
  text::LeaderDim();
  // The foreign file's text is not offered: the list is empty and nothing is selected.
  EXPECT_TRUE(shown(L" 1086 combo \"\" #-1 []")) << transcript();
  EXPECT_EQ(filed().upper, std::vector<CString>{L"新"});
}

TEST_F(Leaders, ASizeOutOfRangeKeepsTheDialogOpen) {
  // The second OK after each try closes the message box; the dialog is still open for the step
  // that follows.
  play({L"set 1013 -1", L"click ok", L"click ok", L"set 1085 1000001", L"click ok", L"click ok",
        L"click cancel"});
  text::LeaderDim();
  EXPECT_TRUE(shown(L"message \"cadhost\" \"请输入一个介于 0 和 1000000 之间的数。\" ok"))
      << transcript();
  // The refused sizes never reach the memory, which keeps the height the dialog opened with.
  EXPECT_DOUBLE_EQ(text::leadersMemory().textHeight, 3.5);
  std::string dummy;
  // OnOK returns before the history is touched, so no file was made.
  EXPECT_FALSE(readWholeFile(historyPath(), dummy));
}

}  // namespace
