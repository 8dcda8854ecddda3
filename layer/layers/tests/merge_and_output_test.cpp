// The layer merge dialog as a user drives it, and the layer table written to a workbook that
// openpyxl reads back.
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/input.h"
#include "host/office/tests/independent_python.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "layer/layers/dialogs/merge_layer.h"
#include "layer/layers/layers_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// A name that is not in the table leaves the id null, which the tests use to see that a layer is
// gone.
AcDbObjectId layerId(AcDbDatabase& db, const wchar_t* name) {
  Opened<AcDbLayerTable> table(db.layerTableId(), AcDb::kForRead);
  AcDbObjectId id;
  table->getAt(name, id);
  return id;
}

CString layerOf(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  return M_GetEntLayer(entity.get());
}

// Holds one entity in model space and one inside a block definition, so a merge that walks only
// model space is caught.
class MergeLayer : public RunnerTest {
 protected:
  TestDrawing drawing;
  AcDbObjectId inModel, inBlock;

  // A line on A in model space and one on A in the definition of block "B1".
  void SetUp() override {
    M_MakeLayer(L"A", 1, false);
    M_MakeLayer(L"KEEP", 2, false);
    M_MakeLine(L"A", AcGePoint2d(0, 0), AcGePoint2d(1, 0));
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    // The line just made was appended last, so it is the last id of the space.
    inModel = space->entityIds().back();
    space.close();
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"B1");
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
    AcDbObjectId blockId;
    // The block joins the table before the line is appended, so that the line gets a database id
    // for inBlock to keep.
    blocks->add(blockId, block);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    line->setDatabaseDefaults();
    line->setLayer(L"A");
    block->appendAcDbEntity(inBlock, line);
    // The database owns the line and the block once they are added, so they are closed and not
    // deleted.
    line->close();
    block->close();
  }
};

TEST_F(MergeLayer, EntitiesEverywhereMoveAndTheEmptiedLayerIsPurged) {
  layer::CMergeLayer dialog;
  // The boxes can be looked at only while the dialog is up, so the check runs just before the
  // first scripted answer.
  actions.beforeAnswer = [&](size_t at) {
    if (at != 0) return;
    auto* from = static_cast<CComboBox*>(dialog.GetDlgItem(layer::CMergeLayer::kFromLayer));
    auto* to = static_cast<CComboBox*>(dialog.GetDlgItem(layer::CMergeLayer::kToLayer));
    EXPECT_EQ(from->FindStringExact(-1, L"0"), CB_ERR);  // "0" is never the layer to remove
    EXPECT_NE(to->FindStringExact(-1, L"0"), CB_ERR);
  };
  // Box 1012 names the layer to remove and 1011 the one that receives its entities. The first OK
  // merges, the second answers the success message, and the dialog stays open until Cancel.
  play({L"set 1012 A", L"set 1011 KEEP", L"click ok", L"click ok", L"click cancel"});
  dialog.DoModal();
  EXPECT_TRUE(shown(L"message \"cadhost\" \"合并成功!\" ok")) << transcript();
  EXPECT_EQ(layerOf(inModel), L"KEEP");
  EXPECT_EQ(layerOf(inBlock), L"KEEP");
  // The layer can be purged only when nothing refers to it any more, the line in the block
  // included.
  EXPECT_TRUE(layerId(drawing.db, L"A").isNull());
}

// The same layer in both boxes: nothing visible moves, the purge is refused, success is shown.
TEST_F(MergeLayer, OneLayerInBothBoxesStaysAndIsReported) {
  // The first round merges A into itself and answers its message. The second names a layer that
  // does not exist; its OK is followed directly by Cancel, since no message is expected.
  play({L"set 1012 A", L"set 1011 A", L"click ok", L"click ok", L"set 1012 NONE", L"set 1011 KEEP",
        L"click ok", L"click cancel"});
  layer::CMergeLayer dialog;
  dialog.DoModal();
  EXPECT_FALSE(layerId(drawing.db, L"A").isNull());
  EXPECT_EQ(layerOf(inModel), L"A");
  // Counted, not merely looked for, because a second success message would mean that the unknown
  // layer was reported as merged.
  EXPECT_EQ(std::count(runner.transcript().begin(), runner.transcript().end(),
                       CString(L"message \"cadhost\" \"合并成功!\" ok")),
            1)
      << transcript();
}

// FILEDIA 0 makes the command ask for the file name at the prompt, where a scripted answer can
// supply it. TearDown sets it back to 1 for the tests that follow.
class LayerOutput : public ::testing::Test {
 protected:
  TestDrawing drawing;
  TemporaryFolder folder{L"pxa-layerout"};
  void SetUp() override { M_SetSysVar(L"FILEDIA", 0); }
  void TearDown() override { M_SetSysVar(L"FILEDIA", 1); }

  // The capture and the queued path must both be in place before the command starts; the printed
  // text is returned for the caller to search.
  CString runLayerOut(const CString& path) {
    CapturedOutput out;
    ScriptedAnswers answers{path.str()};
    layer::LayerOutCmd();
    return out.text().c_str();
  }
};

TEST_F(LayerOutput, OnlyLayerZeroGivesOneRow) {
  const CString path = joinPath(folder.path(), L"layers.xlsx");
  EXPECT_NE(runLayerOut(path).Find(L"\n输出成功!"), -1);
  const office_test::PythonRun run = office_test::openpyxlDump(path.str());
  ASSERT_TRUE(run.ok) << run.output;
  // Row 1 holds the headings and row 2 layer 0. The layer's name arrives as the number 0, not as
  // text, and a default lineweight is written as a word.
  EXPECT_EQ(run.output,
            "sheet Sheet1\n"
            "A1 str '图层名称'\nB1 str '显示'\nC1 str '冻结'\nD1 str '锁定'\nE1 str '颜色'\n"
            "F1 str '线型'\nG1 str '线宽'\nH1 str '打印式样'\nI1 str '打印'\n"
            "A2 int 0\nB2 str '是'\nC2 str '否'\nD2 str '否'\nE2 int 7\n"
            "F2 str 'Continuous'\nG2 str '默认'\nH2 str ''\nI2 str '开'\n");
}

// Lineweight, true colour, states and a quote in the name, each as written.
TEST_F(LayerOutput, ValuesAreWrittenAsTheyAre) {
  // The colour's last three bytes, 0A 14 1E, are 10, 20 and 30, which the sheet shows as
  // "10,20,30".
  M_MakeLayer(L"it's", 0xC20A141E, true);
  {
    // The inner block closes the record before the export, which could not open it for reading
    // while it is open for write.
    Opened<AcDbLayerTableRecord> layer(layerId(drawing.db, L"it's"), AcDb::kForWrite);
    layer->setLineWeight(AcDb::kLnWt025);
    layer->setIsOff(true);
    layer->setIsFrozen(true);
    layer->setIsPlottable(false);
  }
  const CString path = joinPath(folder.path(), L"layers.xlsx");
  runLayerOut(path);
  // Row 3 is this layer, after the headings and layer 0.
  const office_test::PythonRun run = office_test::runPython(R"(import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
print('|'.join(str(c.value) for c in sheet[3]))
)",
                                                            {path.str()});
  ASSERT_TRUE(run.ok) << run.output;
  // An off layer shows 否 under 显示. The locked 是 comes from the last argument of M_MakeLayer, as no
  // setter here locks it. The empty field is the plot style, a cell holding empty text; a missing
  // cell would print None.
  EXPECT_EQ(run.output, "it's|否|是|是|10,20,30|Continuous|0.25毫米||关\n");
}

}  // namespace
