// The coloured control lines: drawn point by point with U, C, L and W, and converted from curves.
#include "rgix/lines/control_lines/control_lines.h"

#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"
#include "rgix/lines/control_lines/control_lines_commands.h"
#include "rgix/module_state.h"

namespace {

// A copy of what the tests compare, so that no polyline stays open. Width and colour start at -1,
// which makes a value that was not read stand out from a width of 0.
struct Drawn {
  std::vector<AcGePoint2d> points;
  std::vector<double> bulges;
  double width = -1;
  bool closed = false;
  bool plinegen = false;
  AcDbObjectId linetype;
  int colour = -1;
  CString xdata;
};

class ControlLines : public ::testing::Test {
 protected:
  TestDrawing drawing;
  ControlLines() { rgix::resetModuleState(); }

  // The polylines on the layer, in drawing order.
  std::vector<Drawn> on(const wchar_t* layer) {
    // Filters on entity type and on group code 8, the layer name.
    ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 8, layer, 0));
    SelectionSetGuard selection;
    std::vector<Drawn> all;
    // A selection that finds nothing is not an error here: tests check for the empty list.
    if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return all;
    for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
      Opened<AcDbPolyline> line(id, AcDb::kForRead);
      Drawn d;
      // Points and bulges are filled together, so index i in both describes the same vertex.
      for (unsigned i = 0; i < line->numVerts(); ++i) {
        AcGePoint2d p;
        double b;
        line->getPointAt(i, p);
        line->getBulgeAt(i, b);
        d.points.push_back(p);
        d.bulges.push_back(b);
      }
      line->getConstantWidth(d.width);
      d.closed = line->isClosed();
      d.plinegen = line->hasPlinegen();
      d.linetype = line->linetypeId();
      d.colour = line->colorIndex();
      M_GetXdata(line.get(), L"RD-NAM", d.xdata);
      all.push_back(d);
    }
    return all;
  }
  // The id of the named linetype, or null when the table does not have it.
  AcDbObjectId linetype(const wchar_t* name) {
    Opened<AcDbLinetypeTable> table(drawing.db.linetypeTableId(), AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(name, id);
    return id;
  }
  // Runs a command on scripted answers and requires that it uses all of them, so a command that
  // ends early fails the test.
  void run(void (*command)(), std::initializer_list<std::wstring> answers) {
    ScriptedAnswers scripted(answers);
    command();
    EXPECT_EQ(scripted.remaining(), 0u);
  }
};

TEST_F(ControlLines, AFirstRunDrawsAPlainLineOnTheCommandsLayer) {
  // The empty answer at the end is Enter, which finishes the line.
  run(&rgix::DrawGreenLine, {L"0,0", L"10,0", L"10,5", L""});
  const auto lines = on(L"HX-WXG");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points, (std::vector<AcGePoint2d>{{0, 0}, {10, 0}, {10, 5}}));
  EXPECT_EQ(lines[0].width, 0);
  EXPECT_FALSE(lines[0].plinegen);
  // The red layer must stay empty, which shows that the green command used its own key.
  EXPECT_TRUE(on(L"HX-WXR").empty());
}

TEST_F(ControlLines, TheTextLinetypeIsMadeOnceAndADotMeansNone) {
  // L comes before the first point, as the next-point prompt does not offer it.
  run(&rgix::DrawGreenLine, {L"L", L"绿线", L"0,0", L"10,0", L""});
  const AcDbObjectId made = linetype(L"绿线");
  ASSERT_FALSE(made.isNull());
  run(&rgix::DrawGreenLine, {L"0,10", L"10,10", L""});  // the text is remembered
  auto lines = on(L"HX-WXG");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].linetype, made);
  EXPECT_EQ(lines[1].linetype, made);
  // The same id after the second run shows that the linetype was reused and not made again.
  EXPECT_EQ(linetype(L"绿线"), made);
  run(&rgix::DrawGreenLine, {L"L", L".", L"0,20", L"10,20", L""});
  lines = on(L"HX-WXG");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[2].linetype, made);
  // Another command keeps its own text.
  run(&rgix::DrawRedLine, {L"0,0", L"10,0", L""});
  // The red command has its own settings slot with an empty text, although green has used one.
  EXPECT_NE(on(L"HX-WXR")[0].linetype, made);
}

