// rdzb and MultiPxaZb on roads made by setwid: bends, crossings, junction corners and vertices.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "host/db/circularcurve.h"
#include "object/road/marks/coord_marks.h"
#include "object/road/marks/marks_commands.h"
#include "object/tests/support/road_tools_fixture.h"

namespace {

using namespace toolstest;
using std::numbers::pi;

TEST(CoordMarks, BendLabelsStandRightAboveOrBelowByTheNextSegmentsDirection) {
  struct Case {
    double angle, width;
    AcGePoint3d text;
  };
  const double h = 3.5;
  const Case cases[] = {
      {0, 24, {21.5, 21.5, 0}},                                            // along +x: above
      {pi / 4, 24, {21.5, -21.5, 0}},                                      // 0 to 90 degrees: below
      {pi / 2, 24, {21.5, -21.5, 0}}, {3 * pi / 4, 24, {21.5, 21.5, 0}},   // 90 to 180: above
      {pi, 24, {21.5, 21.5, 0}},      {3 * pi / 2, 24, {21.5, -21.5, 0}},  // beyond 180: below
      {0, 80, {63.5, 63.5, 0}},                                            // no RD-HXK counts 80
      {0, 10, {18.5, 18.5, 0}},                                            // raised to 20
  };
  for (const Case& c : cases)
    EXPECT_EQ(object::bendLabelPoint({0, 0}, c.angle, c.width, h), c.text)
        << c.angle << " " << c.width;
}

class Marks : public RoadTools {
 protected:
  // A road bent at (0, 0) (next segment along +x) and at (100, 0) (next at 45 degrees), crossed
  // at (50, 0) by a straight road; red-line widths 24.
  void bentAndStraight() {
    roadThrough({{0, 100}, {0, 0}, {100, 0}, {150, 50}});
    road({50, -100, 0}, {50, 100, 0});
  }
  static std::vector<Mark> sortedMarks() {
    std::vector<Mark> all = marks();
    std::sort(all.begin(), all.end(), [](const Mark& a, const Mark& b) {
      return a.at.x < b.at.x || (a.at.x == b.at.x && a.at.y < b.at.y);
    });
    return all;
  }
};

TEST_F(Marks, RdzbMarksEveryBendAndCrossingOnceAndLeavesMarkedPointsAlone) {
  bentAndStraight();
  run(&object::rdzb, {L""});
  const std::vector<Mark> got = sortedMarks();
  const std::vector<Mark> want = {{{0, 0, 0}, {21.5, 21.5, 0}},
                                  {{50, 0, 0}, {71.5, 21.5, 0}},  // 0.75 x 24 + h both ways
                                  {{100, 0, 0}, {121.5, -21.5, 0}}};
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].at, want[i].at) << i;
    EXPECT_EQ(got[i].text, want[i].text) << i;
  }
  // A second run finds every point marked already.
  run(&object::rdzb, {L""});
  EXPECT_EQ(marks().size(), 3u);
}

TEST_F(Marks, ALineOrArcCentreLineTakesPartInCrossingsOnly) {
  bentAndStraight();
  addLine(M_GetLayerText(L"DL-ZX", 1), {-50, 50, 0}, {80, 50, 0}, {{L"RD-HXK", L"24"}});
  append(new AcDbArc({200, 100, 0}, 40, 0, std::numbers::pi), M_GetLayerText(L"DL-ZX", 0),
         {{L"RD-HXK", L"24"}});
  run(&object::rdzb, {L""});
  std::vector<AcGePoint3d> at;
  for (const Mark& m : sortedMarks()) at.push_back(m.at);
  EXPECT_EQ(
      at, (std::vector<AcGePoint3d>{{0, 0, 0}, {0, 50, 0}, {50, 0, 0}, {50, 50, 0}, {100, 0, 0}}));
}

TEST_F(Marks, ACrossingAlreadyMarkedOnTheLayerOfMarksGetsNoSecondMark) {
  bentAndStraight();
  auto* existing = new AcdbPxaZb();
  existing->SetParm(L"DIMST", 61, {50, 0, 0}, {50, 0, 0}, {60, 10, 0}, 3.5, 3, 0, 1, 0, 0);
  append(existing, L"坐标");
  run(&object::rdzb, {L"2"});
  const std::vector<Mark> got = sortedMarks();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].at, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(got[1].at, AcGePoint3d(100, 0, 0));
  // The decimals asked are remembered as the next default.
  EXPECT_NE(run(&object::rdzb, {L""}).find(L"输入小数点后位数<2>:"), std::wstring::npos);
}

TEST_F(Marks, ACodedJunctionGetsItsLabelAtTheCornerArcNearestPlusX) {
  installRadii(0);
  road({-100, 0, 0}, {100, 0, 0});
  road({-100, -50, 0}, {100, 50, 0});
  run(&object::rdbk, {});
  run(&object::rdzb, {L""});
  const auto all = marks();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].at, AcGePoint3d(0, 0, 0));
  // The corner of the acute angle between +x and the second road: on its bisector.
  const double angle = std::atan2(all[0].text.y, all[0].text.x);
  EXPECT_NEAR(angle, std::atan(0.5) / 2, 1e-6);
  EXPECT_GT(all[0].text.x, 20);
}

TEST_F(Marks, MultiPxaZbPointsLeadersInOutOrAtTheAngleAndMarksARepeatedCornerOnce) {
  struct Case {
    std::vector<std::wstring> modes;
    double leader;  // at the corner (0, 0)
  };
  const Case cases[] = {
      {{L"1"}, pi / 4},
      {{L"2"}, 5 * pi / 4},
      {{L"3", L"30"}, pi / 6},
      {{L"0", L"", L"3"}, pi / 4},  // the remembered 45 degrees, not asked
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    object::resetModuleState();
    const AcDbObjectId square = polylineOn(L"0", {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    std::vector<std::wstring> answers = c.modes;
    answers.insert(answers.end(), {handleOf(square), L""});
    run(&object::MultiPxaZb, answers);
    const auto all = marks();
    ASSERT_EQ(all.size(), 4u) << c.modes[0];
    EXPECT_EQ(all[0].at, AcGePoint3d(0, 0, 0));
    const AcGeVector3d leader = all[0].text - all[0].at;
    EXPECT_NEAR(leader.length(), 5 * 3.5, 1e-9);
    EXPECT_NEAR(std::remainder(std::atan2(leader.y, leader.x) - c.leader, 2 * pi), 0, 1e-9)
        << c.modes[0];
  }
}

}  // namespace
