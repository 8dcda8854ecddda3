// Hatch outlines (skipped loops, holes in red, layers by mode, spline weights kept) and hatch
// areas per layer (printed, written as typed rows, HtchCount's total).
#include <cmath>

#include "host/base/paths.h"
#include "host/db/hatch.h"
#include "host/db/spline.h"
#include "host/ge/knotvector.h"
#include "host/ge/nurbcurve2d.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/layers.h"
#include "rgix/lines/area_tools/tests/areas_fixture.h"
#include "rgix/lines/hatches/hatch_areas.h"
#include "rgix/lines/hatches/hatch_outlines.h"
#include "rgix/lines/hatches/hatches_commands.h"

namespace {

// Corners run counter-clockwise from (x, y). With repeatFirst the first corner comes again as a
// fifth vertex, and the loop then needs five bulges.
AcGePoint2dArray square(double x, double y, double side, bool repeatFirst = false) {
  AcGePoint2dArray points;
  for (AcGePoint2d p : {AcGePoint2d(x, y), AcGePoint2d(x + side, y),
                        AcGePoint2d(x + side, y + side), AcGePoint2d(x, y + side)})
    points.append(p);
  if (repeatFirst) points.append(points.first());
  return points;
}

// A bulge of 0 makes a straight segment; a loop takes one bulge per vertex.
AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray bulges;
  for (int i = 0; i < n; ++i) bulges.append(0);
  return bulges;
}

// Builds the hatches on top of the shared area fixture, whose add, live and line put entities into
// the drawing and find them again.
class Hatches : public areastest::AreasTest {
 protected:
  // A solid hatch of one square polyline loop on the layer.
  AcDbObjectId hatch(const wchar_t* layer, double x, double side,
                     const wchar_t* pattern = L"SOLID") {
    auto* h = new AcDbHatch;
    h->setDatabaseDefaults();
    // "_USER" is set as a user-defined pattern, every other name as a predefined one.
    h->setPattern(CString(pattern) == L"_USER" ? AcDbHatch::kUserDefined : AcDbHatch::kPreDefined,
                  pattern);
    // Each square starts at y = 0, so tests keep their hatches apart by x alone.
    h->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, square(x, 0, side), zeros(4));
    if (layer) {
      // The layer is made first because setLayer needs a layer that exists in the drawing; a null
      // name keeps the default layer.
      M_MakeLayer(layer, 7, false);
      h->setLayer(layer);
    }
    return add(h);
  }
};

// Of five loops the outer square and the outermost one come out; the text box, the text island and
// the open loop each carry one of the skipped bits.
TEST_F(Hatches, LoopsBecomeOutlinesButTextBoxesAndOpenLoops) {
  auto* h = new AcDbHatch;
  h->setDatabaseDefaults();
  h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  h->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, square(0, 0, 100, true), zeros(5));
  h->appendLoop(AcDbHatch::kPolyline | AcDbHatch::kOutermost, square(10, 10, 10), zeros(4));
  h->appendLoop(AcDbHatch::kPolyline | AcDbHatch::kTextbox, square(40, 40, 5), zeros(4));
  h->appendLoop(AcDbHatch::kPolyline | AcDbHatch::kTextIsland, square(60, 60, 5), zeros(4));
  h->appendLoop(AcDbHatch::kPolyline | AcDbHatch::kNotClosed, square(70, 10, 5), zeros(4));
  const AcDbObjectId id = add(h);
  // The empty first answer takes the offered layer choice, "all" selects every entity and the last
  // empty answer ends the selection.
  ScriptedAnswers answers{L"", L"all", L""};
  rgix::hatchline();
  const std::vector<AcDbObjectId> outlines = live(L"AcDbPolyline");
  ASSERT_EQ(outlines.size(), 2u);
  Opened<AcDbPolyline> outer(outlines[0], AcDb::kForRead), island(outlines[1], AcDb::kForRead);
  EXPECT_EQ(outer->numVerts(), 5u);  // the repeated vertex stays
  EXPECT_TRUE(outer->isClosed());
  // 256 is the ByLayer colour index: the outer loop lacks the outermost bit and keeps its default
  // colour, while the island turns red, index 1.
  EXPECT_EQ(outer->colorIndex(), 256);
  EXPECT_EQ(island->colorIndex(), 1);
  Opened<AcDbHatch> kept(id, AcDb::kForRead);
  // The hatch itself must keep all its loops, since outlining only reads it.
  EXPECT_EQ(kept->numLoops(), 5);
}

