// What a run shows at its wells: the end facilities, the elevation lines with the inverts, and
// the well numbers.
#include <array>
#include <cmath>

#include "plandb/entities/pipes/drawing/tests/pipe_drawing_fixture.h"

namespace {

using namespace pipedraw;
using WellLabels = PipeDrawingTest;

// Wells through the plan points, ground 10, inverts 8.x in and 7.x out at well x.
template <class Run = AcdbPxaxgDrain>
std::unique_ptr<Run> codedRun(std::initializer_list<AcGePoint2d> plan) {
  std::vector<WellAt> wells;
  for (const AcGePoint2d& p : plan) {
    const double k = static_cast<double>(wells.size());
    wells.push_back({{p.x, p.y, 10}, 8 + k / 10, 7 + k / 10});
  }
  auto run = runOf<Run>({});
  AcGePoint3dArray pts;
  for (const WellAt& w : wells) pts.append(w.position);
  run->setWellPoints(pts);
  for (int i = 0; i < static_cast<int>(wells.size()); ++i) {
    run->setWellData(kInInvert, i, wells[static_cast<std::size_t>(i)].in);
    run->setWellData(kOutInvert, i, wells[static_cast<std::size_t>(i)].out);
  }
  run->setViewcodeflg(1);
  return run;
}

// The elevation line of a well: the three-point pline with the well's marker.
std::vector<AcGePoint3d> elevationLine(const AcGiDisplayList& list, int well) {
  for (const AcGiPrimitive* p : all<AcGiPlinePrimitive>(list))
    if (p->traits->marker == 1000 + well && shape<AcGiPlinePrimitive>(p).points.size() == 3)
      return shape<AcGiPlinePrimitive>(p).points;
  return {};
}

// The first well shows its outflow invert, the last its inflow invert, a middle well both; each
// well its number.
TEST_F(WellLabels, EndWellsShowOneInvertMiddleWellsTwo) {
  struct Case {
    std::initializer_list<AcGePoint2d> plan;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {{{0, 0}, {30, 0}}, {"7.00", "1", "8.10", "2"}},
      {{{0, 0}, {30, 0}, {60, 0}}, {"7.00", "1", "8.10", "7.10", "2", "8.20", "3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(texts(drawn(*codedRun(c.plan))), c.texts);
}

TEST_F(WellLabels, WithoutCodesNoElevationLinesNorNumbers) {
  auto run = codedRun({{0, 0}, {30, 0}, {60, 0}});
  run->setViewcodeflg(0);
  EXPECT_EQ(pieces(drawn(*run)),
            (std::vector<std::string>{"circle 1000", "circle 1001", "pline 101", "circle 1002",
                                      "pline 102"}));
}

// The outlet's wings and the inlet's box lie away from the run; the inlet's right half is one
// stroke as wide as the text is high.
TEST_F(WellLabels, EndFacilitiesFaceAwayFromTheRun) {
  const double c = std::cos(M_PI / 6), s = 0.5;
  struct Case {
    Adesk::UInt16 code;
    std::vector<std::vector<AcGePoint3d>> shapes;
    std::vector<double> widths;
    std::vector<bool> closed;
  };
  const Case cases[] = {
      {2, {{{60 + c, -1 - s, 0}, {60, -1, 0}, {60, 1, 0}, {60 + c, 1 + s, 0}}}, {0.8}, {false}},
      {3,
       {{{60, -2, 0}, {62, -2, 0}, {62, 2, 0}, {60, 2, 0}}, {{61, 0, 0}, {61, 2, 0}}},
       {0, 2},
       {true, false}},
  };
  for (const Case& k : cases) {
    auto run = codedRun({{0, 0}, {30, 0}, {60, 0}});
    run->setViewcodeflg(0);
    run->setLinewith(0.8);
    run->setRighblock(k.code);
    const AcGiDisplayList list = drawn(*run);
    std::vector<const AcGiPrimitive*> found;
    for (const AcGiPrimitive* p : all<AcGiPlinePrimitive>(list))
      if (p->traits->marker == 1002) found.push_back(p);
    ASSERT_EQ(found.size(), k.shapes.size()) << k.code;
    for (std::size_t i = 0; i < found.size(); ++i) {
      const auto& pline = shape<AcGiPlinePrimitive>(found[i]);
      ASSERT_EQ(pline.points.size(), k.shapes[i].size());
      for (std::size_t j = 0; j < pline.points.size(); ++j)
        EXPECT_TRUE(near(pline.points[j], k.shapes[i][j], 1e-9))
            << k.code << " " << i << " " << text(pline.points[j]);
      EXPECT_DOUBLE_EQ(pline.startWidth(0), k.widths[i]);
      EXPECT_EQ(pline.closed, k.closed[i]);
    }
  }
}

// The underline runs level from the label point away from the well; the number stands opposite
// the label, 1.5 text heights off when the label lies below the well, else 2.5.
TEST_F(WellLabels, UnderlineAndNumberFollowTheLabelPoint) {
  struct Case {
    AcGePoint3d label;
    bool east;
    AcGePoint3d number;
  };
  const Case cases[] = {
      {{0, 5, 0}, true, {0, -5, 5}},
      {{0, -5, 0}, true, {0, 3, 5}},
      {{-5, 0, 0}, false, {3, 0, 5}},
      {{4, 3, 0}, true, {-4, -3, 5}},
  };
  auto run = codedRun({{0, 0}, {30, 0}});
  for (const Case& c : cases) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    AcDbVoidPtrArray none;
    run->M_MakeHgtLine(&capture.worldDraw(), 0, 7.25, 7.25, {0, 0, 5}, c.label, run->color(), 1000,
                       none);
    const auto line = elevationLine(list, 0);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0], AcGePoint3d(0, 0, 0));
    EXPECT_EQ(line[1], c.label);
    EXPECT_EQ(line[2].y, c.label.y);
    EXPECT_EQ(line[2].x > c.label.x, c.east) << text(c.label);
    ASSERT_EQ(list.texts.size(), 2u);
    const AcGiTextPrimitive& upper = list.texts[0];
    EXPECT_EQ(acgiToUtf8(upper.text), "7.25");
    EXPECT_NEAR(upper.position.x + upper.width / 2, (line[1].x + line[2].x) / 2, 1e-6);
    EXPECT_EQ(upper.position.y, c.label.y + 1);
    EXPECT_TRUE(near(list.texts[1].position, c.number)) << text(list.texts[1].position);
  }
  for (int index : {-1, 2}) {  // no such well
    AcGiDisplayList list;
    AcGiCapture capture(list);
    AcDbVoidPtrArray made;
    run->M_MakeHgtLine(&capture.worldDraw(), index, 7, 7, {0, 0, 5}, {0, 5, 0}, run->color(), 1000,
                       made);
    run->M_MakeHgtLine(nullptr, index, 7, 7, {0, 0, 5}, {0, 5, 0}, run->color(), 1000, made);
    EXPECT_TRUE(list.primitives.empty());
    EXPECT_EQ(made.length(), 0);
  }
}

// Outside the bend, four text heights off (the lower invert then clears the segment texts);
// left of the flow where the pipes run straight on.
TEST_F(WellLabels, MiddleLabelsLieOutsideTheBend) {
  struct Case {
    std::initializer_list<AcGePoint2d> plan;
    double angle;
  };
  const Case cases[] = {
      {{{0, 0}, {30, 0}, {60, 0}}, M_PI / 2},
      {{{60, 0}, {30, 0}, {0, 0}}, 3 * M_PI / 2},
      {{{0, 0}, {30, 0}, {30, 30}}, 7 * M_PI / 4},
      {{{0, 0}, {30, 0}, {30, -30}}, M_PI / 4},
  };
  for (const Case& c : cases) {
    const auto line = elevationLine(drawn(*codedRun(c.plan)), 1);
    ASSERT_EQ(line.size(), 3u);
    const AcGePoint3d expected(30 + 8 * std::cos(c.angle), 8 * std::sin(c.angle), 0);
    EXPECT_TRUE(near(line[1], expected, 1e-6)) << text(line[1]);
  }
}

// A middle well's lower invert stands clear of the texts of the segments on either side, however
// short they are (it stood on their line).
TEST_F(WellLabels, MiddleInvertsClearTheSegmentTexts) {
  auto run = codedRun({{0, 0}, {12, 0}, {24, 0}});
  run->setViewtextflg(1);
  run->setDimtxt(L"d[N] i=[I21]‰");
  const AcGiDisplayList list = drawn(*run);
  const auto box = [](const AcGiTextPrimitive& t) {
    return std::array<double, 4>{t.position.x, t.position.y, t.position.x + t.width,
                                 t.position.y + t.height};
  };
  std::vector<std::array<double, 4>> segmentTexts, wellTexts;
  for (const AcGiPrimitive& p : list.primitives)
    if (const AcGiTextPrimitive* t = list.textOf(p)) {
      if (p.traits->marker >= 1000)
        wellTexts.push_back(box(*t));
      else
        segmentTexts.push_back(box(*t));
    }
  ASSERT_EQ(segmentTexts.size(), 2u);
  for (const auto& w : wellTexts)
    for (const auto& d : segmentTexts)
      EXPECT_TRUE(w[2] <= d[0] || d[2] <= w[0] || w[3] <= d[1] || d[3] <= w[1])
          << w[0] << "," << w[1] << " on " << d[0] << "," << d[1];
}

// The supply run shows numbers only, square to the pipe on its left; a single node none.
TEST_F(WellLabels, SupplyRunsShowNumbersOnly) {
  auto run = codedRun<AcdbPxaxgSupwt>({{0, 0}, {30, 0}, {30, 30}});
  const AcGiDisplayList list = drawn(*run);
  EXPECT_EQ(texts(list), (std::vector<std::string>{"1", "2", "3"}));
  const AcGePoint3d expected[] = {{0, 3, 10}, {27, 0, 10}, {27, 30, 10}};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(near(list.texts[i].position, expected[i]));
  EXPECT_TRUE(all<AcGiPlinePrimitive>(list).size() == 2u);  // the pipes alone

  auto single = codedRun<AcdbPxaxgSupwt>({{5, 5}});
  EXPECT_EQ(pieces(drawn(*single)), (std::vector<std::string>{"polyline 1000", "polyline 1000"}));
}

}  // namespace
