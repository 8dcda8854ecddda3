// The one-parcel index editor as a planner drives it: codes filling their indexes with live
// totals, the fold-out column, the land-use tree, the facility chooser, and what "确认(&O)" writes
// or refuses.
#include "rgix/indexes/index_editor/dialogs/mk_rgix.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

#include "host/base/file.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/controls_list.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/indexes/index_editor/index_editor_commands.h"
#include "rgix/parcels/facilities/symbol_library.h"

namespace {

using plandb::LandCodeNode;
using rgix::mk_rgix;

// The flag must be worked out before `children` is moved from. Braced initialisers are evaluated
// left to right, so the order here is sound and must be kept.
LandCodeNode node(std::vector<CString> columns, std::vector<LandCodeNode> children = {}) {
  return {std::move(columns), !children.empty(), std::move(children)};
}

// Z above R (R2 with its indexes) and M.
const std::vector<LandCodeNode> kCodes = {node(
    {L"Z", L"城乡用地"},
    {node({L"R", L"居住用地", L"住宅用地。"},
          {node({L"R2", L"二类居住用地", L"多层住宅用地。", L"", L"", L"", L"1.2", L"26", L"40",
                 L"24", L"2", L"0.3", L"120", L"3.5", L"", L"0", L"1.5", L"40", L"80"})}),
     node({L"M", L"工业用地", L"工矿企业用地。"})})};

// Fixture with one parcel of 10000 m², number A-01, code M and plot ratio 0.8. text() shows what
// the dialog displays, value() what the parcel holds, so a test can tell an edit on screen from
// one that was written.
class IndexEditor : public RunnerTest {
 protected:
  TestDist dist;
  TestDrawing drawing;
  AcDbObjectId land;

  void SetUp() override {
    landtest::registerLand();
    // Stored with 19 columns, because the water, power and telecom indexes of R2 sit in columns 16
    // to 18.
    dist.write(L"data/Code2011/LandCode.dat", plandb::landCodeBytes(kCodes, 19));
    auto* parcel = new AcdbPxaLand;
    landtest::setSquare(*parcel);  // 10000 m²
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(land, parcel), Acad::eOk);
    // Tests that expect nothing to be written compare with this A-01 and the 0.8 below; changing
    // them means changing those tests.
    parcel->setLandIndex(L"A-01");
    parcel->setLandCode(L"M");
    parcel->setCaseRate(0.8);
    // Must be closed here, or the editor could not open the parcel for writing.
    parcel->close();
  }

