// The green-region window (its kept values, buttons, tooltips and colours), the six modes of
// PxaGreenReg, and CalGreenReg summing or uniting the regions' areas.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/drafting/green_region.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/model_space.h"
#include "text/common/tests/run_as_command.h"
#include "text/landscape/green_regions/dialogs/mk_green_reg.h"
#include "text/landscape/green_regions/green_region_style.h"
#include "text/landscape/green_regions/green_region_window.h"
#include "text/landscape/green_regions/green_regions_commands.h"
#include "text/module_state.h"

namespace {

using text::CMkGreenReg;
using text::GreenRegionStyle;

// Runs the commands against a test drawing with scripted answers and captured output. Each test
// starts from fresh system variables and module state, so no kept window values or modes leak from
// one test to the next.
class GreenRegions : public RunnerTest {
 protected:
  TestDrawing drawing;
  CapturedOutput printed;

  void SetUp() override {
    plandb::registerClassesOnce();
    pxaResetSysVars();
    text::resetModuleState();
  }
  void TearDown() override {
    // The window is closed here so that none outlives its test; without a window the call simply
    // answers 1.
    text::CloseMkGreenReg();
    pxaResetSysVars();
  }

  CMkGreenReg& window() {
    CMkGreenReg* open = text::greenRegionWindow();
    EXPECT_NE(open, nullptr);
    return *open;
  }
  CString shown(int id) {
    CString text;
    window().GetDlgItemText(id, text);
    return text;
  }
  // Plays the window's actions; the last one sends PxaGreenReg, which runs with the answers.
  void press(std::initializer_list<const wchar_t*> plays,
             std::initializer_list<std::wstring> answers) {
    // Lines posted by earlier actions are dropped, so the last line checked below comes from these
    // plays.
    pxaTakePostedLines();
    for (const wchar_t* action : plays) ASSERT_TRUE(runner.play(window(), action)) << transcript();
    const std::vector<std::wstring> posted = pxaTakePostedLines();
    ASSERT_FALSE(posted.empty());
    // The two escapes cancel whatever command is running before PxaGreenReg is sent. The line is
    // only checked, not executed; the command is called directly below.
    EXPECT_EQ(posted.back(), L"\x1b\x1bPxaGreenReg");
    ScriptedAnswers script(answers);
    text::PxaGreenReg();
    // Every scripted answer must have been read, so a prompt that is skipped fails the test.
    EXPECT_EQ(script.remaining(), 0u);
  }

  AcDbObjectId polyline(std::initializer_list<AcGePoint2d> points, bool closed,
                        const wchar_t* layer = nullptr) {
    auto* pline = new AcDbPolyline;
    pline->setDatabaseDefaults();
    int i = 0;
    for (const AcGePoint2d& p : points) pline->addVertexAt(i++, p);
    pline->setClosed(closed);
    if (layer) pline->setLayer(layer);
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(pline, id));
    // After the append the database owns the polyline; it is closed here so that the commands can
    // open it.
    pline->close();
    return id;
  }
  AcDbObjectId square(double x, double y, double size) {
    return polyline({{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}, true);
  }
  // A green region of the square made as the commands make them.
  AcDbObjectId region(double x, double y, double size, const GreenRegionStyle& style = {}) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    for (const AcGePoint2d& p :
         {AcGePoint2d(x, y), AcGePoint2d(x + size, y), AcGePoint2d(x + size, y + size),
          AcGePoint2d(x, y + size), AcGePoint2d(x, y)}) {
      points.append(p);
      bulges.append(0.0);
    }
    EXPECT_EQ(text::CreateGreenRegion(points, bulges, L"0", style), 1);
    // The newest region is taken as the last one found, which relies on model space being walked
    // in order of creation.
    return regions().back();
  }
  std::vector<AcDbObjectId> regions() {
    std::vector<AcDbObjectId> found;
    for (AcDbObjectId id :
         texttest::modelSpaceEntities(*acdbHostApplicationServices()->workingDatabase()))
      if (Opened<AcdbPxaGreenReg>(id, AcDb::kForRead)) found.push_back(id);
    return found;
  }
  AcGePoint2dArray outline(AcDbObjectId id, AcGeDoubleArray* bulges = nullptr) {
    Opened<AcdbPxaGreenReg> r(id, AcDb::kForRead);
    AcGePoint2dArray points;
    AcGeDoubleArray b;
    r->getPline(points, b);
    if (bulges) *bulges = b;
    return points;
  }
  GreenRegionStyle styleOf(AcDbObjectId id) {
    // The temporary keeps the region open until the whole expression is done, by which time the
    // style has been copied.
    return text::greenRegionStyleOf(*Opened<AcdbPxaGreenReg>(id, AcDb::kForRead).get());
  }
  CString layerOf(AcDbObjectId id) {
    return Opened<AcDbEntity>(id, AcDb::kForRead)->layerName().c_str();
  }
};

