// The parcel table, the page copy of a sheet with its numbered texts, index blocks and scale bar,
// and the refresh of index blocks from the parcels they name.
#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/module_state.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"

namespace {

using plantest::attributeText;

class SheetPage : public ::testing::Test {
 protected:
  // The order matters: the module state is reset before the plan is drawn, SetTuzeParm stores the
  // page and areas in the drawing, CheckParm loads them into layout, and LoadLands reads the
  // parcels last.
  SheetPage() {
    rgix::resetModuleState();
    plan = plantest::makePlan();
    {
      CapturedOutput quiet;
      // Answers in prompt order: a window selection with its two corners, an empty answer that
      // ends the selection, then the two corners of the model area, (0, 0) and (400, 130).
      ScriptedAnswers script({L"W", L"999,999", L"1421,1298", L"", L"0,0", L"400,130"});
      rgix::SetTuzeParm();
    }
    // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_EQ(layout.CheckParm(), 1);
    layout.LoadLands();
  }

  // The paper-space entities of the current layout added since the fixture was made.
  std::vector<AcDbObjectId> paperEntities() {
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForRead);
    AcDbObjectId paper;
    table->getAt(ACDB_PAPER_SPACE, paper);
    Opened<AcDbBlockTableRecord> record(paper, AcDb::kForRead);
    return record->entityIds();
  }
  // The copies of the page in paper space of the given class.
  template <class T>
  std::vector<AcDbObjectId> copiesOf() {
    std::vector<AcDbObjectId> out;
    // Opening doubles as the class test: an id whose entity is not a T gives an empty Opened and
    // is left out.
    for (AcDbObjectId id : paperEntities())
      if (Opened<T>(id, AcDb::kForRead)) out.push_back(id);
    return out;
  }
  // The copied index blocks in the template's order (keyed 3, 1, 2).
  std::vector<AcDbObjectId> indexCopies() {
    std::vector<AcDbObjectId> out;
    // attributeText answers "?" for an entity without the tag, so this drops the scale bar, which
    // is a block reference too.
    for (AcDbObjectId id : copiesOf<AcDbBlockReference>())
      if (attributeText(id, L"地块编号") != L"?") out.push_back(id);
    return out;
  }

  // Copies the page for a sheet whose land boundary is the rectangle, at viewport scale
  // 277 / modelHeight, moved by (dx, 0).
  int insert(double x0, double y0, double x1, double y1, double modelHeight = 277,
             double dx = -1000) {
    AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(dx, -1000, 0));
    return layout.InsertPage(move, landtest::rectangle(x0, y0, x1, y1), AcGePoint3d(0, 0, 0),
                             AcGePoint3d(400, modelHeight, 0));
  }

  // Declared first, so the drawing exists before plan and layout are built and outlives them both.
  TestDrawing drawing;
  plantest::Plan plan;
  rgix::CLayout layout;
};

TEST_F(SheetPage, TheParcelTableIsSortedByNumberAsText) {
  ASSERT_EQ(layout.landPts.length(), 4);
  const int columns = layout.landTags.GetSize();
  // Column 0 of the table holds the parcel number, which is why the first cell of a row can be
  // found at row * columns below.
  EXPECT_EQ(layout.landTags[0], L"地块编号");
  const wchar_t* numbers[] = {L"A-01", L"A-02", L"A-10", L"B-01"};
  for (int row = 0; row < 4; ++row) EXPECT_EQ(layout.landVals[row * columns], numbers[row]);
  EXPECT_EQ(layout.landPts[0], AcGePoint3d(95, 35, 0));  // A-01's index point came along
  // Row 2 is A-10, so the points must be reordered together with the rows of values, or the number
  // and the place of a parcel would part.
  EXPECT_EQ(layout.landPts[2], AcGePoint3d(35, 35, 0));
}

