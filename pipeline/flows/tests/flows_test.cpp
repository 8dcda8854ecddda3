// The flow inputs: the area pickers, the own and line flows by each mode, the picks each kind
// refuses, and the commands' loops.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "pipeline/flows/area_pickers.h"
#include "pipeline/flows/flows_commands.h"
#include "pipeline/flows/well_flows.h"
#include "pipeline/module_state.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// Module state is reset before and after each test, so remembered modes start from their defaults
// and nothing carries over to the next test.
class Flows : public ::testing::Test {
 protected:
  Flows() {
    plandb::registerClassesOnce();
    pipeline::resetModuleState();
  }
  ~Flows() override { pipeline::resetModuleState(); }

  // Puts a run of any pipe kind along the x axis with its ground at 0. Going through the base lets
  // one call set the wells for every T. The run is closed on return, so tests can open it again.
  template <class T>
  static AcDbObjectId addRun(std::initializer_list<double> xs) {
    auto* pipe = new T;
    AcGePoint3dArray wells;
    for (double x : xs) wells.append(AcGePoint3d(x, 0, 0));
    static_cast<plandb::PipeRun*>(pipe)->setWellPoints(wells);
    pipe->setDatabaseDefaults();
    AcDbObjectId id;
    EXPECT_EQ(M_Append(pipe, id), 1);
    pipe->close();
    return id;
  }
  static AcDbObjectId addRectangle(double x, double y, double w, double h) {
    auto* pline = new AcDbPolyline;
    const AcGePoint2d corners[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    for (unsigned i = 0; i < 4; ++i) pline->addVertexAt(i, corners[i]);
    pline->setClosed(true);
    pline->setDatabaseDefaults();
    AcDbObjectId id;
    EXPECT_EQ(M_Append(pline, id), 1);
    pline->close();
    return id;
  }
  // Needs a ScriptedAnswers alive, since the answers go into the input that is current.
  static void queue(std::initializer_list<std::wstring> answers) {
    for (const std::wstring& a : answers) static_cast<QueueInput*>(pxaCurrentInput())->push(a);
  }
  // The id must be a pipe run that is not open for writing. The -99 remains if the code or index
  // gives no value, so a failed read cannot pass for a 0.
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

  TestDrawing drawing;
};

TEST_F(Flows, SelectedRectanglesAreSummedAndATraceGivesItsArea) {
  const AcDbObjectId first = addRectangle(0, 0, 100, 50);
  const AcDbObjectId second = addRectangle(200, 0, 100, 50);
  double area = -1;
  {
    // Entities are picked by their handle text, and the empty answer ends the selection; two areas
    // of 100 x 50 add up to 10000.
    ScriptedAnswers answers{first.handle().text(), second.handle().text(), L""};
    EXPECT_EQ(pipeline::M_GetSelPlineArea(area), 1);
    EXPECT_DOUBLE_EQ(area, 10000);
  }
  {
    ScriptedAnswers answers{L"*cancel*"};
    EXPECT_EQ(pipeline::M_GetSelPlineArea(area), 0);
  }
  {
    // Four corners without a return to the first are enough for the full 10 x 10.
    ScriptedAnswers answers{L"0,0", L"10,0", L"10,10", L"0,10", L""};
    EXPECT_EQ(pipeline::M_GetTraceArea(area), 1);
    EXPECT_DOUBLE_EQ(area, 100);
  }
  ScriptedAnswers cancelled{L"*cancel*"};
  // The 7 shows that a cancelled trace does not touch the caller's value.
  area = 7;
  EXPECT_EQ(pipeline::M_GetTraceArea(area), 0);
  EXPECT_EQ(area, 7);
}

// 1 ha x 1000 persons/ha x 120 L a day = 1.3888 L/s; mode 0 offers the well's own flow.
TEST_F(Flows, OwnFlowByEachMode) {
  const AcDbObjectId sewage = addRun<AcdbPxaxgSewage>({0, 40, 80});
  setField(sewage, 7, 1, 2.5);
  struct Case {
    const char* what;
    int mode, areaMode;
    std::initializer_list<std::wstring> answers;
    double written;
    const wchar_t* printed;
  };
  // A typed flow is stored as it stands, even -3. A cancelled area and the land-use mode both
  // leave the 2.5 in place and print no success text.
  const Case cases[] = {
      {"typed area", 1, 0, {L"10000"}, 10000 * 0.0001 * 1000 * 120 / 86400, L"\n设置成功!"},
      {"traced area",
       1,
       2,
       {L"0,0", L"100,0", L"100,100", L"0,100", L""},
       10000 * 0.0001 * 1000 * 120 / 86400,
       L"\n设置成功!"},
      {"mode 0 offers the well's flow", 0, 0, {L""}, 2.5, L"\n设置成功!"},
      {"a negative flow as typed", 0, 0, {L"-3"}, -3, L"\n设置成功!"},
      {"cancelled area", 1, 0, {L"*cancel*"}, 2.5, L""},
      {"by land use writes nothing", 2, 0, {}, 2.5, L""},
  };
  for (const Case& c : cases) {
    // Set again for each case, as the one before may have written another flow.
    setField(sewage, 7, 1, 2.5);
    // A new input keeps the default density of 1000 and quota of 120, on which the expected flows
    // rest.
    pipeline::OwnFluxInput input;
    input.mode = c.mode;
    input.areaMode = c.areaMode;
    ScriptedAnswers answers{};
    // Only the population mode asks how the area is given, so only then is that answer queued
    // first.
    if (c.mode == 1) queue({std::to_wstring(c.areaMode)});
    queue(c.answers);
    CapturedOutput out;
    {
      // Opened in an inner block, so that the run is closed before field() opens it for reading.
      Opened<AcDbEntity> entity(sewage, AcDb::kForWrite);
      pipeline::ownFluxAtWell(*dynamic_cast<plandb::PipeRun*>(entity.get()), 1, input);
    }
    EXPECT_EQ(answers.remaining(), 0u) << c.what;
    EXPECT_NEAR(field(sewage, 7, 1), c.written, 1e-12) << c.what;
    EXPECT_EQ(out.text().find(L"设置成功") != std::wstring::npos, *c.printed != 0) << c.what;
    if (*c.printed) {
      // The success text has 6 characters with its line break, and it must be the last thing
      // printed.
      EXPECT_EQ(out.text().substr(out.text().size() - 6), c.printed) << c.what;
    }
  }
  ScriptedAnswers offered{L""};
  CapturedOutput out;
  pipeline::OwnFluxInput input;
  input.mode = 0;
  // Well 2 has no flow of its own. The prompt must offer its 0.00 and not the remembered 99.
  input.lastFlow = 99;
  Opened<AcDbEntity> entity(sewage, AcDb::kForWrite);
  pipeline::ownFluxAtWell(*dynamic_cast<plandb::PipeRun*>(entity.get()), 2, input);
  EXPECT_NE(out.text().find(L"输入流量(升/秒)<0.00>"), std::wstring::npos);
}

// 120 m at 0.01 L/(s.m) is 1.2 L/s, the first node 0; 2 ha at 2 L/(s.ha) is 4 L/s.
TEST_F(Flows, LineFlowByLengthAndByArea) {
  const AcDbObjectId supply = addRun<AcdbPxaxgSupwt>({0, 120});
  struct Case {
    const char* what;
    int mode, areaMode, node;
    std::initializer_list<std::wstring> answers;
    double written;
    bool goesOn;
  };
  // The two cancelled cases differ in the result: giving up the polyline selection keeps the 5 and
  // goes on, giving up the area mode keeps it and stops.
  const Case cases[] = {
      {"by length", 1, 0, 1, {}, 1.2, true},
      {"by length, first node", 1, 0, 0, {}, 0, true},
      {"typed hectares", 2, 0, 1, {L"0", L"2"}, 4, true},
      {"selected square metres", 2, 1, 1, {L"1", L"*cancel*"}, 5, true},
      {"area mode cancelled", 2, 0, 1, {L"*cancel*"}, 5, false},
  };
  for (const Case& c : cases) {
    // A starting value of 5 tells a written 0, as at the first node, from a node left alone.
    setField(supply, 7, c.node, 5);
    pipeline::LineFluxInput input;
    input.mode = c.mode;
    ScriptedAnswers answers{};
    queue(c.answers);
    CapturedOutput out;
    bool goesOn = false;
    {
      Opened<AcDbEntity> entity(supply, AcDb::kForWrite);
      goesOn =
          pipeline::lineFluxAtNode(*dynamic_cast<plandb::PipeRun*>(entity.get()), c.node, input);
    }
    EXPECT_EQ(goesOn, c.goesOn) << c.what;
    EXPECT_NEAR(field(supply, 7, c.node), c.written, 1e-12) << c.what;
  }
}

TEST_F(Flows, PicksOutsideTheRangeOrOfAnotherKindAreRefusedWithTheKindsText) {
  const AcDbObjectId rain = addRun<AcdbPxaxgRain>({0, 40});
  const AcDbObjectId supply = addRun<AcdbPxaxgSupwt>({0, 40});
  struct Case {
    const pipeline::WellPick& pick;
    AcDbObjectId id;
    int marker, index;
    const wchar_t* text;
  };
  // Both the kind of pipe and the marker must fit. Well picks take 1000 + index and label picks
  // 100 + index, so 101 on a supply run gives 1, but on a rain run it is refused as a well with
  // -1.
  const Case cases[] = {
      {pipeline::rainWellPick(), rain, 1001, 1, L""},
      {pipeline::rainWellPick(), rain, 101, -1, L"\n选择错误!需选择雨水检查井的圆圈或井号!"},
      {pipeline::drainWellPick(), rain, 1001, -1,
       L"\n选择错误!需选择雨污合流管检查井的圆圈或井号!"},
      {pipeline::sewageWellPick(), supply, 1001, -1, L"\n选择错误!需选择污水检查井的圆圈或井号!"},
      {pipeline::supplyLabelPick(), supply, 101, 1, L""},
      {pipeline::supplyLabelPick(), supply, 1001, -1, L"\n请选择给水管径标注文字!"},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    EXPECT_EQ(pipeline::pickedIndex(c.pick, c.id, c.marker), c.index) << c.marker;
    // An accepted pick must print nothing at all.
    EXPECT_EQ(out.text(), c.text) << c.marker;
  }
}

// The areas of rain wells are asked in square metres, and the prompt says so.
TEST_F(Flows, RainAreasAreAskedWithTheirUnit) {
  struct Case {
    void (*command)();
    std::initializer_list<std::wstring> answers;
    int code;
    const wchar_t* prompt;
  };
  // The point 38.25,0 lies 1.75, half the text height of 3.5, to the left of the well at 40, and
  // so picks its circle. The catchment command then asks its mode, the transfer command asks the
  // area at once, and the last empty answer ends the loop.
  const Case cases[] = {
      {&pipeline::ChgRainArea, {L"38.25,0", L"0", L"2500", L""}, 4,
       L"输入该井的汇流面积(平米)<0.00>:"},
      {&pipeline::ChgRainUpFlux, {L"38.25,0", L"2500", L""}, 6,
       L"输入该节点的转输面积(平米)<0.00>:"},
  };
  for (const Case& c : cases) {
    const AcDbObjectId rain = addRun<AcdbPxaxgRain>({0, 40});
    {
      Opened<AcDbEntity> entity(rain, AcDb::kForWrite);
      dynamic_cast<plandb::PipeRun*>(entity.get())->setTexthgt(3.5);  // circles to pick
    }
    ScriptedAnswers answers{};
    queue(c.answers);
    CapturedOutput out;
    c.command();
    EXPECT_NE(out.text().find(c.prompt), std::wstring::npos) << wideToUtf8(out.text());
    // Catchment and transfer area are kept apart in codes 4 and 6, so a value stored under the
    // other code fails here.
    EXPECT_EQ(field(rain, c.code, 1), 2500);
  }
}

// A pick of the whole run carries no well marker; the rain area asks its mode first.
TEST_F(Flows, TheCommandsLoopUntilNothingIsPicked) {
  const AcDbObjectId rain = addRun<AcdbPxaxgRain>({0, 40});
  // The handle picks the run as a whole, which lets every command reach its refusal without aiming
  // at a well.
  const std::wstring run = rain.handle().text();
  struct Case {
    const char* what;
    void (*command)();
    std::initializer_list<std::wstring> answers;
    const wchar_t* printed;
  };
  // In the area case the echoed 0 stands right before the refusal, so the pick is checked after
  // the mode. For the drain flow the two empty answers accept the offered density and quota.
  // Cancelling the mode ends the sewage command before any pick.
  const Case cases[] = {
      {"area",
       &pipeline::ChgRainArea,
       {run, L"0", L""},
       L"描边界(2)]<2>:0\n选择错误!需选择雨水检查井的圆圈或井号!"},
      {"transfer area",
       &pipeline::ChgRainUpFlux,
       {run, L""},
       L"\n选择错误!需选择雨水检查井的圆圈或井号!"},
      {"drain own",
       &pipeline::ChgDrainOwnFlux,
       {L"1", L"", L"", run, L""},
       L"\n选择错误!需选择雨污合流管检查井的圆圈或井号!"},
      {"sewage own", &pipeline::ChgSewgOwnFlux, {L"*cancel*"}, L"按用地计算流量(2)]<1>:"},
      {"drain transfer", &pipeline::ChgDrainUpFlux, {L""}, L"\n选择雨污合流管管井:"},
      {"sewage transfer", &pipeline::ChgSewgUpFlux, {L""}, L"\n选择污水管井:"},
      {"supply line", &pipeline::SupwtLineFlux, {L"0", run, L""}, L"\n请选择给水管径标注文字!"},
      {"supply fixed", &pipeline::SupwtFixFlux, {L""}, L"\n选择给水管径标注文字:"},
      {"supply transfer", &pipeline::ChgSupwtUpFlux, {L""}, L"\n选择给水管径标注文字:"},
  };
  for (const Case& c : cases) {
    ScriptedAnswers answers{};
    queue(c.answers);
    CapturedOutput out;
    c.command();
    // The last empty answer is used up too, which shows that a refused pick returns to the pick
    // prompt instead of ending the command.
    EXPECT_EQ(answers.remaining(), 0u) << c.what;
    EXPECT_NE(out.text().find(c.printed), std::wstring::npos) << c.what << "\n"
                                                              << wideToUtf8(out.text());
  }
}

}  // namespace
