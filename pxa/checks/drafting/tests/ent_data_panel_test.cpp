// The entity data panel: its categories and field sets, reading one entity into the grid,
// writing the grid onto entities, the category filters and the layout when resized.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/drafting/drafting_dialogs.h"
#include "pxa/checks/drafting/ent_data_table.h"
#include "pxa/core/small_handlers/small_handlers_commands.h"
#include "pxa/module_state.h"

namespace {

// Gives each test an open panel with its own registry and drawing. Tests add entities and then use
// act, which calls the command function directly instead of waiting for the posted line.
class EntDataPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what earlier tests left in the module's state before the panel opens.
    pxa::resetModuleState();
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
    pxa::SetEntData();
    panel = pxa::setEntDataDialog();
    ASSERT_NE(panel, nullptr);
  }
  // The panel is held in a static, so without this it would stay open into the next test.
  void TearDown() override { pxa::CloseSetEntDataDlg(); }

  // The panel's action run as the command it posts, with the answers given.
  std::wstring act(int action, std::initializer_list<std::wstring> answers) {
    // Set directly, as a button's handler would do before posting the command.
    panel->m_action = action;
    CapturedOutput out;
    ScriptedAnswers queue(answers);
    pxa::mkSetEntData();
    // An answer left over means the command asked for less input than the test expected; the
    // captured output is printed to show how far it got.
    EXPECT_EQ(queue.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }
  AcDbObjectId add(AcDbEntity* entity, const wchar_t* layerKey) {
    // A null key leaves the entity on the layer it was created with.
    if (layerKey) entity->setLayer(M_GetLayerText(layerKey, 1).GetString());
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    // After the append the drawing owns the entity, so it is closed here, not deleted, and tests
    // keep only its id.
    entity->close();
    return id;
  }
  AcDbObjectId roadLine(const wchar_t* key = L"DL-ZX") {
    return add(new AcDbLine({0, 0, 0}, {100, 0, 0}), key);
  }
  static CString xdata(AcDbObjectId id, const wchar_t* key) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // This marker survives when the field is absent, which sets a missing field apart from an
    // empty one or one holding a space.
    CString value = L"<none>";
    M_GetXdata(entity.get(), key, value);
    return value;
  }
  static void setXdata(AcDbObjectId id, const wchar_t* key, const wchar_t* value) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    M_AddXdata(entity.get(), key, value);
  }
  // Row 0 is the heading, so row 1 shows the first field.
  CString cell(int row) const { return panel->grid()->GetItemText(row, 1); }

  TestRegistry registry;
  TestDrawing drawing;
  pxa::CSetEntData* panel = nullptr;
};

TEST(EntDataTable, CategoriesNameTheirFieldSets) {
  const auto categories = pxa::entDataCategories();
  ASSERT_EQ(categories.size(), 24u);
  struct Case {
    const wchar_t* name;
    int number;
    int fields;
    const wchar_t* first;
    const wchar_t* last;
  };
  // The first and last keys together with the count catch a field that is added, lost or moved at
  // either end of a set.
  const Case cases[] = {
      {L"现状地块", 0, 41, L"RPPlotID", L"Remark"},  {L"道路线", 2, 23, L"RD-NAM", L"RD-TXT"},
      {L"桥梁", 3, 8, L"BridgeLen", L"Remark"},       {L"地块线", 7, 1, L"Remark", L"Remark"},
      {L"高压走廊", 14, 4, L"ContrlWid", L"Remark"}, {L"公建设施", 5, 8, L"GXName", L"ContrlDem"},
      {L"建筑物", 23, 13, L"FeatureID", L"Remark"},  {L"现状单位线", 1, 32, L"RPName", L"Remark"},
  };
  for (const Case& c : cases) {
    const int number = pxa::findEntDataCategory(c.name);
    EXPECT_EQ(number, c.number) << wideToUtf8(c.name);
    CStringArray keys, values, labels;
    pxa::loadFieldSet(categories[static_cast<size_t>(c.number)].fieldSet, keys, values, labels);
    // Must stop the test on a mismatch, because the checks below index the list by the expected
    // count.
    ASSERT_EQ(keys.GetSize(), c.fields) << wideToUtf8(c.name);
    EXPECT_EQ(labels.GetSize(), c.fields);
    EXPECT_EQ(keys[0], c.first);
    EXPECT_EQ(keys[c.fields - 1], c.last);
    // A fresh set holds no values, so writing straight after choosing a category changes nothing
    // on the entities.
    for (int i = 0; i < values.GetSize(); ++i) EXPECT_TRUE(values[i].IsEmpty());
  }
  EXPECT_EQ(pxa::findEntDataCategory(L"无此类"), -1);
}

