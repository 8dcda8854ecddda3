// The well dialogs: what they show, what OK writes and when it writes nothing.
#include <gtest/gtest.h>

#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "pipeline/flows/dialogs/well_fields_dlg.h"
#include "pipeline/flows/flows_commands.h"
#include "pipeline/module_state.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

class WellDialogs : public RunnerTest {
 protected:
  WellDialogs() {
    plandb::registerClassesOnce();
    pipeline::resetModuleState();
  }

  template <class T>
  static AcDbObjectId addRun() {
    auto* pipe = new T;
    AcGePoint3dArray wells;
    for (int i = 0; i < 3; ++i) wells.append(AcGePoint3d(40.0 * i, 0, 0));
    static_cast<plandb::PipeRun*>(pipe)->setWellPoints(wells);
    pipe->setDatabaseDefaults();
    AcDbObjectId id;
    EXPECT_EQ(M_Append(pipe, id), 1);
    pipe->close();
    return id;
  }
  static double field(AcDbObjectId id, int code, int index) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    double value = -99;
    dynamic_cast<plandb::PipeRun*>(entity.get())->getWellData(code, index, value);
    return value;
  }
  static void setField(AcDbObjectId id, int code, int index, double value) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    dynamic_cast<plandb::PipeRun*>(entity.get())->setWellData(code, index, value);
  }
  // The control of the field's place in the dialog's list.
  static CString control(int place) {
    CString id;
    id.Format(L"%d", pipeline::CWellFieldsDlg::kFirstControl + place);
    return id;
  }

  TestDrawing drawing;
};

// A text that is no number keeps the dialog open and writes nothing, not even the fields before it.
TEST_F(WellDialogs, ABadTextWritesNothingUntilCorrected) {
  const AcDbObjectId sewage = addRun<AcdbPxaxgSewage>();
  setField(sewage, 7, 1, 1.5);
  pipeline::CWellSegDlg dialog;
  dialog.m_pipeId = sewage;
  dialog.m_well = 1;
  // Field 1 is the ground (code 10), 6 the own flow (code 7), 8 the transfer flow (code 9).
  actions.lines = {L"set " + control(1) + L" 12.5", L"set " + control(8) + L" x", L"click ok",
                   L"click ok"};
  double groundWhileOpen = -1;
  actions.beforeAnswer = [&](size_t at) {
    if (at == 4) groundWhileOpen = field(sewage, 10, 1);
  };
  actions.lines.push_back(L"set " + control(8) + L" 3");
  actions.lines.push_back(L"click ok");
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(groundWhileOpen, 0);
  EXPECT_EQ(field(sewage, 10, 1), 12.5);
  EXPECT_EQ(field(sewage, 9, 1), 3);
  EXPECT_EQ(field(sewage, 7, 1), 1.5);
}

// OK without changes leaves the node as it was; a new diameter moves the bottoms after the typed
// ones are written: 200 to 300 lowers the typed 9.0 and 8.0 by 0.05 at the segment's ends.
TEST_F(WellDialogs, SupplyNodeKeepsItsValuesOrMovesTheTypedBottomsByTheNewDiameter) {
  const AcDbObjectId supply = addRun<AcdbPxaxgSupwt>();
  setField(supply, 4, 1, 200);
  setField(supply, 1, 1, 10);
  setField(supply, 2, 1, 9.5);
  setField(supply, 2, 0, 10.5);
  {
    pipeline::CSupWellDlg dialog;
    dialog.m_pipeId = supply;
    dialog.m_well = 1;
    play({L"click ok"});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(field(supply, 4, 1), 200);
    EXPECT_EQ(field(supply, 1, 1), 10);
    EXPECT_EQ(field(supply, 2, 1), 9.5);
  }
  pipeline::CSupWellDlg dialog;
  dialog.m_pipeId = supply;
  dialog.m_well = 1;
  actions = InspectingActions();
  play({});
  actions.lines = {L"set " + control(2) + L" 9", L"set " + control(3) + L" 8",
                   L"set " + control(4) + L" 300", L"click ok"};
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_NEAR(field(supply, 1, 1), 8.95, 1e-12);
  EXPECT_NEAR(field(supply, 2, 0), 10.45, 1e-12);
  EXPECT_EQ(field(supply, 2, 1), 8) << "the outgoing end belongs to the next segment";
}

// A pipe of another kind, or a kind the sewer dialog does not know, loads and writes nothing.
TEST_F(WellDialogs, AnotherKindLoadsZeroAndWritesNothing) {
  const AcDbObjectId sewage = addRun<AcdbPxaxgSewage>();
  setField(sewage, 10, 1, 7);
  for (int kind : {3, 4}) {
    pipeline::CWellSegDlg dialog;
    dialog.m_kind = kind;
    dialog.m_pipeId = sewage;
    dialog.m_well = 1;
    CString ground, title;
    actions = InspectingActions();
    actions.lines = {L"set " + control(6) + L" 5", L"click ok"};
    actions.beforeAnswer = [&](size_t at) {
      if (at != 0) return;
      dialog.GetDlgItemText(pipeline::CWellFieldsDlg::kFirstControl + 1, ground);
      dialog.GetWindowText(title);
    };
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(ground, L"0") << kind;
    EXPECT_EQ(field(sewage, 7, 1), 0) << kind;
    EXPECT_EQ(title, kind == 3 ? L"修改雨污合流管井参数" : L"修改污水检查井参数") << kind;
  }
}

TEST_F(WellDialogs, TheRainDialogShowsTheWellsFields) {
  const AcDbObjectId rain = addRun<AcdbPxaxgRain>();
  setField(rain, 4, 2, 2500);
  setField(rain, 9, 2, 0.6);
  pipeline::CChgWellParmDlg dialog;
  dialog.m_pipeId = rain;
  dialog.m_well = 2;
  play({L"show", L"click cancel"});
  dialog.DoModal();
  EXPECT_NE(transcript().find(wideToUtf8(control(6).str()) + " edit \"2500\""), std::string::npos)
      << transcript();
  EXPECT_NE(transcript().find(wideToUtf8(control(11).str()) + " edit \"0.6\""), std::string::npos);
  EXPECT_NE(transcript().find("\"转输面积\""), std::string::npos);
}

// Only a well's marker is taken; a pick of the whole run is refused.
TEST_F(WellDialogs, TheCommandsRefuseAPickOfTheWholeRun) {
  const AcDbObjectId supply = addRun<AcdbPxaxgSupwt>();
  struct Case {
    void (*command)();
    const wchar_t* text;
  };
  for (const Case& c :
       {Case{&pipeline::ChgSupwtWellParm, L"\n请选择给水管节点或节点号!"},
        Case{&pipeline::ChgRainWellParm, L"\n选择错误!需选择雨水检查井的圆圈或井号!"},
        Case{&pipeline::ChgSewgWellParm, L"\n选择错误!需选择污水检查井的圆圈或井号!"},
        Case{&pipeline::ChgDrainWellParm, L"\n选择错误!需选择雨污合流管检查井的圆圈或井号!"}}) {
    ScriptedAnswers answers{supply.handle().text(), L""};
    CapturedOutput out;
    c.command();
    EXPECT_NE(out.text().find(c.text), std::wstring::npos) << wideToUtf8(out.text());
    EXPECT_EQ(actions.answered(), 0u);
  }
}

}  // namespace
