// The sheet view: each category on a drawing that holds every row's layer, land-use layers, a
// reference's layer and a user layer; all layers on; colours fixed; entities moved to a sheet
// layer; an answer of 12.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/input.h"
#include "host/ed/cmdline.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "pxa/core/sheetview/dialogs/tu_zhi_view.h"
#include "pxa/core/sheetview/sheet_layers.h"
#include "pxa/core/sheetview/sheetview_commands.h"
#include "pxa/module_state.h"

namespace {

// Each test gets its own drawing, where every row of kSheetLayerRows has its layer and seven more
// names are added. The members at the end are built before the constructor's body runs, so the
// layers land in this test's drawing.
class SheetView : public ::testing::Test {
 protected:
  SheetView() {
    plandb::registerClassesOnce();
    for (const pxa::SheetLayerRow& row : pxa::kSheetLayerRows) M_MakeLayer(row.text, 1, false);
    for (const wchar_t* name : {L"YD-R2", L"YD-G1", L"YD-E1", L"YD-E6", L"YD-CODE", L"XZYD-R",
                                L"用户层"})
      M_MakeLayer(name, 3, false);

  }
  // Runs before the members are destroyed, so the window is closed while its drawing still exists,
  // and the next test starts without one.
  ~SheetView() override { pxa::CloseTuZhiView(); }

  // A missing layer would come back as false and look switched off, so the lookup is an
  // expectation of its own: a misspelt name among the layers expected off then fails instead of
  // passing.
  bool isOn(const wchar_t* name) const {
    Opened<AcDbLayerTable> table(drawing.db.layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    EXPECT_EQ(table->getAt(name, id), Acad::eOk) << wideToUtf8(name);
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    return layer && !layer->isOff();
  }
  AcDbObjectId line(const wchar_t* layer, Adesk::UInt16 colour) {
    auto* l = new AcDbLine({0, 0, 0}, {10, 0, 0});
    l->setLayer(layer);
    l->setColorIndex(colour);
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, l);
    l->close();
    return id;
  }
  std::wstring layerOf(AcDbObjectId entity) const {
    Opened<AcDbEntity> e(entity, AcDb::kForRead);
    Opened<AcDbLayerTableRecord> layer(e->layerId(), AcDb::kForRead);
    std::wstring name;
    layer->getName(name);
    return name;
  }
  // The window's operation of that code, run as the command its button posts.
  std::wstring press(int code, std::initializer_list<std::wstring> answers = {}) {
    // Set directly instead of by a button, so the window must be open: the pointer is not checked
    // here.
    pxa::tuZhiView()->m_operation = code;
    CapturedOutput out;
    ScriptedAnswers script(answers);
    pxa::mkTuZhiView();
    EXPECT_EQ(script.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }

  TestDist dist;
  TestDrawing drawing;
};

TEST_F(SheetView, EachCategorySwitchesOnExactlyItsLayers) {
  pxa::TuZhiView();
  ASSERT_NE(pxa::tuZhiView(), nullptr);
  // Posting stores the code and queues the command line; the command itself runs later, in press.
  pxa::PostSheetViewCommand(0);
  EXPECT_EQ(pxa::tuZhiView()->m_operation, 0);
  std::wstring posted;
  for (const std::wstring& line : pxaTakePostedLines()) posted += line;
  EXPECT_NE(posted.find(L"mkTuZhiView"), std::wstring::npos);
  struct Case {
    int category;
    std::vector<const wchar_t*> on, off;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, {L"RD-信息线", L"DM-标高", L"RD-中线", L"TX-地名", L"DX-地形"},
            {L"YD-R2", L"GX-电力", L"用户层", L"XZYD-R", L"ZZ-用地规划"}},
           {1, {L"YD-R2", L"YD-CODE", L"HX-用地红线", L"TX-编号", L"KZ-指标符号"},
            {L"DM-标高", L"XZYD-R", L"RD-信息线"}},
           {2, {L"KZ-控制指标", L"TX-表格", L"TX-图例"}, {L"YD-R2", L"TX-编号"}},
           {3, {L"GX-污水", L"DM-标高", L"ZZ-给水排水"}, {L"YD-R2", L"GX-电力"}},
           {4, {L"GX-电力", L"GX-燃气现状"}, {L"GX-污水", L"YD-R2"}},
           {5, {L"YD-G1", L"YD-E1", L"ZZ-绿地系统", L"TX-标注文字"}, {L"YD-R2", L"YD-E6", L"DX-地形"}},
           {6, {L"YD-E6", L"ZZ-村民安置"}, {L"YD-G1", L"DX-地形"}},
           {7, {L"FX-景观轴线", L"RD-中线"}, {L"YD-R2", L"DX-地形"}},
           {8, {L"ZZ-公共设施", L"KZ-指标符号"}, {L"YD-R2", L"KZ-控制指标"}},
           {9, {L"XZYD-R", L"RD-现状道路", L"HX-用地红线"}, {L"DM-断面线", L"YD-R2"}},
           {10, {L"YD-R2", L"KZ-控制指标", L"HX-现状单位界线"}, {L"YD-CODE", L"TX-编号"}},
       }) {
    // The categories follow one another in the same drawing without a reset, so each must also
    // switch off what the one before left on: YD-R2 is on after 1 and has to be off after 2.
    press(c.category);
    for (const wchar_t* name : c.on) EXPECT_TRUE(isOn(name)) << c.category << wideToUtf8(name);
    for (const wchar_t* name : c.off) EXPECT_FALSE(isOn(name)) << c.category << wideToUtf8(name);
  }
  // YD-CODE was off after category 10, so its being on here is the work of 11.
  press(11);
  for (const wchar_t* name : {L"用户层", L"YD-CODE", L"GX-电力", L"XZYD-R"})
    EXPECT_TRUE(isOn(name)) << wideToUtf8(name);
}

TEST_F(SheetView, ColoursAndSheetLayersAreMadeReady) {
  pxa::TuZhiView();
  // Colour 256 is ByLayer and 0 is ByBlock; 5 is a colour of the entity's own.
  const AcDbObjectId byLayer = line(L"用户层", 256), byBlock = line(L"用户层", 0),
                     own = line(L"用户层", 5);
  press(12, {L"all", L""});
  // 3 is the colour the fixture gave 用户层, so both inherited colours become that fixed number,
  // while the 5 below stays.
  EXPECT_EQ(Opened<AcDbEntity>(byLayer, AcDb::kForRead)->colorIndex(), 3);
  EXPECT_EQ(Opened<AcDbEntity>(byBlock, AcDb::kForRead)->colorIndex(), 3);
  EXPECT_EQ(Opened<AcDbEntity>(own, AcDb::kForRead)->colorIndex(), 5);

  // 12 is no sheet layer: nothing moves, and it is the next default.
  std::wstring printed = press(13, {L"12"});
  EXPECT_EQ(layerOf(own), L"用户层");
  // Enter takes the default, which must be the 12 answered in the run before.
  printed = press(13, {L""});
  EXPECT_NE(printed.find(L"<12>:"), std::wstring::npos) << wideToUtf8(printed);
  // The sheet layer is chosen first and the entities after it; 2 stands for ZZ-用地规划.
  press(13, {L"2", L"all", L""});
  for (AcDbObjectId id : {byLayer, byBlock, own})
    EXPECT_EQ(layerOf(id), L"ZZ-用地规划");

  // Without the window the command does nothing.
  pxa::CloseTuZhiView();
  // Called without press, which needs the open window to store its code.
  CapturedOutput out;
  pxa::mkTuZhiView();
  EXPECT_TRUE(out.text().empty());
}

}  // namespace
