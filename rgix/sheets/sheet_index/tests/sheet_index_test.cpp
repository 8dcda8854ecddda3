// TuZeKzb and UpdatKzb: sheet index blocks numbered and filled from the parcel index blocks of
// the current drawing's model space.
#include "rgix/sheets/sheet_index/sheet_index.h"

#include <gtest/gtest.h>

#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/module_state.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"
#include "rgix/sheets/sheet_index/sheet_index_commands.h"
#include "rgix/sheets/sheet_index/sheet_index_memory.h"
#include "rgix/sheets/sheet_index/tests/sheet_index_fixture.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace {

using plantest::attributeText;
using sheettest::xdataOf;

// The eleven slots in filling order, with A and B following 9. Item n of a parcel's facility list
// belongs in the nth tag here.
const wchar_t* const kSequence[] = {L"序号1", L"序号2", L"序号3", L"序号4", L"序号5", L"序号6",
                                    L"序号7", L"序号8", L"序号9", L"序号A", L"序号B"};

// The parcel blocks carry the other names of two captions (地块编号, 用地代码), as the module's
// own index blocks do; the sheet index blocks one of them.
class SheetIndex : public ::testing::Test {
 protected:
  // The block definitions need an open drawing, which exists by now because members are built
  // before this body runs. The reset also puts the remembered sheet number back to its starting
  // value of A-01.
  SheetIndex() {
    rgix::resetModuleState();
    parcelBlock =
        plantest::defineBlock(L"控制指标", {L"地块编号", L"用地代码", L"配套公建"}, 20, 10);
    sheetBlock = plantest::defineBlock(
        L"图则指标",
        {L"地块编号", L"用地性质", L"序号1", L"序号2", L"序号3", L"序号4", L"序号5", L"序号6",
         L"序号7", L"序号8", L"序号9", L"序号A", L"序号B", L"图号"},
        40, 45);
  }

  // The order of the calls matters where two parcels share a number, because the first one
  // inserted is the one found.
  AcDbObjectId addParcel(const wchar_t* number, const wchar_t* use, const wchar_t* facilities) {
    return plantest::insertBlock(
        parcelBlock, 0, 0, {{L"地块编号", number}, {L"用地代码", use}, {L"配套公建", facilities}});
  }
  // A sheet index block whose every attribute reads "x", on the layer, with xdata pairs.
  AcDbObjectId addSheetBlock(
      const wchar_t* layer,
      std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> xdata) {
    // The filler "x" tells the outcomes apart: an attribute that was cleared reads empty, while
    // one that was never touched still reads "x".
    const AcDbObjectId id = plantest::insertBlock(sheetBlock, 500, 500,
                                                  {{L"地块编号", L"x"},
                                                   {L"用地性质", L"x"},
                                                   {L"序号1", L"x"},
                                                   {L"序号2", L"x"},
                                                   {L"序号3", L"x"},
                                                   {L"序号4", L"x"},
                                                   {L"序号5", L"x"},
                                                   {L"序号6", L"x"},
                                                   {L"序号7", L"x"},
                                                   {L"序号8", L"x"},
                                                   {L"序号9", L"x"},
                                                   {L"序号A", L"x"},
                                                   {L"序号B", L"x"},
                                                   {L"图号", L"x"}});
    indextest::placeOnLayer(id, layer, xdata);
    return id;
  }
  CString layerOf(AcDbObjectId id) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    return M_GetEntLayer(entity.get());
  }
  // The texts come back in slot order, so a whole list can be compared at once, including the
  // slots that should be empty.
  std::vector<CString> sequence(AcDbObjectId id) {
    std::vector<CString> texts;
    for (const wchar_t* tag : kSequence) texts.push_back(attributeText(id, tag));
    return texts;
  }
  std::wstring number(AcDbObjectId id, const wchar_t* answer) {
    return indextest::numberBlock(rgix::TuZeKzb, id, answer);
  }

  TestDrawing drawing;
  AcDbObjectId parcelBlock, sheetBlock;
  // Taking the name does not make the layer. Tests that need it make it themselves or place a
  // block on it, and one test relies on its absence.
  const CString frameLayer = M_GetLayerText(L"TX-TUZ", 0);
};

