// The sheet border: vertices, grips, drawing, explode, intersections, records and listing.
#include "plandb/entities/drafting/frame.h"

#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace drafting_test;

std::unique_ptr<AcDbPolyline> outline(std::initializer_list<AcGePoint2d> points, double width,
                                      double firstBulge = 0) {
  // The bulge goes to the first vertex alone. The polyline is left open, and the tests below
  // expect the frame to close its outlines.
  auto p = std::make_unique<AcDbPolyline>();
  unsigned int i = 0;
  for (const AcGePoint2d& v : points) p->addVertexAt(i, v, i == 0 ? firstBulge : 0.0), ++i;
  p->setConstantWidth(width);
  return p;
}

// An outer frame 0..100 x 0..80 and an inner one 10..90 x 10..70.
std::unique_ptr<AcdbPxaTukuan> frame(bool withInner = true) {
  // The bulge of 0.25 bends the bottom side outwards by 0.25 times half its length, 0.25 * 50 =
  // 12.5, down to y = -12.5.
  auto outer = outline({{0, 0}, {100, 0}, {100, 80}, {0, 80}}, 1.5, 0.25);
  auto inner = outline({{10, 10}, {90, 10}, {90, 70}, {10, 70}}, 0.5);
  auto f = std::make_unique<AcdbPxaTukuan>();
  // Both polylines are destroyed when this function returns, so the frame must hold outlines of
  // its own. A null inner one stands for a frame with an outer outline alone.
  f->setVertex(outer.get(), withInner ? inner.get() : nullptr);
  return f;
}

AcGePoint2d vertex(const AcDbPolyline& p, unsigned int i) {
  AcGePoint2d v;
  p.getPointAt(i, v);
  return v;
}

TEST(FrameGrips, TenGripsForFourAndFourAndTheRepeatedFirstsMoveNothing) {
  auto f = frame();
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  f->getGripPoints(grips, modes, ids);
  // Grips 0 to 3 are the outer vertices and 4 repeats the first; 5 to 8 are the inner ones and 9
  // repeats their first. Code that maps a grip to a vertex must skip the repeats.
  ASSERT_EQ(grips.length(), 10);
  EXPECT_EQ(grips[4], AcGePoint3d(0, 0, 0));
  EXPECT_EQ(grips[5], AcGePoint3d(10, 10, 0));
  EXPECT_EQ(grips[9], AcGePoint3d(10, 10, 0));

  for (bool stretch : {false, true}) {
    auto g = frame();
    // The repeated grips are moved first by 7, then the real ones by 1 and 2. Had 4 or 9 moved a
    // first vertex, it would end at (8, 9) or (18, 19) and not at (1, 2) or (11, 12).
    const AcDbIntArray none{4, 9};
    const AcDbIntArray firsts{0, 5};
    if (stretch) {
      g->moveStretchPointsAt(none, {7, 7, 7});
      g->moveStretchPointsAt(firsts, {1, 2, 3});
    } else {
      g->moveGripPointsAt(none, {7, 7, 7});
      g->moveGripPointsAt(firsts, {1, 2, 3});
    }
    EXPECT_EQ(vertex(g->outer(), 0), AcGePoint2d(1, 2)) << stretch;
    EXPECT_EQ(vertex(g->inner(), 0), AcGePoint2d(11, 12)) << stretch;
    // The last vertex of each outline stands still, which catches a repeated grip taken for the
    // vertex before it. The z of the offset has no effect on the flat outlines.
    EXPECT_EQ(vertex(g->outer(), 3), AcGePoint2d(0, 80)) << stretch;
    EXPECT_EQ(vertex(g->inner(), 3), AcGePoint2d(10, 70)) << stretch;
  }
}

