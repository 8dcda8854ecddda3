// addarea, FillTfBiao and DrwSmallRd: base areas on storey-count blocks, the earthwork table
// and the remembered small-road settings.
#include "rgix/sheets/sheet_index/sheet_drawing.h"

#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/blockreference.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/module_state.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"
#include "rgix/sheets/sheet_index/sheet_index_commands.h"
#include "rgix/sheets/sheet_index/sheet_index_memory.h"

namespace {

// Runs one command with its prompts answered from the list in order. The check on the remaining
// count fails a test whose command stopped asking before it had used all its answers.
std::wstring run(void (*command)(), std::initializer_list<std::wstring> answers) {
  CapturedOutput printed;
  ScriptedAnswers scripted(answers);
  command();
  EXPECT_EQ(scripted.remaining(), 0u);
  return printed.text();
}

// Tags and values are parallel arrays, matched by index. A missing tag gives "?", so that it
// cannot pass for a tag whose value is empty.
CString valueOf(const CStringArray& tags, const CStringArray& values, const wchar_t* tag) {
  for (int i = 0; i < tags.GetSize(); ++i)
    if (tags[i] == tag) return values[i];
  return L"?";
}

// The loose soil is a percentage of the cut and is added to it before the comparison: 90 at 5%
// gives 4.50 and a total of 94.50, which is 5.50 below the fill of 100. Equal totals count as more
// cut than fill, and the difference carries no sign, as 50 against 88 gives 38.00.
TEST(EarthworkTable, TheCutWithLooseSoilDecidesTheKindAndTheDifference) {
  const struct {
    double fill, cut, looseSoil;
    const wchar_t *looseVolume, *cutTotal, *kind, *difference, *coefficient;
  } cases[] = {
      {100, 90, 5, L"4.50", L"94.50", L"填方多于挖方", L"5.50", L"松土系数:5%"},
      {100, 100, 0, L"0.00", L"100.00", L"挖方多于填方", L"0.00", L"松土系数:0%"},
      {50, 80, 12.5, L"10.00", L"90.00", L"挖方多于填方", L"40.00", L"松土系数:12.5%"},
      {50, 80, 10, L"8.00", L"88.00", L"挖方多于填方", L"38.00", L"松土系数:10%"},
  };
  for (const auto& c : cases) {
    CStringArray tags, values;
    rgix::earthworkPairs(c.fill, c.cut, c.looseSoil, tags, values);
    // The count has to stop the test when it is wrong, because a fixed index is read further down.
    ASSERT_EQ(tags.GetSize(), 50);
    CString fill;
    fill.Format(L"%.2f", c.fill);
    EXPECT_EQ(valueOf(tags, values, L"填方量"), fill);
    EXPECT_EQ(valueOf(tags, values, L"松土量"), c.looseVolume);
    EXPECT_EQ(valueOf(tags, values, L"挖方总量"), c.cutTotal);
    EXPECT_EQ(valueOf(tags, values, L"填挖类型"), c.kind);
    EXPECT_EQ(valueOf(tags, values, L"填挖相差"), c.difference);
    EXPECT_EQ(valueOf(tags, values, L"松土系数"), c.coefficient);
    // The 50 entries include places without a tag, and they still hold their position in both
    // arrays.
    EXPECT_EQ(tags[8], L"");
  }
}

class SheetDrawing : public ::testing::Test {
 protected:
  // Remembered answers live in module state that outlasts a single test, so they are reset before
  // each one; otherwise the defaults offered in prompts would depend on the order of the tests.
  SheetDrawing() {
    rgix::resetModuleState();
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
  }

  // The one block reference of the drawing's model space, or null.
  AcDbObjectId onlyReference() {
    Opened<AcDbBlockTableRecord> model(drawing.db.modelSpaceId(), AcDb::kForRead);
    AcDbObjectId found;
    for (AcDbObjectId id : model->entityIds())
      if (Opened<AcDbBlockReference>(id, AcDb::kForRead)) {
        // A second reference fails the test here, but the loop goes on and the last one found is
        // returned.
        EXPECT_TRUE(found.isNull());
        found = id;
      }
    return found;
  }

  TestRegistry registry;
  TestDrawing drawing;
};

TEST_F(SheetDrawing, FillTfBiaoPlacesTheFilledTableFromTheRecordedTotals) {
  // The recorded totals become the defaults of the first two prompts, so three Enters take 100, 90
  // and 5, and the last answer is the insertion point.
  M_SetXrecord(L"总填方量", L"100");
  M_SetXrecord(L"总挖方量", L"90");
  const std::wstring printed = run(rgix::FillTfBiao, {L"", L"", L"", L"50,60"});
  EXPECT_NE(printed.find(L"\n输入挖方总量<90.00>:"), std::wstring::npos);
  EXPECT_NE(printed.find(L"\n输入松土系数(%)<5.00>:"), std::wstring::npos);
  const AcDbObjectId table = onlyReference();
  ASSERT_FALSE(table.isNull());
  {
    Opened<AcDbBlockReference> reference(table, AcDb::kForRead);
    EXPECT_EQ(reference->position(), AcGePoint3d(50, 60, 0));
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 2.0);
    EXPECT_EQ(M_GetEntLayer(reference.get()), M_GetLayerText(L"TF-TJ", 0));
  }
  for (const auto& [tag, text] : {std::pair{L"填方量", L"100.00"},
                                  {L"挖方总量", L"94.50"},
                                  {L"填挖类型", L"填方多于挖方"},
                                  {L"填挖相差", L"5.50"},
                                  {L"松土系数", L"松土系数:5%"}})
    EXPECT_EQ(plantest::attributeText(table, tag), text) << wideToUtf8(tag);
}

