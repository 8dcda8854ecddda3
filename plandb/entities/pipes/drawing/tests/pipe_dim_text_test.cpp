// The dimension texts of the segments: the template, the default texts, the slope's sign, and
// where the text and the flow arrow stand.
#include <cmath>

#include "plandb/entities/pipes/drawing/dim_template.h"
#include "plandb/entities/pipes/drawing/plan_texts.h"
#include "plandb/entities/pipes/drawing/tests/pipe_drawing_fixture.h"

namespace {

using namespace pipedraw;
using DimText = PipeDrawingTest;

// The plan writes its numbers without printf and exactly as printf does: ties, negative zero,
// large and missing values.
TEST(DimTemplate, NumbersAreWrittenAsPrintfWritesThem) {
  const double values[] = {0.125, 2.675, -0.0, -0.004, 1e21, 123456.5, 0.5, 1.5, std::nan(""),
                           -INFINITY, 9.995, -1.5};
  for (double v : values) {
    for (int decimals : {0, 1, 2, 3, 9}) {
      CString printed;
      printed.Format(L"%.*f", decimals, v);
      EXPECT_EQ(plandb::pipes::fixedText(v, decimals), printed) << v << " " << decimals;
    }
  }
  EXPECT_EQ(plandb::pipes::wholeText(65535), CString(L"65535"));
}

TEST(DimTemplate, TokensAreReplacedOnlyWhenComplete) {
  const plandb::pipes::SegmentNumbers numbers{25.4, 0.0025, 300, 0, 0};
  const plandb::pipes::SegmentNumbers listed{25.4, 0.0025, 300, 360, 30};
  struct Case {
    const wchar_t* text;
    const plandb::pipes::SegmentNumbers& with;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"DN[N] i=[I21]‰", numbers, L"DN300 i=2.5‰"},
      {L"[L12]", numbers, L"25400.00"},
      {L"[L02]", numbers, L"25.40"},
      {L"[l02]", numbers, L"25.40"},
      {L"[L2]", numbers, L"[L2]"},
      {L"[L2]x[L02]", numbers, L"[L2]x[L02]"},
      {L"[L13] [L13]/[L02]", numbers, L"25400.000 25400.000/[L02]"},
      {L"[I12]%", numbers, L"0.25%"},
      {L"[Ix3]", numbers, L"0.003"},
      {L"[N]/[n]", numbers, L"300/[n]"},
      {L"[n]", numbers, L"300"},
      {L"[E]x[T]", numbers, L"0x0"},
      {L"[e]x[t]", listed, L"360x30"},
      {L"钢筋混凝土管", numbers, L"钢筋混凝土管"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plandb::pipes::fillDimTemplate(c.text, c.with), CString(c.expected)) << c.text;
}

// The one text drawn for a segment of 25.4 from well 0 to well 1, diameter 300.
template <class Run>
std::string segmentText(const wchar_t* dimtxt, double endInvert) {
  auto run = runOf<Run>({{{0, 0, 10}, 0, 8}, {{25.4, 0, 10}, endInvert, 0}});
  run->setDimtxt(dimtxt);
  run->setViewtextflg(1);
  run->setWellData(std::is_same_v<Run, AcdbPxaxgSupwt> ? 4 : 3, 1, 300);  // diameter
  const auto all = texts(drawn(*run));
  EXPECT_EQ(all.size(), 1u);
  return all.empty() ? "" : all[0];
}

// An empty template gives the class's default text; the supply run's slope keeps its sign.
TEST_F(DimText, DefaultTextsAndSlopeSigns) {
  EXPECT_EQ(segmentText<AcdbPxaxgDrain>(L"", 7.9), "d300");
  EXPECT_EQ(segmentText<AcdbPxaxgSewage>(L"", 7.9), "d300");
  EXPECT_EQ(segmentText<AcdbPxaxgSupwt>(L"", 7.9), "d300");
  EXPECT_EQ(segmentText<AcdbPxaxgRain>(L"", 7.9), "d300 L25.40");
  EXPECT_EQ(segmentText<AcdbPxaxgDrain>(L"[I24]", 8.127), "5.0000");
  EXPECT_EQ(segmentText<AcdbPxaxgSupwt>(L"[I24]", 8.127), "-5.0000");
  EXPECT_EQ(segmentText<AcdbPxaxgSupwt>(L"[I24]", 7.873), "5.0000");
}

// The text reads upright, to the left of its reading direction for a positive offset, moved
// back by half of 0.8 text heights a character; the arrow one text height on the other side.
TEST_F(DimText, TextReadsUprightWithTheArrowOpposite) {
  struct Case {
    AcGePoint3d a, b;
    double along;
    AcGePoint3d at;
    AcGeVector3d direction;
    AcGePoint3d arrowAnchor;
  };
  const Case cases[] = {
      {{30, 0, 10}, {0, 0, 10}, 10, {16.8, 2, 0}, {1, 0, 0}, {20, -2, 0}},
      {{0, 30, 10}, {0, 0, 10}, 10, {-2, 16.8, 0}, {0, 1, 0}, {2, 20, 0}},
      {{0, 0, 10}, {0, 30, 10}, 0, {-2, -3.2, 0}, {0, 1, 0}, {2, 0, 0}},
  };
  for (const Case& c : cases) {
    auto run = runOf<AcdbPxaxgDrain>({{c.a, 0, 8}, {c.b, 8, 0}});
    run->setViewtextflg(1);
    run->setWellData(3, 1, 300);
    run->setWellData(5, 1, c.along);
    run->setWellData(6, 1, 2);
    const AcGiDisplayList list = drawn(*run);
    ASSERT_EQ(list.texts.size(), 1u);
    const AcGiTextPrimitive& t = list.texts[0];
    EXPECT_TRUE(near(t.position, c.at, 1e-9)) << text(t.position);
    EXPECT_TRUE(t.direction.isEqualTo(c.direction)) << text(c.a);
    const auto& arrow = shape<AcGiPlinePrimitive>(all<AcGiPlinePrimitive>(list).back());
    ASSERT_EQ(arrow.points.size(), 3u);
    // The anchor lies between tail and neck, 5/3 of the size from the tail.
    const AcGeVector3d d = (arrow.points[2] - arrow.points[0]) / 12.5 * 3;
    EXPECT_TRUE(near(arrow.points[0] + d * (5.0 / 3), c.arrowAnchor, 1e-9))
        << text(arrow.points[0]);
  }
  auto supply = runOf<AcdbPxaxgSupwt>({{{0, 0, 10}, 0, 8}, {{30, 0, 10}, 8, 0}});
  supply->setViewtextflg(1);
  EXPECT_EQ(pieces(drawn(*supply)),
            (std::vector<std::string>{"polyline 1000", "polyline 1000", "polyline 1001",
                                      "polyline 1001", "pline 101", "text 101"}));
}

}  // namespace
