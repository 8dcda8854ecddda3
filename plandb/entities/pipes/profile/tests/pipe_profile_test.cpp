// The longitudinal profile: its layout as plain functions, then what the runs draw and explode.
#include <algorithm>
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "plandb/entities/pipes/drawing/tests/pipe_drawing_fixture.h"
#include "plandb/entities/pipes/profile/profile_layout.h"

namespace {

using namespace pipedraw;
using namespace plandb::pipes;
using Profile = PipeDrawingTest;

// A literal instead of kProfileText, so a change of the layout unit makes the positions below
// fail.
constexpr double h = 3.5;
// Off zero and different in x and y, so that a forgotten offset or swapped axes show up in the
// positions.
const AcGePoint3d kOrigin(100, 50, 0);

template <class Run>
std::unique_ptr<Run> profileOf(std::initializer_list<WellAt> wells, double textHeight = 2.0) {
  auto run = runOf<Run>(wells, textHeight);
  run->setViewsectflg(1);
  run->setSectpt(kOrigin);
  return run;
}

// What the profile alone draws and makes (the run draws its plan before it).
AcGiDisplayList profileDrawn(const plandb::PipeRun& run) {
  // M_MakeVertSection serves both ways: given a world draw it draws, and given null, as in
  // profileMade, it fills the array with entities.
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setDatabase(acdbHostApplicationServices()->workingDatabase());
  AcDbVoidPtrArray none;
  run.M_MakeVertSection(&capture.worldDraw(), none);
  return list;
}
std::vector<std::unique_ptr<AcDbEntity>> profileMade(const plandb::PipeRun& run) {
  // The array holds raw pointers; ownedEntities hands them to unique_ptrs, which delete them with
  // the returned vector.
  AcDbVoidPtrArray made;
  run.M_MakeVertSection(nullptr, made);
  return plandb::ownedEntities(made);
}

// Three wells falling east: the base line at 10 × 7.9, the top at 10 × 10.5.
// Numbered 4 to 6.
std::unique_ptr<AcdbPxaxgDrain> threeWells() {
  // Pipe 1 falls from 8.5 to 8.2 over 30 m, pipe 2 from 8.1 to 7.9 over 40 m. The step of 0.1 at
  // the middle well is what gives it a second invert, and the first well's inflow of 0 stays out
  // of the range.
  auto run = profileOf<AcdbPxaxgDrain>(
      {{{0, 0, 10}, 0, 8.5}, {{30, 0, 10.2}, 8.2, 8.1}, {{70, 0, 10.5}, 7.9, 7.9}});
  for (int i = 0; i < 3; ++i) run->setWellData(0, i, 4 + i);
  return run;
}
constexpr double kBase = 79, kTop = 105;

// Puts each well at x = 0, y = 0; a test that needs chainage has to move the wells itself.
Well wellAt(double ground, double in, double out, double diameter) {
  Well w;
  w.position = AcGePoint3d(0, 0, ground);
  w.inInvert = in;
  w.outInvert = out;
  w.diameter = diameter;
  return w;
}

// The texts with their positions relative to the origin.
struct Placed {
  std::string text;
  AcGePoint3d at;
};
// Keeps the drawing order, so the texts of two lists can be compared index by index, and converts
// them to UTF-8 to match the narrow literals.
std::vector<Placed> placedTexts(const AcGiDisplayList& list) {
  std::vector<Placed> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (const AcGiTextPrimitive* t = list.textOf(p))
      out.push_back({acgiToUtf8(t->text),
                     AcGePoint3d(t->position.x - kOrigin.x, t->position.y - kOrigin.y, 0)});
  return out;
}

// Returns the first text within 1e-6 of the place, or null. The pointer leads into the caller's
// vector, so that vector must outlive it.
const Placed* textAt(const std::vector<Placed>& texts, double s, double y) {
  for (const Placed& t : texts)
    if (near(t.at, AcGePoint3d(s, y, 0), 1e-6)) return &t;
  return nullptr;
}

// For texts whose place the test leaves open.
bool hasText(const std::vector<Placed>& texts, const std::string& text) {
  return std::any_of(texts.begin(), texts.end(), [&](const Placed& t) { return t.text == text; });
}

// The thin lines, as their two ends relative to the origin.
std::vector<std::pair<AcGePoint3d, AcGePoint3d>> thinLines(const AcGiDisplayList& list) {
  // Only the first and last points are kept, so a bend between them goes unseen.
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> out;
  for (const AcGiPrimitive* p : all<AcGiPolylinePrimitive>(list)) {
    const auto& pts = shape<AcGiPolylinePrimitive>(p).points;
    out.push_back({pts.front() - kOrigin.asVector(), pts.back() - kOrigin.asVector()});
  }
  return out;
}

// Accepts the ends in either order, so tests do not depend on the direction a line is drawn in.
// Thick lines are plines and are not searched.
bool hasLine(const AcGiDisplayList& list, AcGePoint3d a, AcGePoint3d b) {
  for (const auto& [p, q] : thinLines(list))
    if ((near(p, a, 1e-6) && near(q, b, 1e-6)) || (near(p, b, 1e-6) && near(q, a, 1e-6)))
      return true;
  return false;
}

TEST(ProfileLayout, FirstWellInvertsStayOutOfTheRangeAndTheRulerTruncatesTowardZero) {
  // The first well's inverts lie far below the rest: base line and ruler ignore them.
  std::vector<Well> wells = {wellAt(5.3, -40, -40, 300), wellAt(9.8, 6, 5.5, 300)};
  wells[1].position.x = 20;
  const ProfileRange r = profileRange(sectionLists(wells));
  // 5.3 is the first well's ground, which does count; the lowest invert that counts is 5.5 at the
  // second well.
  EXPECT_DOUBLE_EQ(r.eMin, 5.3);
  EXPECT_DOUBLE_EQ(r.eMax, 9.8);
  EXPECT_DOUBLE_EQ(r.sMax, 20);

  const struct {
    double eMin, eMax;
    int lo, hi;
  } cases[] = {{5.3, 9.8, 3, 11}, {-0.5, 1.2, -2, 3}, {-3.7, -2.5, -5, 0}};
  // The negative cases tell truncation from rounding down: -3.7 - 2 = -5.7 gives -5 and not -6,
  // and -2.5 + 2 = -0.5 gives 0 and not -1.
  for (const auto& c : cases) {
    const RulerBounds b = rulerBounds({0, 0, c.eMin, c.eMax});
    EXPECT_EQ(b.lo, c.lo) << c.eMin;
    EXPECT_EQ(b.hi, c.hi) << c.eMax;
  }
}

TEST(ProfileLayout, ChainageKeepsTheMetresOutOfTheKilometres) {
  const struct {
    double chainage;
    // The metres are not padded with zeros: 1005.5 reads 1+5.50.
    const char* text;
  } cases[] = {{0, "0+0.00"}, {1005.5, "1+5.50"}, {999.996, "0+1000.00"}, {2340.25, "2+340.25"}};
  for (const auto& c : cases) EXPECT_EQ(acgiToUtf8(chainageText(c.chainage).GetString()), c.text);
}

TEST(ProfileLayout, WellColumnsTakeTheInvertsAndTheNeighboursDiameters) {
  // Every other diameter has no wall, so a cover also shows which diameter was looked up.
  const WallOf wall = [](double d) { return d == 400 ? 40.0 : 0.0; };  // 400 is listed
  // The first well's own 100 must not appear in its cover: 10 - 8 - 0.1 would give 1.9 where 1.7
  // is expected. The zeros at the ends stand where no pipe arrives or leaves.
  const std::vector<Well> run = {wellAt(10, 0, 8, 100), wellAt(10, 7.5, 7.4, 300),
                                 wellAt(10, 7, 7.0005, 400), wellAt(10, 6, 0, 400)};
  const struct {
    int well;
    double invert, cover;
    bool second;
    double invert2, cover2;
  } cases[] = {
      {0, 8, 10 - 8 - 0.3, false, 0, 0},                           // first: the next diameter
      {1, 7.5, 10 - 7.5 - 0.3, true, 7.4, 10 - 7.4 - 0.4 - 0.04},  // differ: the next one's
      {2, 7, 10 - 7 - 0.4 - 0.04, false, 0, 0},                    // within 0.001: one pair
      {3, 6, 10 - 6 - 0.4 - 0.04, false, 0, 0},                    // last: its own
  };
  for (const auto& c : cases) {
    const WellColumn col = wellColumn(run, c.well, wall);
    EXPECT_DOUBLE_EQ(col.first.invert, c.invert) << c.well;
    EXPECT_NEAR(col.first.cover, c.cover, 1e-12) << c.well;
    ASSERT_EQ(col.hasSecond, c.second) << c.well;
    if (!c.second) continue;
    EXPECT_DOUBLE_EQ(col.second.invert, c.invert2);
    EXPECT_NEAR(col.second.cover, c.cover2, 1e-12);
  }
  // A run of one well: the missing next diameter counts 0.
  const WellColumn single = wellColumn({wellAt(10, 0, 8.5, 300)}, 0, wall);
  EXPECT_DOUBLE_EQ(single.first.invert, 8.5);
  // The well's own 300 is not used either; with it the cover would be 1.2.
  EXPECT_DOUBLE_EQ(single.first.cover, 1.5);
}

TEST_F(Profile, FrameRowLinesAndLabelsStandAtTheirDepths) {
  auto run = threeWells();
  const AcGiDisplayList list = drawn(*run);
  // The wells span 0 to 70, so the table runs from -59.5 to 87.5.
  const double left = -17 * h, right = 70 + 5 * h;
  for (double depth : {9.0, 12.5, 16.0, 19.5, 23.0, 26.5, 30.0, 34.5})
    EXPECT_TRUE(hasLine(list, {left, kBase - depth * h, 0}, {right, kBase - depth * h, 0}))
        << depth;
  // The elevation axis is a single line through table and section, from 79 - 120.75 = -41.75 up to
  // 105 + 31.5 = 136.5.
  EXPECT_TRUE(hasLine(list, {-5 * h, kBase - 34.5 * h, 0}, {-5 * h, kTop + 9 * h, 0}));
  EXPECT_TRUE(hasLine(list, {left, kBase - 9 * h, 0}, {left, kBase - 34.5 * h, 0}));
  EXPECT_TRUE(hasLine(list, {right, kBase - 9 * h, 0}, {right, kBase - 34.5 * h, 0}));

  const std::vector<Placed> texts = placedTexts(list);
  const struct {
    const char* label;
    double depth;
  } rows[] = {{"平面示意图", 11.5}, {"坡度/距离(m)", 15},  {"设计地面标高(m)", 18.5},
              {"井盖标高(m)", 22},  {"管底标高(m)", 25.5}, {"覆土厚度(m)", 29},
              {"里程桩号(m)", 32.5}};
  for (const auto& row : rows) {
    // Labels start one h inside the table's left edge.
    const Placed* t = textAt(texts, -16 * h, kBase - row.depth * h);
    ASSERT_NE(t, nullptr) << row.label;
    EXPECT_EQ(t->text, row.label);
  }
  const Placed* axisTitle = textAt(texts, -7 * h, kTop + 11 * h);
  ASSERT_NE(axisTitle, nullptr);
  EXPECT_EQ(axisTitle->text, "标高(m)");
  // The title names the first and the last well number, here 4 and 6.
  EXPECT_TRUE(hasText(texts, "4#-6#井纵断面图"));
  ASSERT_NE(textAt(texts, 0.6828 * h, kBase - 10.7 * h), nullptr);
  EXPECT_EQ(textAt(texts, 0.6828 * h, kBase - 10.7 * h)->text, "4");
  // The ruler: 5.0 to 12.0, each with its tick left of the axis.
  for (int e = 5; e <= 12; ++e)
    EXPECT_TRUE(hasLine(list, {-5 * h, 10.0 * e, 0}, {-11 * h, 10.0 * e, 0})) << e;
  // The lowest elevation is 7.9, and 7.9 - 2 = 5.9 is cut to 5, so metre 4 at height 40 has no
  // tick.
  EXPECT_FALSE(hasLine(list, {-5 * h, 40, 0}, {-11 * h, 40, 0}));
}

// The outflows lie 0.1, 0.0005 and 0 below the inflow of 8.2; only the first difference exceeds
// the tolerance of 0.001.
TEST_F(Profile, AMiddleWellShowsASecondInvertOnlyWhenItsInvertsDiffer) {
  const struct {
    double in, out;
    bool second;
  } cases[] = {{8.2, 8.1, true}, {8.2, 8.1995, false}, {8.2, 8.2, false}};
  for (const auto& c : cases) {
    auto run = threeWells();
    run->setWellData(kOutInvert, 1, c.out);
    run->setWellData(kInInvert, 1, c.in);
    const std::vector<Placed> texts = placedTexts(drawn(*run));
    ASSERT_NE(textAt(texts, 30, kBase - 26.5 * h), nullptr);
    // The first column shows the inflow invert in all three cases, whether or not a second one
    // follows.
    EXPECT_EQ(textAt(texts, 30, kBase - 26.5 * h)->text, "8.20");
    // The second pair stands 1.5 h = 5.25 to the right of the first, and the cover row must gain
    // its second value exactly when the invert row does.
    const Placed* second = textAt(texts, 30 + 1.5 * h, kBase - 26.5 * h);
    EXPECT_EQ(second != nullptr, c.second) << c.out;
    EXPECT_EQ(textAt(texts, 30 + 1.5 * h, kBase - 30 * h) != nullptr, c.second) << c.out;
    if (second) EXPECT_EQ(second->text, "8.10");
  }
}

TEST_F(Profile, RowsTwoToSevenShowTheWellsValues) {
  auto run = threeWells();
  const std::vector<Placed> texts = placedTexts(drawn(*run));
  // Values stand at the depth of their row's lower line, below the row's label: ground at 19.5
  // with its label at 18.5, chainage at 34.5 with its label at 32.5.
  const struct {
    double s, depth;
    const char* text;
  } cases[] = {
      {0, 34.5, "0+0.00"},
      {30, 34.5, "0+30.00"},
      {70, 34.5, "0+70.00"},  // chainage
      {30, 19.5, "10.20"},
      {30, 23, "10.20"},  // ground twice
      {0, 26.5, "8.50"},
      {70, 26.5, "7.90"},              // inverts
      {0 + 1.25 * h, 15.33, "30.00"},  // falling: distance
  };
  for (const auto& c : cases) {
    const Placed* t = textAt(texts, c.s, kBase - c.depth * h);
    ASSERT_NE(t, nullptr) << c.text;
    EXPECT_EQ(t->text, c.text);
  }
  // The fall is measured from the upper well's outflow to the lower well's inflow; taking the
  // lower well's outflow of 8.1 would read 13.33‰.
  EXPECT_TRUE(hasText(texts, "10.00‰"));  // (8.5 - 8.2) / 30
  // Well circles and numbers carry 1000 + i, the diameter of segment i 100 + i.
  std::vector<std::string> marked;
  // A piece reads as kind, space, marker, so " 0" finds the pieces that carry no marker.
  for (const std::string& piece : pieces(profileDrawn(*run)))
    if (piece.find(" 0") == std::string::npos && piece.rfind("polyline", 0) != 0)
      marked.push_back(piece);  // thin lines set no marker of their own
  // Segment i ends at well i, so its diameter follows that well's number and there is no text 100.
  EXPECT_EQ(marked,
            (std::vector<std::string>{"circle 1000", "text 1000", "circle 1001", "text 1001",
                                      "text 101", "circle 1002", "text 1002", "text 102"}));
  // A falling segment is shown by a diagonal across the slope row, from its upper line at the
  // higher well to its lower line at the next.
  EXPECT_TRUE(hasLine(drawn(*run), {0, kBase - 12.5 * h, 0}, {30, kBase - 16 * h, 0}));
}

TEST_F(Profile, TheTextHeightChangesOnlyTheThickLinesWidth) {
  auto run = threeWells();
  const AcGiDisplayList before = profileDrawn(*run);
  // The run was built with a text height of 2, so this triples it, and the thick lines go from 0.5
  // to 1.5, a quarter of the height both times.
  run->setTexthgt(6);
  const AcGiDisplayList after = profileDrawn(*run);
  // Must hold before the loop, which walks both lists with one index.
  ASSERT_EQ(before.primitives.size(), after.primitives.size());
  EXPECT_EQ(pieces(before), pieces(after));
  EXPECT_EQ(placedTexts(before).size(), placedTexts(after).size());
  for (std::size_t i = 0; i < before.primitives.size(); ++i) {
    const AcGiPrimitive& a = before.primitives[i];
    const AcGiPrimitive& b = after.primitives[i];
    if (const auto* pa = acgiShapeIf<AcGiPlinePrimitive>(a.shape)) {
      const auto& pb = acgiShapeAs<AcGiPlinePrimitive>(b.shape);
      EXPECT_EQ(pa->points, pb.points);
      // Picks out the plain thick lines: two points, no marker and a width above zero. For other
      // plines only the points are compared.
      if (pa->points.size() == 2 && a.traits->marker == 0 && pa->startWidth(0) > 0) {
        EXPECT_DOUBLE_EQ(pa->startWidth(0), 0.5);
        EXPECT_DOUBLE_EQ(pb.startWidth(0), 1.5);
      }
    } else if (const auto* la = acgiShapeIf<AcGiPolylinePrimitive>(a.shape)) {
      EXPECT_EQ(la->points, acgiShapeAs<AcGiPolylinePrimitive>(b.shape).points);
    }
  }
  const auto ta = placedTexts(before), tb = placedTexts(after);
  for (std::size_t i = 0; i < ta.size(); ++i) EXPECT_TRUE(near(ta[i].at, tb[i].at)) << ta[i].text;
}

// The length is 0 although the inverts differ by 0.1, so the slope has to come out as 0 instead of
// a division by zero.
TEST_F(Profile, TwoWellsAtOnePlaceReadNoDistanceExceptOnARainRun) {
  auto drain = profileOf<AcdbPxaxgDrain>({{{5, 5, 10}, 0, 8}, {{5, 5, 10}, 7.9, 7.9}});
  const std::vector<Placed> texts = placedTexts(drawn(*drain));
  EXPECT_TRUE(hasText(texts, "0.00"));
  EXPECT_TRUE(hasText(texts, "0.00‰"));

  // The same two wells in a rain run read a distance of 0.10, so this text depends on the kind of
  // run.
  auto rain = profileOf<AcdbPxaxgRain>({{{5, 5, 10}, 0, 8}, {{5, 5, 10}, 7.9, 7.9}});
  EXPECT_TRUE(hasText(placedTexts(drawn(*rain)), "0.10"));
}

// The run stays in the network's plan while its profile is shown: drawn and exploded, the
// plan's pieces come first, then the profile's.
TEST_F(Profile, ThePlanStaysDrawnBesideTheProfile) {
  auto run = threeWells();
  const std::vector<std::string> both = pieces(drawn(*run));
  const std::size_t bothMade = exploded(*run).size();
  // Turning the flag off on the same run leaves the plan alone, to be compared with what was drawn
  // first.
  run->setViewsectflg(0);
  const std::vector<std::string> plan = pieces(drawn(*run));
  const std::size_t planMade = exploded(*run).size();
  ASSERT_FALSE(plan.empty());
  // Guards the comparison below, which takes as many pieces from the front of the longer list as
  // the plan has.
  ASSERT_GT(both.size(), plan.size());
  EXPECT_EQ(std::vector<std::string>(both.begin(), both.begin() + plan.size()), plan);
  // For the exploded entities only the counts are compared, not their order.
  EXPECT_GT(bothMade, planMade);
  EXPECT_GT(planMade, 0u);
}

TEST_F(Profile, ADraggedRunShowsOnlyItsSectionLines) {
  auto run = threeWells();
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setDatabase(acdbHostApplicationServices()->workingDatabase());
  // Has to be set before the draw. The 18 primitives expected below leave no room for the plan,
  // the table or the ruler.
  capture.setDragging(true);
  capture.draw(run.get());
  // Per well a cap, two walls and the floor; per segment invert, crown and ground.
  EXPECT_EQ(list.primitives.size(), 3u * 4 + 2u * 3);
  EXPECT_TRUE(texts(list).empty());
  // Well 1: floor at its lower invert 8.1, pipe 1 ends at its inflow invert 8.2.
  EXPECT_TRUE(hasLine(list, {30 - 0.7, 102, 0}, {30 - 0.7, 81, 0}));
  // The ground line runs between the facing walls and not between the well centres: 0.2 h = 0.7 on
  // either side gives 0.7 to 29.3.
  EXPECT_TRUE(hasLine(list, {0 + 0.7, 100, 0}, {30 - 0.7, 102, 0}));
}

TEST_F(Profile, ExplodeGivesTheDrawnPiecesInOrderInColourSevenOnTheRunsLayer) {
  auto run = threeWells();
  M_MakeLayer(L"雨污", 1, false);
  // The run gets a layer of its own, so the check on layerId below compares against a layer chosen
  // here.
  run->setLayer(L"雨污");
  std::vector<std::string> drawnKinds;
  // "text" is what remains for any other primitive here, while an unknown entity below becomes
  // "other", so the two can never match by accident.
  for (const AcGiPrimitive& p : profileDrawn(*run).primitives)
    drawnKinds.push_back(acgiHolds<AcGiPolylinePrimitive>(p.shape) ? "line"
                         : acgiHolds<AcGiPlinePrimitive>(p.shape)  ? "pline"
                         : acgiHolds<AcGiCirclePrimitive>(p.shape) ? "circle"
                                                                   : "text");
  std::vector<std::string> madeKinds;
  for (const auto& e : profileMade(*run)) {
    madeKinds.push_back(AcDbLine::cast(e.get())       ? "line"
                        : AcDbPolyline::cast(e.get()) ? "pline"
                        : AcDbCircle::cast(e.get())   ? "circle"
                        : AcDbText::cast(e.get())     ? "text"
                                                      : "other");
    EXPECT_EQ(e->colorIndex(), 7);
    EXPECT_EQ(e->layerId(), run->layerId());
  }
  // Compares kinds and order only; positions are left to the other tests.
  EXPECT_EQ(madeKinds, drawnKinds);
}

TEST_F(Profile, ARunOfOneWellShowsItsSectionColumnAndChainage) {
  auto run = profileOf<AcdbPxaxgSewage>({{{0, 0, 10}, 0, 8.5}});
  const AcGiDisplayList list = drawn(*run);
  const std::vector<Placed> texts = placedTexts(list);
  // The range skips the first well's inverts, so the invert 8.5 does not lower the base line and
  // both ends of the elevation range are 10.
  const double base = 100;  // the ground alone spans the range
  const struct {
    double depth;
    const char* text;
  } cases[] = {{19.5, "10.00"}, {23, "10.00"}, {26.5, "8.50"}, {30, "1.50"}, {34.5, "0+0.00"}};
  // The cover is the full 10 - 8.5 = 1.50, because there is no next well to give a diameter.
  for (const auto& c : cases) {
    const Placed* t = textAt(texts, 0, base - c.depth * h);
    ASSERT_NE(t, nullptr) << c.text;
    EXPECT_EQ(t->text, c.text);
  }
  // The cap spans the well's width at ground level, 0.7 to either side of chainage 0.
  EXPECT_TRUE(hasLine(list, {-0.7, 100, 0}, {0.7, 100, 0}));  // the well's cap
}

TEST_F(Profile, NothingIsDrawnWithoutWells) {
  auto run = std::make_unique<AcdbPxaxgDrain>();
  // With the profile switched on, the empty result comes from the missing wells and not from the
  // flag. An all-zero range would by itself still give a ruler from -2 to 2.
  run->setViewsectflg(1);
  EXPECT_TRUE(drawn(*run).primitives.empty());
  EXPECT_TRUE(exploded(*run).empty());
  AcGePoint3dArray snaps;
  run->M_getInterPoints(snaps);
  EXPECT_TRUE(snaps.isEmpty());
}

TEST_F(Profile, SnapPointsAreEachWellsThreePointsThenTheRulerAxis) {
  auto run = profileOf<AcdbPxaxgDrain>({{{0, 0, 10}, 0, 8.5}, {{30, 0, 10.2}, 8.2, 8.2}});
  AcGePoint3dArray snaps;
  snaps.append(AcGePoint3d(1, 2, 3));  // kept: the list is appended to
  run->M_getInterPoints(snaps);
  // Ruler 6 to 12 from eMin 8.2 and eMax 10.2: seven axis points.
  ASSERT_EQ(snaps.length(), 1 + 6 + 7);
  EXPECT_EQ(snaps[0], AcGePoint3d(1, 2, 3));
  // Heights are the origin's 50 plus ten times the elevation: ground 10 gives 150, the outflow
  // invert 8.5 gives 135, and the second well's 8.2 gives 132. The first well's unused inflow of 0
  // yields no point at 50.
  EXPECT_EQ(snaps[1], AcGePoint3d(100, 150, 0));
  EXPECT_EQ(snaps[3], AcGePoint3d(100, 135, 0));
  EXPECT_EQ(snaps[5], AcGePoint3d(130, 132, 0));
  // The axis points climb from metre 6 to metre 12 and stand at the table's elevation axis, 5 h
  // left of the first well.
  EXPECT_EQ(snaps[7], AcGePoint3d(100 - 5 * h, 50 + 60, 0));
  EXPECT_EQ(snaps[13], AcGePoint3d(100 - 5 * h, 50 + 120, 0));
}

// --- the supply run's differences ---

std::unique_ptr<AcdbPxaxgSupwt> supplyRun() {
  // The last well's 8.5 is the lowest invert, hence the base line at 85. The middle well drops
  // from 8.8 to 8.6, so the tests can tell its two inverts apart.
  auto run = profileOf<AcdbPxaxgSupwt>(
      {{{0, 0, 10}, 0, 9}, {{40, 0, 10.4}, 8.8, 8.6}, {{60, 0, 10.2}, 8.5, 8.5}});
  run->setPipemat(L"PE");
  return run;
}
constexpr double kSupplyBase = 85;

TEST_F(Profile, ASupplySectionMarksEachWellWithOneLineDownToItsLowerInvert) {
  auto run = supplyRun();
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setDatabase(acdbHostApplicationServices()->workingDatabase());
  capture.setDragging(true);
  capture.draw(run.get());
  // Five thin lines, one for each of the three wells and one ground line for each of the two
  // segments, and two thick lines per segment. No text or table is among them.
  EXPECT_EQ(pieces(list), (std::vector<std::string>{"polyline 0", "polyline 0", "pline 0",
                                                    "pline 0", "polyline 0", "polyline 0",
                                                    "pline 0", "pline 0", "polyline 0"}));
  EXPECT_TRUE(hasLine(list, {0, 100, 0}, {0, 90, 0}));
  // The line ends at 86 for the outflow 8.6, not at 88 for the inflow. The first well's line stops
  // at 90, its inflow of 0 being ignored.
  EXPECT_TRUE(hasLine(list, {40, 104, 0}, {40, 86, 0}));
  EXPECT_TRUE(hasLine(list, {60, 102, 0}, {60, 85, 0}));
  // Supply wells are single lines without width, so the ground line starts at the well's centre
  // and not at a wall.
  EXPECT_TRUE(hasLine(list, {0, 100, 0}, {40, 104, 0}));  // ground, well to well
}

// The title never stands on the ruler's "标高(m)", however short the run (its place left of the
// middle reaches over the ruler on short runs).
TEST_F(Profile, TheTitleStandsClearOfTheRulersLabel) {
  // The title starts 78.4 left of the middle: at -68.4, -48.4 and 121.6 for these lengths. The
  // ruler's label starts at -24.5, so on the two short runs only the difference in height can keep
  // them apart.
  for (double length : {20.0, 60.0, 400.0}) {
    auto run = profileOf<AcdbPxaxgDrain>({{{0, 0, 10}, 0, 8.5}, {{length, 0, 10}, 8.3, 8.3}});
    const AcGiDisplayList list = drawn(*run);
    const AcGiTextPrimitive *title = nullptr, *label = nullptr;
    for (const AcGiPrimitive& p : list.primitives) {
      const AcGiTextPrimitive* t = list.textOf(p);
      if (t && acgiToUtf8(t->text).find("井纵断面图") != std::string::npos) title = t;
      if (t && acgiToUtf8(t->text) == "标高(m)") label = t;
    }
    ASSERT_TRUE(title && label) << length;
    // Two boxes are clear of each other once they are apart in either direction, so one of the two
    // tests is enough.
    const bool apartAcross = title->position.x > label->position.x + label->width ||
                             label->position.x > title->position.x + title->width;
    const bool apartUp = title->position.y >= label->position.y + label->height ||
                         label->position.y >= title->position.y + title->height;
    EXPECT_TRUE(apartAcross || apartUp) << length;
  }
}

TEST_F(Profile, ASupplyTableWritesItsMaterialInRowFourAndHasNoTitle) {
  auto run = supplyRun();
  const AcGiDisplayList list = drawn(*run);
  const std::vector<Placed> placed = placedTexts(list);
  for (double s : {0.0, 40.0, 60.0})
    EXPECT_TRUE(hasLine(list, {s, kSupplyBase - 19.5 * h, 0}, {s, kSupplyBase - 23 * h, 0})) << s;
  // The material stands at the middle of each segment: 20 between 0 and 40, 50 between 40 and 60.
  for (double mid : {20.0, 50.0}) {
    const Placed* t = textAt(placed, mid, kSupplyBase - 22 * h);
    ASSERT_NE(t, nullptr) << mid;
    EXPECT_EQ(t->text, "PE");
  }
  // On a gravity run this depth holds the ground elevation a second time; here the row belongs to
  // the material.
  EXPECT_EQ(textAt(placed, 40, kSupplyBase - 23 * h), nullptr);  // no second ground elevation
  EXPECT_EQ(textAt(placed, -16 * h, kSupplyBase - 22 * h)->text, "管材");
  EXPECT_TRUE(hasText(placed, "标高(m)"));
  for (const Placed& t : placed) EXPECT_EQ(t.text.find("井纵断面图"), std::string::npos);
  // The sketch line runs from well to well.
  bool sketch = false;
  for (const AcGiPrimitive* p : all<AcGiPlinePrimitive>(list)) {
    const auto& pts = shape<AcGiPlinePrimitive>(p).points;
    // The points run against the flow, with the first one at the well at 40 and the second at the
    // well at 0. The |= keeps an earlier match while the loop goes on.
    sketch |= near(pts[1] - kOrigin.asVector(), {0, kSupplyBase - 11.3333 * h, 0}, 1e-9) &&
              near(pts[0] - kOrigin.asVector(), {40, kSupplyBase - 11.3333 * h, 0}, 1e-9);
  }
  EXPECT_TRUE(sketch);

  run->setPipemat(L"");
  const std::vector<Placed> plain = placedTexts(drawn(*run));
  // An empty material still places a text at the middle of the segment, with nothing in it, so the
  // lookup must not return null.
  ASSERT_NE(textAt(plain, 20, kSupplyBase - 22 * h), nullptr);
  EXPECT_EQ(textAt(plain, 20, kSupplyBase - 22 * h)->text, "");
}

TEST_F(Profile, SupplyWellsAtOnePlaceStayWhereTheyAre) {
  auto run = profileOf<AcdbPxaxgSupwt>({{{5, 5, 10}, 0, 9}, {{5, 5, 10}, 8.9, 8.9}});
  AcGePoint3dArray wells;
  run->getWellPoints(wells);
  // The stored point must be unchanged after the run is built: the zero distance is not avoided by
  // moving a well, and the table then reads 0.00 for distance and slope.
  EXPECT_EQ(wells[1], AcGePoint3d(5, 5, 10));
  const std::vector<Placed> texts = placedTexts(drawn(*run));
  EXPECT_TRUE(hasText(texts, "0.00"));
  EXPECT_TRUE(hasText(texts, "0.00‰"));
}

}  // namespace
