// The first calculation drives the entities' design over every selected pipe.
#include <gtest/gtest.h>

#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "pipeline/calc/calc_commands.h"
#include "pipeline/calc/network_design.h"
#include "pipeline/module_state.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// The module state is reset before and after each test, so settings changed in one test cannot
// reach the next.
class FirstCalculation : public ::testing::Test {
 protected:
  FirstCalculation() {
    plandb::registerClassesOnce();
    pipeline::resetModuleState();
  }
  ~FirstCalculation() override { pipeline::resetModuleState(); }

  // Three wells 50 apart falling 0.5 m each, diameter 0 everywhere, an own flow at each well.
  template <class T>
  static AcDbObjectId addRun(double y, int diameterCode, int flowCode, double flow,
                             bool withDiameters = true) {
    // The wells come out at (0, y, 10), (50, y, 9.5) and (100, y, 9). Each list row holds a
    // diameter, that diameter plus 20, and 10, such as (200, 220, 10); without diameters an empty
    // list is set.
    auto* pipe = new T;
    AcGePoint3dArray wells;
    for (int i = 0; i < 3; ++i) wells.append(AcGePoint3d(50.0 * i, y, 10 - 0.5 * i));
    static_cast<plandb::PipeRun*>(pipe)->setWellPoints(wells);
    pipe->setDatabaseDefaults();
    AcGePoint3dArray rows;
    if (withDiameters)
      for (double d : {200.0, 300.0, 400.0, 500.0}) rows.append(AcGePoint3d(d, d + 20, 10));
    pipe->setDialist(rows);
    for (int i = 0; i < 3; ++i) {
      // Diameter 0 marks a well as not designed yet. The smallest diameter on offer is 200, so a
      // later reading tells the two states apart.
      pipe->setWellData(diameterCode, i, 0);
      pipe->setWellData(flowCode, i, flow);
    }
    AcDbObjectId id;
    EXPECT_EQ(M_Append(pipe, id), 1);
    // The pipe has to be closed here, or the commands and field() could not open it by its id.
    pipe->close();
    return id;
  }
  static double field(AcDbObjectId id, int code, int index) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // A read that leaves the value alone shows up as -99, which fails both the "at least 200" and
    // the "equals 0" checks.
    double value = -99;
    dynamic_cast<plandb::PipeRun*>(entity.get())->getWellData(code, index, value);
    return value;
  }

  // Members are built before the constructor's body and destroyed after the destructor's, so the
  // drawing outlives both state resets.
  TestDrawing drawing;
};

TEST_F(FirstCalculation, TheRainParametersInTheEntitysOrder) {
  // The comparison is exact and by position, so a swapped or rescaled parameter fails.
  const AcGeDoubleArray params = pipeline::rainDesignParameters(pipeline::RainParmSet{});
  EXPECT_EQ(std::vector<double>(params.begin(), params.end()),
            (std::vector<double>{2150.5, 13.275, 0.41, 0.6846, 0, 0, 1.0, 0.8}));
}

// Every selected pipe gets diameters from its list; supply prints its line once per pipe.
TEST_F(FirstCalculation, EverySelectedPipeIsDesigned) {
  struct Case {
    const char* what;
    void (*command)();
    AcDbObjectId first, second;
    int diameterCode;
  };
  // All four runs are drawn while this table is built, so each command works in a drawing that
  // also holds the other kind's runs.
  const Case cases[] = {
      {"sewage", &pipeline::FirstSewgCal, addRun<AcdbPxaxgSewage>(0, 3, 7, 20),
       addRun<AcdbPxaxgSewage>(100, 3, 7, 40), 3},
      {"supply", &pipeline::FirstSupwtCal, addRun<AcdbPxaxgSupwt>(200, 4, 7, 20),
       addRun<AcdbPxaxgSupwt>(300, 4, 7, 40), 4},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    // "ALL" selects everything and the empty answer ends the selection.
    ScriptedAnswers answers{L"ALL", L""};
    c.command();
    for (AcDbObjectId id : {c.first, c.second})
      EXPECT_GE(field(id, c.diameterCode, 2), 200) << c.what;
    if (c.diameterCode == 4) {
      const std::wstring done = L"管径初算完成!";
      const std::wstring text = out.text();
      EXPECT_NE(text.find(done), std::wstring::npos) << c.what;
      // The second search starts one past the first hit, so it succeeds only if the line was
      // printed at least twice, for two pipes.
      EXPECT_NE(text.find(done, text.find(done) + 1), std::wstring::npos) << "once per pipe";
    }
  }
}

// A run drawn without the catalogue has no diameters to choose from: the gravity designs stop
// before any selected run changes and name the missing catalogue.
TEST_F(FirstCalculation, ARunWithoutDiametersStopsTheDesignNamingTheCatalogue) {
  TestDist dist;  // an installation without pipemat.dat
  struct Case {
    const char* what;
    void (*command)();
    AcDbObjectId sized, unsized;
  };
  // The sized run comes first and could be designed by itself. Its diameter staying 0 shows that
  // the whole selection is checked before anything is written.
  const Case cases[] = {
      {"rain", &pipeline::FirstRainCal, addRun<AcdbPxaxgRain>(0, 3, 4, 5000),
       addRun<AcdbPxaxgRain>(100, 3, 4, 5000, false)},
      {"sewage", &pipeline::FirstSewgCal, addRun<AcdbPxaxgSewage>(200, 3, 7, 20),
       addRun<AcdbPxaxgSewage>(300, 3, 7, 20, false)},
      {"combined", &pipeline::FirstDrainCal, addRun<AcdbPxaxgDrain>(400, 3, 7, 20),
       addRun<AcdbPxaxgDrain>(500, 3, 7, 20, false)},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    ScriptedAnswers answers{L"ALL", L""};
    c.command();
    EXPECT_NE(out.text().find(L"pipemat.dat: missing, so a selected run has no diameters to "
                              L"choose from; nothing was designed"),
              std::wstring::npos)
        << c.what;
    EXPECT_EQ(field(c.sized, 3, 2), 0) << c.what << ": designed all the same";
  }
}

TEST_F(FirstCalculation, NoSelectionChangesNothing) {
  const AcDbObjectId rain = addRun<AcdbPxaxgRain>(0, 3, 4, 5000);
  ScriptedAnswers answers{L"*cancel*"};
  pipeline::FirstRainCal();
  // A 0 here proves little alone; the same run reaching 200 or more below shows that the cancel
  // was what held the design back.
  EXPECT_EQ(field(rain, 3, 2), 0);
  ScriptedAnswers all{L"ALL", L""};
  pipeline::FirstRainCal();
  EXPECT_GE(field(rain, 3, 2), 200);
  ScriptedAnswers none{L""};
  // Nothing is checked after this call: an empty selection only has to return normally.
  pipeline::FirstDrainCal();
}

}  // namespace
