// The double line: edges, path edits, scaling, records, DXF and listing.
#include "plandb/entities/drafting/double_line.h"

#include "host/db/curve.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace drafting_test;

std::unique_ptr<AcdbPxaDubLine> road(std::initializer_list<AcGePoint2d> points, double width) {
  auto d = std::make_unique<AcdbPxaDubLine>();
  unsigned int i = 0;
  // An index equal to the present count appends, so counting up from 0 builds the path in order.
  // The last argument is the bulge, 0 for a straight segment.
  for (const AcGePoint2d& p : points) d->setVertexAt(i++, {p.x, p.y, 0}, 0);
  d->setWidth(width);
  return d;
}

struct Ends {
  AcGePoint3d start, end;
};

std::vector<Ends> endsOf(const Exploded& out) {
  std::vector<Ends> ends;
  for (const auto& e : out.items) {
    auto* curve = AcDbCurve::cast(e.get());
    EXPECT_NE(curve, nullptr);
    // EXPECT_NE records the failure but does not stop, so the null must be skipped before it is
    // dereferenced.
    if (!curve) continue;
    Ends x;
    curve->getStartPoint(x.start);
    curve->getEndPoint(x.end);
    ends.push_back(x);
  }
  return ends;
}

TEST(DoubleLineDrawing, TwoEdgesHalfTheWidthEitherSideAndNotThePath) {
  Drawing drawing;
  auto d = road({{0, 0}, {10, 0}}, 4);
  // The defaults come first because they also set the colour and would overwrite the 3 given next.
  d->setDatabaseDefaults();
  d->setColorIndex(3);
  Exploded out(*d);
  const auto ends = endsOf(out);
  ASSERT_EQ(ends.size(), 2u);
  // The positive offset first, to the right of the path.
  EXPECT_EQ(ends[0].start, AcGePoint3d(0, -2, 0));
  // Half of the width 4 is 2. The path runs along +x, so its right side is y = -2 and its left
  // side y = 2.
  EXPECT_EQ(ends[0].end, AcGePoint3d(10, -2, 0));
  EXPECT_EQ(ends[1].start, AcGePoint3d(0, 2, 0));
  EXPECT_EQ(ends[1].end, AcGePoint3d(10, 2, 0));
  // The edges are new entities, so they must be given the double line's colour and layer to look
  // the same after exploding.
  for (const auto& e : out.items) {
    EXPECT_EQ(e->colorIndex(), 3);
    EXPECT_EQ(e->layerId(), d->layerId());
  }
  // The display shows the same two edges.
  const AcGiDisplayList list = displayList(d.get());
  EXPECT_EQ(list.primitives.size(), 2u);
}

TEST(DoubleLineDrawing, NothingWithoutWidthOrWithOneVertex) {
  Drawing drawing;
  // Each pass lacks one thing: first a sound path with width 0, then width 4 with a single vertex.
  for (double width : {0.0, 4.0}) {
    auto d = width == 0 ? road({{0, 0}, {10, 0}}, width) : road({{0, 0}}, width);
    EXPECT_TRUE(Exploded(*d).items.empty());
    EXPECT_TRUE(displayList(d.get()).primitives.empty());
  }
}

TEST(DoubleLineEdits, ScalingScalesTheWidthAndMovingKeepsIt) {
  auto d = road({{0, 0}, {10, 0}}, 4);
  d->transformBy(AcGeMatrix3d::scaling(0.5, {0, 0, 0}));
  double width = 0;
  d->getWidth(width);
  // The width follows the scale factor, 4 x 0.5 = 2, and the move after it has factor 1 and leaves
  // it alone.
  EXPECT_EQ(width, 2);
  d->transformBy(AcGeMatrix3d::translation({1, 1, 0}));
  d->getWidth(width);
  EXPECT_EQ(width, 2);
  AcGePoint3d end;
  EXPECT_EQ(d->getVertexAt(1, end), Acad::eOk);
  // Scaling takes the end from 10 to 5, and the move by (1, 1) then gives (6, 1).
  EXPECT_EQ(end, AcGePoint3d(6, 1, 0));
}