TEST_F(ControlLines, ANegativeWidthIsStoredAsNoughtAndTheWidthIsRemembered) {
  run(&rgix::DrawBlueLine, {L"W", L"2.5", L"0,0", L"10,0", L""});
  // No W here: the width of 2.5 has to come from the first run.
  run(&rgix::DrawBlueLine, {L"0,10", L"10,10", L""});
  // The entered -2 becomes 0 and replaces the remembered 2.5.
  run(&rgix::DrawBlueLine, {L"W", L"-2", L"0,20", L"10,20", L""});
  const auto lines = on(L"HX-WXB");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].width, 2.5);
  EXPECT_EQ(lines[1].width, 2.5);
  EXPECT_EQ(lines[2].width, 0);
}

// Runs the keywords through whole scripts. In the second case the line has (0,0) and (5,0), U
// removes (5,0), and the next point makes it (0,0), (0,5).
TEST_F(ControlLines, UndoAndClose) {
  struct Case {
    const char* name;
    std::initializer_list<std::wstring> answers;
    std::vector<AcGePoint2d> points;  // empty: no line
    bool closed;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"U before the line exists changes nothing",
            {L"0,0", L"U", L"5,0", L""},
            {{0, 0}, {5, 0}},
            false},
           {"U on two vertices keeps the first; the next point adds again",
            {L"0,0", L"5,0", L"U", L"0,5", L""},
            {{0, 0}, {0, 5}},
            false},
           {"C closes the line", {L"0,0", L"5,0", L"5,5", L"C"}, {{0, 0}, {5, 0}, {5, 5}}, true},
           {"C after one point ends without a line", {L"0,0", L"C"}, {}, false},
           {"a cancel keeps what was drawn",
            {L"0,0", L"5,0", L"*cancel*"},
            {{0, 0}, {5, 0}},
            false},
       }) {
    SCOPED_TRACE(c.name);
    // Each case draws on the same layer, so a fresh drawing keeps earlier lines out of the count.
    TestDrawing fresh;
    run(&rgix::DrawYellowLine, c.answers);
    const auto lines = on(L"HX-WXY");
    if (c.points.empty()) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, c.points);
    EXPECT_EQ(lines[0].closed, c.closed);
  }
}

TEST_F(ControlLines, SelectedCurvesBecomeControlLinesKeepingColourAndExtendedData) {
  // A quarter circle of radius 10 about the origin, starting at (10,0). A bulge is the tangent of
  // a quarter of the arc's angle, so 90 degrees gives tan(22.5°), about 0.414.
  auto* arc = new AcDbArc(AcGePoint3d(0, 0, 0), 10, 0, M_PI / 2);
  arc->setDatabaseDefaults();
  arc->setColorIndex(3);
  M_AddXdata(arc, L"RD-NAM", L"长江路");
  AcDbObjectId arcId;
  M_Append(arc, arcId);
  // Closed before the command runs, as the conversion has to open it for write.
  arc->close();
  auto* circle = new AcDbCircle(AcGePoint3d(50, 0, 0), AcGeVector3d::kZAxis, 5);
  circle->setDatabaseDefaults();
  AcDbObjectId circleId;
  M_Append(circle, circleId);
  circle->close();
  // After W and O, the handles pick the two curves and the empty answer ends the selection.
  run(&rgix::DrawVioletLine,
      {L"W", L"1", L"O", arcId.handle().text(), circleId.handle().text(), L""});
  const auto lines = on(L"HX-WXP");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points.front(), AcGePoint2d(10, 0));
  EXPECT_NEAR(lines[0].bulges.front(), std::tan(M_PI / 8), 1e-9);
  EXPECT_EQ(lines[0].colour, 3);
  EXPECT_EQ(lines[0].xdata, L"长江路");
  EXPECT_TRUE(lines[0].plinegen);
  EXPECT_EQ(lines[0].width, 1);
  // A zero bulge would mean that the circle had become straight segments.
  EXPECT_NE(lines[1].bulges.front(), 0) << "the circle as arcs";
  for (AcDbObjectId id : {arcId, circleId}) {
    // Opening an erased object fails, so the holder is empty.
    Opened<AcDbEntity> source(id, AcDb::kForRead);
    EXPECT_FALSE(source) << "the source is erased";
  }
}

}  // namespace