TEST_F(GreenRegions, ThePatternScaleFollowsTheDrawingScaleUntilTheUserKeepsOne) {
  // A drawing scale of 1:500 gives pattern scale 1 and 1:1000 gives 2 further down, in proportion
  // to the denominator.
  M_SetXrecord(L"图纸比例", L"1:500");
  text::OpenMkGreenReg();
  EXPECT_EQ(shown(CMkGreenReg::kPatternScale), L"1");
  EXPECT_EQ(shown(CMkGreenReg::kPattern), L"AR-SAND");
  EXPECT_EQ(window().style().gradient, 0);
  ASSERT_TRUE(runner.play(window(), L"set 1032 3.5"));
  ASSERT_TRUE(runner.play(window(), L"close"));
  EXPECT_EQ(text::greenRegionWindow(), nullptr);

  // Kept whatever the scale; 0 left in the window is computed again (2 at 1:1000).
  M_SetXrecord(L"图纸比例", L"1:1000");
  text::OpenMkGreenReg();
  EXPECT_EQ(shown(CMkGreenReg::kPatternScale), L"3.5");
  ASSERT_TRUE(runner.play(window(), L"set 1032 0"));
  // OnCancel also destroys the window and saves its values, so the next opening starts from the 0
  // just set.
  window().OnCancel();
  text::OpenMkGreenReg();
  EXPECT_EQ(shown(CMkGreenReg::kPatternScale), L"2");
}

TEST_F(GreenRegions, TheButtonsShowTheirPicturesAndTooltipsAndTheWindowKeepsTheFocus) {
  text::OpenMkGreenReg();
  struct Case {
    int id;
    const wchar_t* tooltip;
  };
  for (const Case& c : {Case{CMkGreenReg::kPoint, L"点选获取边界线绘绿地"},
                        Case{CMkGreenReg::kSelect, L"选择多段线绘绿地"},
                        Case{CMkGreenReg::kTrace, L"描边界线绘绿地"},
                        Case{CMkGreenReg::kInOrder, L"按次选边获取边界线"},
                        Case{CMkGreenReg::kGet, L"从绿地实体中获取参数"},
                        Case{CMkGreenReg::kModify, L"用当前参数修改绿地"}}) {
    EXPECT_EQ(window().button(c.id).tooltip(), c.tooltip);
    EXPECT_TRUE(window().button(c.id).tooltipActive());
  }
  EXPECT_TRUE(pxaDialogKeepsFocus(window()));
}

TEST_F(GreenRegions, TheKeptColoursAreAddedToTheBoxesRecentColours) {
  text::OpenMkGreenReg();
  const GreenRegionStyle s = window().style();
  EXPECT_EQ(s.start, (text::Rgb{8, 180, 23}));
  EXPECT_EQ(s.end, (text::Rgb{25, 99, 24}));
  EXPECT_EQ(shown(CMkGreenReg::kStartColour), L"8,180,23");
  // Magenta is not among the defaults, so finding it after reopening shows that the colour was
  // kept.
  ASSERT_TRUE(runner.play(window(), L"color 1024 255,0,255"));
  window().OnCancel();
  text::OpenMkGreenReg();
  EXPECT_EQ(window().style().start, (text::Rgb{255, 0, 255}));
}

TEST_F(GreenRegions, WithoutTheWindowPxaGreenRegDoesNothing) {
  square(0, 0, 10);
  ScriptedAnswers script{L"ALL", L""};
  EXPECT_TRUE(texttest::runAsCommand(L"PxaGreenReg", &text::PxaGreenReg));
  // Both answers are still there: the command returned before asking for anything, although the
  // drawing holds a polyline it could have used.
  EXPECT_EQ(script.remaining(), 2u);
  EXPECT_TRUE(regions().empty());
}