TEST_F(SheetIndex, ANumberFindsTheFirstParcelOfItWithoutRegardToCase) {
  // Two parcels share the number and differ in their use, so reading R2 afterwards proves that the
  // first was taken.
  addParcel(L"A-01", L"R2", L"幼儿园\r\n公厕\r\n变电站");
  addParcel(L"A-01", L"R3", L"");
  const AcDbObjectId block = addSheetBlock(L"0", {});
  M_MakeLayer(frameLayer, 7, false);

  EXPECT_NE(number(block, L"a-01").find(L"\n输入地块编号<A-01>:"), std::wstring::npos);
  EXPECT_EQ(attributeText(block, L"地块编号"), L"A-01");
  EXPECT_EQ(attributeText(block, L"用地性质"), L"R2");
  // The facilities are split at the line breaks: three items fill the first three slots and the
  // other eight lose their "x".
  EXPECT_EQ(sequence(block), (std::vector<CString>{L"幼儿园", L"公厕", L"变电站", L"", L"", L"",
                                                   L"", L"", L"", L"", L""}));
  EXPECT_EQ(attributeText(block, L"图号"), L"");  // a tag of no parcel caption is cleared
  EXPECT_EQ(layerOf(block), frameLayer);
  // The attribute takes the parcel's spelling, A-01, while the xdata and the next default keep the
  // typed one, so a-01 counts on to a-02.
  EXPECT_EQ(xdataOf(block, rgix::kDrawingNumberApp), L"a-01");
  EXPECT_EQ(rgix::sheetIndexMemory().sheetNumber, L"a-02");
}

TEST_F(SheetIndex, AnUnknownNumberIsKeptOnTheBlockWhichStaysAsItWas) {
  addParcel(L"A-01", L"R2", L"");
  const AcDbObjectId block = addSheetBlock(L"0", {});
  // The layer exists here, so a block that stays on layer 0 does so because of the failed search
  // and not for want of a layer.
  M_MakeLayer(frameLayer, 7, false);

  EXPECT_NE(number(block, L"A-77").find(L"\n没有找到\"A-77\"地块编号!"), std::wstring::npos);
  EXPECT_EQ(attributeText(block, L"地块编号"), L"x");
  EXPECT_EQ(layerOf(block), L"0");
  // The number is stored even though no parcel has it, so a later UpdatKzb can fill the block once
  // such a parcel is there.
  EXPECT_EQ(xdataOf(block, rgix::kDrawingNumberApp), L"A-77");
  EXPECT_EQ(rgix::sheetIndexMemory().sheetNumber, L"A-77");  // offered again, not advanced
}

TEST_F(SheetIndex, WithoutTheSheetFrameLayerTheBlockIsFilledWhereItIs) {
  addParcel(L"A-01", L"R2", L"");
  const AcDbObjectId block = addSheetBlock(L"甲", {});
  // Nothing has made the sheet frame layer in this test. That only prevents the move to it; the
  // filling and the counting on to A-02 still take place.
  number(block, L"");  // Enter takes the default A-01
  EXPECT_EQ(attributeText(block, L"用地性质"), L"R2");
  EXPECT_EQ(layerOf(block), L"甲");
  EXPECT_EQ(rgix::sheetIndexMemory().sheetNumber, L"A-02");
}

TEST_F(SheetIndex, APickedEntityThatIsNoBlockReferenceKeepsOnlyTheNumber) {
  addParcel(L"A-01", L"R2", L"");
  const AcDbObjectId line =
      plantest::append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)));
  // Xdata can be attached to a line too, but a line has no attributes to fill. The number
  // therefore counts as unused and A-01 is offered again.
  number(line, L"A-01");
  EXPECT_EQ(xdataOf(line, rgix::kDrawingNumberApp), L"A-01");
  EXPECT_EQ(rgix::sheetIndexMemory().sheetNumber, L"A-01");
}

TEST_F(SheetIndex, NothingPickedOrACancelledNumberEndsQuietly) {
  addParcel(L"A-01", L"R2", L"");
  const AcDbObjectId block = addSheetBlock(L"0", {});
  // The first list ends the command at the pick, the second at the number prompt after a valid
  // pick. Both must leave the xdata and the attributes as they were.
  for (const auto& answers :
       {std::initializer_list<std::wstring>{L""},
        std::initializer_list<std::wstring>{block.handle().text(), L"*cancel*"}}) {
    CapturedOutput printed;
    ScriptedAnswers scripted(answers);
    rgix::TuZeKzb();
    EXPECT_EQ(xdataOf(block, rgix::kDrawingNumberApp), L"");
    EXPECT_EQ(attributeText(block, L"地块编号"), L"x");
  }
}

