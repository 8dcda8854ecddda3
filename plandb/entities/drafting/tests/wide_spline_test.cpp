// The wide spline: fit points, width, edges and water edges, record, DXF and listing.
#include "plandb/entities/drafting/wide_spline.h"

#include <cmath>

#include "host/db/curve.h"
#include "host/db/line.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace drafting_test;

// Sets the points at indices 0, 1, 2 and so on, so each call adds at the end. Each point has to be
// accepted: a list that repeats a point twice in a row fails here, not later in the test that uses
// it.
std::unique_ptr<AcdbPxaSpline> through(std::initializer_list<AcGePoint3d> points,
                                       double width = 2) {
  auto s = std::make_unique<AcdbPxaSpline>();
  unsigned int i = 0;
  for (const AcGePoint3d& p : points) EXPECT_EQ(s->setVertexAt(i++, p), Acad::eOk);
  s->setWidth(width);
  return s;
}

// Reads the embedded spline directly instead of through getVertexAt, which refuses a spline of one
// fit point and would hide that point from the comparisons.
std::vector<AcGePoint3d> fitPoints(const AcdbPxaSpline& s) {
  std::vector<AcGePoint3d> out;
  for (int i = 0; i < s.spline().numFitPoints(); ++i) {
    AcGePoint3d p;
    s.spline().getFitPointAt(i, p);
    out.push_back(p);
  }
  return out;
}

TEST(WideSplineValues, WidthOfZeroOrLessIsOneAndAHalf) {
  struct Case {
    double set, want;
  };
  // Both -2 and 0 fall back to 1.5, while 0.3 is kept as given: the default replaces only widths
  // that are not positive and is no lower limit.
  for (const Case& c : {Case{-2, 1.5}, Case{0, 1.5}, Case{0.3, 0.3}}) {
    AcdbPxaSpline s;
    s.setWidth(c.set);
    double width = 0;
    s.width(width);
    EXPECT_EQ(width, c.want) << c.set;
  }
}

TEST(WideSplineFitPoints, SetInsertRemoveCloseAndRead) {
  auto s = through({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}});
  // A point equal to the one before it is refused.
  EXPECT_EQ(s->setVertexAt(3, {10, 0, 0}), Acad::eInvalidIndex);
  // Index 1 exists already, so its point is replaced and the count stays at three.
  EXPECT_EQ(s->setVertexAt(1, {5, 4, 0}), Acad::eOk);
  EXPECT_EQ(fitPoints(*s), std::vector<AcGePoint3d>({{0, 0, 0}, {5, 4, 0}, {10, 0, 0}}));
  // An index past the end adds the point at the end.
  EXPECT_EQ(s->setVertexAt(9, {15, 2, 0}), Acad::eOk);
  EXPECT_EQ(s->spline().numFitPoints(), 4);
  // Takes away the point just added at index 3, so that closing starts again from three points.
  EXPECT_EQ(s->removeVertexAt(3), Acad::eOk);
  // Closing adds a copy of the first point: three fit points become four, the last equal to the
  // first.
  EXPECT_EQ(s->setmClosed(), Acad::eOk);
  const auto closed = fitPoints(*s);
  ASSERT_EQ(closed.size(), 4u);
  EXPECT_EQ(closed.back(), closed.front());
  AcGePoint3d p(9, 9, 9);
  EXPECT_EQ(s->getVertexAt(1, p), Acad::eOk);
  EXPECT_EQ(p, AcGePoint3d(5, 4, 0));
  // With four fit points the valid indices are 0 to 3, so 4 is the first one refused.
  EXPECT_EQ(s->getVertexAt(4, p), Acad::eInvalidIndex);
  EXPECT_EQ(s->getVertexAt(-1, p), Acad::eInvalidIndex);

  // Two points are too few to close. The refusal has to come before the first point is copied, so
  // the count stays at two.
  auto two = through({{0, 0, 0}, {5, 3, 0}});
  EXPECT_EQ(two->setmClosed(), Acad::eInvalidInput);
  EXPECT_EQ(two->spline().numFitPoints(), 2);
  auto one = through({{1, 1, 0}});
  // The odd starting value shows that a refused read leaves the caller's point alone. Index 0 does
  // hold a point here, yet getVertexAt refuses it while the spline has only one.
  AcGePoint3d untouched(9, 9, 9);
  EXPECT_EQ(one->getVertexAt(0, untouched), Acad::eInvalidIndex);
  EXPECT_EQ(untouched, AcGePoint3d(9, 9, 9));
}