TEST_F(EntDataPanel, OpensOnExistingParcelsWithTheirGrid) {
  EXPECT_EQ(panel->m_name, L"现状地块");
  EXPECT_EQ(panel->m_category, 0);
  ASSERT_NE(panel->grid(), nullptr);
  // 41 fields and the heading row; the 13 and the single field of the categories chosen below give
  // 14 and 2 in the same way.
  EXPECT_EQ(panel->grid()->GetRowCount(), 42);
  EXPECT_EQ(panel->grid()->GetColumnCount(), 2);
  EXPECT_EQ(panel->grid()->GetItemText(0, 0), L"　名　称　");
  EXPECT_EQ(panel->grid()->GetItemText(0, 1), L" 数　值　");
  EXPECT_EQ(panel->grid()->GetItemText(1, 0), L"地块编号");
  ASSERT_TRUE(panel->chooseCategory(L"建筑物"));
  EXPECT_EQ(panel->grid()->GetRowCount(), 14);
  ASSERT_TRUE(panel->chooseCategory(L"地块线"));
  EXPECT_EQ(panel->grid()->GetRowCount(), 2);
  EXPECT_EQ(panel->grid()->GetItemText(1, 0), L"备注");
  EXPECT_FALSE(panel->chooseCategory(L"无此类"));
  // A name that is not found leaves the earlier category in place.
  EXPECT_EQ(panel->m_name, L"地块线");
}

TEST_F(EntDataPanel, TheButtonsPostTheirCommands) {
  struct Case {
    int button;
    int action;
    const wchar_t* posted;
  };
  // The order matters: the last row expects kWrite because the row before it left that action, and
  // the query button does not set one.
  const Case cases[] = {
      {pxa::CSetEntData::kGet, pxa::CSetEntData::kRead, L"mkSetEntData"},
      {IDOK, pxa::CSetEntData::kWrite, L"mkSetEntData"},
      {pxa::CSetEntData::kQuery, pxa::CSetEntData::kWrite, L"lll"},  // the action stays
  };
  // Discards lines posted while the panel was opening, so that each click is judged by its own
  // line.
  pxaTakePostedLines();
  for (const Case& c : cases) {
    Notification click(Event::Clicked, c.button);
    panel->notify(click);
    EXPECT_EQ(panel->m_action, c.action) << c.button;
    std::wstring posted;
    for (const std::wstring& line : pxaTakePostedLines()) posted += line;
    EXPECT_NE(posted.find(c.posted), std::wstring::npos) << c.button << " " << wideToUtf8(posted);
  }
}

TEST_F(EntDataPanel, ReadingFillsTheGridAndASpaceForWhatIsMissing) {
  ASSERT_TRUE(panel->chooseCategory(L"道路线"));
  const AcDbObjectId road = roadLine();
  setXdata(road, L"RD-NAM", L"人民路");
  setXdata(road, L"RD-TXT", L"");
  // The handle's text answers the prompt and picks exactly this entity. Reading takes one pick, so
  // no empty answer is needed to end the selection.
  std::wstring said = act(pxa::CSetEntData::kRead, {road.handle().text()});
  // Position 0 means the prompt is the first thing printed.
  EXPECT_EQ(said.find(L"\n选择道路线实体:"), 0u) << wideToUtf8(said);
  EXPECT_EQ(cell(1), L"人民路");
  EXPECT_EQ(cell(2), L" ");   // RD-OUT missing
  EXPECT_EQ(cell(23), L" ");  // RD-TXT empty
  EXPECT_EQ(panel->m_values[0], L"人民路");

  // An empty answer selects nothing, and the read returns before it touches a cell.
  said = act(pxa::CSetEntData::kRead, {L""});
  EXPECT_NE(said.find(L"\n没有选取实体!"), std::wstring::npos) << wideToUtf8(said);
  EXPECT_EQ(cell(1), L"人民路");  // the grid keeps what it held
}

TEST_F(EntDataPanel, WritingLeavesClearedCellsAlone) {
  ASSERT_TRUE(panel->chooseCategory(L"道路线"));
  // The two lines lie on different layers that the category's filter both admits, so one write
  // must reach both.
  const AcDbObjectId a = roadLine(), b = roadLine(L"DL-HX");
  setXdata(a, L"RD-NAM", L"旧名");
  setXdata(a, L"RD-OUT", L"1");
  act(pxa::CSetEntData::kRead, {L"30,30"});  // nothing there: the grid keeps its empty cells
  panel->grid()->SetItemText(1, 1, L"新名");
  // Row 4 is the fourth field of the set, read back below as RLSort.
  panel->grid()->SetItemText(4, 1, L"主干路");
  // Writing accepts many picks, so the last, empty answer is what ends the selection.
  const std::wstring said = act(pxa::CSetEntData::kWrite, {a.handle().text(), b.handle().text(), L""});
  EXPECT_EQ(said.find(L"\n选择需修改的道路线实体:"), 0u) << wideToUtf8(said);
  for (AcDbObjectId id : {a, b}) {
    EXPECT_EQ(xdata(id, L"RD-NAM"), L"新名");
    EXPECT_EQ(xdata(id, L"RLSort"), L"主干路");
  }
  EXPECT_EQ(xdata(a, L"RD-OUT"), L"1");  // cleared cell: left as it was
  EXPECT_EQ(xdata(b, L"RD-OUT"), L"<none>");

  // Read an entity without data, then write: a space goes into every field.
  const AcDbObjectId bare = roadLine();
  act(pxa::CSetEntData::kRead, {bare.handle().text()});
  act(pxa::CSetEntData::kWrite, {a.handle().text(), L""});
  // The space replaces the name written above, whereas an empty cell would have kept it.
  EXPECT_EQ(xdata(a, L"RD-NAM"), L" ");
  EXPECT_EQ(xdata(a, L"RD-TXT"), L" ");
}

