// What the lines answer to the host's editing and the pole edits of the pipeline commands.
#include <cmath>

#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/gi/utf8.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/pipes/tests/lines/pole_lines_fixture.h"

namespace {

using namespace pole_lines_test;
using PipeEditing = PoleLinesTest;

// Takes one field of every pole out of getWells, which puts seven values a pole end to end; field
// 4 reads indexes 4, 11, 18 and so on.
std::vector<double> column(const plandb::PoleLine& line, int field) {
  AcGeDoubleArray w;
  line.getWells(w);
  std::vector<double> out;
  for (int i = field; i < w.length(); i += 7) out.push_back(w[i]);
  return out;
}

// Offsets within one pole's seven values, so the order must stay that of getWells and the count
// must match the step in column.
enum Field { kX, kY, kZ, kNumber, kHeight, kLabelDist, kLabelOffset };

// Each pole stands 10 further along x and 1 higher than the one before. The tests below also count
// on the numbers 1 to 5 and a height of 10 at every pole.
std::unique_ptr<AcdbPxaxgPower> fivePoles() {
  return lineThrough({{0, 0, 0}, {10, 0, 1}, {20, 0, 2}, {30, 0, 3}, {40, 0, 4}});
}

TEST_F(PipeEditing, GripsInPlanAndProfile) {
  auto line = fivePoles();
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  line->getGripPoints(grips, modes, ids);
  // Five poles and the labels of the four spans between them.
  EXPECT_EQ(grips.length(), 9);
  line->setViewsectflg(1);
  grips.setLogicalLength(0);
  line->getGripPoints(grips, modes, ids);
  // In the profile each pole has two grips, the five tops first and then the five grounds, so pole
  // 1 owns grips 1 and 6. Its top is drawn at (1 + 10) * 10 = 110 and its ground at 1 * 10.
  ASSERT_EQ(grips.length(), 10);
  EXPECT_TRUE(grips[1].isEqualTo(AcGePoint3d(10, 110, 0)));  // top of pole 1: 1 + 10 m
  EXPECT_TRUE(grips[6].isEqualTo(AcGePoint3d(10, 10, 0)));   // its ground
}

// A label grip's move split along and across its span, across taken on the readable side.
TEST_F(PipeEditing, LabelGripMovesAlongAndAcrossTheSpan) {
  struct Case {
    AcGePoint3d a, b;
    AcGeVector3d move;
    double along, across;
  };
  // Across counts to the left of the direction in which the label reads. On the span towards -x
  // the move (1, 2) goes back by 1, but the label reads towards +x, so across stays 2. On the
  // upward span left is -x, which makes across -1.
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 0}, {1, 2, 0}, 1, 2},
      {{10, 0, 0}, {0, 0, 0}, {1, 2, 0}, -1, 2},
      {{0, 0, 0}, {0, 10, 0}, {1, 2, 0}, 2, -1},
  };
  for (const Case& c : cases) {
    auto line = lineThrough({c.a, c.b});
    AcDbIntArray index;
    // Grips 0 and 1 are the poles, so 2 is the label of the only span.
    index.append(2);
    line->moveGripPointsAt(index, c.move);
    // The label starts at mid-span, 5 along a span of 10, with an offset of 0.
    EXPECT_NEAR(column(*line, kLabelDist)[0], 5 + c.along, 1e-9) << c.b.x;
    EXPECT_NEAR(column(*line, kLabelOffset)[0], c.across, 1e-9) << c.b.x;
    EXPECT_EQ(column(*line, kX), (std::vector<double>{c.a.x, c.b.x}));
  }
  auto line = fivePoles();
  AcDbIntArray pole;
  pole.append(1);
  // A pole grip takes the whole move, z included: the ground of pole 1 goes from 1 to 2.
  line->moveGripPointsAt(pole, AcGeVector3d(0, 3, 1));
  EXPECT_EQ(column(*line, kY), (std::vector<double>{0, 3, 0, 0, 0}));
  EXPECT_EQ(column(*line, kZ)[1], 2);
}