// The record files the count in 16 bits: a point beyond 65,535 is refused, so that the record
// never holds more points than its count says.
TEST(WideSplineFitPoints, NoPointBeyondWhatTheRecordCounts) {
  // A record of 65,534 points, one short of what its count can say.
  RecordingDwgFiler f;
  startRecord<AcdbPxaSpline>(f, 401);
  // The fields go in the order the spline files them: width, water flag, point count, then the
  // points.
  f.writeDouble(1);
  f.writeInt16(0);
  f.writeUInt16(65534);
  // x grows by one each time and y alternates between 0 and 1, so no point equals the one before
  // it.
  for (int i = 0; i < 65534; ++i) f.writePoint3d({i * 1.0, (i % 2) * 1.0, 0});
  Acad::ErrorStatus es;
  auto s = readRecord<AcdbPxaSpline>(f, es);
  ASSERT_EQ(es, Acad::eOk);
  ASSERT_EQ(s->spline().numFitPoints(), 65534);
  // Index 65534 equals the present count, so this adds point number 65,535, the largest count an
  // unsigned 16-bit field can hold.
  EXPECT_EQ(s->setVertexAt(65534, {-1, -1, 0}), Acad::eOk);
  EXPECT_EQ(s->setVertexAt(65535, {-2, -2, 0}), Acad::eInvalidIndex);
  // Closing would add one more point, so it meets the same limit and gives eInvalidIndex, not the
  // eInvalidInput of a spline with too few points.
  EXPECT_EQ(s->setmClosed(), Acad::eInvalidIndex);
  EXPECT_EQ(s->spline().numFitPoints(), 65535);
  // The full spline goes out and back in, since 65,535 survives only if the count is handled as
  // unsigned at both ends; as a signed 16-bit number it would be -1.
  RecordingDwgFiler written;
  ASSERT_EQ(s->dwgOutFields(&written), Acad::eOk);
  auto back = readRecord<AcdbPxaSpline>(written, es);
  EXPECT_EQ(es, Acad::eOk);
  EXPECT_EQ(back->spline().numFitPoints(), 65535);
  AcGePoint3d last;
  EXPECT_EQ(back->getVertexAt(65534, last), Acad::eOk);
  EXPECT_EQ(last, AcGePoint3d(-1, -1, 0));
}

TEST(WideSplineFiling, RecordAndFivePointsOverALongerSpline) {
  auto s = through({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}, {15, 3, 0}, {20, 0, 1}}, 2.5);
  s->setWaterFlg(1);
  // One 16-bit number comes first, then the width, the water flag and the point count; the five
  // points follow.
  std::vector<T> expected{T::kUInt16, T::kDouble, T::kInt16, T::kUInt16};
  repeat(expected, {T::kPoint3d}, 5);
  EXPECT_EQ(recordItems(*s), expected);
  RecordingDwgFiler written;
  ASSERT_EQ(s->dwgOutFields(&written), Acad::eOk);
  // The target starts with seven points and the default width of 2. Reading has to replace all of
  // that: points merely overwritten in place would leave the last two behind.
  auto longer =
      through({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}, {5, 1, 0}, {6, 0, 0}});
  AcDbBufferFiler reader = written.reader();
  ASSERT_EQ(longer->dwgInFields(&reader), Acad::eOk);
  EXPECT_EQ(fitPoints(*longer), fitPoints(*s));
  double width = 0;
  longer->width(width);
  EXPECT_EQ(width, 2.5);
}

TEST(WideSplineFiling, DrawingFileKeepsItAndDxfIsTheHostEntitysOnly) {
  // Declared outside the inner block because the text is examined after the first drawing has been
  // destroyed.
  std::string dxf;
  TempFolder folder;
  {
    Drawing drawing;
    drawing.add(through({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}}).release());
    dxf = dxfOf(drawing.db);
    ASSERT_EQ(drawing.db.saveAs(folder.file("spline.dwg").c_str()), Acad::eOk);
  }
  // The DXF carries the entity's name but no subclass marker of its own, so a DXF reader finds no
  // section with the wide spline's fields.
  EXPECT_EQ(dxf.find("100\nAcdbPxaSpline\n"), std::string::npos);
  EXPECT_NE(dxf.find("PXA_SPLINE"), std::string::npos);
  Drawing reopened;
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(folder.file("spline.dwg").c_str()), Acad::eOk);
  const auto ids = reopened.entityIds(loaded);
  ASSERT_EQ(ids.size(), 1u);
  Opened<AcdbPxaSpline> read(ids[0], AcDb::kForRead);
  ASSERT_TRUE(read);
  EXPECT_EQ(fitPoints(*read.get()), std::vector<AcGePoint3d>({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}}));
}