TEST_F(SheetPage, RealValuesShowAsTheParcelGivesThem) {
  // Rows 4 and -1 lie just outside the four parcels. Those cases and the unknown field must report
  // 0 and leave the caller's string as it was.
  const struct {
    int row;
    const wchar_t* field;
    int found;
    const wchar_t* value;
  } cases[] = {
      {0, L"容积率", 1, L"1.8"},         {1, L"容积率", 1, L"0.125"},
      {3, L"总面积", 1, L"18700"},       {0, L"地块编号", 1, L"A-01"},
      {0, L"用地代码", 1, L"R2"},        {0, L"没有", 0, L"untouched"},
      {4, L"地块编号", 0, L"untouched"}, {-1, L"地块编号", 0, L"untouched"},
  };
  for (const auto& c : cases) {
    CString value = L"untouched";
    EXPECT_EQ(layout.GetLandValue(c.row, c.field, value), c.found) << c.field << c.row;
    EXPECT_EQ(value, c.value) << c.field << c.row;
  }
  // The decimals are counted as written, trailing zeros included: "1.800" gives 3. Text without a
  // decimal point gives 0.
  EXPECT_EQ(rgix::CLayout::GetPrecision(L"1.800"), 3);
  EXPECT_EQ(rgix::CLayout::GetPrecision(L"地块编号"), 0);
}

TEST_F(SheetPage, IndexBlocksTakeTheSheetsParcelsInKeyOrder) {
  // Set before the copy is made, since InsertPage writes the sheet number into the texts and the
  // xdata as it copies.
  layout.sheetCode = 7;
  // The rectangle takes in the three A parcels and leaves out B-01, so there is one parcel for
  // each of the three index blocks.
  ASSERT_EQ(insert(0, 0, 190, 130), 1);
  const std::vector<AcDbObjectId> blocks = indexCopies();
  ASSERT_EQ(blocks.size(), 3u);
  // Keys 3, 1, 2: key 1 takes A-01, key 2 A-02, key 3 A-10.
  const wchar_t* numbers[] = {L"A-10", L"A-01", L"A-02"};
  const wchar_t* rates[] = {L"2.5", L"1.8", L"0.125"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(attributeText(blocks[i], L"地块编号"), numbers[i]);
    EXPECT_EQ(attributeText(blocks[i], L"容积率"), rates[i]);
  }
  // The sheet-number text, and CodeName on every polyline copied.
  for (AcDbObjectId id : copiesOf<AcDbText>()) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    // One text shows the number 7 three ways: plain, padded to two digits (07) and padded to three
    // (007).
    EXPECT_STREQ(text->textStringConst(), L"图则7 第07页 编号007");
  }
  const std::vector<AcDbObjectId> polylines = copiesOf<AcDbPolyline>();
  EXPECT_EQ(polylines.size(), 3u);
  for (AcDbObjectId id : polylines) {
    CString code;
    // The temporary Opened lives until the end of the full expression, so the entity stays open
    // while its xdata is read.
    EXPECT_TRUE(M_GetXdata(Opened<AcDbEntity>(id, AcDb::kForRead).get(), L"CodeName", code));
    EXPECT_EQ(code, L"7");
  }
  // The copy moved with the page transform.
  Opened<AcDbBlockReference> first(blocks[0], AcDb::kForRead);
  // The move is (-1000, -1000), so this block stood at (1300, 1100) in the template.
  EXPECT_EQ(first->position(), AcGePoint3d(300, 100, 0));
}

TEST_F(SheetPage, SurplusBlocksShowADashAndNoValues) {
  ASSERT_EQ(insert(200, 0, 400, 130), 1);  // B-01 alone
  const std::vector<AcDbObjectId> blocks = indexCopies();
  ASSERT_EQ(blocks.size(), 3u);
  // With a single parcel only key 1 is served. In the template's order 3, 1, 2 that is the block
  // at index 1, and the blocks at 0 and 2 are left over.
  EXPECT_EQ(attributeText(blocks[1], L"地块编号"), L"B-01");
  for (int i : {0, 2}) {
    EXPECT_EQ(attributeText(blocks[i], L"地块编号"), L"-");
    EXPECT_EQ(attributeText(blocks[i], L"容积率"), L"");
  }
}

