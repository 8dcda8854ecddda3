// The stepped path: side bands, treads and landings, vertex edits, records, DXF and listing.
#include "plandb/entities/drafting/stepped_path.h"

#include <cmath>
#include <functional>
#include <map>

#include "host/db/line.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace drafting_test;

// Index i always equals the number of vertices so far, so each call appends. Two equal points in a
// row would not work, because setVertexAt refuses the second.
std::unique_ptr<AcdbPxaStepRd> stairs(std::initializer_list<AcGePoint2d> points) {
  auto r = std::make_unique<AcdbPxaStepRd>();
  int i = 0;
  for (const AcGePoint2d& p : points) r->setVertexAt(i++, {p.x, p.y, 0});
  return r;
}

// The primitives drawn under each selection marker.
std::map<std::intptr_t, std::vector<std::vector<AcGePoint3d>>> byMarker(AcDbEntity* e) {
  std::map<std::intptr_t, std::vector<std::vector<AcGePoint3d>>> out;
  const AcGiDisplayList list = displayList(e);
  for (const AcGiPrimitive& p : list.primitives) {
    // A primitive of any other shape still adds an empty entry, so the number of figures per
    // marker stays right.
    std::vector<AcGePoint3d> points;
    if (auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape)) points = line->points;
    if (auto* pline = acgiShapeIf<AcGiPlinePrimitive>(p.shape)) points = pline->points;
    out[p.traits->marker].push_back(points);
  }
  return out;
}

TEST(SteppedPathDrawing, TreadsInFlightsOfEighteenWithALandingBetween) {
  Drawing drawing;
  auto r = stairs({{0, 0}, {20, 0}});
  // Gives the entity the database's current layer and other defaults, which the layer comparison
  // at the end relies on.
  r->setDatabaseDefaults();
  auto drawn = byMarker(r.get());
  std::vector<double> expected;
  // The first tread lies 1.5 from the start and the spacing is 0.4, so the first flight ends at
  // 1.5 + 17 * 0.4 = 8.3 and the second runs from 10.1 to 16.9. A third would run from 18.7 to
  // 25.5, past the path's end at 20, and no part of it is expected.
  for (int k = 0; k < 18; ++k) expected.push_back(1.5 + 0.4 * k);
  for (int k = 0; k < 18; ++k) expected.push_back(10.1 + 0.4 * k);
  // Marker 5 holds the treads; markers 0 to 3 hold the pieces of the side bands.
  const auto& treads = drawn[5];
  ASSERT_EQ(treads.size(), expected.size());
  for (std::size_t i = 0; i < treads.size(); ++i) {
    ASSERT_EQ(treads[i].size(), 2u);
    EXPECT_NEAR(treads[i][0].x, expected[i], 1e-9) << i;
    // Across the path between the bands' inner edges: 3/2 - 0.2/2 either side.
    EXPECT_NEAR(treads[i][0].y, 1.4, 1e-9);
    EXPECT_NEAR(treads[i][1].y, -1.4, 1e-9);
  }
  // Each band: its outer and inner edge, joined at both ends.
  EXPECT_EQ(drawn[0].size(), 2u);
  EXPECT_EQ(drawn[1].size(), 2u);
  EXPECT_EQ(drawn[2].size(), 2u);
  EXPECT_EQ(drawn[3].size(), 2u);

  // Explode hands out the same figures as new entities on the entity's layer.
  Exploded out(*r);
  // Four markers with two figures each make the 4 + 4 band figures, and the 36 treads bring the
  // total to 44.
  EXPECT_EQ(out.items.size(), 4u + 4u + expected.size());
  for (const auto& e : out.items) EXPECT_EQ(e->layerId(), r->layerId());
}

TEST(SteppedPathDrawing, CorridorsShortSegmentsArcsAndBandsOfNoWidth) {
  Drawing drawing;
  struct Case {
    const char* what;
    std::function<void(AcdbPxaStepRd&)> change;
    std::size_t treads, bandEdges;
  };
  // Each entry changes one value of the same 20 long path. A width of 25 exceeds the segment's
  // length, so it gets no treads. Without a landing only the first flight of 18 remains. A spacing
  // of zero could never advance along the path and gives none.
  const Case cases[] = {
      {"no treads", [](AcdbPxaStepRd& r) { r.setNumsteps(0); }, 0, 4},
      {"segment shorter than the width", [](AcdbPxaStepRd& r) { r.setWidth(25); }, 0, 4},
      {"bands of no width", [](AcdbPxaStepRd& r) { r.setLinewid(0); }, 36, 2},
      {"no spacing", [](AcdbPxaStepRd& r) { r.setSteplen(0); }, 0, 4},
      {"no landing", [](AcdbPxaStepRd& r) { r.setNswidth(0); }, 18, 4},
  };
  for (const Case& c : cases) {
    auto r = stairs({{0, 0}, {20, 0}});
    c.change(*r);
    auto drawn = byMarker(r.get());
    EXPECT_EQ(drawn[5].size(), c.treads) << c.what;
    // An ordinary path has two figures under each of these markers, so the sum is 2 + 2 + 2 - 2 =
    // 4.
    EXPECT_EQ(drawn[0].size() + drawn[2].size() + drawn[3].size() - drawn[1].size(), c.bandEdges)
        << c.what;
  }
  auto arc = stairs({{0, 0}, {20, 0}});
  AcDbPolyline curved;
  // The bulge of 0.5 makes the first segment an arc, which gets no treads. The second is straight
  // and 20 long, so it gives the same two flights as above.
  curved.addVertexAt(0, {0, 0}, 0.5);
  curved.addVertexAt(1, {20, 0});
  curved.addVertexAt(2, {20, 20});
  arc->setPline(&curved);
  EXPECT_EQ(byMarker(arc.get())[5].size(), 18u + 18u);  // only the straight segment
  // A single vertex has no segment, so drawing and explode both give nothing.
  auto one = stairs({{0, 0}});
  EXPECT_TRUE(displayList(one.get()).primitives.empty());
  EXPECT_TRUE(Exploded(*one).items.empty());
}