TEST_F(SheetDrawing, FillTfBiaoEndsOnACancelAndErasesACancelledTable) {
  // This cancel comes at the second number, before there is a table; the next run cancels at the
  // insertion point, after all three numbers. Neither may leave a reference in model space.
  run(rgix::FillTfBiao, {L"100", L"*cancel*"});
  EXPECT_TRUE(onlyReference().isNull());
  run(rgix::FillTfBiao, {L"100", L"90", L"0", L"*cancel*"});
  EXPECT_TRUE(onlyReference().isNull());
}

TEST_F(SheetDrawing, FillTfBiaoWithoutTheTableDrawingEndsSilently) {
  TestDist empty;
  // Only three numbers are scripted, since the command has to end before it asks for an insertion
  // point.
  EXPECT_EQ(run(rgix::FillTfBiao, {L"1", L"2", L"3"}).find(L"土石方"), std::wstring::npos);
  EXPECT_TRUE(onlyReference().isNull());
}

TEST_F(SheetDrawing, AddareaGivesTheAreaToStoreyBlocksOnTheirLayerOnly) {
  const AcDbObjectId block = plantest::defineBlock(L"层数", {}, 10, 10);
  const CString storeys = M_GetLayerText(L"XG-FLR", 0);
  M_MakeLayer(storeys, 7, false);
  // Both references come from the same block and differ only in their layer, so the layer alone
  // decides which one gets the area. Colour 3 is set by hand to make a later colour change
  // visible.
  auto place = [&](const wchar_t* layer) {
    const AcDbObjectId id = plantest::insertBlock(block, 0, 0, {});
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    entity->setLayer(layer);
    entity->setColorIndex(3);
    return id;
  };
  const AcDbObjectId storey = place(storeys), other = place(L"0");
  // The area stays an empty string when the entity has no such xdata, which is how an untouched
  // block is recognised.
  auto state = [](AcDbObjectId id) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    CString area;
    M_GetXdata(entity.get(), L"m_area", area);
    return std::pair{area, entity->colorIndex()};
  };

  // Enter at the first run takes 0.
  EXPECT_NE(run(rgix::addarea, {L"", L"all", L""})
                .find(L"\n输入基底面积或[点选(P)/描边界(L)/选实体(O)]<0.00>:"),
            std::wstring::npos);
  // Colour index 256 means by layer, so the block that takes the area also loses the colour set on
  // it.
  EXPECT_EQ(state(storey), std::pair(CString(L"0.00"), Adesk::UInt16(256)));
  EXPECT_EQ(state(other), std::pair(CString(L""), Adesk::UInt16(3)));

  // The area of a selected closed outline, offered as the next default.
  plantest::addRectangle(100, 100, 110, 120);
  // The outline measures 10 by 20, hence 200.00. The first empty answer ends the selection of
  // outlines and the last one ends the selection of blocks.
  run(rgix::addarea, {L"o", L"c 99,99 111,121", L"", L"all", L""});
  EXPECT_EQ(state(storey).first, L"200.00");
  // The typed area is remembered before the blocks are selected: the cancel leaves 200.00 on the
  // block, yet 25.50 is the default of the next run.
  run(rgix::addarea, {L"25.5", L"*cancel*"});
  EXPECT_EQ(rgix::sheetIndexMemory().baseArea, 25.5);
  EXPECT_EQ(state(storey).first, L"200.00");
  EXPECT_NE(run(rgix::addarea, {L"*cancel*"}).find(L"<25.50>:"), std::wstring::npos);
}

TEST_F(SheetDrawing, DrwSmallRdOffersTheWidthAndOrthogonalModeOfTheLastRun) {
  // Each O switches the orthogonal mode over, so the first run leaves it off and the second
  // reports it on again. The width typed as 5 comes back as the default, which Enter accepts.
  run(rgix::DrwSmallRd, {L"W", L"5", L"O", L"*cancel*"});
  const std::wstring printed = run(rgix::DrwSmallRd, {L"W", L"", L"O", L"*cancel*"});
  EXPECT_NE(printed.find(L"\n输入道路宽度<5.00>:"), std::wstring::npos);
  EXPECT_NE(printed.find(L"正交开"), std::wstring::npos);  // off after the first run
}

}  // namespace