// Answer 0 keeps the current layer, 1 takes the hatch's and 2 its frame layer. "AB" is shorter
// than the three characters cut off, so it falls back to code "0".
TEST_F(Hatches, LayersByAnswerAndFrameLayersByCode) {
  struct Case {
    const wchar_t* answer;
    const wchar_t* hatchLayer;
    CString outlineLayer;
  } cases[] = {
      {L"0", L"YD-R2", L"0"},
      {L"1", L"YD-R2", L"YD-R2"},
      {L"2", L"YD-R2", M_GetLayerText(L"YL-R2", 0)},
      {L"2", L"AB", M_GetLayerText(L"YL-0", 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // A new drawing for each case keeps outlines of earlier cases out of the count of one polyline
    // below.
    TestDrawing fresh;
    const CString hatchLayer = M_GetLayerText(c.hatchLayer, 1);
    hatch(hatchLayer, 0, 10);
    ScriptedAnswers answers{c.answer, L"all", L""};
    rgix::hatchline();
    ASSERT_EQ(live(L"AcDbPolyline").size(), 1u);
    Opened<AcDbPolyline> outline(live(L"AcDbPolyline")[0], AcDb::kForRead);
    EXPECT_EQ(M_GetEntLayer(outline.get()), c.outlineLayer);
  }
}

TEST_F(Hatches, AClosedRationalSplineEdgeKeepsItsWeights) {
  // The square root of 0.5 is the cosine of 45 degrees, the weight a middle control point needs
  // for a quadratic curve to follow a quarter circle exactly.
  const double w = std::sqrt(0.5);
  AcGePoint2dArray control;
  AcGeDoubleArray weights, knots;
  // Control points go round the square from 0 to 10: even entries are side midpoints on the
  // circle, odd entries are corners off it. The first point returns as the ninth to close the
  // curve.
  const double corners[9][2] = {{10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5},
                                {0, 0},  {5, 0},   {10, 0}, {10, 5}};
  for (int i = 0; i < 9; ++i) {
    control.append(AcGePoint2d(corners[i][0], corners[i][1]));
    weights.append(i % 2 ? w : 1);
  }
  // Nine control points of degree 2 need 9 + 2 + 1 = 12 knots. The doubled inner knots join four
  // quarter arcs over the range 0 to 4.
  for (double k : {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4}) knots.append(k);
  AcGeNurbCurve2d circle(2, AcGeKnotVector(knots), control, weights);
  auto* h = new AcDbHatch;
  h->setDatabaseDefaults();
  AcGeVoidPointerArray edges;
  edges.append(&circle);
  AcGeIntArray types;
  types.append(AcDbHatch::kSpline);
  h->appendLoop(AcDbHatch::kExternal, edges, types);
  add(h);
  ScriptedAnswers answers{L"", L"all", L""};
  rgix::hatchline();
  EXPECT_TRUE(live(L"AcDbPolyline").empty());  // the loop polyline got no vertex
  ASSERT_EQ(live(L"AcDbSpline").size(), 1u);
  Opened<AcDbSpline> spline(live(L"AcDbSpline")[0], AcDb::kForRead);
  // One parameter from each quarter arc. Without the weights, the point at 2.5 would lie about
  // 5.303 from the centre instead of 5.
  for (double t : {0.3, 1.2, 2.5, 3.7}) {
    AcGePoint3d p;
    ASSERT_EQ(spline->getPointAtParam(t, p), Acad::eOk);
    EXPECT_NEAR(p.distanceTo(AcGePoint3d(5, 5, 0)), 5, 1e-6) << t;
  }
}

// "A" and "a" fall into one entry under the name met first: 2500 + 10000 square metres print as
// 1.2500. It sorts before "b", although "b" was drawn first.
TEST_F(Hatches, AreasPerLayerInFirstMetNamesSortedWithoutCase) {
  hatch(L"b", 0, 100);    // 1 ha
  hatch(L"A", 200, 50);   // 0.25 ha
  hatch(L"a", 400, 100);  // 1 ha
  CapturedOutput out;
  ScriptedAnswers answers{L"", L"all", L""};
  rgix::hatcharea();
  // Compares from the table head on, so that prompts printed before it do not matter.
  EXPECT_EQ(out.text().substr(out.text().find(L"\n图层名")),
            L"\n图层名:  面积 (公顷)\n──────────\nA:  1.2500\nb:  1.0000\n──────────\n总计:  "
            L"2.2500");
}

TEST_F(Hatches, TheWorkbookHoldsLayerNamesWithQuotesIntact) {
  TemporaryFolder folder;
  const CString path = joinPath(folder.path(), L"面积.xlsx");
  hatch(L"O'Neil", 0, 100);
  hatch(L"x') OR ('y", 200, 10);
  // With FILEDIA at 0 file names are asked for on the command line, which lets the script answer
  // with the path.
  M_SetSysVar(L"FILEDIA", 0);
  CapturedOutput out;
  ScriptedAnswers answers{L"1", L"all", L"", path.GetString()};
  rgix::hatcharea();
  EXPECT_NE(out.text().find(L"\n输出成功!"), std::wstring::npos) << out.text();
  // Cells are listed row by row, two to a row. The areas are numbers, so 10000 square metres read
  // back as 1 and 100 as 0.01, with 1.01 as total.
  EXPECT_EQ(areastest::sheetCells(path),
            (std::vector<CString>{L"图层名", L"面积(公顷)", L"O'Neil", L"1", L"x') OR ('y", L"0.01",
                                  L"总计", L"1.01"}));
}

TEST_F(Hatches, HtchCountTotalsThePatternOfThePickedHatch) {
  const AcDbObjectId first = hatch(nullptr, 0, 10, L"_USER");
  // The script picks the entity by the text of its handle.
  const std::wstring picked = first.handle().text();
  hatch(nullptr, 100, 20, L"_USER");
  hatch(nullptr, 200, 30, L"SOLID");
  // Gives the second run something to pick at 550,0 that is no hatch.
  line(500, 0, 600, 0);
  CapturedOutput out;
  {
    ScriptedAnswers answers{picked};
    rgix::HtchCount();
  }
  // The two "_USER" squares make 10 x 10 + 20 x 20 = 500; the SOLID one of 900 must stay out.
  EXPECT_NE(out.text().find(L"\n统计结果:图案\"_USER\"面积共: 500.000。"), std::wstring::npos)
      << out.text();
  // Drops the first run's result, which would otherwise make the check after the second run fail.
  out.clear();
  ScriptedAnswers answers{L"550,0"};
  rgix::HtchCount();
  EXPECT_EQ(out.text().find(L"统计结果"), std::wstring::npos);
}

}  // namespace

namespace {

// Runs the balance choice with the dialog runner, which presses the buttons and keeps a transcript
// of what was shown.
class HatchBalance : public RunnerTest {
 protected:
  HatchBalance() { M_SetSysVar(L"FILEDIA", 0); }
  TestDrawing drawing;
};

TEST_F(HatchBalance, TheBalanceChoiceWarnsFirst) {
  play({L"click ok"});
  CapturedOutput out;
  // Choice 2 brings up the warning, which the played step confirms; the cancel at the next prompt
  // then ends the command.
  ScriptedAnswers answers{L"2", L"*cancel*"};
  rgix::hatcharea();
  EXPECT_NE(transcript().find("\"　该命令生成的用地平衡表数值不精确，只能用于设计参考,正式成果\n须通过控制指标统计,"
                              "应使用\"\"指标\"\"->\"\"EXCL输出\"\"->\"\"平衡表\"\"命令生成!\""),
            std::string::npos)
      << transcript();
  EXPECT_FALSE(runner.failed()) << transcript();
}

}  // namespace
