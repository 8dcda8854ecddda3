// Street blocks drawn from the palette's buttons, read and written by 获取 and 修改, edited by the
// attribute commands and linked to the parcels inside them.
#include <gtest/gtest.h>

#include "host/db/polyline.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/street_block/street_block.h"
#include "rgix/common/confirm_boundary.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/module_state.h"
#include "rgix/parcels/street_blocks/dialogs/add_mland_dlg.h"
#include "rgix/parcels/street_blocks/street_block_values.h"
#include "rgix/parcels/street_blocks/street_blocks_commands.h"

namespace {

using parceltest::append;

// Covers the carry from 09 to 10, growth to three digits after 99, a single digit padded to two, a
// number without digits, and the one-character numbers that stay as they are.
TEST(StreetBlockNumbers, TheCounterIsTheLastOneOrTwoDigits) {
  const struct {
    const wchar_t* number;
    const wchar_t* next;
  } cases[] = {{L"A-01", L"A-02"}, {L"A-09", L"A-10"}, {L"A-99", L"A-100"}, {L"A5", L"A06"},
               {L"AB", L"AB01"},   {L"A", L"A"},       {L"7", L"7"},        {L"12", L"13"}};
  for (const auto& c : cases) EXPECT_EQ(rgix::nextStreetBlockNumber(c.number), c.next) << c.number;
}

// Four corners from the lower left, anticlockwise. The closed flag supplies the last side, so no
// corner is repeated and a block made from it has four points.
AcDbObjectId addSquare(double x, double y, double size) {
  auto* outline = new AcDbPolyline;
  const double corners[4][2] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
  for (unsigned i = 0; i < 4; ++i)
    outline->addVertexAt(i, AcGePoint2d(corners[i][0], corners[i][1]));
  outline->setClosed(true);
  return append(outline);
}

// A parcel whose code position is the point.
AcDbObjectId addLandAt(double x, double y) {
  // The parcel is a 2 by 2 square around the point; the code position is then set outright, so the
  // tests don't depend on where addLand puts it.
  AcDbObjectId id = parceltest::addLand(x - 1, y - 1, x + 1, y + 1);
  Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
  land->setBasept(AcGePoint3d(x, y, 0));
  return id;
}

rgix::StreetBlockValues valuesOf(AcDbObjectId id) {
  rgix::StreetBlockValues values;
  Opened<AcdbPxaMLand> block(id, AcDb::kForRead);
  rgix::readStreetBlock(*block.get(), values);
  return values;
}

// Goes through model space and keeps the entities that open as street blocks. The tests index the
// result in the order the blocks were made.
AcDbObjectIdArray streetBlocks() {
  AcDbObjectIdArray ids;
  for (AcDbObjectId id : parceltest::blockEntities(
           acdbHostApplicationServices()->workingDatabase()->modelSpaceId())) {
    Opened<AcdbPxaMLand> block(id, AcDb::kForRead);
    if (block) ids.append(id);
  }
  return ids;
}

class StreetBlocks : public RunnerTest {
 protected:
  StreetBlocks() {
    landtest::registerLand();
    // The memory outlives a single test, so it is reset here; each test then starts from the
    // defaults, with number A-01.
    rgix::resetModuleState();
  }
  // The dialog lives in a static holder and would otherwise stay open into the next test.
  ~StreetBlocks() override { rgix::M_DestroyAddMlandDlg(); }

  rgix::CAddMlandDlg& open() {
    rgix::AddMLandDlg();
    EXPECT_NE(rgix::streetBlockDialog(), nullptr);
    return *rgix::streetBlockDialog();
  }
  // Plays the actions, then runs the work the last button sent with the answers.
  void press(std::initializer_list<const wchar_t*> actions,
             std::initializer_list<std::wstring> answers) {
    // A failed ASSERT leaves this helper, not the calling test, so the test goes on after it.
    for (const wchar_t* action : actions)
      ASSERT_TRUE(runner.play(*rgix::streetBlockDialog(), action)) << transcript();
    const std::vector<std::wstring> posted = pxaTakePostedLines();
    ASSERT_FALSE(posted.empty());
    EXPECT_EQ(posted.back(), L"\x1b\x1bMakeMLandDlg");  // after two Escapes
    // The posted line is just checked, not executed. The command is called directly, and its
    // prompts take these answers in order.
    ScriptedAnswers script(answers);
    rgix::MakeMLandDlg();
  }
  CString shown(int id) {
    CString text;
    rgix::streetBlockDialog()->GetDlgItemText(id, text);
    return text;
  }
  // Typed at a selection prompt, a handle picks exactly that entity.
  std::wstring handle(AcDbObjectId id) { return id.handle().text(); }

