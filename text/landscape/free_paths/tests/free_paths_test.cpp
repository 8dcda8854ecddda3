// Free paths and water edges: the strip's edges, crossings cut open, ends joined in a T, the
// water edge's thick side, the widths offered and the closing keyword.
#include <cmath>

#include "host/db/spline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "text/landscape/common/tests/landscape_drawing.h"
#include "text/landscape/free_paths/finish_free_path.h"
#include "text/landscape/free_paths/free_paths_commands.h"
#include "text/landscape/free_paths/free_paths_memory.h"

namespace {

// Fixture that runs the command on scripted answers and then measures the splines found in the
// drawing, so the tests check finished edges and not the jig's inner state.
class FreePaths : public landscapetest::LandscapeDrawing {
 protected:
  std::vector<double> splineLengths() {
    std::vector<double> lengths;
    for (AcDbObjectId id : madeOf<AcDbSpline>()) {
      Opened<AcDbSpline> s(id, AcDb::kForRead);
      EXPECT_EQ(CString(s->layer()), M_GetLayerText(L"GN-CUR", 0));
      double length = 0;
      M_GetCurveLength(s.get(), length);
      lengths.push_back(length);
    }
    // Sorted so that the expected values do not depend on the order in which pieces were appended.
    std::sort(lengths.begin(), lengths.end());
    return lengths;
  }
  // Whether any two splines drawn cross; pieces meeting at an end of one of them do not.
  bool anyCrossing() {
    const std::vector<AcDbObjectId> ids = madeOf<AcDbSpline>();
    for (size_t i = 0; i < ids.size(); ++i)
      for (size_t j = i + 1; j < ids.size(); ++j) {
        Opened<AcDbSpline> a(ids[i], AcDb::kForRead), b(ids[j], AcDb::kForRead);
        AcGePoint3dArray points;
        text::CollectCrossings(*a.get(), *b.get(), points);
        // Curves that merely touch are reported as crossing too, so a point at an end of either
        // curve is passed over; that is how a T joint is told from an edge left uncut.
        for (const AcGePoint3d& p : points)
          if (!atAnEnd(*a.get(), p) && !atAnEnd(*b.get(), p)) return true;
      }
    return false;
  }
  static bool atAnEnd(const AcDbCurve& curve, const AcGePoint3d& p) {
    AcGePoint3d start, end;
    curve.getStartPoint(start);
    curve.getEndPoint(end);
    return start.distanceTo(p) < 1e-6 || end.distanceTo(p) < 1e-6;
  }
  void path(std::initializer_list<std::wstring> points) {
    ScriptedAnswers answers(points);
    text::FreeRoad();
    // Leftover answers would mean that the command ended earlier than the script intended.
    EXPECT_EQ(answers.remaining(), 0u);
  }
};

// One pick followed by Enter leaves vertexIndex_ at 1, below the two points a strip needs, so it
// is discarded. Two picks give one edge on each side of the centre line, both as long as the line
// itself.
TEST_F(FreePaths, TwoPicksMakeAStraightStripAndOnePickNothing) {
  path({L"0,0", L""});
  EXPECT_TRUE(made().empty());
  path({L"0,0", L"40,0", L""});
  const std::vector<double> lengths = splineLengths();
  ASSERT_EQ(lengths.size(), 2u);
  for (double l : lengths) EXPECT_NEAR(l, 40, 1e-6);
}

// At width 3 the edges lie 1.5 to each side of their centre lines, so each of the four edges of
// length 40 is cut at 18.5 and 21.5. The middle piece of 3 is under the limit of 4.5 and goes,
// which leaves four times two pieces of 18.5.
TEST_F(FreePaths, APathAcrossAnotherCutsBothOpenAndDropsThePiecesBetweenTheCrossings) {
  path({L"0,0", L"40,0", L""});
  path({L"20,-20", L"20,20", L""});
  const std::vector<double> lengths = splineLengths();
  ASSERT_EQ(lengths.size(), 8u);
  for (double l : lengths) EXPECT_NEAR(l, 18.5, 1e-4);
  EXPECT_FALSE(anyCrossing());
}

TEST_F(FreePaths, APathEndingNearAnEdgeJoinsItInAT) {
  path({L"0,0", L"40,0", L""});
  path({L"20,20", L"20,3", L""});  // its edges end 1.5 short of the edge at y 1.5
  const std::vector<double> lengths = splineLengths();
  ASSERT_EQ(lengths.size(), 5u) << ::testing::PrintToString(lengths);
  // The two new edges grow from 17 to 18.5 when they are snapped to y 1.5. The old edge there
  // loses its middle 3 and leaves two pieces of 18.5, while the far edge at y -1.5 is not met and
  // keeps its 40.
  const std::vector<double> expected{18.5, 18.5, 18.5, 18.5, 40};
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(lengths[i], expected[i], 1e-4);
  EXPECT_FALSE(anyCrossing());
}

TEST_F(FreePaths, AWaterEdgeHasAThickBankLineAndAThinSplineAndOffersItsWidthAgain) {
  // The first run derives the width from the scale: 3 * 500 * 0.001 = 1.5, the value the prompt is
  // expected to offer.
  M_SetXrecord(L"图纸比例", L"1:500");
  CapturedOutput output;
  // The empty answer after W accepts the offered width, and the last one ends the drawing.
  ScriptedAnswers answers{L"W", L"", L"0,0", L"30,0", L"30,30", L""};
  text::DrawWEdge();
  EXPECT_EQ(answers.remaining(), 0u);
  EXPECT_NE(output.text().find(L"\n输入宽度<1.50>:"), std::wstring::npos);
  const std::vector<AcDbObjectId> banks = madeOf<AcDbPolyline>();
  const std::vector<AcDbObjectId> water = madeOf<AcDbSpline>();
  ASSERT_EQ(banks.size(), 1u);
  ASSERT_EQ(water.size(), 1u);
  double width = 0;
  Opened<AcDbPolyline>(banks[0], AcDb::kForRead)->getConstantWidth(width);
  EXPECT_NEAR(width, 0.6, 1e-9);
  // The bank line is a polyline, so the search for splines on the layer finds the thin edge only.
  // A later strip is therefore joined to that edge and not to the bank.
  AcDbObjectIdArray edges;
  text::CollectLayerSplines(M_GetLayerText(L"GN-WAT", 0), edges);
  EXPECT_EQ(edges.length(), 1);

  // Cancelling discards the strip but not the width: drawStrip copies the jig's width back
  // whatever draw() returned, so the next run offers 2.00 and no longer derives it from the scale.
  ScriptedAnswers next{L"W", L"2", L"*cancel*"};
  text::DrawWEdge();
  EXPECT_DOUBLE_EQ(text::freePathsMemory().waterWidth, 2);
  output.clear();
  ScriptedAnswers third{L"W", L"*cancel*"};
  text::DrawWEdge();
  EXPECT_NE(output.text().find(L"\n输入宽度<2.00>:"), std::wstring::npos);
}

// The centre line comes back to its start; its edges come round to theirs, short of meeting
// exactly where the centre line turns a corner at its start.
TEST_F(FreePaths, CAfterThreePointsEndsTheCentreLineAtItsStart) {
  // C ends the loop by itself, so no Enter follows it in the script.
  path({L"0,0", L"20,0", L"20,20", L"C"});
  const std::vector<AcDbObjectId> edges = madeOf<AcDbSpline>();
  ASSERT_EQ(edges.size(), 2u);
  for (AcDbObjectId id : edges) {
    Opened<AcDbSpline> edge(id, AcDb::kForRead);
    AcGePoint3d start, end;
    edge->getStartPoint(start);
    edge->getEndPoint(end);
    EXPECT_LT(start.distanceTo(end), 3.0);
    double length = 0;
    M_GetCurveLength(edge.get(), length);
    EXPECT_GT(length, 55);  // the closing side adds about 28 to the 40 of the two others
  }
}

TEST_F(FreePaths, UTakesBackTheLastPointAndANegativeWidthEndsWithoutDrawing) {
  // The third pick raises vertexIndex_ to 3 and U takes it back to 2, which turns the point 40,40
  // into the preview. Enter then removes that preview, and the strip runs from 0,0 to 40,0 only.
  path({L"0,0", L"40,0", L"40,40", L"U", L""});
  std::vector<double> lengths = splineLengths();
  ASSERT_EQ(lengths.size(), 2u);
  EXPECT_NEAR(lengths[0], 40, 1e-6);
  // Clears the first strip so that the last check sees only what the second run made.
  eraseAll();
  CapturedOutput output;
  // The refused width makes draw() discard the strip before jig.width is assigned, so the
  // remembered 3 is written back unchanged.
  path({L"W", L"-3"});
  EXPECT_NE(output.text().find(L"\n数值须大于零!"), std::wstring::npos);
  EXPECT_DOUBLE_EQ(text::freePathsMemory().pathWidth, 3);
  EXPECT_TRUE(made().empty());
}

}  // namespace
