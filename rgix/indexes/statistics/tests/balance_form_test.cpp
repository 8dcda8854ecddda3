// outalll: the balance form read from the data folder (or the drawing's block 指标用地平衡表) and
// exploded with the standard classes' areas and shares in its visible G_ attribute definitions,
// dragged into place; a cancelled drag leaves nothing.
#include "rgix/indexes/statistics/balance_form.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "rgix/indexes/statistics/tests/index_blocks_fixture.h"

namespace {

// Appends a line and the attribute definitions of the tags (a "~" before a tag: invisible).
void drawForm(AcDbBlockTableRecord* record, std::initializer_list<const wchar_t*> tags) {
  AcDbObjectId id;
  auto* line = new AcDbLine({0, 0, 0}, {10, 0, 0});
  record->appendAcDbEntity(id, line);
  line->close();
  double x = 0;
  for (const wchar_t* tag : tags) {
    const bool invisible = tag[0] == L'~';
    auto* definition =
        new AcDbAttributeDefinition({x += 2, 1, 0}, L"", tag + (invisible ? 1 : 0), L"");
    definition->setInvisible(invisible);
    record->appendAcDbEntity(id, definition);
    definition->close();
  }
}

// What the model space shows: the tags of attribute definitions and the lines' start points.
struct Shown {
  std::vector<CString> tags;
  std::vector<AcGePoint3d> lineStarts;
};

Shown shownIn(AcDbDatabase& db) {
  Shown shown;
  forEachEntityOf(db.modelSpaceId(), [&](AcDbEntity* entity) {
    if (auto* definition = AcDbAttributeDefinition::cast(entity)) {
      std::unique_ptr<wchar_t[]> tag(definition->tag());
      shown.tags.push_back(tag.get());
    } else if (auto* line = AcDbLine::cast(entity)) {
      shown.lineStarts.push_back(line->startPoint());
    }
  });
  return shown;
}

using BalanceForm = IndexBlocks;

TEST_F(BalanceForm, TheFormFileShowsTheSumsInItsVisibleFields) {
  {
    AcDbDatabase form(true, true);
    Opened<AcDbBlockTableRecord> space(form.modelSpaceId(), AcDb::kForWrite);
    drawForm(space.get(), {L"G_MR", L"g_rz", L"G_RR", L"~G_MC", L"OTHER"});
    space.close();
    ASSERT_EQ(form.saveAs(joinPath(dist_.path(), L"data/Code2011/指标用地平衡表.dwg")), Acad::eOk);
  }
  const CString r21 = addBlock({{L"用地性质", L"R21"}, {L"用地面积", L"3000"}});
  const CString c2 = addBlock({{L"用地性质", L"C2"}, {L"用地面积", L"9500"}});
  ScriptedAnswers answers{r21.str(), c2.str(), L"", L"100,50"};
  runCommand(L"outalll");
  const Shown shown = shownIn(drawing_.db);
  EXPECT_EQ(shown.tags, (std::vector<CString>{L"0.30", L"100.00", L"24.00"}));
  ASSERT_EQ(shown.lineStarts.size(), 1u);
  EXPECT_EQ(shown.lineStarts[0], AcGePoint3d(100, 50, 0));
}

// The drawing's own 用地平衡表 is the table template of BalanceTableOut: the form is another block.
TEST_F(BalanceForm, TheDrawingsBlockServesAndACancelledDragLeavesNothing) {
  for (const wchar_t* name : {L"用地平衡表", L"指标用地平衡表"}) {
    Opened<AcDbBlockTable> blocks(drawing_.db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(name);
    AcDbObjectId id;
    blocks->add(id, block);
    drawForm(block, {name[0] == L'用' ? L"G_RR" : L"G_MZ"});
    block->close();
  }
  const CString r = addBlock({{L"用地性质", L"R"}, {L"用地面积", L"12500"}});
  {
    ScriptedAnswers answers{r.str(), L"", L"0,0"};
    runCommand(L"outalll");
  }
  EXPECT_EQ(shownIn(drawing_.db).tags, (std::vector<CString>{L"1.25"}));
  ScriptedAnswers cancelled{r.str(), L"", L"*cancel*"};
  runCommand(L"outalll");
  EXPECT_EQ(shownIn(drawing_.db).tags, (std::vector<CString>{L"1.25"}));
}

// The form the build ships in every data folder: the 36 value fields, each once and visible.
TEST(ShippedBalanceForm, EveryDataFolderHasAllValueFieldsVisible) {
  CStringArray names = rgix::M_BalanceFieldNames();
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    const CString path = CString(PXA_SOURCE_DIR L"/dist/data/") + folder + L"/指标用地平衡表.dwg";
    SCOPED_TRACE(path.GetString());
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(path.GetString()), Acad::eOk);
    std::vector<CString> tags;
    forEachEntityOf(db.modelSpaceId(), [&](AcDbEntity* entity) {
      if (auto* definition = AcDbAttributeDefinition::cast(entity)) {
        EXPECT_FALSE(definition->isInvisible());
        tags.push_back(definition->tagConst());
      }
    });
    std::vector<CString> expected(names.GetData(), names.GetData() + names.GetSize());
    std::sort(tags.begin(), tags.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(tags, expected);
  }
}

}  // namespace