TEST_F(GreenRegions, PolylinesBecomeRegionsClosedCleanedOrLeftOutWhenTheyCross) {
  const AcDbObjectId open = polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
  polyline({{20, 0}, {30, 0}, {30, 0.0005}, {30, 10}, {20, 10}}, true);  // two coincide
  // The edges from (40,0) to (50,10) and from (50,0) to (40,10) meet at (45,5).
  polyline({{40, 0}, {50, 10}, {50, 0}, {40, 10}}, true);                // crosses itself
  text::OpenMkGreenReg();
  // The first play sets the pattern angle, checked as 15 below; the click starts the mode for
  // selected polylines. ALL selects everything and the empty answer ends the selection.
  press({L"set 1029 15", L"click 1076"}, {L"ALL", L""});
  const std::vector<AcDbObjectId> made = regions();
  ASSERT_EQ(made.size(), 2u) << "the crossing polyline makes none, silently";
  // The open polyline closes back to its first vertex with a straight edge.
  AcGeDoubleArray bulges;
  const AcGePoint2dArray first = outline(made[0], &bulges);
  // The outline read back ends with the first vertex twice: the copy added when the polyline was
  // read, and the repeat from getPline. The last but one point is therefore (0,0).
  ASSERT_GE(first.length(), 5);
  EXPECT_EQ(first[first.length() - 2], AcGePoint2d(0, 0));
  for (double b : bulges) EXPECT_EQ(b, 0.0);
  double area = 0, perimeter = 0;
  Opened<AcdbPxaGreenReg>(made[0], AcDb::kForRead)->getArea(area, perimeter);
  EXPECT_NEAR(area, 100, 1e-9);
  // Of the coincident pair only the second stays: 4 vertices, the first again, and the repeat
  // that getPline adds.
  EXPECT_EQ(outline(made[1]).length(), 6);
  EXPECT_EQ(layerOf(made[0]), M_GetLayerText(L"GN-REG", 0));
  EXPECT_DOUBLE_EQ(styleOf(made[0]).patternAngle, 15);
  EXPECT_FALSE(Opened<AcDbPolyline>(open, AcDb::kForRead)->isClosed()) << "left unchanged";
}

TEST_F(GreenRegions, GettingCopiesTheFirstRegionAndModifyingKeepsBoundariesAndLayers) {
  GreenRegionStyle first;
  first.start = {1, 2, 3};
  first.end = {4, 5, 6};
  first.pattern = L"GRASS";
  first.patternScale = 7;
  first.patternAngle = 30;
  first.gradient = 3;
  first.gradientAngle = 45;
  first.showBorder = 0;
  first.showPattern = 0;
  GreenRegionStyle second = first;
  // Only the pattern name differs, so GRASS in the window proves that the values came from the
  // first region.
  second.pattern = L"DOTS";
  const AcDbObjectId a = region(0, 0, 10, first);
  const AcDbObjectId b = region(20, 0, 10, second);
  text::OpenMkGreenReg();
  press({L"click 1078"}, {L"ALL", L""});
  EXPECT_EQ(shown(CMkGreenReg::kPattern), L"GRASS");
  EXPECT_EQ(shown(CMkGreenReg::kPatternScale), L"7");
  EXPECT_EQ(window().style().gradient, 3) << "SPHERICAL";
  EXPECT_EQ(window().style().showBorder, 0);
  EXPECT_EQ(window().style().start, (text::Rgb{1, 2, 3}));

  // Modify the second region only: its settings change, its boundary and layer stay.
  Opened<AcDbEntity>(b, AcDb::kForWrite)->setLayer(M_GetLayerText(L"GN-FLW", 1).GetString());
  const AcGePoint2dArray before = outline(b);
  // L selects the entity made last, which is b. The window still shows the values read from a, so
  // b takes the pattern GRASS along with the two settings changed here.
  press({L"set 1023 60", L"check 1053 1", L"click 1013"}, {L"L", L""});
  const GreenRegionStyle changed = styleOf(b);
  EXPECT_EQ(changed.pattern, L"GRASS");
  EXPECT_DOUBLE_EQ(changed.gradientAngle, 60);
  EXPECT_EQ(changed.showBorder, 1);
  EXPECT_EQ(changed.start, (text::Rgb{1, 2, 3}));
  EXPECT_EQ(outline(b), before);
  EXPECT_EQ(layerOf(b), M_GetLayerText(L"GN-FLW", 0));
  EXPECT_DOUBLE_EQ(styleOf(a).gradientAngle, 45);
}