TEST_F(SheetPage, TheScaleBarIsSizedAndLabelledForTheViewportScale) {
  // The labels grow as the scale shrinks: 277 / 277 = 1 gives 5, 10 and 20m, while 277 / 554 = 0.5
  // doubles them to 10, 20 and 40m.
  const struct {
    double modelHeight;  // scale 277 / modelHeight
    const wchar_t* labels[3];
    double factor;
  } cases[] = {
      {277, {L"5", L"10", L"20m"}, 0.5},
      {554, {L"10", L"20", L"40m"}, 0.5},
      {277 / 3.0, {L"0", L"0", L"0m"}, 1},  // scale 3: left as copied
  };
  for (const auto& c : cases) {
    // Each case gets its own drawing, so its paper space holds one page copy and the count of bars
    // can be exactly 1.
    TestDrawing each;
    plantest::Plan own = plantest::makePlan();
    rgix::CLayout sheet;
    {
      CapturedOutput quiet;
      ScriptedAnswers script({L"W", L"999,999", L"1421,1298", L"", L"0,0", L"400,130"});
      sheet.SetTuzeParm();
    }
    ASSERT_EQ(sheet.CheckParm(), 1);
    // The model area is 1 wide in every case while the expected labels follow 277 / height, so the
    // width has no part in the scale. The empty boundary is enough here, as parcels do not matter
    // to the bar.
    ASSERT_EQ(sheet.InsertPage(AcGeMatrix3d(), AcGePoint2dArray(), AcGePoint3d(0, 0, 0),
                               AcGePoint3d(1, c.modelHeight, 0)),
              1);
    Opened<AcDbBlockTable> table(each.db.blockTableId(), AcDb::kForRead);
    AcDbObjectId paper;
    table->getAt(ACDB_PAPER_SPACE, paper);
    int bars = 0;
    for (AcDbObjectId id : Opened<AcDbBlockTableRecord>(paper, AcDb::kForRead)->entityIds()) {
      if (attributeText(id, L"刻度1") == L"?") continue;
      ++bars;
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(attributeText(id, i == 0 ? L"刻度1" : i == 1 ? L"刻度2" : L"刻度3"), c.labels[i]);
      EXPECT_NEAR(Opened<AcDbBlockReference>(id, AcDb::kForRead)->scaleFactors().sx, c.factor,
                  1e-9);
    }
    // Without this count the loop would also pass when every entity was skipped for lacking the
    // scale tags.
    EXPECT_EQ(bars, 1) << c.modelHeight;
  }
}

TEST_F(SheetPage, AZeroSizedModelAreaCopiesNothing) {
  // Both corners have y = 5. The viewport scale divides by that height, so InsertPage must give up
  // with 0 before it adds anything to paper space, even though the width is 10.
  EXPECT_EQ(layout.InsertPage(AcGeMatrix3d(), AcGePoint2dArray(), AcGePoint3d(0, 5, 0),
                              AcGePoint3d(10, 5, 0)),
            0);
  EXPECT_TRUE(paperEntities().empty());
}

TEST_F(SheetPage, UpdatRgixRefillsIndexBlocksByTheNumberTheyShow) {
  const AcDbObjectId index =
      Opened<AcDbBlockReference>(plan.indexBlocks[0], AcDb::kForRead)->blockTableRecord();
  // Inserts a block with stale values and puts it on layer TX-TUZ, the layer that makes UpdatRgix
  // treat it as a sheet index block.
  auto onFrameLayer = [&](const wchar_t* number) {
    const AcDbObjectId id = plantest::insertBlock(
        index, 500, 500, {{L"地块编号", number}, {L"用地代码", L"old"}, {L"容积率", L"old"}});
    Opened<AcDbEntity>(id, AcDb::kForWrite)->setLayer(L"TX-TUZ");
    return id;
  };
  // The number is matched without regard to case, and the block is then rewritten with the
  // parcel's own spelling, A-01.
  const AcDbObjectId lower = onFrameLayer(L"a-01");
  const AcDbObjectId same = onFrameLayer(L"A-01");
  const AcDbObjectId unknown = onFrameLayer(L"Z-99");
  CapturedOutput out;
  {
    ScriptedAnswers script({L"0"});
    rgix::UpdatRgix();
  }
  // Three blocks lie on the layer, but Z-99 names no parcel, so the count is 2 and that block
  // keeps its old values.
  EXPECT_NE(out.text().find(L"\n共计更新了2(2)个图则指标块!"), std::wstring::npos) << out.text();
  for (AcDbObjectId id : {lower, same}) {
    EXPECT_EQ(attributeText(id, L"地块编号"), L"A-01");
    EXPECT_EQ(attributeText(id, L"用地代码"), L"R2");
    EXPECT_EQ(attributeText(id, L"容积率"), L"1.8");
  }
  EXPECT_EQ(attributeText(unknown, L"用地代码"), L"old");
  // The template's own blocks lie on layer 0 and are not sheet index blocks.
  EXPECT_EQ(attributeText(plan.indexBlocks[1], L"用地代码"), L"-");
}

}  // namespace
