// The palette model: a selection's rows (the host's, then the module properties enabled for
// every entity), what each shows and how it is edited, and the rules its writes follow.
#include "host/win/property_palette_model.h"

#include <gtest/gtest.h>

#include "host/db/line.h"
#include "host/ed/pickfirst.h"
#include "host/rx/rxapp.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/win/property_rows.h"
#include "host/win/tests/fake_property_set.h"

namespace {

// These are indexes into kFakeSpecs and must keep its order; a property inserted in one list has
// to be inserted at the same place in the other.
enum Fake { kNumber, kCodeOfUse, kCodeOfPlan, kSwitch, kTotal, kColour, kRemark, kCount, kLevel };

// Two categories hold a "用地代码"; the total is read-only, the colour a dialog.
const std::vector<FakeSpec> kFakeSpecs = {
    {L"基本", L"编号", VT_I4},
    {L"基本", L"用地代码", VT_BSTR, FakeKind::enumerated, false, {L"", L"R1", L"R2", L"R2"}},
    {L"规划", L"用地代码", VT_BSTR, FakeKind::enumerated, false, {L"A", L"B"}},
    {L"显示", L"显示编号", VT_BOOL},
    {L"统计", L"总面积", VT_R8, FakeKind::plain, true},
    {L"显示", L"颜色", VT_BSTR, FakeKind::dialog},
    {L"基本", L"备注", VT_BSTR},
    {L"统计", L"栋数", VT_I4, FakeKind::enumerated, true, {L"一", L"二"}},
    {L"显示", L"级别", VT_R8},
};

// What the dialog procedure saw: the pickfirst selection when it ran.
std::vector<AcDbObjectId> gDialogSaw;
// Stored as a plain function pointer, so it cannot capture the fixture and reports through the
// global. Returning TRUE makes the model count the run as a write.
BOOL fakeDialog() {
  gDialogSaw = pxaPickfirstIds();
  return TRUE;
}

// Two segments in a drawing, a set of fake properties registered for their class, and a model
// whose change notices are counted in told. The model is declared after the fakes and is therefore
// destroyed before them.
class PaletteModel : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    fakes = std::make_unique<FakePropertySet>(kFakeSpecs, TestSegment::desc());
    a = addSegment(0, 0, 10, 0);
    b = addSegment(0, 5, 10, 5);
    (*fakes)[kColour].dialogProcedure = &fakeDialog;
    model.setChangeListener([this] { ++told; });
  }
  void TearDown() override {
    // Showing nothing makes the model disconnect its sinks and release the properties before the
    // drawing is taken down.
    model.show({});
    SelectionDrawing::TearDown();
  }
  // A missing row yields a text that matches no expected value, so the test fails with a readable
  // message instead of following a null pointer.
  std::wstring valueOf(const wchar_t* category, const wchar_t* name) {
    const PxaPaletteRow* row = model.row(category, name);
    return row ? row->value : L"(no row)";
  }

  std::unique_ptr<FakePropertySet> fakes;  // made once the segments' class is registered
  PxaPaletteModel model;
  AcDbObjectId a, b;
  int told = 0;
};

TEST_F(PaletteModel, HostRowsComeFirstThenTheModulePropertiesEnabledForEveryEntity) {
  model.show({a});
  const std::vector<PxaPaletteRow>& rows = model.rows();
  ASSERT_EQ(rows.size(), 4 + kFakeSpecs.size());  // colour, layer, linetype, lineweight
  EXPECT_EQ(rows[0].name, L"颜色");
  EXPECT_EQ(rows[0].category, L"常规");
  // The module rows keep the order in which the properties were listed, starting after the four
  // host rows.
  for (size_t i = 0; i < kFakeSpecs.size(); ++i) {
    EXPECT_EQ(rows[4 + i].category, kFakeSpecs[i].category) << i;
    EXPECT_EQ(rows[4 + i].name, kFakeSpecs[i].name) << i;
  }
  // A line in the selection: the segments' properties are not enabled for it.
  AcDbObjectId line;
  {
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForWrite);
    auto* made = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    space->appendAcDbEntity(line, made);
    // Appending hands the line over to the database, so it is closed here and not deleted.
    made->close();
  }
  model.show({a, line});
  // One entity without the property is enough to take its row away, while the host's rows remain.
  EXPECT_EQ(model.row(L"基本", L"编号"), nullptr);
  EXPECT_NE(model.row(L"常规", L"图层"), nullptr);
}

