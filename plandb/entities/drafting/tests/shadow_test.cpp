// The shadow band: listing, records, DXF, drawing, explode and edits.
#include "plandb/entities/drafting/shadow.h"

#include <cmath>
#include <numbers>

#include "host/ge/matrix3d.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace drafting_test;

// A closed five-vertex outline with an arc on its first edge.
std::unique_ptr<AcDbPxaShadow> band() {
  // The bulges 0.5 and -0.25 turn the first and third edges into arcs that bend opposite ways, so
  // a lost sign or a bulge filed with the wrong vertex shows up. The source path dies when this
  // function returns, so the band has to hold its own copy.
  auto source = path({{0, 0}, {10, 0}, {10, 5}, {5, 8}, {0, 5}}, {0.5, 0, -0.25});
  auto s = std::make_unique<AcDbPxaShadow>();
  s->setPline(source.get());
  // Distance and angle differ from a new band's 10 and 135, so a read that leaves the defaults in
  // place is noticed.
  s->setDist(3.5);
  s->setAng(200);
  return s;
}

// Compares exactly, because a record holds doubles unrounded. verticesOf pairs points with bulges
// but carries no closed flag, so closure is checked separately.
void expectSameBand(AcDbPxaShadow& read, AcDbPxaShadow& written) {
  EXPECT_TRUE(read.outline().isClosed());
  EXPECT_EQ(verticesOf(read.outline()), verticesOf(written.outline()));
  double a = 0, b = 0;
  read.dist(a), written.dist(b);
  EXPECT_EQ(a, b);
  read.ang(a), written.ang(b);
  EXPECT_EQ(a, b);
}

TEST(ShadowListing, NewBandListsItsLengthAndAngle) {
  AcDbPxaShadow s;
  expectListingEndsWith(s,
                        L"\n             类名:  AcDbPxaShadow                   \n"
                        L"           阴影长度:  10.000                  阴影角度:  135.000");
}

// A path of two vertices is ignored without an error: a new band stays empty, and a band that has
// an outline keeps it. With three vertices the open source is copied, bulge included, and only the
// copy is closed.
TEST(ShadowOutline, SetPlineNeedsThreeVerticesAndClosesTheCopy) {
  AcDbPxaShadow s;
  auto two = path({{0, 0}, {5, 0}});
  s.setPline(two.get());
  EXPECT_EQ(s.outline().numVerts(), 0u);
  auto three = path({{0, 0}, {5, 0}, {5, 5}}, {0.3});
  s.setPline(three.get());
  EXPECT_TRUE(s.outline().isClosed());
  EXPECT_EQ(verticesOf(s.outline()), verticesOf(*three));
  s.setPline(two.get());
  EXPECT_EQ(s.outline().numVerts(), 3u);
}

TEST(ShadowFiling, RecordIsSignedCountVerticesDistAndAngle) {
  auto s = band();
  std::vector<T> expected{T::kUInt16, T::kInt32};
  // Five vertices make 2 + 5 * 2 + 2 = 14 items, with each bulge directly after its point.
  repeat(expected, {T::kPoint2d, T::kDouble}, 5);
  expected.insert(expected.end(), {T::kDouble, T::kDouble});
  EXPECT_EQ(recordItems(*s), expected);

  // Versions 401 and 4 read alike; the outline comes back closed even when it was filed open.
  for (Adesk::UInt16 version : {401, 4}) {
    // The record is written by hand in the order checked above. It has no item for closure, so
    // closing the outline is the reader's work.
    RecordingDwgFiler f;
    startRecord<AcDbPxaShadow>(f, version);
    f.writeInt32(5);
    for (const auto& [p, b] : verticesOf(s->outline())) f.writePoint2d(p), f.writeDouble(b);
    f.writeDouble(3.5);
    f.writeDouble(200);
    Acad::ErrorStatus es;
    auto read = readRecord<AcDbPxaShadow>(f, es);
    EXPECT_EQ(es, Acad::eOk) << version;
    expectSameBand(*read, *s);
  }
}

TEST(ShadowFiling, DrawingFileKeepsTheBand) {
  TempFolder folder;
  auto written = band();
  {
    Drawing drawing;
    // The drawing takes ownership through release(), so a second band is built and the first stays
    // available for comparison.
    auto copy = band();
    drawing.add(copy.release());
    ASSERT_EQ(drawing.db.saveAs(folder.file("shadow.dwg").c_str()), Acad::eOk);
  }
  Drawing reopened;
  // The argument false creates the database without default contents, as readDwgFile requires of
  // its target.
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(folder.file("shadow.dwg").c_str()), Acad::eOk);
  const auto ids = reopened.entityIds(loaded);
  ASSERT_EQ(ids.size(), 1u);
  Opened<AcDbPxaShadow> read(ids[0], AcDb::kForRead);
  ASSERT_TRUE(read);
  expectSameBand(*read.get(), *written);
}

// A count far beyond the record's items allocates nothing and changes nothing.
TEST(ShadowFiling, CountBeyondTheRecordIsRefused) {
  RecordingDwgFiler f;
  startRecord<AcDbPxaShadow>(f, 401);
  // The count promises two billion vertices, but the record holds one vertex and two doubles. The
  // reader has to check the count against what is left before it reserves memory.
  f.writeInt32(2000000000);
  f.writePoint2d({1, 2});
  f.writeDouble(0);
  f.writeDouble(1);
  f.writeDouble(2);
  auto s = band();
  const auto before = verticesOf(s->outline());
  AcDbBufferFiler reader = f.reader();
  EXPECT_NE(s->dwgInFields(&reader), Acad::eOk);
  EXPECT_EQ(verticesOf(s->outline()), before);
  double dist = 0;
  s->dist(dist);
  // The record's own distance would be 1, so 3.5 proves that nothing was taken over before the
  // refusal.
  EXPECT_EQ(dist, 3.5);
}

