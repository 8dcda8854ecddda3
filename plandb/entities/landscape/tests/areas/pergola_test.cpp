// The pergola: setter rules, its record kept as read, listing, plan pieces, 3D boxes, scaling.
#include "plandb/entities/landscape/pergola.h"

#include <algorithm>
#include <cmath>

#include "host/db/filer/bufferfiler.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"

namespace {

using namespace areas_test;
using Pergola = AreasTest;

// A pergola along a straight path of that length on the x axis.
std::unique_ptr<AcdbPxaxgFrame> straightPergola(double length) {
  // The two zero bulges make the path one straight segment. Only the path is set, so every other
  // value stays at its default; the numbers the tests below expect rest on those defaults.
  auto frame = std::make_unique<AcdbPxaxgFrame>();
  frame->setPline(points2d({{0, 0}, {length, 0}}), zeros(2));
  return frame;
}

// Pairs each setter with its getter through member pointers and runs each pair on a fresh frame,
// so no case sees a value left by another. The pillar number and the path have other types and are
// checked after the loop.
TEST_F(Pergola, SettersApplyTheirFloors) {
  struct Case {
    const char* what;
    Acad::ErrorStatus (AcdbPxaxgFrame::*set)(double);
    Acad::ErrorStatus (AcdbPxaxgFrame::*get)(double&) const;
    double value, stored;
  };
  // Width and height are kept above zero with a floor of 0.001, so 0 and -1 both become 0.001. The
  // other sizes may be zero, and -0.5 becomes 0. The elevation has no floor: -3 stays -3. The last
  // case shows that a value above its floor is stored unchanged.
  const Case cases[] = {
      {"width", &AcdbPxaxgFrame::setWidth, &AcdbPxaxgFrame::width, -1, 0.001},
      {"height", &AcdbPxaxgFrame::setHeight, &AcdbPxaxgFrame::height, 0, 0.001},
      {"outwid", &AcdbPxaxgFrame::setOutwid, &AcdbPxaxgFrame::outwid, -1, 0},
      {"dist", &AcdbPxaxgFrame::setDist, &AcdbPxaxgFrame::dist, -0.5, 0},
      {"hwid", &AcdbPxaxgFrame::setHwid, &AcdbPxaxgFrame::hwid, -1, 0},
      {"hhgt", &AcdbPxaxgFrame::setHhgt, &AcdbPxaxgFrame::hhgt, -1, 0},
      {"hang", &AcdbPxaxgFrame::setHang, &AcdbPxaxgFrame::hang, -0.2, 0},
      {"zwid", &AcdbPxaxgFrame::setZwid, &AcdbPxaxgFrame::zwid, -1, 0},
      {"zhgt", &AcdbPxaxgFrame::setZhgt, &AcdbPxaxgFrame::zhgt, -1, 0},
      {"elev", &AcdbPxaxgFrame::setElev, &AcdbPxaxgFrame::elev, -3, -3},
      {"width kept", &AcdbPxaxgFrame::setWidth, &AcdbPxaxgFrame::width, 3, 3},
  };
  for (const Case& c : cases) {
    AcdbPxaxgFrame frame;
    (frame.*c.set)(c.value);
    // No case expects 99, so a getter that writes nothing fails the comparison.
    double value = 99;
    (frame.*c.get)(value);
    EXPECT_EQ(value, c.stored) << c.what;
  }
  AcdbPxaxgFrame frame;
  unsigned short pillars = 0;
  // The pillar number is an unsigned short, so its floor is 1 rather than a small fraction.
  frame.setPillarNum(0);
  frame.pillarNum(pillars);
  EXPECT_EQ(pillars, 1);
  // A path needs at least two points and one bulge per point. One point is refused, and so are two
  // points with one bulge. Both calls return 0 and store nothing, which is why getPline returns 0
  // as well.
  EXPECT_EQ(frame.setPline(points2d({{0, 0}}), zeros(1)), 0);
  EXPECT_EQ(frame.setPline(points2d({{0, 0}, {1, 0}}), zeros(1)), 0);
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  EXPECT_EQ(frame.getPline(points, bulges), 0);
}

TEST_F(Pergola, RecordIsKeptAsReadWithoutTheSettersRules) {
  auto frame = straightPergola(10);
  // The expected order is the version, the vertex count, a point and a bulge for each of the two
  // vertices, ten doubles, the pillar number, two switches and two hard pointers. A change to this
  // order breaks the reading of records already written.
  std::vector<T> items = {T::kUInt16, T::kUInt32};
  drafting_test::repeat(items, {T::kPoint2d, T::kDouble}, 2);
  drafting_test::repeat(items, {T::kDouble}, 10);
  drafting_test::repeat(items, {T::kUInt16, T::kBoolean, T::kBoolean}, 1);
  drafting_test::repeat(items, {T::kHardPointerId}, 2);
  EXPECT_EQ(drafting_test::recordItems(*frame), items);

  RecordingDwgFiler f;
  drafting_test::startRecord<AcdbPxaxgFrame>(f, 1);
  f.writeUInt32(2);
  f.writePoint2d(AcGePoint2d(0, 0)), f.writeDouble(0.5);
  f.writePoint2d(AcGePoint2d(8, 0)), f.writeDouble(0);
  // The ten doubles begin with the width and end with the elevation, so -5 and 7 are the two read
  // back below. The width of -5 is a value that setWidth would have raised to 0.001.
  for (double d : {-5.0, 3.0, 0.3, 0.6, 0.1, 0.2, 0.3, 0.4, 0.5, 7.0}) f.writeDouble(d);
  // Zero pillars is below the setter's floor of 1, yet it must come back as 0. Reading fills the
  // fields without going through the setters.
  f.writeUInt16(0), f.writeBoolean(false), f.writeBoolean(true);
  f.writeHardPointerId(AcDbHardPointerId()), f.writeHardPointerId(AcDbHardPointerId());
  Acad::ErrorStatus es = Acad::eOk;
  auto read = drafting_test::readRecord<AcdbPxaxgFrame>(f, es);
  ASSERT_EQ(es, Acad::eOk);
  double width = 0, elev = 0;
  unsigned short pillars = 9;
  read->width(width);
  read->elev(elev);
  read->pillarNum(pillars);
  EXPECT_EQ(width, -5);
  EXPECT_EQ(elev, 7);
  EXPECT_EQ(pillars, 0);
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  ASSERT_EQ(read->getPline(points, bulges), 1);
  EXPECT_EQ(bulges[0], 0.5);

  RecordingDwgFiler cut;
  drafting_test::startRecord<AcdbPxaxgFrame>(cut, 1);
  // The record ends right after a count of five million vertices, so the reader must report an
  // error when the vertices do not follow.
  cut.writeUInt32(5000000);
  read = drafting_test::readRecord<AcdbPxaxgFrame>(cut, es);
  EXPECT_NE(es, Acad::eOk);
  RecordingDwgFiler newer;
  // The version is one above the 1 written earlier and nothing follows it, so eMakeMeProxy has to
  // come from the version alone.
  drafting_test::startRecord<AcdbPxaxgFrame>(newer, 2);
  read = drafting_test::readRecord<AcdbPxaxgFrame>(newer, es);
  EXPECT_EQ(es, Acad::eMakeMeProxy);
}

TEST_F(Pergola, ListsEightRowsWithTheTiltInRadians) {
  AcdbPxaxgFrame frame;
  // The angle is the only value set, so the other rows list defaults. It is given in radians and
  // listed in radians: pi / 6 is 0.5236, shown as 0.52 and not as 30.
  frame.setHang(M_PI / 6);
  drafting_test::expectListingEndsWith(
      frame, row(L"名称", L"花架", L"标高", L"0.00") + row(L"显示单线", L"是", L"显示单柱", L"是") +
                 row(L"花架材质", L"\"\"", L"柱子材质", L"\"\"") +
                 row(L"花架宽度", L"2.00", L"花架高度", L"2.80") +
                 row(L"衔条间距", L"0.50", L"柱子间距", L"5") +
                 row(L"伸出长度", L"0.20", L"衔条宽度", L"0.07") +
                 row(L"衔条高度", L"0.10", L"衔条角度", L"0.52") +
                 row(L"纵条宽度", L"0.15", L"纵条高度", L"0.20") + L"\n");
}

// Explodes the same 10 long pergola with single and then double lines, checks the number of
// pieces, and then looks at the last crossbar and the first beam end. It depends on the order of
// the pieces, with beams first and crossbars after them.
TEST_F(Pergola, PlanShowsBeamsAndCrossbarsAsSingleOrDoubleLines) {
  struct Case {
    int single;
    std::size_t pieces;
    std::size_t barVertices;
  };
  // 9.6 between the end crossbars at 0.5: 19 intervals, 20 crossbars.
  for (const Case& c : {Case{1, 2 + 20, 2}, Case{0, 2 * 4 + 20, 4}}) {
    auto frame = straightPergola(10);
    frame->setViewSingleFlg(c.single);
    // With single lines each beam is one piece, so 2 + 20 = 22. With double lines a beam gives two
    // long lines and two end pieces, so 2 * 4 + 20 = 28; a double crossbar is still one piece, but
    // with four vertices instead of two.
    const auto pieces = exploded(*frame);
    ASSERT_EQ(pieces.size(), c.pieces) << c.single;
    // Crossbars follow the beams from the start of the path to its end, so the last piece is the
    // one at 10 - 0.2 = 9.8.
    auto* bar = AcDbPolyline::cast(pieces.back().get());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->numVerts(), c.barVertices);
    AcGePoint3d first;
    bar->getPointAt(0, first);
    // The last crossbar from its left end (y 1); the double one turned a half width left of
    // the direction left to right.
    EXPECT_NEAR(first.x, 9.8 + (c.single ? 0 : 0.035), 1e-6) << c.single;
    // The path runs along the middle, so the left end of a crossbar lies half the default width of
    // 2 away from it.
    EXPECT_NEAR(first.y, 1.0, 1e-6);
  }
  // Double beams: the two lines of a beam joined at both ends.
  auto frame = straightPergola(10);
  frame->setViewSingleFlg(0);
  const auto pieces = exploded(*frame);
  // The first piece is the short line closing a beam at the start of the path. It lies at x 0, and
  // its two ends are one beam width of 0.15 apart.
  auto* end = AcDbPolyline::cast(pieces[0].get());
  ASSERT_TRUE(end);
  AcGePoint3d a, b;
  end->getPointAt(0, a);
  end->getPointAt(1, b);
  EXPECT_NEAR(a.x, 0, 1e-9);
  EXPECT_NEAR(std::abs(a.y - b.y), 0.15, 1e-9);
}