// Being read-only outweighs the kind: an enumerated property that is read-only gets no editor, not
// a choice.
TEST_F(PaletteModel, EachKindHasItsEditorAndReadOnlyHasNone) {
  model.show({a});
  const struct {
    const wchar_t* category;
    const wchar_t* name;
    PxaEditorKind editor;
  } cases[] = {
      {L"基本", L"编号", PxaEditorKind::number},    {L"基本", L"用地代码", PxaEditorKind::choice},
      {L"显示", L"显示编号", PxaEditorKind::yesNo}, {L"统计", L"总面积", PxaEditorKind::none},
      {L"显示", L"颜色", PxaEditorKind::dialog},    {L"基本", L"备注", PxaEditorKind::text},
      {L"统计", L"栋数", PxaEditorKind::none},      {L"常规", L"图层", PxaEditorKind::choice},
      {L"显示", L"级别", PxaEditorKind::number},
  };
  for (const auto& c : cases) {
    const PxaPaletteRow* row = model.row(c.category, c.name);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->editor, c.editor) << c.name;
  }
  // The refusal must happen in the model, for typed text as well as for a chosen position. The
  // empty lists of writes below show that the property was not called.
  const PxaWriteOutcome refused = model.setText(L"统计", L"总面积", L"5");
  EXPECT_EQ(refused.result, PxaWriteOutcome::refused);
  EXPECT_EQ(refused.message, L"总面积 is read-only.");
  EXPECT_EQ(model.choose(L"统计", L"栋数", 1).result, PxaWriteOutcome::refused);
  EXPECT_TRUE((*fakes)[kTotal].written.empty());
  EXPECT_TRUE((*fakes)[kCount].written.empty());
}

TEST_F(PaletteModel, AChoiceIsAskedForItsValuesFirstAndWritesItsPosition) {
  (*fakes)[kCodeOfUse].hold(a, 7);  // outside the list
  model.show({a});
  // The count has to come before the value, since the held number is a position that can be judged
  // only against the number of choices. With four choices the held 7 is outside 0 to 3, so the row
  // shows an empty text and position -1.
  const std::vector<std::wstring>& asked = (*fakes)[kCodeOfUse].asked;
  ASSERT_GE(asked.size(), 2u);
  EXPECT_EQ(asked[0], L"count");
  EXPECT_EQ(asked[1], L"value");
  EXPECT_EQ(valueOf(L"基本", L"用地代码"), L"");
  EXPECT_EQ(model.row(L"基本", L"用地代码")->position, -1);
  // The second of two equal names is its own choice.
  ASSERT_EQ(model.choose(L"基本", L"用地代码", 3).result, PxaWriteOutcome::written);
  // What is stored is the position, not the name: 3 stands for the second "R2".
  EXPECT_EQ((*fakes)[kCodeOfUse].values[a].lVal, 3);
  EXPECT_EQ(valueOf(L"基本", L"用地代码"), L"R2");
  EXPECT_EQ(model.row(L"基本", L"用地代码")->position, 3);
  // By name, the first that has it; the same name in the other category is another row.
  ASSERT_EQ(model.setText(L"基本", L"用地代码", L"R2").result, PxaWriteOutcome::written);
  // Names cannot tell positions 2 and 3 apart, so setting by text moves the value from 3 to 2.
  EXPECT_EQ((*fakes)[kCodeOfUse].values[a].lVal, 2);
  EXPECT_EQ(model.choose(L"规划", L"用地代码", 1).result, PxaWriteOutcome::written);
  EXPECT_EQ(valueOf(L"规划", L"用地代码"), L"B");
  EXPECT_EQ(valueOf(L"基本", L"用地代码"), L"R2");
  // Two choices have positions 0 and 1, so 2 is the first one outside. The message gives the
  // position counted from zero.
  const PxaWriteOutcome outside = model.choose(L"规划", L"用地代码", 2);
  EXPECT_EQ(outside.result, PxaWriteOutcome::refused);
  EXPECT_EQ(outside.message, L"用地代码 has no choice #2.");
}