  // Runs the editor on the parcel with the actions; the dialog is kept for a look afterwards.
  INT_PTR run(std::initializer_list<const wchar_t*> lines) {
    play(lines);
    return dialog.DoModal();
  }
  CString text(int id) const {
    CString value;
    dialog.GetDlgItemText(id, value);
    return value;
  }
  // Reads one property through a getter that fills its argument. The status is not looked at; `v`
  // starts as zero or empty, and that is returned if the getter sets nothing.
  template <class T>
  T value(Acad::ErrorStatus (AcdbPxaLand::*get)(T&) const) const {
    Opened<AcdbPxaLand> parcel(land, AcDb::kForRead);
    T v{};
    (parcel.get()->*get)(v);
    return v;
  }
  // The shipped facility symbol library, drawing and list, in the test's data folder.
  void shipSymbolLibrary() {
    for (const wchar_t* name : {rgix::kSymbolLibrary, rgix::kSymbolList}) {
      std::string bytes;
      const CString shipped = joinPath(CString(PXA_SOURCE_DIR "/dist/data/Code2011"), name);
      ASSERT_TRUE(readWholeFile(shipped.GetString(), bytes));
      dist.write((CString(L"data/Code2011/") + name).GetString(),
                 std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
  }
  // The ids' names are sorted, so a test does not depend on the order in which the facilities were
  // stored.
  std::vector<CString> facilityNames() const {
    AcDbObjectIdArray ids;
    Opened<AcdbPxaLand>(land, AcDb::kForRead)->shareIds(ids);
    std::vector<CString> names;
    for (AcDbObjectId id : ids) {
      Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
      EXPECT_FALSE(block->entityIds().empty());  // the library's symbol, not an empty stand-in
      names.push_back(M_GetTableName(block.get()));
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // Defines a block with a name and no entities. That is enough where only names and ids count,
  // but facilityNames() would report it as empty.
  void addBlock(const wchar_t* name) {
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    AcDbObjectId id;
    ASSERT_EQ(blocks->add(id, record), Acad::eOk);
    record->close();
  }

  // Built together with the fixture, before SetUp adds the parcel, so a test has to set m_landId
  // itself. Declared last, it is destroyed before the drawing.
  mk_rgix dialog;
};

// With R2 on 10000 m² the floor area is 10000 * 1.2 = 12000. From it come 120 * 2 = 240 bicycles,
// 120 * 0.3 = 36 cars, 12000 / 120 = 100 households and 100 * 3.5 = 350 persons.
TEST_F(IndexEditor, CodeR2FillsItsIndexesAndTheTotalsAndOkWritesThem) {
  dialog.m_landId = land;
  actions.beforeAnswer = [&](size_t i) {
    if (i != 1) return;  // after R2 was chosen
    EXPECT_EQ(text(mk_rgix::kCaseRate), L"1.2");
    EXPECT_EQ(text(mk_rgix::kBudArea), L"12000");
    EXPECT_EQ(text(mk_rgix::kTotalBike), L"240");
    EXPECT_EQ(text(mk_rgix::kTotalCar), L"36");
    EXPECT_EQ(text(mk_rgix::kTotalHome), L"100");
    EXPECT_EQ(text(mk_rgix::kTotalPeople), L"350");
    EXPECT_EQ(text(mk_rgix::kStatus), L"");
  };
  // Control 241 is the button that writes the parcel and closes with IDOK; "click 1" closes
  // without writing, as a later test shows.
  EXPECT_EQ(run({L"choose 171 R2", L"click 241"}), IDOK) << transcript();
  EXPECT_EQ(value(&AcdbPxaLand::landCode), L"R2");
  EXPECT_EQ(value(&AcdbPxaLand::landName), L"二类居住用地");
  EXPECT_DOUBLE_EQ(value(&AcdbPxaLand::caseRate), 1.2);
  EXPECT_EQ(value(&AcdbPxaLand::maxHeight), 24);
  EXPECT_DOUBLE_EQ(value(&AcdbPxaLand::telecParm), 80);
  double bud = 0;
  // The floor area is not typed in but derived, and the derived value is stored with the parcel
  // too.
  Opened<AcdbPxaLand>(land, AcDb::kForRead)->budArea(bud);
  EXPECT_DOUBLE_EQ(bud, 12000);
}

TEST_F(IndexEditor, OpensFoldedWithTheParcelsValuesAndTheTableCodes) {
  dialog.m_landId = land;
  actions.beforeAnswer = [&](size_t i) {
    // The hook sees three states: folded at the start, open after the first click, folded again
    // after the second.
    const bool shown = i == 1;  // after one ">"
    EXPECT_EQ(dialog.GetDlgItem(mk_rgix::kFold)->GetWindowText(), shown ? L"<" : L">") << i;
    EXPECT_EQ(dialog.folded(), !shown) << i;
    for (int id : {mk_rgix::kTotalsGroup, mk_rgix::kLandArea, mk_rgix::kTotalPrice})
      EXPECT_EQ(dialog.GetDlgItem(id)->IsWindowVisible(), shown) << id << " at " << i;
    // The plot ratio lies outside the fold-out column and must stay visible in all three states.
    EXPECT_TRUE(dialog.GetDlgItem(mk_rgix::kCaseRate)->IsWindowVisible());
    if (i != 0) return;
    EXPECT_EQ(text(mk_rgix::kLandIndex), L"A-01");
    EXPECT_EQ(text(mk_rgix::kLandCode), L"M");
    EXPECT_EQ(text(mk_rgix::kCaseRate), L"0.8");
    EXPECT_EQ(text(mk_rgix::kLandArea), L"10000");
    EXPECT_EQ(text(mk_rgix::kBackDistE), L"0");
    auto* codes = static_cast<CComboBox*>(dialog.GetDlgItem(mk_rgix::kPlex1));
    // Of the four codes in the table, R, R2 and M remain. M is listed first although R comes
    // before it in the tree.
    ASSERT_EQ(codes->GetCount(), 3);  // the root Z is not offered
    CString first;
    codes->GetLBText(0, first);
    EXPECT_EQ(first, L"M");
  };
  EXPECT_EQ(run({L"click 1140", L"click 1140", L"click cancel"}), IDCANCEL);
}

TEST_F(IndexEditor, WithoutAParcelTheInitialValuesAreShown) {
  // m_landId is left null, so nothing is read from a parcel. The 3.5 persons come from the
  // LandIndexes constructor, and the other indexes stay at their zero or empty start.
  actions.beforeAnswer = [&](size_t) {
    EXPECT_EQ(text(mk_rgix::kPerPeop), L"3.5");
    EXPECT_EQ(text(mk_rgix::kCaseRate), L"0");
    EXPECT_EQ(text(mk_rgix::kLandIndex), L"");
  };
  EXPECT_EQ(run({L"click cancel"}), IDCANCEL);
}

// Totals follow when the focus leaves a field, not while it is typed in. A negative value is
// reported twice, by the range message and by the status line, and it blocks the write as well.
TEST_F(IndexEditor, LeavingAnIndexRecalculatesAndANegativeOneStopsOk) {
  dialog.m_landId = land;
  actions.beforeAnswer = [&](size_t i) {
    if (i == 3) { EXPECT_EQ(text(mk_rgix::kBudArea), L"20000"); }
    if (i == 6) { EXPECT_EQ(text(mk_rgix::kStatus), L"错误，不能输入负值!"); }
  };
  EXPECT_EQ(run({L"focus 172", L"set 172 2", L"focus 231",  // plot ratio 2 on 10000 m²
                 L"set 231 -5", L"focus 173", L"click ok",  // the range check's message
                 L"click 241", L"click ok",                 // refused again: nothing written
                 L"click cancel"}),
            IDCANCEL)
      << transcript();
  EXPECT_TRUE(shown(L"message \"cadhost\" \"请输入一个介于 0 和 100000000 之间的数。\" ok"))
      << transcript();
  // The valid plot ratio 2 was on screen too, but a refused write leaves the whole parcel alone,
  // not just the bad field.
  EXPECT_DOUBLE_EQ(value(&AcdbPxaLand::caseRate), 0.8);
  EXPECT_DOUBLE_EQ(value(&AcdbPxaLand::roadArea), 0);
}

// A plot ratio of 150 is over the limit of 100. The new number B-07 is valid by itself, yet it is
// not written either: either all values go into the parcel or none.
TEST_F(IndexEditor, AValueOutOfRangeIsRefusedAndNothingIsWritten) {
  dialog.m_landId = land;
  EXPECT_EQ(run({L"set 215 B-07", L"set 172 150", L"click 241", L"click ok", L"click cancel"}),
            IDCANCEL)
      << transcript();
  EXPECT_TRUE(shown(L"message \"cadhost\" \"请输入一个介于 0 和 100 之间的数。\" ok"))
      << transcript();
  EXPECT_EQ(value(&AcdbPxaLand::landIndex), L"A-01");
  EXPECT_DOUBLE_EQ(value(&AcdbPxaLand::caseRate), 0.8);
}

TEST_F(IndexEditor, EnterAndCancelLeaveTheParcelAsItWas) {
  for (const wchar_t* end : {L"click 1", L"click cancel", L"close"}) {
    // A new dialog for each way of closing, so that no typed value carries over from the round
    // before.
    mk_rgix editor;
    editor.m_landId = land;
    // Clears the script and the hook of the previous round before the new lines are set.
    actions = InspectingActions{};
    actions.lines = {L"set 215 B-07", L"set 172 3", end};
    editor.DoModal();
    EXPECT_EQ(value(&AcdbPxaLand::landIndex), L"A-01") << end;
    EXPECT_DOUBLE_EQ(value(&AcdbPxaLand::caseRate), 0.8) << end;
  }
}

// A failed write must not lose the input: B-07 stays in the dialog and goes into the parcel on the
// second try.
TEST_F(IndexEditor, AParcelThatCannotBeOpenedForWritingKeepsTheDialogOpen) {
  dialog.m_landId = land;
  std::optional<Opened<AcdbPxaLand>> elsewhere;  // another editor holds the parcel
  actions.beforeAnswer = [&](size_t i) {
    if (i == 1) elsewhere.emplace(land, AcDb::kForWrite);
    if (i == 3) elsewhere.reset();
  };
  EXPECT_EQ(run({L"set 215 B-07", L"click 241", L"click ok", L"click 241"}), IDOK) << transcript();
  EXPECT_TRUE(shown(L"message \"错误\" \"地块不能修改(所在图层可能已锁定)!\nthe object is open for writing elsewhere\" ok"))
      << transcript();
  EXPECT_EQ(value(&AcdbPxaLand::landIndex), L"B-07");  // written on the second try
}

// The height is cut off, not rounded: 24.9 gives 24. The mix ratio of 0.5 is dropped because the
// parcel has no mixed code for it to belong to.
TEST_F(IndexEditor, HeightIsWrittenWholeAndAnEmptyMixedCodeClearsTheRatio) {
  dialog.m_landId = land;
  EXPECT_EQ(run({L"set 175 24.9", L"set 180 0.5", L"click 241"}), IDOK) << transcript();
  EXPECT_EQ(value(&AcdbPxaLand::maxHeight), 24);
  EXPECT_DOUBLE_EQ(value(&AcdbPxaLand::landScale), 0);
}

// No symbol library is put in the data folder here: blocks that the drawing already has are enough
// to keep the facilities.
TEST_F(IndexEditor, FacilitiesAreShownJoinedAndKeptWhenTheDrawingHasTheirBlocks) {
  addBlock(L"幼儿园");
  addBlock(L"小学");
  {
    // The scope closes the block table and the parcel before the editor opens them.
    Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForRead);
    AcDbObjectId a, b;
    blocks->getAt(L"幼儿园", a);
    blocks->getAt(L"小学", b);
    Opened<AcdbPxaLand> parcel(land, AcDb::kForWrite);
    AcDbObjectIdArray ids;
    ids.append(a);
    ids.append(b);
    parcel->setShareIds(ids);
  }
  dialog.m_landId = land;
  actions.beforeAnswer = [&](size_t) {
    EXPECT_EQ(text(mk_rgix::kFacilities), L"幼儿园;\r\n小学;\r\n");
  };
  EXPECT_EQ(run({L"click 241"}), IDOK) << transcript();
  AcDbObjectIdArray kept;
  Opened<AcdbPxaLand>(land, AcDb::kForRead)->shareIds(kept);
  EXPECT_EQ(kept.length(), 2);
}

// The drawing starts without these blocks, so OK has to bring them in from the library. Cancelling
// the second chooser discards the unchecked row, and both names stay.
TEST_F(IndexEditor, ChosenFacilitiesAreShownAndOkBringsTheirBlocksFromTheLibrary) {
  shipSymbolLibrary();
  dialog.m_landId = land;
  // Hides the fixture's shown() inside this test.
  std::vector<CString> shown;
  actions.beforeAnswer = [&](size_t i) {
    if (i == 4 || i == 7) shown.push_back(text(mk_rgix::kFacilities));
  };
  EXPECT_EQ(run({L"click 258", L"rowcheck 236 小学 1", L"rowcheck 236 加油站 1", L"click ok",
                 L"click 258", L"rowcheck 236 小学 0", L"click cancel",  // keeps both
                 L"click 241"}),
            IDOK)
      << transcript();
  ASSERT_EQ(shown.size(), 2u);
  // The length equals that of both entries together and each is found, so the text holds exactly
  // these two, in either order.
  for (const CString& text : shown) {
    EXPECT_EQ(text.GetLength(), CString(L"小学;\r\n加油站;\r\n").GetLength()) << text.GetString();
    EXPECT_NE(text.Find(L"小学;\r\n"), -1);
    EXPECT_NE(text.Find(L"加油站;\r\n"), -1);
  }
  EXPECT_EQ(facilityNames(), (std::vector<CString>{L"加油站", L"小学"}));
}

// Three buttons open the same tree for three different codes. Only the main land code fills the
// indexes, so the plot ratio stays that of R2.
TEST_F(IndexEditor, TreeButtonsSetTheCodes) {
  dialog.m_landId = land;
  actions.beforeAnswer = [&](size_t i) {
    if (i == 3) {
      EXPECT_EQ(text(mk_rgix::kCaseRate), L"1.2");  // looked up
    }
  };
  // A tree item is named by its path from the root, each step as code_name, but only the code of
  // the last step is stored: R2 for the parcel and M for plex1.
  EXPECT_EQ(run({L"click 170", L"choose 282 Z_城乡用地/R_居住用地/R2_二类居住用地", L"click ok",
                 L"click 182", L"choose 282 Z_城乡用地/M_工业用地", L"click ok", L"click 178",
                 L"click cancel",  // the mixed code stays empty
                 L"click 241"}),
            IDOK)
      << transcript();
  EXPECT_EQ(value(&AcdbPxaLand::landCode), L"R2");
  EXPECT_EQ(value(&AcdbPxaLand::plex1), L"M");
  EXPECT_EQ(value(&AcdbPxaLand::secondCode), L"");
}

// Here the parcel comes from the pick, not from m_landId, and the dialog that follows is played
// from the script.
TEST_F(IndexEditor, ChgLandrgixEditsThePickedParcel) {
  ScriptedAnswers answers{land.handle().text()};
  play({L"set 215 C-03", L"click 241"});
  rgix::ChgLandrgix();
  EXPECT_EQ(value(&AcdbPxaLand::landIndex), L"C-03") << transcript();
}

// A cancelled pick gives the same message as a wrong object, and the empty transcript shows that
// no dialog was opened.
TEST_F(IndexEditor, ChgLandrgixSaysWhenNoParcelIsPicked) {
  ScriptedAnswers answers{L"*cancel*"};
  CapturedOutput out;
  rgix::ChgLandrgix();
  EXPECT_NE(out.text().find(L"\n选定的对象不是地块对象(PXA_LAND)!"), std::wstring::npos);
  EXPECT_TRUE(runner.transcript().empty());
}

}  // namespace