TEST_F(SheetIndex, UpdatKzbRefillsTheNumberedBlocksOfTheSheetFrameLayerOnly) {
  addParcel(L"P1", L"R2", L"甲\r\n乙\r\n丙");
  addParcel(L"P2", L"R3", L"甲\r\n乙\r\n丙\r\n");  // a final line break adds no item
  addParcel(L"P3", L"B1", L"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12");
  // The first three blocks are to be filled, and the lower-case p2 must find P2. The other three
  // each fail one condition: a number stored only under the other xdata application, a wrong
  // layer, and a number that no parcel has.
  const AcDbObjectId three = addSheetBlock(frameLayer, {{rgix::kDrawingNumberApp, L"P1"}});
  const AcDbObjectId trailing = addSheetBlock(frameLayer, {{rgix::kDrawingNumberApp, L"p2"}});
  const AcDbObjectId twelve = addSheetBlock(frameLayer, {{rgix::kDrawingNumberApp, L"P3"}});
  const AcDbObjectId masterOnly = addSheetBlock(frameLayer, {{rgix::kXrefNumberApp, L"P1"}});
  const AcDbObjectId elsewhere = addSheetBlock(L"0", {{rgix::kDrawingNumberApp, L"P1"}});
  const AcDbObjectId unknown = addSheetBlock(frameLayer, {{rgix::kDrawingNumberApp, L"Q9"}});

  CapturedOutput printed;
  // The empty script shows that the command works through the drawing without asking anything.
  ScriptedAnswers none({});
  rgix::UpdatKzb();

  const std::vector<CString> abc = {L"甲", L"乙", L"丙", L"", L"", L"", L"", L"", L"", L"", L""};
  EXPECT_EQ(sequence(three), abc);
  EXPECT_EQ(sequence(trailing), abc);
  EXPECT_EQ(attributeText(trailing, L"用地性质"), L"R3");
  // The parcel lists twelve items for eleven slots, so the twelfth is dropped.
  EXPECT_EQ(sequence(twelve), (std::vector<CString>{L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8",
                                                    L"9", L"10", L"11"}));
  for (AcDbObjectId untouched : {masterOnly, elsewhere, unknown})
    EXPECT_EQ(attributeText(untouched, L"地块编号"), L"x");
  // The whole output is compared, so the blocks skipped for their layer or their xdata must not
  // cause a message; only the unmatched number does.
  EXPECT_EQ(printed.text(), L"\n没有找到\"Q9\"地块编号!");
  // Refilling does not use up a number, so the default of the numbering command stays at its
  // starting value.
  EXPECT_EQ(rgix::sheetIndexMemory().sheetNumber, L"A-01");
}

// The last two characters are read as a number, raised by one and written back with at least two
// digits. A-99 gives 100 and so A-100, whose final 00 then gives 01 and A-101. In B-1 the two
// characters are "-1", which becomes 00 after the B; letters count as zero, so AB gives 01.
TEST(SheetNumbers, TheLastTwoCharactersCountOn) {
  const struct {
    const wchar_t* number;
    const wchar_t* next;
  } cases[] = {{L"A-01", L"A-02"}, {L"A-09", L"A-10"}, {L"A-99", L"A-100"}, {L"A-100", L"A-101"},
               {L"B-1", L"B00"},   {L"AB", L"01"},     {L"7", L"08"}};
  for (const auto& c : cases) EXPECT_EQ(rgix::nextSheetNumber(c.number), c.next) << c.number;
}

// Rows follow the order of insertion, and a search ignores case and returns the first match. B-02
// and b-02 are separate rows here, yet either spelling finds row 0, and an absent number gives -1.
TEST(SheetIndexTable, EveryReferenceGivesARowAndANumberItsFirst) {
  TestDrawing drawing;
  rgix::SheetIndexTable table;
  EXPECT_FALSE(rgix::M_ReadIndexTable(&drawing.db, table));  // no block reference at all
  const AcDbObjectId block = plantest::defineBlock(L"控制指标", {L"地块编码", L"其它标签"}, 5, 5);
  plantest::insertBlock(block, 0, 0, {{L"地块编码", L"B-02"}, {L"其它标签", L"z"}});
  plantest::insertBlock(block, 0, 0, {{L"其它标签", L"z"}});
  plantest::insertBlock(block, 0, 0, {{L"地块编码", L"b-02"}});
  EXPECT_TRUE(rgix::M_ReadIndexTable(&drawing.db, table));
  ASSERT_EQ(table.rows(), 3);
  EXPECT_EQ(table.at(1, 0), L"");  // a reference without the tag still gives its row
  EXPECT_EQ(table.find(L"B-02"), 0);
  EXPECT_EQ(table.find(L"b-02"), 0);
  EXPECT_EQ(table.find(L"B-03"), -1);
}

}  // namespace