TEST_F(PaletteModel, ASwitchShowsYesForAnyNumberButZeroAndWritesABoolean) {
  const struct {
    std::int32_t held;
    const wchar_t* shown;
  } cases[] = {{255, L"是"}, {1, L"是"}, {-1, L"是"}, {0, L"否"}};
  // The held values are whole numbers here, not booleans, so the model must test for zero instead
  // of comparing with VARIANT_TRUE, which is -1.
  for (const auto& c : cases) {
    (*fakes)[kSwitch].hold(a, c.held);
    model.show({a});
    EXPECT_EQ(valueOf(L"显示", L"显示编号"), c.shown) << c.held;
  }
  ASSERT_EQ(model.setText(L"显示", L"显示编号", L"是").result, PxaWriteOutcome::written);
  EXPECT_EQ((*fakes)[kSwitch].values[a].vt, VT_BOOL);
  EXPECT_EQ((*fakes)[kSwitch].values[a].boolVal, VARIANT_TRUE);
  // The digit is refused as text, although a held 1 is shown as yes.
  EXPECT_EQ(model.setText(L"显示", L"显示编号", L"1").result, PxaWriteOutcome::refused);
}

TEST_F(PaletteModel, ATextThatIsNoNumberIsRefusedAndNothingWritten) {
  model.show({a, b});
  const struct {
    const wchar_t* category;
    const wchar_t* name;
    const wchar_t* text;
    const wchar_t* message;
  } cases[] = {
      {L"显示", L"级别", L"abc", L"\"abc\" is not a number."},
      {L"显示", L"级别", L"", L"\"\" is not a number."},
      {L"显示", L"级别", L"1.5x", L"\"1.5x\" is not a number."},
      {L"基本", L"编号", L"2.5", L"\"2.5\" is not a whole number."},
  };
  // The whole text must be a number: a valid start such as the 1.5 in "1.5x" is not enough, and an
  // empty text does not count as zero. An integer property also refuses a fraction instead of
  // rounding it.
  for (const auto& c : cases) {
    const PxaWriteOutcome outcome = model.setText(c.category, c.name, c.text);
    EXPECT_EQ(outcome.result, PxaWriteOutcome::refused) << c.text;
    EXPECT_EQ(outcome.message, c.message);
  }
  EXPECT_TRUE((*fakes)[kLevel].written.empty());
  EXPECT_TRUE((*fakes)[kNumber].written.empty());
  // A refused text causes no change notice either.
  EXPECT_EQ(told, 0);
  // Blanks around a number are accepted. The second segment is checked below to show that the
  // write reached the whole selection.
  ASSERT_EQ(model.setText(L"显示", L"级别", L" 2.5 ").result, PxaWriteOutcome::written);
  EXPECT_EQ((*fakes)[kLevel].values[b].dblVal, 2.5);
  ASSERT_EQ(model.setText(L"基本", L"编号", L"12").result, PxaWriteOutcome::written);
  EXPECT_EQ((*fakes)[kNumber].values[a].vt, VT_I4);
  EXPECT_EQ(valueOf(L"基本", L"编号"), L"12");
}

TEST_F(PaletteModel, TheSelectionShowsVariesWhereItsValuesDiffer) {
  (*fakes)[kRemark].hold(a, L"东");
  (*fakes)[kRemark].hold(b, L"西");
  (*fakes)[kCodeOfUse].hold(a, 2);
  (*fakes)[kCodeOfUse].hold(b, 3);  // the same name, another choice
  (*fakes)[kNumber].hold(a, 4);
  (*fakes)[kNumber].hold(b, 4);
  // Values are compared as held, not as shown: positions 2 and 3 both read "R2" and still count as
  // different.
  model.show({a, b});
  EXPECT_EQ(valueOf(L"基本", L"备注"), kVariesText);
  EXPECT_EQ(valueOf(L"基本", L"用地代码"), kVariesText);
  EXPECT_EQ(valueOf(L"基本", L"编号"), L"4");
  ASSERT_EQ(model.setText(L"基本", L"备注", L"南").result, PxaWriteOutcome::written);
  EXPECT_EQ(valueOf(L"基本", L"备注"), L"南");
  // One write went to each of the two entities, after which their values agree and the row shows
  // the new text.
  EXPECT_EQ((*fakes)[kRemark].written, (std::vector<VARTYPE>{VT_BSTR, VT_BSTR}));
}