TEST_F(Pergola, AFailedOffsetLeavesThatBeamOut) {
  // A half circle of radius 0.8: an offset of 0.875 towards its centre cannot be made.
  auto frame = std::make_unique<AcdbPxaxgFrame>();
  frame->setPline(points2d({{0, 0}, {1.6, 0}}), doubles({1, 0}));
  frame->setViewSingleFlg(0);
  frame->setDist(0);
  const auto pieces = exploded(*frame);
  // Counts the open polylines of two points that have a bulge. The pieces closing the beam ends
  // are straight and do not count, so two whole beams would give four.
  std::size_t beams = 0;
  for (const auto& p : pieces)
    if (auto* pl = AcDbPolyline::cast(p.get()); pl && pl->numVerts() == 2 && !pl->isClosed()) {
      double b = 0;
      pl->getBulgeAt(0, b);
      beams += b != 0 ? 1 : 0;
    }
  EXPECT_LT(beams, 4u);  // one side is short of its inner or outer line
  EXPECT_GT(beams, 0u);
}

TEST_F(Pergola, ThreeDShowsOneBeamAndPillarRowByDefaultAndTiltedCrossbars) {
  auto frame = straightPergola(10);
  // The hide or shade command is what selects the 3D boxes instead of the plan lines.
  AcGiDisplayList list = drawn(*frame, kAcGiHideOrShadeCommand);
  const auto shells = all<AcGiShellPrimitive>(list);
  // one beam, 20 crossbars, pillars under crossbars 0, 6, 13 and 19
  ASSERT_EQ(shells.size(), 1u + 20u + 4u);
  for (const AcGiPrimitive* s : shells) EXPECT_EQ(s->traits->marker, 10);
  // Returns the lowest and highest z among a shell's vertices, which is enough to check how the
  // boxes are stacked.
  auto zRange = [](const AcGiPrimitive* p) {
    const auto& v = acgiShapeAs<AcGiShellPrimitive>(p->shape).vertices;
    auto [lo, hi] = std::minmax_element(
        v.begin(), v.end(), [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.z < b.z; });
    return std::make_pair(lo->z, hi->z);
  };
  // Heights add up from the ground: pillars to 2.8, the beam 0.2 high up to 3.0, and the crossbars
  // 0.1 high up to 3.1.
  EXPECT_NEAR(zRange(shells[0]).first, 2.8, 1e-9);  // the beam on the pillars
  EXPECT_NEAR(zRange(shells[1]).first, 3.0, 1e-9);  // level crossbar on the beam tops
  EXPECT_NEAR(zRange(shells[1]).second, 3.1, 1e-9);
  // A pillar comes right after the crossbar above it, so shell 1 is crossbar 0 and shell 2 is its
  // pillar.
  const auto& pillar = acgiShapeAs<AcGiShellPrimitive>(shells[2]->shape).vertices;
  EXPECT_TRUE(std::all_of(pillar.begin(), pillar.end(),
                          [](const AcGePoint3d& p) { return p.y > 0.5; }));  // on the P1 side

  frame->setHang(M_PI / 6);
  list = drawn(*frame, kAcGiHideOrShadeCommand);
  // The crossbar tilts about the beam, which lies 0.2 from one end and 1.8 from the other. With a
  // tangent of 0.5774 the low end drops to 2.885 and the high end rises to 4.139. The bar's 0.1 is
  // added straight up, not at right angles to the slope.
  const double t = std::tan(M_PI / 6);
  const auto tilted = zRange(all<AcGiShellPrimitive>(list)[1]);
  EXPECT_NEAR(tilted.first, 3.0 - 0.2 * t, 1e-9);
  EXPECT_NEAR(tilted.second, 3.0 + 1.8 * t + 0.1, 1e-9);

  // Turning this switch off adds the second beam, so the total goes from 25 to 26 shells.
  frame->setViewSpolarFlg(0);
  EXPECT_EQ(all<AcGiShellPrimitive>(drawn(*frame, kAcGiHideOrShadeCommand)).size(), 2u + 20u + 4u);
}

TEST_F(Pergola, ScalingDoublesWidthAndPathOnly) {
  auto frame = straightPergola(10);
  frame->setElev(1);
  // The default width of 2 becomes 4 and the path end moves from 10 to 20. The elevation follows
  // too, from 1 to 2, while the height of 2.8 and the crossbar spacing of 0.5 keep their values.
  ASSERT_EQ(frame->transformBy(AcGeMatrix3d::scaling(2)), Acad::eOk);
  double value = 0;
  frame->width(value);
  EXPECT_EQ(value, 4);
  frame->height(value);
  EXPECT_EQ(value, 2.8);
  frame->dist(value);
  EXPECT_EQ(value, 0.5);
  frame->elev(value);
  EXPECT_EQ(value, 2);
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  frame->getPline(points, bulges);
  EXPECT_TRUE(points[1].isEqualTo({20, 0}));
}

}  // namespace
