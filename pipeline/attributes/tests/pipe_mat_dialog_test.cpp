// The material change dialog on one run: what it preselects, what choosing brings and what OK
// writes.
#include <gtest/gtest.h>

#include "host/db/opened.h"
#include "host/ed/input.h"
#include "pipeline/attributes/attributes_commands.h"
#include "pipeline/attributes/dialogs/chg_pipe_mat_dlg.h"
#include "pipeline/networks/tests/network_fixture.h"
#include "plandb/helpers/entity_creation.h"

namespace {

using pipeline::CChgPipeMatDlg;
using pipeline::PipeDiaRow;

// The four values of a run that the dialog can write, so one comparison covers them all. The
// diameter rows have to agree in order as well as in content.
struct RunMaterial {
  std::wstring pipemat, dimtxt;
  double roughness = 0;
  std::vector<PipeDiaRow> rows;
  bool operator==(const RunMaterial&) const = default;
};

// Each test first writes a material catalogue, then adds runs and queues the control actions, and
// then runs the dialog, which reads both.
class ChgPipeMatDialog : public networktest::NetworkTest {
 protected:
  // A two-well run of the class with its own material, label, roughness and one diameter row.
  template <class T>
  AcDbObjectId addRun(const wchar_t* pipemat, double y = 0) {
    auto* pipe = new T;
    AcGePoint3dArray wells;
    wells.append(AcGePoint3d(0, y, 0));
    wells.append(AcGePoint3d(40, y, 0));
    auto* run = static_cast<plandb::PipeRun*>(pipe);
    run->setWellPoints(wells);
    run->setPipemat(pipemat);
    // The label, the roughness 0.5 and the 999 row below differ from what the tests expect of a
    // catalogue material, so a kept value can be told from a written one.
    run->setDimtxt(L"own");
    run->setRoughness(0.5);
    AcGePoint3dArray rows;
    rows.append(AcGePoint3d(999, 1000, 1));
    run->setDialist(rows);
    pipe->setDatabaseDefaults();
    AcDbObjectId id;
    EXPECT_EQ(M_Append(pipe, id), 1);
    pipe->close();
    return id;
  }
  // Reads through the PipeRun base, so it serves the runs of all kinds used here. The run is
  // closed again on return, and a diameter row comes back from the entity as the x, y and z of a
  // point.
  static RunMaterial materialOf(AcDbObjectId id) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    auto* run = dynamic_cast<plandb::PipeRun*>(entity.get());
    RunMaterial m;
    CString name, label;
    run->pipemat(name);
    run->dimtxt(label);
    m.pipemat = name.str();
    m.dimtxt = label.str();
    run->roughness(m.roughness);
    AcGePoint3dArray rows;
    run->dialist(rows);
    for (const AcGePoint3d& r : rows) m.rows.push_back({r.x, r.y, r.z});
    return m;
  }
};

// The rows expected in a run after OK with the concrete material, in place of its 999 row.
const std::vector<PipeDiaRow> kConcreteRows = {{300, 360, 30}, {400, 470, 35}};