TEST_F(PipeEditing, ProfileGripsRaiseByATenthOfTheDrag) {
  auto line = fivePoles();
  line->setViewsectflg(1);
  AcDbIntArray grips;
  grips.append(2);   // the top of pole 2
  grips.append(8);   // the ground of pole 3
  grips.append(10);  // none
  // Elevations are drawn ten times enlarged, so 10 up means 1 m and the 7 sideways is dropped. A
  // top grip changes the pole's height, 10 to 11, while a ground grip changes z, 3 to 4, and
  // leaves the height at 10. Index 10 is past the last ground grip, 9, and is passed over.
  line->moveGripPointsAt(grips, AcGeVector3d(7, 10, 0));
  EXPECT_EQ(column(*line, kHeight), (std::vector<double>{10, 10, 11, 10, 10}));
  EXPECT_EQ(column(*line, kZ), (std::vector<double>{0, 1, 2, 4, 4}));
  EXPECT_EQ(column(*line, kX)[2], 20);
}

TEST_F(PipeEditing, StretchOnlyInPlan) {
  auto line = fivePoles();
  AcDbIntArray which;
  which.append(4);
  line->moveStretchPointsAt(which, AcGeVector3d(5, 0, 0));
  EXPECT_EQ(column(*line, kX)[4], 45);
  // The profile offers no stretch points, and a stretch sent all the same leaves the last pole at
  // 45.
  line->setViewsectflg(1);
  AcGePoint3dArray points;
  line->getStretchPoints(points);
  EXPECT_EQ(points.length(), 0);
  line->moveStretchPointsAt(which, AcGeVector3d(5, 0, 0));
  EXPECT_EQ(column(*line, kX)[4], 45);
}

TEST_F(PipeEditing, TransformsMoveTheProfileOrScaleTheLabels) {
  auto line = std::make_unique<AcdbPxaxgPower>();
  line->setTexthgt(1);
  line->setPolePoints(points3d({{0, 0, 0}, {10, 0, 1}, {20, 0, 2}, {30, 0, 3}, {40, 0, 4}}));
  line->transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d::kOrigin));
  EXPECT_EQ(column(*line, kX), (std::vector<double>{0, 20, 40, 60, 80}));
  // The label distance is half the span's length in space, hypot(10, 1), and doubles with the
  // scaling, as does the offset that came from the text height 1. The pole heights are not scaled.
  EXPECT_NEAR(column(*line, kLabelDist)[0], 2 * std::hypot(10.0, 1.0) / 2, 1e-9);
  EXPECT_EQ(column(*line, kLabelOffset)[0], 2);
  EXPECT_EQ(column(*line, kHeight)[0], 10);

  line->setViewsectflg(1);
  line->setSectpt(AcGePoint3d(100, 0, 0));
  // With the profile shown, a transform moves its insertion point alone: a quarter turn takes
  // (100, 0) to (0, 100) and the poles keep their places.
  line->transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
  EXPECT_EQ(column(*line, kX), (std::vector<double>{0, 20, 40, 60, 80}));
  AcGePoint3d at;
  line->sectpt(at);
  EXPECT_TRUE(at.isEqualTo(AcGePoint3d(0, 100, 0)));
}