  TestDrawing drawing;
};

TEST_F(StreetBlocks, PolylinesBecomeBlocksNumberedInTurnWithTheDialogsValues) {
  addSquare(0, 0, 10);
  addSquare(20, 0, 10);
  addSquare(40, 0, 10);
  open();
  // One press makes all three blocks. The answer "all" selects the squares and the empty one ends
  // the selection.
  press({L"set 215 A-09", L"set 177 B1", L"set 1156 1.5", L"color 182 1", L"click 290"},
        {L"all", L""});
  const AcDbObjectIdArray blocks = streetBlocks();
  ASSERT_EQ(blocks.length(), 3);
  const wchar_t* numbers[] = {L"A-09", L"A-10", L"A-11"};
  for (int i = 0; i < 3; ++i) {
    const rgix::StreetBlockValues v = valuesOf(blocks[i]);
    EXPECT_EQ(v.number, numbers[i]);
    EXPECT_EQ(v.code, L"B1");
    EXPECT_EQ(v.caseRate[0], 1.5);
    EXPECT_EQ(v.color, 0xC2FF0000u);  // index colour 1 kept as its true colour
    EXPECT_EQ(v.pattern, L"NET");
    // Drawing a block links no parcels, even though the other values are already in place.
    AcDbObjectIdArray members;
    Opened<AcdbPxaMLand>(blocks[i], AcDb::kForRead)->landIds(members);
    EXPECT_TRUE(members.isEmpty());
  }
  // The number moved on after the third block too, so the palette already shows the one that comes
  // next.
  EXPECT_EQ(shown(rgix::CAddMlandDlg::kNumber), L"A-12");
}

TEST_F(StreetBlocks, ReopeningKeepsTheLastWorksValuesAndResetsPatternAndSwitches) {
  rgix::CAddMlandDlg& dialog = open();
  // Cancelling the selection makes no block, yet the values are remembered, because MakeMLandDlg
  // keeps them before it starts the work.
  press({L"set 215 C-01", L"set 177 M1", L"set 1157 25", L"set 272 30", L"color 182 10,20,30",
         L"click 290"},
        {L"*cancel*"});
  // Changed behind the controls: these three fields lie outside the remembered part and must be
  // back at their defaults after reopening.
  dialog.m_values.pattern = L"ANSI31";
  dialog.m_values.patScale = 7;
  dialog.m_values.showSolid = 1;
  ASSERT_TRUE(runner.play(dialog, L"set 215 lost"));  // edited after the work: not kept
  ASSERT_TRUE(runner.play(dialog, L"close"));
  EXPECT_EQ(rgix::streetBlockDialog(), nullptr);

  const rgix::StreetBlockValues v = open().m_values;
  EXPECT_EQ(v.number, L"C-01");
  EXPECT_EQ(v.code, L"M1");
  EXPECT_EQ(v.budRate[0], 25);
  EXPECT_EQ(v.height[0], 30);
  // The bytes below C2 are the colour typed above: 10, 20, 30 are 0A, 14, 1E in hexadecimal.
  EXPECT_EQ(v.color, 0xC20A141Eu);
  EXPECT_EQ(v.pattern, L"NET");
  EXPECT_EQ(v.patScale, 500);
  EXPECT_EQ(v.showSolid, 0);
  EXPECT_EQ(v.showOutline, 1);
  EXPECT_EQ(shown(182), L"10,20,30");
}

TEST_F(StreetBlocks, ModifyAfterGetCopiesOneBlockOntoTheOthers) {
  addSquare(0, 0, 10);
  addSquare(20, 0, 10);
  open();
  // The blocks get K-07 and K-08, and the palette moves on to K-09.
  press({L"set 215 K-07", L"set 181 20", L"click 290"}, {L"all", L""});
  AcDbObjectIdArray blocks = streetBlocks();
  {
    // Makes the second block differ from the palette's values. The inner scope closes it before
    // the next command has to open it.
    Opened<AcdbPxaMLand> second(blocks[1], AcDb::kForWrite);
    second->setLandCode(L"A3");
    second->setMaxRBudArea(99);
    second->setHtchPatnm(L"ANSI31");
  }
  press({L"click 416"}, {handle(blocks[1])});
  // Back from K-09 to K-08: the values read from the block have replaced the palette's.
  EXPECT_EQ(shown(rgix::CAddMlandDlg::kNumber), L"K-08");
  EXPECT_EQ(shown(rgix::CAddMlandDlg::kCode), L"A3");
  // Writes the values unchanged onto the first block, number included; modifying doesn't advance
  // the counter.
  press({L"click 300"}, {handle(blocks[0]), L""});
  const rgix::StreetBlockValues first = valuesOf(blocks[0]);
  EXPECT_EQ(first.number, L"K-08");
  EXPECT_EQ(first.code, L"A3");
  EXPECT_EQ(first.rBudArea[1], 99);
  // The pattern has no control, so it can arrive only through m_values, filled by the button
  // before.
  EXPECT_EQ(first.pattern, L"ANSI31");
}

TEST_F(StreetBlocks, OutOfRangeValuesStopTheWork) {
  addSquare(0, 0, 10);
  open();
  // One above the limit of 100. The button still posts its command, but takeValues fails there and
  // the work never begins.
  press({L"set 1157 101", L"click 290"}, {L"all", L""});
  EXPECT_TRUE(streetBlocks().isEmpty());
}

class StreetBlockCommands : public StreetBlocks {
 protected:
  // Makes two blocks with the default values, then closes the palette, so the commands under test
  // run without it. Block 0 covers x from 0 to 10 and block 1 from 20 to 30, both with y from 0 to
  // 10.
  void SetUp() override {
    addSquare(0, 0, 10);
    addSquare(20, 0, 10);
    open();
    press({L"click 290"}, {L"all", L""});
    rgix::M_DestroyAddMlandDlg();
    blocks = streetBlocks();
    ASSERT_EQ(blocks.length(), 2);
  }
  AcDbObjectIdArray members(int i) {
    AcDbObjectIdArray ids;
    Opened<AcdbPxaMLand>(blocks[i], AcDb::kForRead)->landIds(ids);
    return ids;
  }
  AcDbObjectIdArray blocks;
};

TEST_F(StreetBlockCommands, AMaximumBelowTheMinimumBecomesTheMinimum) {
  // With low 2 and high 1 the maximum rises to 2. A low of -3 becomes 0, and an empty answer keeps
  // the maximum of 4. Choice 5 does the same for the heights: 40 and 20 give 40 and 40.
  const struct {
    std::wstring choice, low, high;
    double caseRate[2];
    int height[2];
  } cases[] = {
      {L"0", L"2", L"1", {2, 2}, {12, 100}},
      {L"0", L"-3", L"", {0, 4}, {12, 100}},
      {L"5", L"40", L"20", {0.5, 4}, {40, 40}},
  };
  for (const auto& c : cases) {
    {
      // Puts the remembered defaults back before each case, so no case sees the result of the one
      // before; the scope closes the block before the command needs it.
      Opened<AcdbPxaMLand> block(blocks[0], AcDb::kForWrite);
      rgix::writeStreetBlock(*block.get(), rgix::moduleStreetBlockValues());
    }
    // The answers are the range, the block, an empty one to end the selection, then minimum and
    // maximum.
    ScriptedAnswers script{c.choice, handle(blocks[0]), L"", c.low, c.high};
    rgix::ChgMLandPrm();
    const rgix::StreetBlockValues v = valuesOf(blocks[0]);
    EXPECT_EQ(v.caseRate[0], c.caseRate[0]);
    EXPECT_EQ(v.caseRate[1], c.caseRate[1]);
    EXPECT_EQ(v.height[0], c.height[0]);
    EXPECT_EQ(v.height[1], c.height[1]);
  }
}

TEST_F(StreetBlockCommands, SwitchesAndScalesGoOntoEverySelectedBlock) {
  CapturedOutput out;
  // Choice 1 is the outline switch and 0 turns it off. In the next script choice 2 is the index
  // block's scale, where -4 ends up as 0.
  ScriptedAnswers view{L"1", L"all", L"", L"0"};
  rgix::ChgMLandView();
  ScriptedAnswers scale{L"2", L"all", L"", L"-4"};
  rgix::ChgMLandOpt();
  for (AcDbObjectId id : blocks) {
    EXPECT_EQ(valuesOf(id).showOutline, 0);
    EXPECT_EQ(valuesOf(id).blockScale, 0);
  }
  // The angle brackets show the value offered as default: 1 for the outline, which was on, and 0
  // for the option not yet chosen.
  EXPECT_NE(out.text().find(L"\n选择是否显示边界[否(0)/是(1)]<1>:"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"\n选择修改[地块编号(0)/主导性质(1)/指标块比例(2)]<0>:"),
            std::wstring::npos);
}

TEST_F(StreetBlockCommands, TheAutomaticLinkTakesCodePositionsStrictlyInside) {
  // One position in each square, one on the first square's right side at x = 10, and one in the
  // gap between the squares at x = 15.
  const AcDbObjectId inside = addLandAt(5, 5), onOutline = addLandAt(10, 5),
                     second = addLandAt(25, 2), outside = addLandAt(15, 5);
  (void)onOutline;
  (void)outside;
  ScriptedAnswers script{L"1"};
  rgix::LinkMLand();
  EXPECT_EQ(members(0), AcDbObjectIdArray{inside});
  EXPECT_EQ(members(1), AcDbObjectIdArray{second});

  // By hand, position doesn't matter: the parcel in the gap and the one inside the other square
  // are taken in the order picked, and they replace the earlier link.
  ScriptedAnswers byHand{L"0", handle(blocks[0]), handle(outside), handle(second), L""};
  rgix::LinkMLand();
  EXPECT_EQ(members(0), (AcDbObjectIdArray{outside, second}));
}

TEST_F(StreetBlockCommands, MessagesWhenNoStreetBlockIsThere) {
  CapturedOutput out;
  // The point lies far from both squares, so the single pick finds nothing.
  ScriptedAnswers missed{L"0", L"100,100"};
  rgix::LinkMLand();
  EXPECT_TRUE(out.text().ends_with(L"\n选定的对象不是街区地块对象(PXAMLAND)!"))
      << wideToUtf8(out.text());
  // Each block is closed at the end of its statement; once both are erased, the automatic link
  // finds none.
  for (AcDbObjectId id : blocks) Opened<AcdbPxaMLand>(id, AcDb::kForWrite)->erase();
  ScriptedAnswers none{L"1"};
  rgix::LinkMLand();
  EXPECT_TRUE(out.text().ends_with(L"\n图中没有街区地块!")) << wideToUtf8(out.text());
}

}  // namespace