TEST(DoubleLineEdits, VerticesSetAppendRemoveAndOutOfRange) {
  auto d = road({{0, 0}, {10, 0}, {10, 10}}, 1);
  // Index 5 is past the three vertices, so the point is appended as index 3 without leaving a gap.
  // Its z of 7 is dropped, as the path is flat.
  d->setVertexAt(5, {20, 10, 7}, 0);
  // An index in range replaces the vertex together with its bulge, and the count does not grow.
  d->setVertexAt(0, {-1, -1, 0}, 0.5);
  int count = 0;
  // The count comes back through the argument; the returned 1 is a status, not the number of
  // points.
  EXPECT_EQ(d->getNumPts(count), 1);
  EXPECT_EQ(count, 4);
  AcGePoint3d p;
  d->getVertexAt(3, p);
  EXPECT_EQ(p, AcGePoint3d(20, 10, 0));
  double bulge = 0;
  d->outline().getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, 0.5);
  AcGePoint3d untouched(9, 9, 9);
  // Index 4 equals the count: setting there would append, but reading is an error, and the
  // caller's point is left as it was.
  EXPECT_EQ(d->getVertexAt(4, untouched), Acad::eInvalidIndex);
  EXPECT_EQ(d->getVertexAt(-1, untouched), Acad::eInvalidIndex);
  EXPECT_EQ(untouched, AcGePoint3d(9, 9, 9));
  d->removeVertexAt(1);
  d->getNumPts(count);
  EXPECT_EQ(count, 3);
}

TEST(DoubleLineFiling, RecordDxfAndDrawingFile) {
  auto d = road({{0, 0}, {10, 0}, {10, 10}}, 2.5);
  d->setVertexAt(1, {10, 0, 0}, -0.5);
  // Version, width and vertex count, followed by a point and a bulge for each of the three
  // vertices.
  std::vector<T> expected{T::kUInt16, T::kDouble, T::kUInt32};
  repeat(expected, {T::kPoint2d, T::kDouble}, 3);
  EXPECT_EQ(recordItems(*d), expected);

  std::string dxf;
  // Declared outside the block below, so the folder outlives the drawing that saves into it and
  // the file can be read back at the end.
  TempFolder folder;
  {
    Drawing drawing;
    drawing.add(road({{0, 0}, {10, 0}, {10, 10}}, 2.5).release());
    dxf = dxfOf(drawing.db);
    ASSERT_EQ(drawing.db.saveAs(folder.file("road.dwg").c_str()), Acad::eOk);
  }
  const std::string marker = "100\nAcdbPxaDubLine\n 70\n401\n";
  const std::size_t at = dxf.find(marker);
  ASSERT_NE(at, std::string::npos);
  // The width, group 40, must follow the version directly.
  EXPECT_EQ(dxf.substr(at + marker.size(), 4), " 40\n");
  {
    Drawing back;
    const auto ids = readDxfInto(back, dxf);
    ASSERT_EQ(ids.size(), 1u);
    Opened<AcdbPxaDubLine> read(ids[0], AcDb::kForRead);
    ASSERT_TRUE(read);
    double width = 0;
    read->getWidth(width);
    EXPECT_EQ(width, 2.5);
  }
  Drawing reopened;
  // Built with false, without the default contents, as a database must be when readDwgFile is to
  // fill it.
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(folder.file("road.dwg").c_str()), Acad::eOk);
  const auto ids = reopened.entityIds(loaded);
  ASSERT_EQ(ids.size(), 1u);
  Opened<AcdbPxaDubLine> read(ids[0], AcDb::kForRead);
  ASSERT_TRUE(read);
  // Just the paths are compared, so the width of 0 on the expected road plays no part.
  EXPECT_EQ(verticesOf(read->outline()),
            verticesOf(road({{0, 0}, {10, 0}, {10, 10}}, 0)->outline()));
}

TEST(DoubleLineListing, OneRowWithTheClassCutAndTheWidth) {
  auto d = road({{0, 0}, {10, 0}}, 4);
  // Class name and width share one row, the width with three decimals, and no newline follows.
  expectListingEndsWith(*d, L"\n             类名:  AcdbPxaDubLine            实体宽度:  4.000");
}

}  // namespace