TEST_F(PipeEditing, IntersectionsInPlanOnly) {
  auto line = lineThrough({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  // This line is y = x - 8, so it meets the first span at x = 8 and the second, at x = 10, at y =
  // 2.
  AcDbLine crossing(AcGePoint3d(4, -4, 0), AcGePoint3d(14, 6, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(line->intersectWith(&crossing, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(8, 0, 0)));
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(10, 2, 0)));
  EXPECT_EQ(line->intersectWith(nullptr, AcDb::kOnBothOperands, points), Acad::eNullEntityPointer);
  line->setViewsectflg(1);
  // Emptied because the two points found in plan are still in the array.
  points.setLogicalLength(0);
  line->intersectWith(&crossing, AcDb::kOnBothOperands, points);
  EXPECT_EQ(points.length(), 0);
}

TEST_F(PipeEditing, SnapsForEndNodeAndInsertionOnly) {
  struct Case {
    AcDb::OsnapMode mode;
    int profile;
    int points;
  };
  const Case cases[] = {{AcDb::kOsModeEnd, 0, 2},
                        {AcDb::kOsModeNode, 0, 2},
                        {AcDb::kOsModeIns, 0, 2},
                        {AcDb::kOsModeMid, 0, 0},
                        {AcDb::kOsModeEnd, 1, 2 + 10}};
  for (const Case& c : cases) {
    // Profile from 41.3 - 2 up to 47.8 + 2: ten whole elevations on its scale.
    auto line = lineThrough({{0, 0, 41.3}, {30, 40, 42}});
    // One height for both poles puts the tops at 47.1 and 47.8, and the higher one sets the upper
    // edge of the profile.
    line->setPointHeght(5.8);
    line->setViewsectflg(c.profile);
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    line->getOsnapPoints(c.mode, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
    EXPECT_EQ(snaps.length(), c.points) << c.mode << " " << c.profile;
    // EXPECT_EQ does not stop the test, so the length is checked again before indexing. The first
    // two snaps are the poles on the lower edge, (41.3 - 2) * 10 = 393; the elevations follow from
    // 40, drawn at 400.
    if (c.profile && snaps.length() == 12) {
      EXPECT_TRUE(snaps[1].isEqualTo(AcGePoint3d(50, 393, 0)));
      EXPECT_TRUE(snaps[2].isEqualTo(AcGePoint3d(0, 400, 0)));
    }
  }
}

TEST_F(PipeEditing, BreakKeepsOneSide) {
  struct Case {
    int index, mode, answer;
    std::vector<double> numbers;
  };
  // An end pole cannot be a break, so 0 and 4 answer 0 and change nothing. Mode 1 keeps the poles
  // up to the index, while 0 and 7 keep those from it on. The break pole stays either way and
  // numbers are not given anew: index 2 leaves 1, 2, 3 or 3, 4, 5.
  const Case cases[] = {{0, 1, 0, {1, 2, 3, 4, 5}},
                        {4, 1, 0, {1, 2, 3, 4, 5}},
                        {2, 1, 1, {1, 2, 3}},
                        {2, 0, 1, {3, 4, 5}},
                        {1, 7, 1, {2, 3, 4, 5}}};
  for (const Case& c : cases) {
    auto line = fivePoles();
    EXPECT_EQ(line->M_Break(c.index, c.mode), c.answer);
    EXPECT_EQ(column(*line, kNumber), c.numbers) << c.index << " " << c.mode;
  }
}

TEST_F(PipeEditing, ReverseTurnsOnlyThePositions) {
  auto line = fivePoles();
  AcDbIntArray top;
  // The profile has to be on, since in plan grip 0 would move the pole instead of raising its top.
  line->setViewsectflg(1);
  top.append(0);
  line->moveGripPointsAt(top, AcGeVector3d(0, 20, 0));  // pole 0 two metres higher
  line->M_Reverse();
  EXPECT_EQ(column(*line, kX), (std::vector<double>{40, 30, 20, 10, 0}));
  EXPECT_EQ(column(*line, kNumber), (std::vector<double>{1, 2, 3, 4, 5}));
  // Heights and numbers stay at their index while the positions swap ends, so the height 12 now
  // belongs to the pole at x = 40.
  EXPECT_EQ(column(*line, kHeight), (std::vector<double>{12, 10, 10, 10, 10}));
}

TEST_F(PipeEditing, InsertSplitsTheSpanThroughThePoint) {
  auto line = lineThrough({{0, 0, 0}, {10, 0, 2}});
  line->setTexthgt(0.7);
  line->setPolePoints(points3d({{0, 0, 0}, {10, 0, 2}, {20, 0, 2}}));
  line->setPolePoints(points3d({{0, 0, 0}, {10, 0, 2}}));
  AcDbIntArray top;
  line->setViewsectflg(1);
  top.append(1);
  line->moveGripPointsAt(top, AcGeVector3d(0, 20, 0));  // heights 10 and 12
  line->setViewsectflg(0);
  // Points 1.5 and 1 from a pole are too near it, and the third lies 1 off the span; each is
  // refused with 0.
  for (const AcGePoint3d& refused :
       {AcGePoint3d(1.5, 0, 0), AcGePoint3d(9, 0, 0), AcGePoint3d(5, 1, 0)})
    EXPECT_EQ(line->insertPt(refused), 0) << refused.x;
  // The point lies 0.0005 off the span, close enough to be taken, and its own z of 9 is ignored.
  // Four tenths along, the ground is 0.4 * 2 = 0.8 and the height 10 + 0.4 * 2 = 10.8. The labels
  // go to the middle of the new plan lengths 4 and 6. The pole behind keeps its number, so 2
  // occurs twice.
  ASSERT_EQ(line->insertPt(AcGePoint3d(4, 0.0005, 9)), 1);
  EXPECT_EQ(column(*line, kNumber), (std::vector<double>{1, 2, 2}));
  EXPECT_NEAR(column(*line, kZ)[1], 0.8, 1e-4);
  EXPECT_NEAR(column(*line, kHeight)[1], 10.8, 1e-4);
  EXPECT_NEAR(column(*line, kLabelDist)[0], 2, 1e-4);
  EXPECT_NEAR(column(*line, kLabelDist)[1], 3, 1e-4);
  EXPECT_EQ(column(*line, kLabelOffset)[1], 0.7);
  // Indexes count from 0, so with three poles 3 is past the end and is refused.
  EXPECT_EQ(line->delPoint(3), 0);
  EXPECT_EQ(line->delPoint(1), 1);
  EXPECT_EQ(line->poleCount(), 2);
}

TEST_F(PipeEditing, SpanLengthAndSlope) {
  auto line = lineThrough({{0, 0, 0}, {30, 40, 5}, {60, 40, 5}});
  // The index names the pole at the end of the span, so 0 has no span before it and 3 has no pole.
  EXPECT_EQ(line->setPipeLen(0, 10), 0);
  EXPECT_EQ(line->setPipeLen(3, 10), 0);
  // Pole 1 moves along its span's plan direction: (30, 40) is 50 long and shrinks to (6, 8). Its
  // ground height stays, and so does the next pole, so the following span changes length.
  ASSERT_EQ(line->setPipeLen(1, 10), 1);
  EXPECT_NEAR(column(*line, kX)[1], 6, 1e-9);
  EXPECT_NEAR(column(*line, kY)[1], 8, 1e-9);
  EXPECT_EQ(column(*line, kZ)[1], 5);
  EXPECT_EQ(column(*line, kX)[2], 60);

  struct Case {
    int index;
    double slope;
    int answer;
  };
  const Case slopes[] = {{2, 5, 1}, {2, 0, 0}, {0, 5, 0}, {3, 5, 0}};
  for (const Case& c : slopes) {
    auto run = lineThrough({{0, 0, 0}, {40, 0, 0}, {80, 0, 0}});
    EXPECT_EQ(run->setPipePodu(c.index, 0, c.slope), c.answer) << c.index;
    // The slope is in thousandths: 5 over a span of 40 lowers the pole by 40 * 5 / 1000 = 0.2,
    // taken from its height and not from the ground. A slope of 0 or an index without a span
    // changes nothing.
    EXPECT_NEAR(column(*run, kHeight)[2], c.answer ? 10 - 0.2 : 10, 1e-12) << c.index;
  }
}

TEST_F(PipeEditing, ScaleResetsOrMultipliesTheSizes) {
  auto line = lineThrough({{0, 0, 0}, {10, 0, 0}});
  // Mode 0 sets width, linetype scale and text height afresh from the value, and the label offsets
  // follow the text height. Mode 1 multiplies what is there, so the offset 3.5 becomes 7, and the
  // factor -1 is ignored.
  line->setScale(0, 3.5);
  double width = 0, scale = 0, height = 0;
  line->linewith(width), line->lnscale(scale), line->texthgt(height);
  EXPECT_NEAR(width, 0.8, 1e-12);
  EXPECT_NEAR(scale, 6, 1e-12);
  EXPECT_EQ(height, 3.5);
  line->setScale(1, 2);
  line->setScale(1, -1);
  line->linewith(width), line->lnscale(scale);
  EXPECT_NEAR(width, 1.6, 1e-12);
  EXPECT_NEAR(scale, 12, 1e-12);
  EXPECT_EQ(column(*line, kLabelOffset)[0], 7);
  line->setScale(0, 0.0001);  // under the setters' limit, kept
  line->texthgt(height);
  EXPECT_EQ(height, 0.0001);
}

// The xdata as "application=value" in order.
std::vector<std::string> xdataOf(const AcDbEntity& e) {
  std::vector<std::string> out;
  resbuf* data = e.xData();
  for (const resbuf* rb = data; rb; rb = rb->rbnext) {
    if (rb->restype == 1001) out.push_back(acgiToUtf8(rb->resval.rstring) + "=");
    // A string belongs to the application name before it; one that comes before any name is
    // skipped, as there is no entry to add it to.
    if (rb->restype == 1000 && !out.empty()) out.back() += acgiToUtf8(rb->resval.rstring);
  }
  // xData hands over a chain that the caller has to free.
  acutRelRb(data);
  return out;
}

TEST_F(PipeEditing, ExplodeGivesSpansWithTheirValuesLabelsAndCorridor) {
  auto line = lineThrough({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}});
  line->setName(L"城东线"), line->setCode(L"D1"), line->setType(L"架空");
  line->setWaywidth(6), line->setLoopnum(2), line->setLinewith(0.4), line->setCost(12.346);
  line->setUnderflg(1), line->setRemark(L"新建");
  line->setViewtextflg(1), line->setViewWayflg(1), line->setTexthgt(2);
  line->setColorIndex(4);
  drafting_test::Exploded pieces(*line);
  // Two spans, then their labels, then the two sides of the corridor, which run along the whole
  // line; indexes 2 and 4 below rely on this order.
  ASSERT_EQ(pieces.items.size(), 2u + 2u + 2u);
  auto* span = AcDbPolyline::cast(pieces.items[0].get());
  ASSERT_TRUE(span);
  double width = 0;
  span->getConstantWidth(width);
  EXPECT_EQ(width, 0.4);
  EXPECT_EQ(colourText(span->entityColor()), "aci 4");
  // Reals are rounded to two decimals, 12.346 to 12.35, and the voltage carries its unit.
  EXPECT_EQ(xdataOf(*span), (std::vector<std::string>{"name=城东线", "code=D1", "type=架空",
                                                      "volrat=10kV", "waywidth=6.00", "loopnum=2",
                                                      "linewith=0.40", "dimtxt=", "cost=12.35",
                                                      "underflg=1", "oldpipe=0", "remark=新建"}));
  auto* label = AcDbText::cast(pieces.items[2].get());
  ASSERT_TRUE(label);
  EXPECT_EQ(label->height(), 2);
  auto* side = AcDbPolyline::cast(pieces.items[4].get());
  ASSERT_TRUE(side);
  EXPECT_EQ(colourText(side->entityColor()), "aci 3");

  // With the profile on, only its texts come out, in colour 7 and not in the line's own 4.
  line->setViewsectflg(1);
  drafting_test::Exploded profile(*line);
  ASSERT_FALSE(profile.items.empty());
  for (const auto& e : profile.items) {
    ASSERT_TRUE(AcDbText::cast(e.get()));
    EXPECT_EQ(colourText(e->entityColor()), "aci 7");
  }

  auto telec = lineThrough<AcdbPxaxgTelec>({{0, 0, 0}, {20, 0, 0}});
  telec->setHolenum(24);
  drafting_test::Exploded telecom(*telec);
  // Label and corridor are off here, so the single span is the only piece.
  ASSERT_EQ(telecom.items.size(), 1u);
  const auto values = xdataOf(*telecom.items[0]);
  EXPECT_EQ(values[3], "volrat=0");
  // The telecom line writes holenum in the place where the power line has loopnum.
  EXPECT_EQ(values[5], "holenum=24");
}

}  // namespace