TEST_F(GreenRegions, OutlinesWithFewerThanThreePointsOrUnevenListsMakeNoRegion) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  points.append({0, 0});
  points.append({1, 0});
  bulges.append(0.0);
  bulges.append(0.0);
  // Two points with two bulges fail on the count; three points with two bulges, tried next, fail
  // on the unequal lengths.
  EXPECT_EQ(text::CreateGreenRegion(points, bulges, L"0", {}), 0);
  points.append({1, 1});
  EXPECT_EQ(text::CreateGreenRegion(points, bulges, L"0", {}), 0);
  bulges.append(0.0);
  // Three points with three bulges pass, though the first point is not repeated at the end.
  EXPECT_EQ(text::CreateGreenRegion(points, bulges, L"0", {}), 1);
}

// Adds a way to run CalGreenReg and look at just what that run printed.
class GreenAreas : public GreenRegions {
 protected:
  std::wstring run(std::initializer_list<std::wstring> answers) {
    // Output of earlier runs is dropped first; the new text stays readable through printed until
    // the next run.
    printed.clear();
    ScriptedAnswers script(answers);
    text::CalGreenReg();
    EXPECT_EQ(script.remaining(), 0u);
    return printed.text();
  }
};

TEST_F(GreenAreas, SumsOrUnitesTheRegionsAndRemembersTheMode) {
  struct Case {
    const char* what;
    std::vector<AcGePoint2d> corners;  // squares of side 10
    const wchar_t* mode;
    const wchar_t* line;
  };
  // The bracketed figure is the plain sum less the united area. Two squares of 100 shifted by 5
  // share a strip of 5 by 10, so a sum of 200 unites to 150 and 50 is reported as overlap.
  for (const Case& c : std::initializer_list<Case>{
           {"one region", {{0, 0}}, L"1", L"\n总绿地面积为:100.00(已减去了0.00重叠面积)"},
           {"two the same, summed", {{0, 0}, {0, 0}}, L"0", L"\n总绿地面积为:200.00"},
           {"two the same, united",
            {{0, 0}, {0, 0}},
            L"1",
            L"\n总绿地面积为:100.00(已减去了100.00重叠面积)"},
           {"two touching",
            {{0, 0}, {10, 0}},
            L"1",
            L"\n总绿地面积为:200.00(已减去了0.00重叠面积)"},
           {"mode 5 unites",
            {{0, 0}, {5, 0}},
            L"5",
            L"\n总绿地面积为:150.00(已减去了50.00重叠面积)"},
       }) {
    // A drawing per case keeps ALL from selecting the squares of earlier cases. The module state
    // is not reset, so the mode carries over from case to case.
    TestDrawing fresh;
    for (const AcGePoint2d& p : c.corners) region(p.x, p.y, 10);
    const std::wstring out = run({c.mode, L"ALL", L""});
    // Only the end is compared, since the captured text also holds the prompts.
    EXPECT_TRUE(out.ends_with(c.line)) << c.what << "\n" << wideToUtf8(out);
  }
  // The per-case drawings are gone by now, so the fixture's own drawing is made current again.
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
  // Mode 5 is offered next time; a selection cut short prints nothing.
  EXPECT_EQ(run({L""}).find(L"总绿地面积"), std::wstring::npos);
  // The empty answer accepted the default mode; the prompt shows the 5 left by the last case.
  EXPECT_NE(printed.text().find(L"<5>"), std::wstring::npos);
}

TEST_F(GreenAreas, OnlyGreenRegionsAreSelected) {
  // The plain polyline encloses the same 100 as the region, so counting both would print 200.00.
  square(0, 0, 10);
  region(20, 0, 10);
  EXPECT_NE(run({L"0", L"ALL", L""}).find(L"\n总绿地面积为:100.00"), std::wstring::npos);
}

}  // namespace
