// The road's labels: the direction along the road, the slope texts of each style with the arrow,
// the switches and heights that hide them, the plain texts of an explode, and the label points.
#include <cmath>

#include "plandb/entities/road/tests/road_drawing.h"

namespace {

using namespace roadtest;
using RoadLabels = RoadDrawing;

// A road whose centre line runs from `from` to `to`, rising from 10 to 12, with both labels.
std::unique_ptr<TestRoad> labelled(AcGePoint3d from, AcGePoint3d to, AcGePoint3d labelAt) {
  auto road = std::make_unique<TestRoad>();
  D& d = road->fields();
  from.z = 10, to.z = 12;
  d.cenpts = points({from, to});
  d.cenbugs = zeros(2);
  d.name = L"中山路";
  d.texthgt = 2;
  d.textpt = d.podupt = labelAt;
  d.viewnameflg = d.viewpoduflg = 1;
  return road;
}

const AcDbText* textAt(const Owned& parts, size_t i) {
  return i < parts.size() ? AcDbText::cast(parts[i].get()) : nullptr;
}

TEST_F(RoadLabels, TextRunsAlongTheRoadAndNeverUpsideDown) {
  struct Case {
    AcGePoint3d from, to, label;
    double rotation;
  };
  for (const Case& c :
       {Case{{0, 0, 0}, {200, 0, 0}, {100, 5, 0}, 0}, Case{{0, 0, 0}, {200, 0, 0}, {100, -5, 0}, 0},
        Case{{200, 0, 0}, {0, 0, 0}, {100, 5, 0}, 0},
        Case{{0, 0, 0}, {0, 200, 0}, {5, 100, 0}, M_PI / 2},
        Case{{0, 0, 0}, {0, 200, 0}, {-5, 100, 0}, M_PI / 2},
        Case{{0, 0, 0}, {200, 200, 0}, {90, 110, 0}, M_PI / 4}}) {
    auto road = labelled(c.from, c.to, c.label);
    const Owned parts = exploded(*road);
    const AcDbText* name = textAt(parts, 0);
    ASSERT_TRUE(name);
    EXPECT_EQ(acgiToUtf8(name->textStringConst()), "中山路");
    EXPECT_NEAR(name->rotation(), c.rotation, 1e-9) << c.label.x << "," << c.label.y;
  }
}

TEST_F(RoadLabels, SlopeLabelWritesItsStyleAndAnArrow) {
  struct Case {
    Adesk::UInt16 style;
    std::vector<std::string> texts;
  };
  // 200 long, rising from 10 to 12: a grade of 1.00%.
  for (const Case& c :
       {Case{0, {"200.00 1.00%"}}, Case{1, {"200.00", "1.00%"}}, Case{2, {"L=200.00 i=1.00%"}},
        Case{3, {"L=200.00", "i=1.00%"}}, Case{4, {}}}) {
    auto road = labelled({0, 0, 0}, {200, 0, 0}, {100, 5, 0});
    road->setViewnameflg(0);
    road->setPodusty(c.style);
    const Owned parts = exploded(*road);
    std::vector<std::string> texts;
    for (size_t i = 0; i < parts.size(); ++i)
      if (const AcDbText* t = textAt(parts, i)) texts.push_back(acgiToUtf8(t->textStringConst()));
    EXPECT_EQ(texts, c.texts) << c.style;
    // Then the arrow, unless the style is unknown.
    EXPECT_EQ(parts.size(), c.texts.empty() ? 0u : c.texts.size() + 1) << c.style;
  }
}

TEST_F(RoadLabels, SecondLineStandsTwoHeightsBelowTheFirstsMiddle) {
  auto road = labelled({0, 0, 0}, {200, 0, 0}, {100, 5, 0});
  road->setViewnameflg(0);
  road->setPodusty(3);
  const Owned parts = exploded(*road);
  ASSERT_EQ(parts.size(), 3u);
  double w1 = 0, w2 = 0;
  road->M_GetTextLen(CString(L"L=200.00"), 2, w1);
  road->M_GetTextLen(CString(L"i=1.00%"), 2, w2);
  EXPECT_GT(w1, 0);
  const AcGePoint3d second = textAt(parts, 1)->position();
  EXPECT_NEAR(second.x + w2 / 2, 100 + w1 / 2, 1e-9);
  EXPECT_NEAR(second.y, 5 - 4, 1e-9);
  // The arrow: tail, head start and tip along the road, the head tapering from 0.2571h to 0.
  const AcDbPolyline* arrow = AcDbPolyline::cast(parts[2].get());
  ASSERT_TRUE(arrow);
  ASSERT_EQ(arrow->numVerts(), 3u);
  AcGePoint2d tail, tip;
  arrow->getPointAt(0, tail);
  arrow->getPointAt(2, tip);
  EXPECT_NEAR(tip.x - tail.x, 2 * 3.2088 * 2, 1e-9);
  EXPECT_NEAR(tail.y, 5 - 1, 1e-9);
  double start = 0, end = 0;
  arrow->getWidthsAt(1, start, end);
  EXPECT_NEAR(start, 0.2571 * 2, 1e-12);
  EXPECT_EQ(end, 0);
}

TEST_F(RoadLabels, NoHeightOrNoCentreLineHidesBothLabels) {
  auto flat = labelled({0, 0, 0}, {200, 0, 0}, {100, 5, 0});
  flat->setTexthgt(0);
  EXPECT_TRUE(exploded(*flat).empty());
  auto lost = labelled({0, 0, 0}, {200, 0, 0}, {100, 5, 0});
  lost->fields().cenbugs.append(0.0);  // bulges no longer pair with the points
  EXPECT_TRUE(exploded(*lost).empty());
}

TEST_F(RoadLabels, EmptyNameIsStillATextAndExplodedTextsHaveNoStyleOfTheirOwn) {
  auto road = labelled({0, 0, 0}, {200, 0, 0}, {100, 5, 0});
  road->setName(CString());
  road->setViewpoduflg(0);
  AcDbObjectId style;
  ASSERT_TRUE(M_GetPxaStyle(0, style));
  road->setTextstyle(AcDbHardPointerId(style));
  const Owned parts = exploded(*road);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(std::wstring(textAt(parts, 0)->textStringConst()), L"");
  EXPECT_NE(textAt(parts, 0)->textStyle(), style);
  EXPECT_EQ(textAt(parts, 0)->colorIndex(), 7);
}

TEST_F(RoadLabels, DrawnTextsUseTheStyleWhenItLoadsElseThePlainText) {
  for (bool withStyle : {true, false}) {
    auto road = labelled({0, 0, 0}, {200, 0, 0}, {100, 5, 0});
    road->setViewpoduflg(0);
    AcDbObjectId style;
    if (withStyle) ASSERT_TRUE(M_GetPxaStyle(0, style));
    road->setTextstyle(AcDbHardPointerId(style));
    const AcGiDisplayList list = drawn(*road);
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].styled, withStyle);
    EXPECT_EQ(list.primitives[0].traits->marker, 100);
  }
}