TEST(ShadowFiling, DxfCarriesDistanceThenAngle) {
  std::string dxf;
  {
    Drawing drawing;
    drawing.add(band().release());
    dxf = dxfOf(drawing.db);
  }
  const std::string marker = "100\nAcDbPxaShadow\n 70\n401\n";
  const std::size_t at = dxf.find(marker);
  ASSERT_NE(at, std::string::npos);
  // The search starts on the marker's closing newline. Code 40 follows the version directly and
  // holds the distance, and 41 holds the angle.
  EXPECT_EQ(groupCodesAfter(dxf, at + marker.size() - 1, 41), (std::vector<int>{40, 41}));
  Drawing back;
  const auto ids = readDxfInto(back, dxf);
  ASSERT_EQ(ids.size(), 1u);
  Opened<AcDbPxaShadow> read(ids[0], AcDb::kForRead);
  ASSERT_TRUE(read);
  double dist = 0, ang = 0;
  read->dist(dist);
  read->ang(ang);
  EXPECT_EQ(dist, 3.5);
  EXPECT_EQ(ang, 200);
}

TEST(ShadowDrawing, ShowsTheOutlineOnly) {
  Drawing drawing;
  auto s = band();
  const AcGiDisplayList list = displayList(s.get());
  ASSERT_EQ(list.primitives.size(), 1u);
  auto* pline = acgiShapeIf<AcGiPlinePrimitive>(list.primitives[0].shape);
  ASSERT_NE(pline, nullptr);
  // The one primitive has a point per outline vertex; distance and angle add no figure of their
  // own.
  EXPECT_EQ(pline->points.size(), 5u);
}

TEST(ShadowExplode, GivesOneClosedCopyOfTheOutline) {
  Drawing drawing;
  auto s = band();
  Exploded out(*s);
  ASSERT_EQ(out.items.size(), 1u);
  auto* copy = AcDbPolyline::cast(out.items[0].get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isClosed());
  EXPECT_EQ(verticesOf(*copy), verticesOf(s->outline()));
  EXPECT_EQ(s->outline().numVerts(), 5u);
}

TEST(ShadowEdits, MoveAndRotateCarryTheOutlineAndKeepTheShadow) {
  auto s = band();
  // The order matters: the first vertex goes from (0, 0) to (4, -2), and the quarter turn about
  // the origin then takes it to (2, 4). The angle stays 200 although the outline has turned.
  s->transformBy(AcGeMatrix3d::translation({4, -2, 0}));
  s->transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, {0, 0, 1}, {0, 0, 0}));
  AcGePoint2d first;
  s->outline().getPointAt(0, first);
  EXPECT_NEAR(first.x, 2, 1e-9);
  EXPECT_NEAR(first.y, 4, 1e-9);
  double dist = 0, ang = 0;
  s->dist(dist);
  s->ang(ang);
  EXPECT_EQ(dist, 3.5);
  EXPECT_EQ(ang, 200);

  AcGePoint3dArray grips;
  AcDbIntArray modes, geomIds;
  s->getGripPoints(grips, modes, geomIds);
  EXPECT_GE(grips.length(), 5);
  AcDbExtents extents;
  EXPECT_EQ(s->getGeomExtents(extents), Acad::eOk);
  // Stretch index 1 is vertex 1. It began at (10, 0), stood at (2, 14) after both transformations,
  // and ends at y = 15.
  s->moveStretchPointsAt(AcDbIntArray{1}, {0, 1, 0});
  AcGePoint2d second;
  s->outline().getPointAt(1, second);
  EXPECT_NEAR(second.y, 15, 1e-9);
}

// A straight edge gives its end; an arc of length s gives floor(s / 0.2) points, at most 50.
TEST(ShadowSampling, ArcsEveryTwoTenthsAtMostFifty) {
  AcDbPxaShadow s;
  struct Case {
    double radius;  // of a half circle from (0,0) to (2r,0)
    int points;     // of the open polyline: first vertex, arc points
  };
  // For radius 0.5 the arc is 1.5708 long, and 1.5708 / 0.2 = 7.85 gives 7 points. For radius 100
  // the quotient is about 1570, so the limit of 50 applies. Either way the last point is the arc's
  // end.
  for (const Case& c : {Case{0.5, 1 + 7}, Case{100, 1 + 50}}) {
    auto half = path({{0, 0}, {2 * c.radius, 0}}, {1});
    AcGePoint2dArray points;
    EXPECT_EQ(s.GetArcPlineVertex(half.get(), points), 1);
    EXPECT_EQ(points.length(), c.points) << c.radius;
    EXPECT_NEAR(points.last().x, 2 * c.radius, 1e-9);
  }
  // Three straight edges give the first vertex and three ends, the last of which is the first
  // vertex again.
  auto square = path({{0, 0}, {1, 0}, {1, 1}});
  square->setClosed(true);
  AcGePoint2dArray points;
  EXPECT_EQ(s.GetArcPlineVertex(square.get(), points), 1);
  EXPECT_EQ(points.length(), 4);
  auto dot = path({{3, 3}});
  // A path without an edge returns 0 and leaves the caller's array as it was.
  AcGePoint2dArray kept{{9, 9}};
  EXPECT_EQ(s.GetArcPlineVertex(dot.get(), kept), 0);
  EXPECT_EQ(kept.length(), 1);
}

}  // namespace