TEST_F(PaletteModel, AFailedWriteIsToldWithHowManyFailed) {
  model.show({a, b});
  (*fakes)[kRemark].failWrites = true;
  // The outcome counts the entities that failed, which sets it apart from a refusal, where no
  // write is tried.
  const PxaWriteOutcome outcome = model.setText(L"基本", L"备注", L"x");
  EXPECT_EQ(outcome.result, PxaWriteOutcome::failed);
  EXPECT_EQ(outcome.message, L"备注 could not be changed on 2 of 2 object(s).");
}

TEST_F(PaletteModel, ADialogRunsOnTheSelectionMadeThePickfirst) {
  // Emptied first, so that the ids the dialog sees can come only from runDialog.
  pxaSetPickfirst({});
  model.show({a, b});
  // The list is global and may hold what an earlier run left.
  gDialogSaw.clear();
  EXPECT_EQ(model.runDialog(L"显示", L"颜色").result, PxaWriteOutcome::written);
  EXPECT_EQ(gDialogSaw, (std::vector<AcDbObjectId>{a, b}));
  EXPECT_EQ(told, 1);
  // A plain text row has no dialog to run.
  EXPECT_EQ(model.runDialog(L"基本", L"备注").result, PxaWriteOutcome::refused);
  // The pickfirst selection lives outside the fixture and would otherwise carry over to the next
  // test.
  pxaSetPickfirst({});
}

TEST_F(PaletteModel, TheSinkIsConnectedAndAWriteReadsTheRowsAgainOnce) {
  model.show({a, b});
  // The model itself is the sink, which is how it learns of changes that it did not make.
  for (size_t i = 0; i < fakes->size(); ++i) EXPECT_EQ((*fakes)[i].sink, &model) << i;
  ASSERT_EQ(model.setText(L"基本", L"备注", L"x").result, PxaWriteOutcome::written);
  EXPECT_EQ(told, 1);  // two notifications, one refresh
  (*fakes)[kRemark].hold(a, L"y");
  (*fakes)[kRemark].sink->OnChanged(&(*fakes)[kRemark]);  // a change from elsewhere
  // Outside a write of its own the model reads the rows again on the notification, so the count
  // goes from 1 to 2.
  EXPECT_EQ(told, 2);
  // One segment now holds "y" and the other still "x".
  EXPECT_EQ(valueOf(L"基本", L"备注"), kVariesText);
  // Letting go: disconnected and released, the manager's reference alone left.
  model.show({});
  for (size_t i = 0; i < fakes->size(); ++i) {
    EXPECT_EQ((*fakes)[i].sink, nullptr) << i;
    EXPECT_EQ((*fakes)[i].references, 1) << i;
  }
}

TEST_F(PaletteModel, AModulesPropertiesAreLetGoBeforeItUnloads) {
  model.show({a});
  // Stands for the module: when told to unload it finds its properties let go, and removes them.
  std::vector<int> referencesAtUnload;
  // The first callback, for loading, does nothing. The second notes a property's reference count
  // before removing it, since afterwards there would be nothing left to count.
  PxaModulesWatch module([] {},
                         [&] {
                           for (size_t i = 0; i < fakes->size(); ++i) {
                             referencesAtUnload.push_back((*fakes)[i].references);
                             fakes->remove(i);
                           }
                         });
  ASSERT_TRUE(acrxLoadModule(L"acismui.arx", false));
  ASSERT_TRUE(acrxUnloadModule(L"acismui.arx"));
  // A count of 1 for every property means the model had given up its references by the time this
  // callback ran.
  EXPECT_EQ(referencesAtUnload, std::vector<int>(fakes->size(), 1));
  EXPECT_EQ(model.rows().size(), 4u);  // the host's rows, read again
  EXPECT_GE(told, 1);
}

}  // namespace