TEST_F(RoadLabels, LabelPointsArePlacedOnceAlongTheCentreLine) {
  auto road = labelled({0, 0, 0}, {100, 0, 0}, AcGePoint3d::kOrigin);
  road->setTexthgt(2);
  road->M_CalNamePoint();
  EXPECT_EQ(road->data().textpt, AcGePoint3d(60, 1, 0));
  EXPECT_EQ(road->data().podupt, AcGePoint3d(30, 1, 0));
  // Once set, they stay.
  road->fields().cenpts = points({{0, 0, 0}, {0, 100, 0}});
  road->M_CalNamePoint();
  EXPECT_EQ(road->data().textpt, AcGePoint3d(60, 1, 0));
}

// Heights first: the side lines take the centre line's heights beside them, then the labels
// their places.
TEST_F(RoadLabels, HeightsThenLabelPointsFromTheCentreLine) {
  TestRoad road;
  straightLines(road, 3, 40, 5);
  D& d = road.fields();
  d.cenpts = points({{5, 0, 10}, {25, 0, 11}, {45, 0, 12}});
  d.texthgt = 2;
  road.M_Callheight();
  for (const AcGePoint3dArray* side : {&d.lhxpts, &d.lbxpts, &d.rbxpts, &d.rhxpts})
    EXPECT_EQ((*side)[1].z, 11);
  EXPECT_EQ(d.textpt, AcGePoint3d(29, 1, 0));
}

}  // namespace