struct Ends {
  AcGePoint3d start, end;
};

// Goes through AcDbCurve so that the same check serves a plain edge and a polyline. For anything
// else it records a failure and returns the points as constructed, without using a null pointer.
Ends endsOf(const AcDbEntity* e) {
  Ends x;
  auto* curve = AcDbCurve::cast(e);
  EXPECT_NE(curve, nullptr);
  if (curve) curve->getStartPoint(x.start), curve->getEndPoint(x.end);
  return x;
}

// A straight spline along +X, so that its edges lie at y = -1 and y = +1.
TEST(WideSplineDrawing, EdgesAndTheWaterEdgeAsAThickPolyline) {
  Drawing drawing;
  // Both flag values run through the same end point checks, so the water edge has to keep the
  // position of the plain edge it replaces.
  for (int water : {0, 1}) {
    auto s = through({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, 2);
    s->setWaterFlg(water);
    Exploded out(*s);
    ASSERT_EQ(out.items.size(), 2u) << water;
    // The order of the exploded parts matters: the right edge, at y = -1, comes first and is the
    // one the water flag changes.
    const Ends right = endsOf(out.items[0].get()), left = endsOf(out.items[1].get());
    EXPECT_NEAR(right.start.y, -1, 1e-6);
    EXPECT_NEAR(right.end.x, 10, 1e-6);
    EXPECT_NEAR(left.start.y, 1, 1e-6);
    // The water edge: a polyline 0.4 widths wide through points every width and the end.
    auto* thick = AcDbPolyline::cast(out.items[0].get());
    double width = 0;
    // Compares two truth values: with the flag set the edge must be a polyline of width 0.4 * 2 =
    // 0.8, and without it the same test must fail, whatever kind of curve the edge is.
    EXPECT_EQ(thick && thick->getConstantWidth(width) == Acad::eOk && width == 0.8, water == 1);
    // The edge is 10 long and the width is 2, so the vertices fall at 0, 2, 4, 6, 8 and the end at
    // 10: six.
    if (water) { EXPECT_EQ(thick->numVerts(), 6u); }
    auto* plain = AcDbPolyline::cast(out.items[1].get());
    // The left edge stays without width for both flag values.
    EXPECT_FALSE(plain && plain->getConstantWidth(width) == Acad::eOk && width > 0);
    // The display shows the same two edges, the water flag changing nothing.
    const AcGiDisplayList list = displayList(s.get());
    ASSERT_EQ(list.primitives.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      auto* edge = acgiShapeIf<AcGiPlinePrimitive>(list.primitives[i].shape);
      ASSERT_NE(edge, nullptr);
      EXPECT_NEAR(edge->points.front().y, i == 0 ? -1 : 1, 1e-6);
      EXPECT_FALSE(edge->isWide());
    }
  }
  // Without a width nothing is drawn.
  AcdbPxaSpline bare;
  bare.setVertexAt(0, {0, 0, 0});
  bare.setVertexAt(1, {5, 0, 0});
  EXPECT_TRUE(displayList(&bare).primitives.empty());
}

TEST(WideSplineDrawing, CurveWalkEveryStepAndItsEnd) {
  AcDbLine line({0, 0, 0}, {1, 0, 0});
  AcdbPxaSpline s;
  struct Case {
    double step;
    int points;
  };
  // On a line of length 1, a step of 0.25 gives four points and the end, five in all. A step of
  // 0.001 would give 1001 but gives 101, so the walk is held to 100 steps here. A step of 5 passes
  // the end at once and leaves only the start and the end.
  for (const Case& c : {Case{0.25, 5}, Case{0.001, 101}, Case{5, 2}}) {
    AcGePoint2dArray points;
    EXPECT_EQ(s.CvtToPline(&line, c.step, points), Acad::eOk);
    EXPECT_EQ(points.length(), c.points) << c.step;
    EXPECT_EQ(points.last(), AcGePoint2d(1, 0));
  }
  AcGePoint2dArray none;
  // The empty wide spline is refused as a curve to walk, and the output array stays empty.
  EXPECT_EQ(s.CvtToPline(&s, 1, none), Acad::eInvalidInput);
  EXPECT_TRUE(none.isEmpty());
}

TEST(WideSplineDrawing, DrawPlineDrawsAWidePolyline) {
  Drawing drawing;
  // The spline has no fit points and no width set: DrawPline works from the points and width it is
  // handed.
  AcdbPxaSpline s;
  AcGiDisplayList list;
  AcGiCapture capture(list);
  EXPECT_EQ(s.DrawPline(AcGePoint2dArray{{0, 0}, {4, 0}, {4, 3}}, 0.5, &capture.worldDraw()),
            Acad::eOk);
  ASSERT_EQ(list.primitives.size(), 1u);
  auto* pline = acgiShapeIf<AcGiPlinePrimitive>(list.primitives[0].shape);
  ASSERT_NE(pline, nullptr);
  EXPECT_EQ(pline->points.size(), 3u);
  // Index 1 is the second segment, so the width has to apply beyond the first one.
  EXPECT_EQ(pline->startWidth(1), 0.5);
}

TEST(WideSplineEdits, MovesWithThePathAndKeepsItsWidth) {
  auto s = through({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}});
  // Doubling the size moves the last point from x = 10 to x = 20, but the width stays at 2 because
  // it is not scaled with the path.
  s->transformBy(AcGeMatrix3d::scaling(2, {0, 0, 0}));
  double width = 0;
  s->width(width);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(fitPoints(*s).back(), AcGePoint3d(20, 0, 0));
  AcDbExtents extents;
  EXPECT_EQ(s->getGeomExtents(extents), Acad::eOk);
  // The extents follow the path and not its edges: the path slopes at its end, so an edge one unit
  // to the side would reach about x = 20.8.
  EXPECT_NEAR(extents.maxPoint().x, 20, 1e-6);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  EXPECT_EQ(s->getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_FALSE(grips.isEmpty());
  // A spline of one fit point has no curve yet: no extents, nothing drawn or exploded.
  auto one = through({{1, 1, 0}});
  EXPECT_NE(one->getGeomExtents(extents), Acad::eOk);
  EXPECT_TRUE(displayList(one.get()).primitives.empty());
  EXPECT_TRUE(Exploded(*one).items.empty());
  // A lone point still moves, from (1, 1) to (2, 1), although there is no curve to transform.
  one->transformBy(AcGeMatrix3d::translation({1, 0, 0}));
  EXPECT_EQ(fitPoints(*one), std::vector<AcGePoint3d>({{2, 1, 0}}));
}

// The embedded spline's listing as the host prints a spline's, nothing else.
TEST(WideSplineListing, TheSplinesOwnListingByteExact) {
  // The expected numbers follow from the points. The range ends at the sum of the two chords, 2 *
  // sqrt(34) = 11.6619, and the middle control point has y = 6 because the curve passes halfway up
  // to it, at 3. The width of 2 appears nowhere.
  auto s = through({{0, 0, 0}, {5, 3, 0}, {10, 0, 0}});
  CapturedOutput out;
  s->list();
  EXPECT_EQ(out.text(),
            L"\n            SPLINE    Layer: \"\""
            L"\n              length 12.0435"
            L"\n              Order: 3"
            L"\n         Properties: Planar, Non-Rational, Non-Periodic"
            L"\n   Parametric Range: Start 0.0000  End 11.6619"
            L"\n     Control points: 3"
            L"\n       Control point X=    0.0000  Y=    0.0000  Z=    0.0000"
            L"\n       Control point X=    5.0000  Y=    6.0000  Z=    0.0000"
            L"\n       Control point X=   10.0000  Y=    0.0000  Z=    0.0000"
            L"\n         Fit points: 3"
            L"\n           Fit point X=    0.0000  Y=    0.0000  Z=    0.0000"
            L"\n           Fit point X=    5.0000  Y=    3.0000  Z=    0.0000"
            L"\n           Fit point X=   10.0000  Y=    0.0000  Z=    0.0000"
            L"\nFit point tolerance: 0.0000");
}

}  // namespace
