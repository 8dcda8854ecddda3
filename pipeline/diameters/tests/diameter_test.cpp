// The segment diameter: the dialog's list and preselection, the picks each kind refuses, and
// what a changed diameter does to the run.
#include <gtest/gtest.h>

#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "pipeline/diameters/dialogs/chg_dia_dlg.h"
#include "pipeline/diameters/diameters_commands.h"
#include "pipeline/diameters/segment_diameter.h"
#include "pipeline/module_state.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

using pipeline::CChgDiaDlg;

// Each row is nominal, outer diameter and wall: 300 becomes 300, 320, 10.
AcGePoint3dArray rowsOf(std::initializer_list<double> nominals) {
  AcGePoint3dArray rows;
  for (double d : nominals) rows.append(AcGePoint3d(d, d + 20, 10));
  return rows;
}

// Builds small pipe runs in a test drawing and reads their well data back. The classes are
// registered before a run is created, and the module state is reset so that nothing remembered
// from an earlier test counts.
class SegmentDiameter : public RunnerTest {
 protected:
  SegmentDiameter() {
    plandb::registerClassesOnce();
    pipeline::resetModuleState();
  }

  // Three wells 40 apart with the given diameters, bottoms 10 in and 9.9 out, and the row list.
  template <class T>
  AcDbObjectId addRun(int diameterCode, const AcGePoint3dArray& rows) {
    auto* pipe = new T;
    AcGePoint3dArray wells;
    for (int i = 0; i < 3; ++i) wells.append(AcGePoint3d(40.0 * i, 0, 0));
    static_cast<plandb::PipeRun*>(pipe)->setWellPoints(wells);
    pipe->setDatabaseDefaults();
    // Only segment 1 gets a diameter here, which is why the tests pick it with marker 101.
    pipe->setWellData(diameterCode, 1, 200);
    for (int i = 0; i < 3; ++i) {
      pipe->setWellData(1, i, 10);
      pipe->setWellData(2, i, 9.9);
    }
    pipe->setDialist(rows);
    AcDbObjectId id;
    EXPECT_EQ(M_Append(pipe, id), 1);
    // The run must be closed before its id is returned, since the code under test opens it for
    // write.
    pipe->close();
    return id;
  }
  static double dataOf(AcDbObjectId id, int code, int well) {
    Opened<AcDbEntity> run(id, AcDb::kForRead);
    // No test expects -99, so a read that leaves the value unset shows up as a failure.
    double value = -99;
    dynamic_cast<plandb::PipeRun*>(run.get())->getWellData(code, well, value);
    return value;
  }

  TestDrawing drawing;
};

// The texts are compared and the search runs from the second row round to the first.
TEST_F(SegmentDiameter, TheDialogPreselectsByTextAndOkTakesTheRowsStoredNumber) {
  struct Case {
    const char* what;
    AcGePoint3dArray rows;
    double current;
    int preselected;
    double chosen;
  };
  // The search starts at item 1: in 300, 350, 400, 300 it finds row 3 before row 0, and in 300,
  // 350 it wraps round to row 0. The 300.2 row matches by its rounded text, and OK then replaces
  // 300 with the stored 300.2. Without a match OK keeps the current diameter.
  const Case cases[] = {
      {"empty list", rowsOf({}), 300, -1, 300},
      {"not in the list", rowsOf({200, 400}), 300, -1, 300},
      {"text match", rowsOf({200, 300.2}), 300, 1, 300.2},
      {"rows 0 and 1 equal", rowsOf({300, 300}), 300, 1, 300},
      {"rows 0 and 3 equal", rowsOf({300, 350, 400, 300}), 300, 3, 300},
      {"only the first", rowsOf({300, 350}), 300, 0, 300},
  };
  for (const Case& c : cases) {
    CChgDiaDlg dialog;
    dialog.m_rows = c.rows;
    dialog.m_diameter = c.current;
    dialog.m_kind = 1;
    // The index shown is -1 or higher, so a leftover -2 would mean that the hook never ran.
    int shownIndex = -2;
    CString title;
    // The hook below refers to this round's locals, so each round starts from fresh actions and
    // does not keep a hook to a dialog that is gone.
    actions = InspectingActions();
    play({L"click ok"});
    actions.beforeAnswer = [&](size_t) {
      shownIndex = dialog.m_diameterBox.GetCurSel();
      dialog.GetWindowText(title);
    };
    ASSERT_EQ(dialog.DoModal(), IDOK) << c.what;
    EXPECT_EQ(shownIndex, c.preselected) << c.what;
    EXPECT_EQ(dialog.m_diameter, c.chosen) << c.what;
    EXPECT_EQ(title, L"修改雨水管径");
  }
}