TEST(SteppedPathEdits, VertexCases) {
  auto r = stairs({{0, 0}, {10, 0}});
  EXPECT_EQ(r->setVertexAt(2, {10, 0, 0}), Acad::eInvalidIndex);  // same as the one before
  EXPECT_EQ(r->setVertexAt(-1, {5, 5, 0}), Acad::eInvalidIndex);
  EXPECT_EQ(r->outline().numVerts(), 2u);
  // An index past the end appends instead of leaving a gap, so 9 becomes vertex 2.
  EXPECT_EQ(r->setVertexAt(9, {10, 10, 0}), Acad::eOk);
  EXPECT_EQ(r->outline().numVerts(), 3u);
  AcGePoint3d p(7, 7, 7);
  EXPECT_EQ(r->getVertexAt(3, p), Acad::eInvalidIndex);
  // On a wrong index the caller's point is left untouched.
  EXPECT_EQ(p, AcGePoint3d(7, 7, 7));
  // Index 3 does not exist and is ignored; removing vertex 0 then makes (10, 0) the first one.
  r->removeVertexAt(3);
  r->removeVertexAt(0);
  EXPECT_EQ(r->getVertexAt(0, p), Acad::eOk);
  EXPECT_EQ(p, AcGePoint3d(10, 0, 0));

  auto single = stairs({{1, 1}});
  // The last remaining vertex cannot be removed.
  single->removeVertexAt(0);
  EXPECT_EQ(single->outline().numVerts(), 1u);

  auto two = path({{0, 0}, {5, 0}});
  auto four = path({{0, 0}, {5, 0}, {5, 5}, {0, 5}});
  // setPline ignores a path of two vertices and keeps the present outline. Four are accepted, and
  // the copy is closed although the source is open.
  single->setPline(two.get());
  EXPECT_EQ(single->outline().numVerts(), 1u);
  single->setPline(four.get());
  EXPECT_EQ(single->outline().numVerts(), 4u);
  EXPECT_TRUE(single->outline().isClosed());

  // Widths and lengths do not scale with the path.
  single->transformBy(AcGeMatrix3d::scaling(2, {0, 0, 0}));
  double width = 0;
  single->width(width);
  EXPECT_EQ(width, 3.0);
  single->getVertexAt(2, p);
  // Vertex 2 goes from (5, 5) to (10, 10), while the width keeps its default of 3.
  EXPECT_EQ(p, AcGePoint3d(10, 10, 0));
}

TEST(SteppedPathFiling, RecordDxfAndListing) {
  auto r = stairs({{0, 0}, {20, 0}, {20, 10}});
  r->setNumsteps(12);
  // After the version come the five settings, then an unsigned vertex count and a point and bulge
  // per vertex.
  std::vector<T> expected{T::kUInt16, T::kDouble, T::kDouble, T::kDouble,
                          T::kUInt16, T::kDouble, T::kUInt32};
  repeat(expected, {T::kPoint2d, T::kDouble}, 3);
  EXPECT_EQ(recordItems(*r), expected);

  std::string dxf;
  {
    Drawing drawing;
    auto filed = stairs({{0, 0}, {20, 0}});
    // The five values all differ, so two that changed places in the DXF would show in the listing.
    filed->setWidth(4);
    filed->setSteplen(0.3);
    filed->setLinewid(0.25);
    filed->setNumsteps(12);
    filed->setNswidth(1.5);
    drawing.add(filed.release());
    dxf = dxfOf(drawing.db);
  }
  const std::string marker = "100\nAcdbPxaStepRd\n 70\n401\n";
  const std::size_t at = dxf.find(marker);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(groupCodesAfter(dxf, at + marker.size() - 1, 43),
            (std::vector<int>{40, 41, 42, 60, 43}));
  Drawing back;
  const auto ids = readDxfInto(back, dxf);
  ASSERT_EQ(ids.size(), 1u);
  Opened<AcdbPxaStepRd> read(ids[0], AcDb::kForRead);
  ASSERT_TRUE(read);
  // The listing also serves as the check of the values read back, printed in the reverse of the
  // order in which they were set above.
  expectListingEndsWith(*read.get(),
                        L"             类名:  AcdbPxaStepRd\n"
                        L"          无踏步长度:  1.50\n"
                        L"          休息踏步数:  12\n"
                        L"           扶手宽度:  0.25\n"
                        L"           踏步宽度:  0.30\n"
                        L"             宽度:  4.00\n");
}

}  // namespace