TEST(FrameDrawing, BandBetweenTheFramesThenBothLines) {
  Drawing drawing;
  auto f = frame();
  const AcGiDisplayList list = displayList(f.get());
  ASSERT_FALSE(list.primitives.empty());
  // The band first, in colour 255; the two frame lines after it in the entity's colour.
  EXPECT_EQ(list.primitives.front().traits->color.colorIndex(), 255);
  std::vector<const AcGiPlinePrimitive*> plines;
  for (const AcGiPrimitive& p : list.primitives)
    if (auto* pl = acgiShapeIf<AcGiPlinePrimitive>(p.shape)) {
      // Collected in drawing order, so index 0 is the outer line and 1 the inner one.
      plines.push_back(pl);
      EXPECT_TRUE(p.traits->color.isByLayer());
    }
  ASSERT_EQ(plines.size(), 2u);
  EXPECT_EQ(plines[0]->points.front(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(plines[0]->bulges.front(), 0.25);
  EXPECT_TRUE(plines[0]->closed);
  EXPECT_EQ(plines[1]->points.front(), AcGePoint3d(10, 10, 0));
}

// The band is bounded by both frames; without an inner frame it covers the whole outer one.
TEST(FrameDrawing, AnEmptyInnerFrameFillsTheWholeOuterOne) {
  Drawing drawing;
  for (bool withInner : {true, false}) {
    auto f = frame(withInner);
    const AcGiDisplayList list = displayList(f.get());
    bool innerCorner = false;
    int filled = 0;
    for (const AcGiPrimitive& p : list.primitives) {
      // Picks the band by its colour; the frame lines are ByLayer and fall out here.
      if (p.traits->color.colorIndex() != 255) continue;
      ++filled;
      std::vector<AcGePoint3d> pts;
      // The fill may be drawn as polygons or as shells, so the points of both are searched.
      if (auto* poly = acgiShapeIf<AcGiPolygonPrimitive>(p.shape)) pts = poly->points;
      if (auto* shell = acgiShapeIf<AcGiShellPrimitive>(p.shape)) pts = shell->vertices;
      // (90, 70) is a corner of the inner outline alone, so it appears among the fill's points
      // when that outline bounds the band.
      for (const AcGePoint3d& v : pts) innerCorner = innerCorner || v.isEqualTo({90, 70, 0});
    }
    // Needed for the frame without an inner outline: with nothing filled, the missing corner would
    // prove nothing.
    EXPECT_GT(filled, 0) << withInner;
    EXPECT_EQ(innerCorner, withInner);
  }
}

TEST(FrameEdits, ExplodeIntersectionsExtentsAndOutline) {
  Drawing drawing;
  auto f = frame();
  Exploded parts(*f);
  // Explode gives the two outlines, outer first; the band between them leaves no entity.
  ASSERT_EQ(parts.items.size(), 2u);
  auto* outer = AcDbPolyline::cast(parts.items[0].get());
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(vertex(*outer, 1), AcGePoint2d(100, 0));
  EXPECT_TRUE(outer->isClosed());

  // Runs from x = -10 to 50 at y = 40, so it crosses the left sides at x = 0 and x = 10 and stops
  // short of the right ones at 90 and 100: two hits.
  AcDbLine across({-10, 40, 0}, {50, 40, 0});
  AcGePoint3dArray hits;
  EXPECT_EQ(f->intersectWith(&across, AcDb::kOnBothOperands, hits), Acad::eOk);
  ASSERT_EQ(hits.length(), 2);
  EXPECT_NEAR(hits[1].x, 10, 1e-9);  // the outer line's first, then the inner one's

  AcDbExtents extents;
  f->getGeomExtents(extents);
  EXPECT_NEAR(extents.maxPoint().x, 100, 1e-9);
  EXPECT_LT(extents.minPoint().y, 0);  // the bulge of the first side reaches below

  f->transformBy(AcGeMatrix3d::translation({5, 0, 0}));
  EXPECT_EQ(vertex(f->inner(), 0), AcGePoint2d(15, 10));
}

// --- records ---

// A record built item by item: counts, widths, then each outline's vertices with bulges.
void writeFrameRecord(RecordingDwgFiler& f, Adesk::UInt16 version, Adesk::Int32 outerCount) {
  // outerCount is just the number written: four outer vertices follow whatever it says, so a
  // caller can declare more than the record holds.
  startRecord<AcdbPxaTukuan>(f, version);
  f.writeInt32(outerCount);
  f.writeInt32(3);
  f.writeDouble(1.5);
  f.writeDouble(0.5);
  for (AcGePoint2d p :
       {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 80), AcGePoint2d(0, 80)}) {
    f.writePoint2d(p);
    f.writeDouble(p.x == 0 && p.y == 0 ? 0.25 : 0.0);
  }
  // Three vertices against the outer four, so that counts read in the wrong order would show.
  for (AcGePoint2d p : {AcGePoint2d(10, 10), AcGePoint2d(90, 10), AcGePoint2d(50, 70)}) {
    f.writePoint2d(p);
    f.writeDouble(0);
  }
}

TEST(FrameFiling, ItemSequenceAndBothVersionsRead) {
  auto f = frame();
  // Version, both counts and both widths come before the first vertex; the eight pairs are the 4
  // outer and 4 inner vertices of frame().
  std::vector<T> want = {T::kUInt16, T::kInt32, T::kInt32, T::kDouble, T::kDouble};
  repeat(want, {T::kPoint2d, T::kDouble}, 8);
  EXPECT_EQ(recordItems(*f), want);

  // Versions 4 and 401 share one layout, so the same builder serves both.
  for (Adesk::UInt16 version : {4, 401}) {
    RecordingDwgFiler written;
    writeFrameRecord(written, version, 4);
    Acad::ErrorStatus es;
    auto copy = readRecord<AcdbPxaTukuan>(written, es);
    ASSERT_EQ(es, Acad::eOk) << version;
    double outerWidth = 0, innerWidth = 0, bulge = 0;
    copy->outer().getConstantWidth(outerWidth);
    copy->inner().getConstantWidth(innerWidth);
    copy->outer().getBulgeAt(0, bulge);
    EXPECT_EQ(std::tie(outerWidth, innerWidth, bulge), std::make_tuple(1.5, 0.5, 0.25));
    EXPECT_EQ(copy->outer().numVerts(), 4u);
    // The last vertex of the record; it comes out right only if the reader took exactly four outer
    // vertices before the inner ones.
    EXPECT_EQ(vertex(copy->inner(), 2), AcGePoint2d(50, 70));
    EXPECT_TRUE(copy->outer().isClosed() && copy->inner().isClosed());
    // Written again, the same record.
    RecordingDwgFiler again;
    copy->dwgOutFields(&again);
    RecordingDwgFiler current;
    // Compared with 401 in both passes: a record read as version 4 is written back with the
    // current version.
    writeFrameRecord(current, 401, 4);
    EXPECT_EQ(again.bytes(), current.bytes());
  }
}

// A vertex count beyond the record is damage: refused, nothing allocated for it.
TEST(FrameFiling, VertexCountBeyondTheRecordIsRefused) {
  RecordingDwgFiler written;
  // About 2.1 billion vertices declared and seven present. At three doubles each, reserving room
  // for them would take some 50 GB, so the count has to be checked against what is left of the
  // record first.
  writeFrameRecord(written, 401, 0x7FFFFFF0);
  Acad::ErrorStatus es;
  readRecord<AcdbPxaTukuan>(written, es);
  EXPECT_NE(es, Acad::eOk);
}

// DXF: each outline's count, width and vertices; a record cut short keeps the vertices read,
// unclosed and without widths.
TEST(FrameFiling, DxfGroupsAndACutRecord) {
  std::string full;
  {
    Drawing drawing;
    drawing.add(frame().release());
    full = dxfOf(drawing.db);
  }
  // Version, outer count and width, then a point and a bulge for each vertex. The 20 groups are
  // missing because groupCodesAfter leaves them out.
  std::vector<int> want = {70, 90, 40};
  for (int i = 0; i < 4; ++i) want.insert(want.end(), {10, 40});
  want.insert(want.end(), {90, 40});
  for (int i = 0; i < 4; ++i) want.insert(want.end(), {10, 40});
  // The whole record follows the frame's groups; what they read alone is read without it.
  want.push_back(100);
  // The position passed is the start of the class name line, so the codes begin with the version
  // on the next line.
  EXPECT_EQ(groupCodesAfter(full, full.find('\n', full.find("100\nAcdbPxaTukuan\n")) + 1, 100),
            want);
  const std::string dxf = withoutWholeRecords(full);
  const std::size_t at = dxf.find("100\nAcdbPxaTukuan\n");
  ASSERT_NE(at, std::string::npos);
  want.back() = 0;
  EXPECT_EQ(groupCodesAfter(dxf, dxf.find('\n', at) + 1, 0), want);

  // Counts are taken from their low 16 bits.
  std::string wide = dxf;
  // The first 90 after the marker is the outer count. 65540 is 65536 + 4, so its low 16 bits give
  // 4 again.
  const std::size_t count = wide.find(" 90\n", at);
  wide.replace(count, std::string(" 90\n4\n").size(), " 90\n65540\n");
  {
    Drawing back;
    const auto ids = readDxfInto(back, wide);
    ASSERT_EQ(ids.size(), 1u);
    Opened<AcdbPxaTukuan> read(ids[0], AcDb::kForRead);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->outer().numVerts(), 4u);
    // A closed inner outline shows that the reader stayed in step through to the last group.
    EXPECT_TRUE(read->inner().isClosed());
  }

  for (bool cut : {false, true}) {
    std::string text = dxf;
    if (cut) {
      // Drop the inner frame's third vertex (its 10, 20 and 40 groups): three are read, one short.
      std::size_t g = text.find("\n 90\n", at);
      g = text.find("\n 90\n", g + 1);
      for (int i = 0; i < 3; ++i) g = text.find("\n 10\n", g + 1);
      const std::size_t end = text.find("\n 10\n", g + 1);
      text.erase(g, end - g);
    }
    Drawing back;
    const auto ids = readDxfInto(back, text);
    ASSERT_EQ(ids.size(), 1u);
    Opened<AcdbPxaTukuan> read(ids[0], AcDb::kForRead);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->outer().numVerts(), 4u);
    EXPECT_EQ(read->inner().numVerts(), cut ? 3u : 4u);
    EXPECT_EQ(read->inner().isClosed(), !cut);
    // Starts at -1 so that the 0 of the cut record is a width read from the outline. The outer one
    // loses its width too, though its own groups are complete.
    double width = -1;
    read->outer().getConstantWidth(width);
    EXPECT_EQ(width, cut ? 0.0 : 1.5);
  }
}

TEST(FrameListing, ClassNameLine) {
  Drawing drawing;
  auto f = frame();
  // Compared with the end of the listing character by character, so the leading spaces and the
  // line break count.
  const std::wstring line = L"             类名:  AcdbPxaTukuan\n";
  expectListingEndsWith(*f, line);
}

}  // namespace