// A well's marker, a marker of no label, or a run of another kind: the kind's text, no dialog.
TEST_F(SegmentDiameter, EveryKindRefusesAWellOrAnotherKindWithItsText) {
  const AcDbObjectId rain = addRun<AcdbPxaxgRain>(3, rowsOf({300}));
  const AcDbObjectId supply = addRun<AcdbPxaxgSupwt>(4, rowsOf({300}));
  struct Case {
    const pipeline::DiameterKind& kind;
    const wchar_t* text;
  };
  const Case cases[] = {
      {pipeline::drainDiameters(), L"\n选择错误!需选择合流管径的标注文字。"},
      {pipeline::rainDiameters(), L"\n选择错误!需选择雨水管径的标注文字。"},
      {pipeline::sewageDiameters(), L"\n选择错误!需选择污水管径的标注文字。"},
      {pipeline::supplyDiameters(), L"\n请选择给水管径的标注文字。"},
  };
  for (const Case& c : cases) {
    // Only a rain and a supply run exist. For the combined sewer and sewage kinds both are
    // foreign, so own is merely the rain run there and is skipped below.
    const AcDbObjectId own = c.kind.kindCode == 0 ? supply : rain;
    const AcDbObjectId other = c.kind.kindCode == 0 ? rain : supply;
    // 1000 is the first well marker and 99 lies just below the first label, so both fail on the
    // range alone. 101 is a valid label, so that pick can be refused only for the run's class.
    for (auto [id, marker] : {std::pair{own, 1000}, std::pair{own, 99}, std::pair{other, 101}}) {
      if (c.kind.kindCode > 1 && id == own) continue;  // no run of the kind: any pick is refused
      CapturedOutput out;
      pipeline::changeSegmentDiameter(c.kind, id, marker);
      EXPECT_EQ(out.text(), c.text) << marker;
    }
  }
  EXPECT_EQ(actions.answered(), 0u) << "no dialog opened";
  EXPECT_EQ(dataOf(rain, 3, 1), 200);
}

