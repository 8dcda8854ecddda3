// Floor blocks: the dots and the count text, counts of 0 and below, the remembered count, kinds
// and their colour, the total site area, the tally by kind, and the area dialog's rows.
#include <gtest/gtest.h>

#include "host/db/blockreference.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "object/tests/support/editing_fixture.h"
#include "host/ed/sysvars.h"
#include "object/tools/floors/dialogs/area_dlg.h"
#include "object/tools/floors/floor_blocks.h"
#include "object/tools/floors/floors_commands.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/xdata.h"

namespace {

using namespace editingtest;

// Runs the real commands on scripted answers and then looks at what they left in the drawing or
// printed.
class Floors : public Editing {
 protected:
  // A text height of 2 makes the dots' distances easy to read: half a height is 1 and three
  // quarters are 1.5.
  Floors() { M_SetXrecord(L"字体高度", L"2"); }
  static std::vector<AcDbObjectId> blocks() { return onLayer(M_GetLayerText(L"XG-FLR", 0)); }
  // The dot centres (or the text) inside a floor block.
  static std::vector<AcGePoint2d> dotsOf(AcDbObjectId id, std::wstring* text = nullptr) {
    // The parts are read from the block's definition, so the points are relative to the base point
    // and not to where the block was placed.
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    Opened<AcDbBlockTableRecord> record(reference->blockTableRecord(), AcDb::kForRead);
    std::vector<AcGePoint2d> dots;
    for (AcDbObjectId part : record->entityIds()) {
      // Opening a part as the wrong class gives null, so the text branch is reached only for a
      // part that is not a polyline.
      if (Opened<AcDbPolyline> dot(part, AcDb::kForRead); dot) {
        AcGePoint2d a, b;
        dot->getPointAt(0, a);
        dot->getPointAt(1, b);
        // A dot is a polyline whose first two vertices lie on opposite sides of its centre, so
        // their middle is the centre.
        dots.emplace_back((a.x + b.x) / 2, (a.y + b.y) / 2);
      } else if (Opened<AcDbText> t(part, AcDb::kForRead); t && text) {
        *text = t->textStringConst();
      }
    }
    return dots;
  }
  // Makes the block through laydim and then attaches area and kind directly; a null argument
  // leaves that item missing, as on a block never given one.
  static AcDbObjectId floorBlock(const wchar_t* floors, const wchar_t* area, const wchar_t* kind,
                                 const wchar_t* at = L"0,0") {
    run(&object::laydim, {floors, at, L"*cancel*"});
    // The newest block is taken to be the last on the layer, so this must follow the command at
    // once.
    const AcDbObjectId id = blocks().back();
    Opened<AcDbEntity> block(id, AcDb::kForWrite);
    if (area) M_AddXdata(block.get(), L"m_area", area);
    if (kind) M_AddXdata(block.get(), L"kind", kind);
    return id;
  }
  static std::wstring run(void (*command)(), const std::vector<std::wstring>& answers) {
    CapturedOutput out;
    // The queue starts empty and becomes the current input; the answers are pushed onto it before
    // the command runs.
    ScriptedAnswers queue({});
    for (const std::wstring& answer : answers)
      static_cast<QueueInput*>(pxaCurrentInput())->push(answer);
    command();
    return out.text();
  }
};

// With h = 2 and the block at (10, 10) the third dot, offset {0, -0.75}, is expected at (10, 8.5),
// and the fifth, {-1, 0}, at (8, 10).
TEST_F(Floors, DotsForOneFiveAndANumberForNine) {
  const struct {
    const wchar_t* floors;
    std::vector<AcGePoint2d> dots;
    const wchar_t* text;
  } cases[] = {{L"1", {{10, 10}}, L""},
               {L"5", {{10, 10}, {9, 10}, {10, 8.5}, {9, 8.5}, {8, 10}}, L""},
               {L"9", {}, L"9"}};
  for (const auto& c : cases) {
    run(&object::laydim, {c.floors, L"10,10", L"*cancel*"});
    const AcDbObjectId id = blocks().back();
    std::wstring text;
    std::vector<AcGePoint2d> dots = dotsOf(id, &text);
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    // Moves the dots from the block's own coordinates to the drawing's.
    for (AcGePoint2d& d : dots) d += reference->position().convert2d().asVector();
    // Stops here on a wrong count, as the loop below indexes the expected dots by the same i.
    ASSERT_EQ(dots.size(), c.dots.size()) << wideToUtf8(c.floors);
    for (size_t i = 0; i < dots.size(); ++i) EXPECT_TRUE(dots[i].isEqualTo(c.dots[i]));
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(reference->colorIndex(), 1);
    EXPECT_EQ(xdataOf(id, L"floor"), c.floors);
  }
}

TEST_F(Floors, NoBlockForZeroOrLessAndTheCountRemembered) {
  // No cancel is scripted: a count of 0 makes no block and that ends the command. The prompt shows
  // 6, the count before any is typed.
  const std::wstring first = run(&object::laydim, {L"0"});
  EXPECT_NE(first.find(L"\n输入建筑层数<6>:"), std::wstring::npos);
  run(&object::laydim, {L"-2"});
  EXPECT_TRUE(blocks().empty());
  run(&object::laydim, {L"3", L"0,0", L"*cancel*"});
  // A second drawing is opened to show that the count is kept with the module and not in the
  // drawing.
  TestDrawing other;
  const std::wstring next = run(&object::laydim, {L"*cancel*"});
  EXPECT_NE(next.find(L"\n输入建筑层数<3>:"), std::wstring::npos) << "also in another drawing";
}

TEST_F(Floors, KindsByAnswerAndByLayerColour) {
  const AcDbObjectId a = floorBlock(L"2", nullptr, nullptr);
  // 7 names no kind and falls back to the first. The handle picks the block and the empty answer
  // ends the selection.
  run(&object::setbudtyp, {L"7", handleOf(a), L""});
  EXPECT_EQ(xdataOf(a, L"kind"), L"住宅");
  EXPECT_EQ(Opened<AcDbEntity>(a, AcDb::kForRead)->colorIndex(), 256);
  // The second run shows that a kind already written is replaced.
  run(&object::setbudtyp, {L"2", handleOf(a), L""});
  EXPECT_EQ(xdataOf(a, L"kind"), L"厂房");
}

TEST_F(Floors, SetzmjStoresOnlyAnAreaOfATenthOrMore) {
  CString stored;
  // 0.05 is below the limit of 0.1, so no record may appear; this has to come before the run that
  // stores one.
  run(&object::setzmj, {L"0.05"});
  EXPECT_FALSE(M_GetXrecord(L"zydmj", stored));
  run(&object::setzmj, {L"1234.567"});
  ASSERT_TRUE(M_GetXrecord(L"zydmj", stored));
  EXPECT_EQ(stored, L"1234.57");
}

// 住宅 comes from two blocks that are not neighbours: base 100 + 10 = 110, building 3 * 100 + 1 * 10
// = 310. With 公建 at 2 * 50.5 = 101 the total is 411.
TEST_F(Floors, AreatjTalliesKindsInTheOrderTheyComeWithTheirTotals) {
  floorBlock(L"3", L"100.00", L"住宅");
  floorBlock(L"2", L"50.5", L"公建");
  floorBlock(L"1", L"10", L"住宅");
  // Neither area nor kind: the block still gets a line of its own, with zeros.
  floorBlock(L"4", nullptr, nullptr);
  // The empty answer is Enter, which takes every floor block of the drawing.
  const std::wstring out = run(&object::areatj, {L""});
  EXPECT_NE(out.find(L"\n\"住宅\":基底面积:110.00,建筑面积:310.00"
                     L"\n\"公建\":基底面积:50.50,建筑面积:101.00"
                     L"\n\"缺省\":基底面积:0.00,建筑面积:0.00"
                     L"\n总基底面积:160.50, 总建筑面积:411.00"),
            std::wstring::npos)
      << wideToUtf8(out);
}

TEST_F(Floors, TheDialogListsEachBlocksStoredTextsAndTheTotals) {
  const AcDbObjectId a = floorBlock(L"4", L"120", nullptr, L"30,40");
  const AcDbObjectId b = floorBlock(L"2", L"50.5", L"住宅", L"-10,5");
  // A block without an area must keep its row and add nothing to the totals.
  floorBlock(L"3", nullptr, L"公建");
  const object::FloorRows listed = object::floorRows(blocks());
  const std::vector<object::FloorRow> expected = {
      {L"", L"120", L"4", L"480.00", Opened<AcDbEntity>(a, AcDb::kForRead)->handle().text().c_str()},
      {L"住宅", L"50.5", L"2", L"101.00",
       Opened<AcDbEntity>(b, AcDb::kForRead)->handle().text().c_str()}};
  ASSERT_EQ(listed.rows.size(), 3u);
  EXPECT_EQ(listed.rows[0], expected[0]);
  EXPECT_EQ(listed.rows[1], expected[1]);
  EXPECT_EQ(listed.rows[2][0], L"公建");
  EXPECT_EQ(listed.rows[2][1], L"") << "no m_area: an empty cell";
  EXPECT_EQ(listed.rows[2][3], L"0.00");
  // 120 + 50.5 for the base; 4 * 120 + 2 * 50.5 = 581 for the building area.
  EXPECT_DOUBLE_EQ(listed.base, 170.5);
  EXPECT_DOUBLE_EQ(listed.building, 581);
}

TEST_F(Floors, TheDialogShowsTheTotalsAndADoubleClickPansTheBlockToTheMiddle) {
  play({L"show", L"click ok"});
  object::viewarea();
  EXPECT_EQ(transcript().find("0.00"), std::string::npos) << "no block: the totals stay empty";
  // Clears the first script so that the count of answered lines below concerns the second dialog
  // only.
  actions = {};
  floorBlock(L"4", L"120", nullptr, L"30,40");
  floorBlock(L"2", L"50.5", L"住宅", L"-10,5");
  // Rows count from 0, so #1 is the second block, the one placed at (-10, 5).
  play({L"show", L"dblclick 170 #1", L"click cancel"});
  object::viewarea();
  // Each scripted action must have been used, or the double click may not have happened at all.
  EXPECT_EQ(actions.answered(), actions.lines.size()) << transcript();
  const std::string shown = transcript();
  for (const char* text : {"480.00", "101.00", "170.50", "581.00", "类型", "ID号"})
    EXPECT_NE(shown.find(text), std::string::npos) << text << "\n" << shown;
  resbuf centre;
  ASSERT_EQ(acedGetVar(L"VIEWCTR", &centre), RTNORM);
  EXPECT_NEAR(centre.resval.rpoint[0], -10, 1e-9);
  EXPECT_NEAR(centre.resval.rpoint[1], 5, 1e-9);
}

TEST(AreaTally, KindsPastTheTwentiethCountInTheTotalsOnly) {
  std::vector<object::FloorBlockData> blocks;
  for (int i = 0; i < 22; ++i) {
    CString kind;
    kind.Format(L"K%d", i);
    // Kind, floors and area in the order of the struct's members; the stored texts are not needed
    // for the tally.
    blocks.push_back({kind, 2, 10});
  }
  const object::AreaTally tally = object::tallyAreas(blocks);
  EXPECT_EQ(tally.kinds.size(), 20u);
  // All 22 blocks count here: 22 * 10 = 220, and with two floors each 440, although two kinds have
  // no sum.
  EXPECT_DOUBLE_EQ(tally.base, 220);
  EXPECT_DOUBLE_EQ(tally.building, 440);
}

}  // namespace