namespace {

// An empty answer confirms, while a point or a cancel refuses. In all three cases the outline
// drawn for the question must be erased afterwards.
TEST(ConfirmBoundary, OnlyEnterConfirmsAndTheOutlineGoesAgain) {
  TestDrawing drawing;
  const AcGePoint2dArray square = landtest::rectangle(0, 0, 10, 10);
  const struct {
    std::wstring answer;
    int confirmed;
  } cases[] = {{L"", 1}, {L"3,3", 0}, {L"*cancel*", 0}};
  for (const auto& c : cases) {
    CapturedOutput out;
    ScriptedAnswers script{c.answer};
    EXPECT_EQ(rgix::ConfirmBoundary(square, landtest::zeros(4)), c.confirmed);
    EXPECT_NE(out.text().find(L"\n按Esc取消/<回车确认>:"), std::wstring::npos);
    for (AcDbObjectId id : parceltest::blockEntities(drawing.db.modelSpaceId()))
      EXPECT_TRUE(id.isErased());
  }
}

TEST_F(StreetBlocks, APointInsideMakesABlockOnceConfirmed) {
  addSquare(0, 0, 10);
  addSquare(20, 0, 10);
  open();
  // Enter confirms the first outline. The point given in place of the second confirmation refuses
  // that outline and also ends the picking.
  press({L"click 285"}, {L"5,5", L"", L"25,5", L"3,3"});  // the second outline is not confirmed
  const AcDbObjectIdArray blocks = streetBlocks();
  ASSERT_EQ(blocks.length(), 1);
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  Opened<AcdbPxaMLand>(blocks[0], AcDb::kForRead)->outpts(points, bulges);
  EXPECT_EQ(points.length(), 4);
  // Advanced once, for the one block made; the refused outline used up no number.
  EXPECT_EQ(shown(rgix::CAddMlandDlg::kNumber), L"A-02");
}

}  // namespace