TEST_F(EntDataPanel, EachFilterAdmitsOnlyItsLayersAndKinds) {
  struct Case {
    const wchar_t* category;
    AcDbEntity* entity;
    const wchar_t* layerKey;
    bool admitted;
  };
  // Two vertices are enough, since the filter looks at the entity's kind and layer and not at its
  // shape.
  auto polyline = [] {
    auto* p = new AcDbPolyline;
    p->addVertexAt(0, {0, 0});
    p->addVertexAt(1, {10, 0});
    return p;
  };
  // Rows of one category change one factor at a time: for 建筑物 a polyline on XG-BUD passes, a line
  // on that layer fails by its kind, and a polyline on HX-DKX fails by its layer.
  const Case cases[] = {
      {L"道路线", new AcDbArc({0, 0, 0}, 5, 0, 1), L"DL-BX", true},
      {L"道路线", new AcDbLine({0, 0, 0}, {1, 0, 0}), L"GX-GSX", false},
      {L"桥梁", new AcDbCircle({0, 0, 0}, {0, 0, 1}, 5), L"DL-QIAO", true},
      {L"建筑物", polyline(), L"XG-BUD", true},
      {L"建筑物", new AcDbLine({0, 0, 0}, {1, 0, 0}), L"XG-BUD", false},
      {L"建筑物", polyline(), L"HX-DKX", false},
      {L"地块线", polyline(), L"HX-DKX", true},
      {L"检查井", new AcDbCircle({0, 0, 0}, {0, 0, 1}, 1), L"GX-JCJ", true},
      {L"检查井", polyline(), L"GX-JCJ", false},
      {L"现状地块", new AcDbLine({0, 0, 0}, {1, 0, 0}), nullptr, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(panel->chooseCategory(c.category));
    // Entities from earlier rows stay in the drawing, but picking by handle keeps them out of this
    // row's result.
    const AcDbObjectId id = add(c.entity, c.layerKey);
    const std::wstring said = act(pxa::CSetEntData::kRead, {id.handle().text()});
    // An entity named by its handle must still pass the filter; a rejected one leaves the
    // selection empty and brings the message, so a missing message means it was admitted.
    EXPECT_EQ(said.find(L"没有选取实体!") == std::wstring::npos, c.admitted)
        << wideToUtf8(c.category) << " " << (c.layerKey ? wideToUtf8(c.layerKey) : "") << "\n"
        << wideToUtf8(said);
  }
}

TEST(EntDataLayout, ButtonsKeepTheirSizeSpacedEvenlyAndTheFrameFillsTheRest) {
  for (const int width : {260, 400}) {
    const int height = 300;
    const pxa::EntDataLayout layout = pxa::layOutEntData(width, height);
    EXPECT_EQ(layout.combo.left, 3);
    EXPECT_EQ(layout.combo.top, 3);
    EXPECT_EQ(layout.combo.right, width - 3);
    EXPECT_EQ(layout.frame.left, 3);
    EXPECT_EQ(layout.frame.right, width - 3);
    EXPECT_EQ(layout.frame.top, layout.combo.bottom + 3);
    // The space left of the first button is the measure for the gaps between the buttons.
    const int gap = layout.buttons[0].left;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(layout.buttons[i].bottom, height - 3);
      EXPECT_EQ(layout.buttons[i].Width(), layout.buttons[0].Width());
      EXPECT_EQ(layout.buttons[i].Height(), layout.buttons[0].Height());
      if (i > 0) EXPECT_EQ(layout.buttons[i].left - layout.buttons[i - 1].right, gap);
    }
    // Whole-number division leaves a remainder of up to 3 pixels on the right. At width 400 the
    // gap is 250 / 4 = 62, the last button ends at 336, and 64 pixels remain.
    EXPECT_NEAR(width - layout.buttons[2].right, gap, 3);
    EXPECT_EQ(layout.frame.bottom, layout.buttons[0].top - 3);
  }
}

}  // namespace
