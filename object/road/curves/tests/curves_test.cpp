// MakeHHCurve and MkArcTang: the curve elements, the drawn curve and labels, and tangent lines.
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/line.h"
#include "host/db/text.h"
#include "object/road/curves/curves_commands.h"
#include "object/road/curves/transition_curve.h"
#include "object/tests/support/road_tools_fixture.h"

namespace {

using namespace toolstest;

// Fixture for the command tests, which feed typed answers to a handler and then read the drawing
// back. The two ids are null until rightAngle or the test itself sets them.
class Curves : public RoadTools {
 protected:
  // Two lines meeting at the origin: (-1000, 0) to the origin and the origin to (0, 1000).
  void rightAngle() {
    // Both lines start on layer "0", so their later move to the centre-line layer shows.
    west = addLine(L"0", {-1000, 0, 0}, {0, 0, 0});
    north = addLine(L"0", {0, 0, 0}, {0, 1000, 0});
  }
  static std::vector<std::wstring> labels() {
    std::vector<std::wstring> texts;
    for (AcDbObjectId id : onLayer(M_GetLayerText(L"DM-ARC", 0))) {
      Opened<AcDbText> text(id, AcDb::kForRead);
      texts.push_back(text->textStringConst());
    }
    return texts;
  }
  AcDbObjectId west, north;
};

TEST_F(Curves, TheCurveBetweenTwoLinesIsDrawnTheLinesCutAndItsElementsWritten) {
  rightAngle();
  // After the two handles, the blanks end the selection and accept radius 500 and length 70; the
  // last answer places the labels.
  run(&object::MakeHHCurve, {handleOf(west), handleOf(north), L"", L"", L"", L"-50,-50"});
  // With R = 500 and Ls = 70, p is about 0.408 and q about 34.994. At 90° the half-angle tangent
  // is 1, so T = 500.408 + 34.994 = 535.403 after rounding, and L = 785.398 + 70.
  EXPECT_EQ(labels(), (std::vector<std::wstring>{L"I=90°0'0\"", L"R=500.000", L"T=535.403",
                                                 L"L=855.398", L"E=207.684", L"Ls=70.000"}));
  const auto texts = onLayer(M_GetLayerText(L"DM-ARC", 0));
  for (size_t k = 0; k < texts.size(); ++k) {
    Opened<AcDbText> text(texts[k], AcDb::kForRead);
    // Each row lies 1.3 text heights below the one before: 1.3 * 3.5 = 4.55.
    EXPECT_NEAR(text->position().distanceTo({-50, -50 - 4.55 * k, 0}), 0, 1e-9) << k;
    EXPECT_DOUBLE_EQ(text->height(), 3.5);
  }
  Opened<AcDbLine> first(west, AcDb::kForRead), second(north, AcDb::kForRead);
  // Only the ends at the origin move, each pulled back by T along its own line.
  EXPECT_NEAR(first->endPoint().distanceTo({-535.403, 0, 0}), 0, 1e-3);
  EXPECT_NEAR(second->startPoint().distanceTo({0, 535.403, 0}), 0, 1e-3);
  EXPECT_EQ(M_GetEntLayer(first.get()), M_GetLayerText(L"DL-ZX", 0));
  first.close();
  second.close();
  std::vector<size_t> counts;
  for (AcDbObjectId id : onLayer(M_GetLayerText(L"DL-ZX", 0)))
    if (Opened<AcDbPolyline>(id, AcDb::kForRead)) counts.push_back(vertices(id).size());
  // Two clothoids of 1,001 points, then the arc as a single bulged segment. The cut lines share
  // the layer but are no polylines, so they are not counted.
  EXPECT_EQ(counts, (std::vector<size_t>{1001, 1001, 2}));
}

// Swapping the picks reverses the direction of travel, so TS trades places with ST and spiral1
// with spiral2, while alpha stays the same.
TEST(TransitionCurves, SwappingThePickOrderMirrorsTheTurnAndDrawsTheSameCurve) {
  const AcGePoint3d a1(-1000, 0, 0), a2(0, 0, 0), b1(0, 0, 0), b2(300, 800, 0);
  object::CurveLayout one, other;
  ASSERT_TRUE(object::layoutCurve(a1, a2, b1, b2, 300, 60, one));
  ASSERT_TRUE(object::layoutCurve(b1, b2, a1, a2, 300, 60, other));
  EXPECT_EQ(one.e.g, -other.e.g);
  EXPECT_NEAR(one.e.alpha, other.e.alpha, 1e-12);
  EXPECT_NEAR(one.ts.distanceTo(other.st), 0, 1e-9);
  ASSERT_EQ(one.spiral1.size(), 1001u);
  // Steps of 100 compare 11 points, both ends of the clothoid included.
  for (size_t i = 0; i < one.spiral1.size(); i += 100)
    EXPECT_NEAR(one.spiral1[i].distanceTo(other.spiral2[i]), 0, 1e-9) << i;
  // The two clothoids end where the arc of radius R joins them.
  EXPECT_LE(one.sc.distanceTo(one.cs), 2 * 300);
}

TEST(TransitionCurves, TheTransitionLengthOfADesignSpeedIsInTensAndAtMostTheRadius) {
  struct Case {
    double R, V, Ls;
  };
  // For R = 500 and V = 60 the candidates are 51, 15.4 and R / 9 = 55.6, so 55.6 drops to 50. For
  // R = 60 the cubic term gives 128.5, cut to 120 and then capped at 60.
  for (const Case& c : {Case{500, 60, 50}, Case{60, 60, 60}, Case{1000, 100, 110}, Case{500, 0, 50},
                        Case{80, 0, 0}})
    EXPECT_EQ(object::transitionLength(c.R, c.V), c.Ls) << c.R << " " << c.V;
}

TEST_F(Curves, ArcsParallelLinesAndCurvesWithoutRoomDrawNothingAndCutNothing) {
  struct Case {
    const char* what;
    AcGePoint3d b1, b2;
    double bulge;                     // of the second line, a polyline
    std::vector<std::wstring> after;  // the answers after the selection
    bool twoLines;
  };
  // Each row stops the command at a different check: the selection, the intersection, a length of
  // 0 (80 / 9 = 8.9 truncates to no tens), and the 2R limit on the gap between SC and CS.
  const Case cases[] = {
      {"an arc is no line", {0, 0, 0}, {0, 1000, 0}, 0.5, {}, false},
      {"parallel lines", {0, 100, 0}, {1000, 100, 0}, 0, {L"", L""}, true},
      {"R = 80 by speed gives no length", {0, 0, 0}, {0, 1000, 0}, 0, {L"80", L"V", L""}, true},
      {"clothoids farther apart than 2R", {0, 0, 0}, {1000, 50, 0}, 0, {L"10", L"100"}, true},
  };
  for (const Case& c : cases) {
    // A new drawing for each case, so an empty layer and an uncut line are that case's own result.
    TestDrawing fresh;
    object::resetModuleState();
    west = addLine(L"0", {-1000, 0, 0}, {0, 0, 0});
    const AcDbObjectId second = polylineOn(L"0", {{c.b1.x, c.b1.y}, {c.b2.x, c.b2.y}}, {c.bulge});
    std::vector<std::wstring> answers = {handleOf(west), handleOf(second), L""};
    answers.insert(answers.end(), c.after.begin(), c.after.end());
    const std::wstring said = run(&object::MakeHHCurve, answers);
    // The message must appear exactly when two straight lines were not found.
    EXPECT_EQ(said.find(L"\n请选择两条直线!") == std::wstring::npos, c.twoLines) << c.what;
    EXPECT_TRUE(onLayer(M_GetLayerText(L"DL-ZX", 0)).empty()) << c.what;
    Opened<AcDbLine> first(west, AcDb::kForRead);
    EXPECT_EQ(first->endPoint(), AcGePoint3d(0, 0, 0)) << c.what;
  }
}

TEST_F(Curves, MkArcTangDrawsTwoTangentsPerArcOfTheCentreLinesWhenNothingIsPicked) {
  const CString centre = M_GetLayerText(L"DL-ZX", 1);
  // A bulge is the tangent of a quarter of the arc's angle: 90° / 4 = 22.5°, or pi / 8. By the
  // same rule the bulge 1 below is a half circle.
  const double quarter = std::tan(std::numbers::pi / 8);
  // Three quarter-circle arcs between straights, and a half circle whose tangents never meet.
  polylineOn(centre, {{0, 0}, {10, 10}, {20, 10}, {30, 0}, {40, 0}, {50, 10}, {60, 10}},
             {quarter, 0, -quarter, 0, quarter, 0});
  polylineOn(centre, {{0, 100}, {20, 100}}, {1});
  polylineOn(L"0", {{0, 200}, {10, 210}}, {quarter});  // not on the centre-line layer
  // The blank answer picks nothing, which leads to the search of the whole drawing.
  run(&object::MkArcTang, {L""});
  std::vector<AcDbObjectId> tangents;
  for (AcDbObjectId id : onLayer(centre))
    if (xdataOf(id, L"IsExtend") == L"1") tangents.push_back(id);
  // Three arcs give two lines each. This is an ASSERT because tangents[0] is read next.
  ASSERT_EQ(tangents.size(), 6u);
  Opened<AcDbLine> first(tangents[0], AcDb::kForRead);
  EXPECT_NEAR(first->startPoint().distanceTo({0, 0, 0}), 0, 1e-9);
  EXPECT_NEAR(first->endPoint().distanceTo({10, 0, 0}), 0, 1e-9);  // the tangents meet
}

}  // namespace