// OK takes the rows from the table even if nothing was touched, while the label and the roughness
// change only when a material is chosen or they are edited.
TEST_F(ChgPipeMatDialog, OkWritesTheTablesRowsOfWhatItFindsAndKeepsTheRunsOwnValues) {
  write(pipemattest::threeMaterials());
  struct Case {
    const char* what;
    const wchar_t* pipemat;
    std::initializer_list<const wchar_t*> actions;
    RunMaterial after;
  };
  // Control 225 is the material list, 185 the roughness and 210 the label. The later action wins:
  // 0.02 typed after choosing stays, but the label "mine" typed before choosing becomes "d". A
  // material not in the table keeps its name and ends with no rows.
  const Case cases[] = {
      {"untouched",
       L"II级钢筋混凝土管",
       {L"click ok"},
       {L"II级钢筋混凝土管", L"own", 0.5, kConcreteRows}},
      {"not in the table", L"PVC管", {L"click ok"}, {L"PVC管", L"own", 0.5, {}}},
      {"chosen, then its roughness edited",
       L"PVC管",
       {L"choose 225 II级钢筋混凝土管", L"set 185 0.02", L"click ok"},
       {L"II级钢筋混凝土管", L"d", 0.02, kConcreteRows}},
      {"the label edited, the material chosen again",
       L"II级钢筋混凝土管",
       {L"set 210 mine", L"choose 225 II级钢筋混凝土管", L"click ok"},
       {L"II级钢筋混凝土管", L"d", 0.014, kConcreteRows}},
      {"cancelled",
       L"II级钢筋混凝土管",
       {L"choose 225 球墨铸铁管", L"click cancel"},
       {L"II级钢筋混凝土管", L"own", 0.5, {{999, 1000, 1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawing own;
    const AcDbObjectId run = addRun<AcdbPxaxgRain>(c.pipemat);
    // The first argument is the kind code: 1 for rain here, 2 for sewage in the next test.
    CChgPipeMatDlg dialog(1, run);
    actions = InspectingActions();
    // The actions are queued before DoModal, which doesn't return until the dialog is closed.
    play(c.actions);
    dialog.DoModal();
    EXPECT_EQ(materialOf(run), c.after) << transcript();
  }
}

// Two entries named alike at 0 and 2: the search from the second item finds the later one.
TEST_F(ChgPipeMatDialog, TheSearchIgnoresCaseAndPrefersTheLaterOfTwoEqualNames) {
  pipemattest::CatalogueBytes b;
  // The 3 is the number of materials that follow it.
  b.int32(3)
      .material(L"pe", L"first", 140, 0.1, 0.009, {{50, 63, 5}})
      .material(L"钢管", L"S", 120, 0.2, 0.012, {})
      .material(L"PE", L"second", 150, 0.1, 0.010, {{90, 110, 8}});
  write(b);
  const AcDbObjectId run = addRun<AcdbPxaxgSewage>(L"Pe");
  CChgPipeMatDlg dialog(2, run);
  play({L"click ok"});
  dialog.DoModal();
  // The index counts from 0, so 2 is the entry "PE". Its 90 row in the run confirms that the rows
  // came from the same entry.
  EXPECT_EQ(dialog.m_index, 2);
  EXPECT_EQ(materialOf(run).rows, (std::vector<PipeDiaRow>{{90, 110, 8}}));
}

// One catalogue material gives 130 to a supply run and 0.013 to a gravity run, so the kind alone
// decides which roughness is taken.
TEST_F(ChgPipeMatDialog, SupplyTakesHazenWilliamsAndTheGravityKindsManning) {
  write(pipemattest::threeMaterials());
  struct Case {
    void (*command)();
    // A pointer to the addRun of the case's class. Default arguments don't work through such a
    // pointer, so y is passed in both calls.
    AcDbObjectId (ChgPipeMatDialog::*add)(const wchar_t*, double);
    double roughness;
    pipeline::Network kind;
    const wchar_t* title;
  };
  const Case cases[] = {
      {&pipeline::ChgSupwtMat, &ChgPipeMatDialog::addRun<AcdbPxaxgSupwt>, 130,
       pipeline::Network::kSupply, L"修改给水管材"},
      {&pipeline::ChgRainMat, &ChgPipeMatDialog::addRun<AcdbPxaxgRain>, 0.013,
       pipeline::Network::kRain, L"修改雨水管材"},
      {&pipeline::ChgDrainMat, &ChgPipeMatDialog::addRun<AcdbPxaxgDrain>, 0.013,
       pipeline::Network::kDrain, L"修改雨污合流管管材"},
  };
  for (const Case& c : cases) {
    TestDrawing own;
    const AcDbObjectId first = (this->*c.add)(L"", 0);
    const AcDbObjectId second = (this->*c.add)(L"", 30);
    actions = InspectingActions();
    // The command opens the dialog itself, so the dialog's actions have to be waiting before it is
    // called; the scripted answer serves the selection.
    play({L"choose 225 球墨铸铁管", L"click ok"});
    ScriptedAnswers answers{L"ALL"};
    c.command();
    EXPECT_EQ(materialOf(first).roughness, c.roughness) << transcript();
    EXPECT_EQ(materialOf(second).roughness, 0.5) << "only the first run changes";
    // This second dialog is run just for its caption. The hook reads it while the window exists,
    // and the cancel leaves the run as it was.
    CChgPipeMatDlg dialog(pipeline::networkKind(c.kind).kindCode, first);
    std::wstring title;
    actions = InspectingActions();
    actions.beforeAnswer = [&](size_t) { title = dialog.GetWindowText().str(); };
    play({L"click cancel"});
    dialog.DoModal();
    EXPECT_EQ(title, c.title);
  }
}

}  // namespace
