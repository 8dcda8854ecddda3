// mktuli end to end: the legend dialog on the table of the data folder, its row upkeep, and the
// legend drawn at the picked point.
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/win/message_box.h"
#include "vexo/commands.h"
#include "vexo/furniture/legends/legends_commands.h"
#include "vexo/furniture/legends/tests/legends_fixture.h"
#include "vexo/furniture/legends/tuli_table.h"
#include "vexo/module_state.h"

namespace {

using vexo::TuliRow;

// Every test starts from a saved table of five rows with the IDs 0 to 4. Mask 1 puts a row under
// 用地图 alone, 3 under 用地图 and 道路图, and 8 under 水电图.
class LegendCommand : public legendstest::Legends {
 protected:
  void SetUp() override {
    Legends::SetUp();
    // The category is remembered per module, so without this reset one test would open the dialog
    // on the category left by another. The base SetUp has to come first, because it makes the data
    // folder the table is saved to.
    vexo::resetModuleState();
    pxaAddCommandGroup(vexo::kCommandGroup, vexo::commandTable());
    vexo::TuliTable table;
    for (const TuliRow& r : std::initializer_list<TuliRow>{{L"居住用地", L"YD-R", L"0", 1},
                                                           {L"道路", L"DL", L"0", 3},
                                                           {L"给水管", L"GS", L"0", 8},
                                                           {L"公园", L"YD-G", L"0", 1},
                                                           {L"商业", L"YD-B", L"0", 1}})
      table.append(r);
    ASSERT_TRUE(vexo::SaveTuliParm(table));
  }
  void TearDown() override { pxaRemoveCommandGroup(vexo::kCommandGroup); }

  // The dialog's steps are set with play beforehand; the answers here serve the prompts of the
  // command line, such as the insertion point.
  bool run(std::initializer_list<std::wstring> answers) {
    ScriptedAnswers scripted(answers);
    return pxaRunCommandLine(L"mktuli");
  }
  std::vector<std::wstring> texts() const {
    std::vector<std::wstring> found;
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds())
      if (Opened<AcDbText> t(id, AcDb::kForRead); t) found.push_back(t->textStringConst());
    return found;
  }
};

// Only 道路 has the bit of 道路图 (3 & 2), so the list under that category offers one table row. The
// second run is cancelled and therefore needs no answer.
TEST_F(LegendCommand, TheTickedRowsOfTheCategoryAreDrawnAndTheCategoryRemembered) {
  play({L"show", L"choose 1079 道路图", L"show", L"set 1071 1", L"set 1070 2",
        L"rowcheck 1000 道路 1", L"click ok"});
  run({L"0,0"});
  EXPECT_TRUE(shown(L" 1070 edit \"5.25\"")) << transcript();
  EXPECT_EQ(texts(), (std::vector<std::wstring>{L"道路", L"图例"})) << transcript();
  EXPECT_EQ(vexo::legendMemory().category, CString(L"道路图"));
  play({L"show", L"click cancel"});
  run({});
  EXPECT_TRUE(shown(L" 1079 combo \"道路图\" #1 [用地图|道路图|指标图|水电图|分析图|其它图]"))
      << transcript();
}

// The new row gets ID 5. Deleting 公园, ID 3, moves 商业 to 3 and 新行 to 4, which is why row 4 is
// compared at the end. The table is read back from the file, so the changes must have been saved
// although the last click is a cancel.
TEST_F(LegendCommand, AddModifyAndDeleteKeepTheTableAndItsIds) {
  play({L"rclick 1000", L"menu 40053", L"set 1079 新行", L"set 1070 YD-X", L"choose 1086 是",
        L"click ok", L"rowcheck 1000 公园 1", L"rclick 1000", L"menu 40057", L"click yes", L"show",
        L"rclick 1000", L"menu 40052", L"click cancel"});
  run({});
  vexo::TuliTable table;
  vexo::LoadTuliParm(table);
  std::vector<CString> names;
  for (int id = 0; id < table.rows(); ++id) names.push_back(table.row(id).name);
  EXPECT_EQ(names, (std::vector<CString>{L"居住用地", L"道路", L"给水管", L"商业", L"新行"}))
      << transcript();
  EXPECT_EQ(table.row(4), (TuliRow{L"新行", L"YD-X", L"1", 1}));
}

// 路灯 is a block of the drawing and in no table row, so its list row has ID -1 and there is nothing
// in the table to replace.
TEST_F(LegendCommand, ModifyingADrawingBlockRowCannotBeDone) {
  {
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(L"路灯");
    ASSERT_EQ(blocks->add(record.get()), Acad::eOk);
    // After a successful add the database owns the record, so the pointer gives it up and only
    // closes it.
    record.release()->close();
  }
  play({L"show", L"dblclick 1000 路灯", L"click ok", L"click ok", L"click cancel"});
  run({});
  EXPECT_TRUE(shown(L"message \"" + AfxGetAppName() + L"\" \"不能修改!\" ok")) << transcript();
}

}  // namespace
