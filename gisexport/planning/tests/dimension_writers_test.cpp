// The dimension and slope-arrow writers into a GeoPackage, read back by ogrinfo: dimension texts
// as points, dimension lines and arrowheads as one polyline (arcs left out, written also without a
// line), and slope arrows outlined from their three vertices and head width.
#include "gisexport/planning/dimensions/dimension_writers.h"

#include "gisexport/planning/tests/planning_target.h"
#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/dimension.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/solid.h"
#include "host/db/text.h"

namespace {

using namespace gisexport::planning;

// The width belongs to the start of the segment leaving the vertex. polyline() sets the end width
// to 0, so a segment with a nonzero start width tapers to a point, which is how an arrowhead is
// drawn.
struct Vertex {
  double x, y, startWidth;
};

// The helpers put entities into the fixture's drawing and return their ids. A test hands those ids
// with a kind number to write(), which runs the writer and gives back the ogrinfo text to search,
// while the count of features comes out through its last argument.
class DimensionWriters : public PlanningTarget {
 protected:
  // Numbers the block names (箭头1, 箭头2 and so on), since one table of cases makes several blocks in
  // the same drawing.
  int blocks = 0;
  AcDbObjectId radius(const wchar_t* text) {
    return add(new AcDbRadialDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 5, text),
               L"DM-ARC");
  }
  // A block of the entities inserted at the origin on the layer.
  AcDbObjectId blockOf(std::initializer_list<AcDbEntity*> entities, const wchar_t* layer) {
    CString name;
    name.Format(L"箭头%d", ++blocks);
    const AcDbObjectId block = newBlock(name);
    // The pieces lie on layer 0 inside the block; only the reference made below carries the layer
    // under test.
    for (AcDbEntity* entity : entities) appendOnLayer(drawing.db, entity, L"0", block);
    return add(new AcDbBlockReference(AcGePoint3d(0, 0, 0), block), layer);
  }
  static AcDbPolyline* polyline(std::initializer_list<Vertex> vertices) {
    auto* p = new AcDbPolyline;
    unsigned i = 0;
    for (const Vertex& v : vertices) {
      p->addVertexAt(i, AcGePoint2d(v.x, v.y));
      // The index moves on here and not in the call above, so that a vertex and its widths share
      // one index.
      p->setWidthsAt(i++, v.startWidth, 0);
    }
    return p;
  }
};

TEST_F(DimensionWriters, DimensionTextsArePoints) {
  int written = 0;
  // Two dimensions go in and one point is expected, because a text of a single blank counts as no
  // text.
  const std::string out = write(11, {radius(L"R10"), radius(L" ")}, &written);
  EXPECT_EQ(written, 1) << "a dimension showing no text writes none\n" << out;
  EXPECT_EQ(occurrences(out, "OGRFeature(RADTXT)"), 1) << out;
  EXPECT_NE(out.find("TEXTSTR (String) = R10"), std::string::npos) << out;
}

TEST_F(DimensionWriters, DimensionLinesWithTheirTextOrItsDefaults) {
  struct Case {
    const char* what;
    int kind;
    AcDbObjectId entity;
    const char* shape;  // null: the feature has no shape
    const char* width;
    const char* height;
  };
  // A blank or missing text is written as one space with the default height 3.5. A text piece
  // supplies its own height, as 2 does in the fourth row, but a height of 0 falls back to 3.5 as
  // well. Where the height is null it is not checked.
  const Case cases[] = {
      {"a radius dimension with an empty text", 12, radius(L" "), "MULTILINESTRING Z ((",
       "DIMWIDTH (String) =  \n", "TEXTHGT (Real) = 3.5\n"},
      {"a radius dimension with its text", 12, radius(L"R10"), "MULTILINESTRING Z ((",
       "DIMWIDTH (String) = R10\n", nullptr},
      {"a line and an arc: the arc left out", 14,
       blockOf({new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(8, 0, 0)),
                new AcDbArc(AcGePoint3d(0, 0, 0), 4, 0, 3)},
               L"DM-DIM"),
       "MULTILINESTRING Z ((0 0 0,8 0 0))", "DIMWIDTH (String) =  \n", "TEXTHGT (Real) = 3.5\n"},
      {"a line and its text", 14,
       blockOf({new AcDbText(AcGePoint3d(1, 1, 0), L"12.00", {}, 2),
                new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0))},
               L"DM-DIM"),
       "MULTILINESTRING Z ((0 0 0,0 5 0))", "DIMWIDTH (String) = 12.00\n", "TEXTHGT (Real) = 2\n"},
      {"no line at all", 14, blockOf({new AcDbText(AcGePoint3d(1, 1, 0), L"7", {}, 0)}, L"DM-DIM"),
       nullptr, "DIMWIDTH (String) = 7\n", "TEXTHGT (Real) = 3.5\n"},
  };
  for (const Case& c : cases) {
    int written = 0;
    const std::string out = write(c.kind, {c.entity}, &written);
    EXPECT_EQ(written, 1) << c.what << "\n" << out;
    // Both sides are truth values, so one line covers both cases: a given shape must be found, and
    // for a null shape the word LINESTRING must be absent, which rules out MULTILINESTRING too.
    EXPECT_EQ(out.find(c.shape ? c.shape : "LINESTRING") != std::string::npos, c.shape != nullptr)
        << c.what << "\n"
        << out;
    // The line break at the end of the expected text pins the whole value, so a longer one that
    // merely begins the same way does not match.
    EXPECT_NE(out.find(c.width), std::string::npos) << c.what << "\n" << out;
    if (c.height) { EXPECT_NE(out.find(c.height), std::string::npos) << c.what << "\n" << out; }
  }
}