// Supply keeps the centre line: 200 to 300 lowers both bottoms by 0.05, back up again; the rain
// run's bottoms stay. The rain list is in ascending order.
TEST_F(SegmentDiameter, AChangedDiameterIsStoredAndOnlySupplyMovesItsBottoms) {
  // Both lists are out of order on purpose; the choice is made by its text, so the row's position
  // does not matter.
  const AcDbObjectId rain = addRun<AcdbPxaxgRain>(3, rowsOf({400, 200, 300}));
  const AcDbObjectId supply = addRun<AcdbPxaxgSupwt>(4, rowsOf({400, 200, 300}));
  play({L"choose 154 300", L"click ok"});
  pipeline::changeSegmentDiameter(pipeline::rainDiameters(), rain, 101);
  EXPECT_EQ(dataOf(rain, 3, 1), 300);
  // Segment 1 runs from well 0 to well 1, so its ends are the outgoing bottom of well 0 (code 2)
  // and the incoming bottom of well 1 (code 1).
  EXPECT_EQ(dataOf(rain, 2, 0), 9.9);
  EXPECT_EQ(dataOf(rain, 1, 1), 10);
  struct Step {
    const wchar_t* choice;
    double outAbove, inBelow;
  };
  // Half of the 100 mm difference is 0.05 m: 9.9 becomes 9.85 and 10 becomes 9.95. The second step
  // starts from that result and must bring both back.
  for (const Step& s : {Step{L"choose 154 300", 9.85, 9.95}, Step{L"choose 154 200", 9.9, 10}}) {
    actions = InspectingActions();
    play({s.choice, L"click ok"});
    pipeline::changeSegmentDiameter(pipeline::supplyDiameters(), supply, 101);
    EXPECT_NEAR(dataOf(supply, 2, 0), s.outAbove, 1e-12) << wideToUtf8(s.choice);
    EXPECT_NEAR(dataOf(supply, 1, 1), s.inBelow, 1e-12) << wideToUtf8(s.choice);
    // The outgoing bottom of well 1 belongs to segment 2 and is not recomputed, so it is compared
    // exactly, while the moved ones get a tolerance.
    EXPECT_EQ(dataOf(supply, 2, 1), 9.9) << "the next segment stays";
  }
  actions = InspectingActions();
  // The last step left the segment at 200, so choosing 400 and cancelling must still read 200.
  play({L"choose 154 400", L"click cancel"});
  pipeline::changeSegmentDiameter(pipeline::supplyDiameters(), supply, 101);
  EXPECT_EQ(dataOf(supply, 4, 1), 200);
}

// Both runs receive the same unordered rows; the list that the dialog shows tells whether the run
// sorted them.
TEST_F(SegmentDiameter, RainListsAscendOtherKindsKeepTheirOrder) {
  const AcDbObjectId rain = addRun<AcdbPxaxgRain>(3, rowsOf({400, 200, 300}));
  const AcDbObjectId sewage = addRun<AcdbPxaxgSewage>(3, rowsOf({400, 200, 300}));
  struct Case {
    const pipeline::DiameterKind& kind;
    AcDbObjectId id;
    const char* list;
  };
  const Case cases[] = {{pipeline::rainDiameters(), rain, "[200|300|400]"},
                        {pipeline::sewageDiameters(), sewage, "[400|200|300]"}};
  for (const Case& c : cases) {
    actions = InspectingActions();
    play({L"show", L"click cancel"});
    // Clears what the previous round wrote, so that its list cannot satisfy this round's search.
    runner.clearTranscript();
    pipeline::changeSegmentDiameter(c.kind, c.id, 101);
    EXPECT_NE(transcript().find(c.list), std::string::npos) << transcript();
  }
}

// The command picks until nothing is picked; a pick of the run itself carries no label marker.
TEST_F(SegmentDiameter, TheCommandPicksUntilNothingIsPicked) {
  const AcDbObjectId rain = addRun<AcdbPxaxgRain>(3, rowsOf({300}));
  CapturedOutput out;
  // Two picks of the run by its handle, then an empty answer that ends the loop.
  ScriptedAnswers answers{rain.handle().text(), rain.handle().text(), L""};
  pipeline::ChgRainDia();
  EXPECT_EQ(answers.remaining(), 0u);
  const std::wstring pick = L"\n选择雨水管径标注文字:";
  const std::wstring refused = L"\n选择错误!需选择雨水管径的标注文字。";
  std::wstring text = out.text();
  size_t picks = 0, refusals = 0;
  // Searching on from at + 1 counts every occurrence. The prompt and the refusal differ after
  // their first characters, so neither is counted as the other.
  for (size_t at = text.find(pick); at != std::wstring::npos; at = text.find(pick, at + 1)) ++picks;
  for (size_t at = text.find(refused); at != std::wstring::npos; at = text.find(refused, at + 1))
    ++refusals;
  // The third prompt is the one that gets the empty answer, hence one more prompt than refusals.
  EXPECT_EQ(picks, 3u) << wideToUtf8(text);
  EXPECT_EQ(refusals, 2u);
}

}  // namespace