// Paths of nested pieces: the lines of a polyline inside a block, a solid's four corners closed.
TEST_F(DimensionWriters, DimensionPathsSearchNestedPieces) {
  const AcDbObjectId inner = newBlock(L"嵌套");
  appendOnLayer(drawing.db, polyline({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}), L"0", inner);
  appendOnLayer(drawing.db, new AcDbText(AcGePoint3d(0, 0, 0), L"内", {}, 9), L"0", inner);
  // Placed at x = 100, so the nested points show whether the inner block's transform was applied:
  // its vertex (0, 0) must arrive as x = 100.
  auto* nested = new AcDbBlockReference(AcGePoint3d(100, 0, 0), inner);
  auto* arrow = new AcDbSolid(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 1, 0), AcGePoint3d(2, -1, 0));
  Opened<AcDbBlockReference> reference(
      blockOf({nested, arrow, new AcDbText(AcGePoint3d(0, 0, 0), L"外", {}, 2)}, L"DM-DIM"),
      AcDb::kForRead);
  GisGeometry polyline{esriGeometryPolyline, {}};
  DimText text;
  // One text is counted although two exist: the outer one of height 2 is reported, and the nested
  // one of height 9 is not.
  ASSERT_EQ(CollectDimPaths(reference.get(), polyline, text), 1);
  EXPECT_EQ(text.text, L"外");
  EXPECT_EQ(text.height, 2);
  // The three-vertex polyline gives two parts of two points each, one per segment, and the solid
  // gives the third.
  ASSERT_EQ(polyline.parts.size(), 3u);
  EXPECT_EQ(polyline.parts[0].size(), 2u);
  EXPECT_EQ(polyline.parts[0][0].x, 100);
  ASSERT_EQ(polyline.parts[2].size(), 5u) << "the solid's corners 0, 1, 2, 3, 0";
  EXPECT_EQ(polyline.parts[2][4].y, polyline.parts[2][0].y);
}

TEST_F(DimensionWriters, SlopeArrowsOfThreeVertices) {
  struct Case {
    const char* what;
    std::initializer_list<Vertex> vertices;
    const char* outline;  // null: nothing written
  };
  // The start width at the second vertex is the full width of the head, so half of it goes to each
  // side. In the first row width 2 at (10, 0) gives (10, 1) and (10, -1) around the tip (12, 0).
  // The corner left of the direction of travel comes first, which in the second row, running down,
  // is x = 7 before x = 3.
  const Case cases[] = {
      {"three vertices along x",
       {{0, 0, 0}, {10, 0, 2}, {12, 0, 0}},
       "MULTILINESTRING Z ((0 0 0,10 0 0,10 1 0,12 0 0,10 -1 0,10 0 0))"},
      {"three vertices down y",
       {{5, 20, 0}, {5, 10, 4}, {5, 7, 0}},
       "MULTILINESTRING Z ((5 20 0,5 10 0,7 10 0,5 7 0,3 10 0,5 10 0))"},
      {"four vertices", {{0, 0, 0}, {10, 0, 2}, {12, 0, 0}, {14, 0, 0}}, nullptr},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that a counter the writer never set cannot pass for the expected 0.
    int written = -1;
    const std::string out = write(16, {blockOf({polyline(c.vertices)}, L"DM-POD")}, &written);
    EXPECT_EQ(written, c.outline ? 1 : 0) << c.what << "\n" << out;
    if (c.outline) { EXPECT_NE(out.find(c.outline), std::string::npos) << c.what << "\n" << out; }
  }
}

}  // namespace
