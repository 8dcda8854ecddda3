// Triangles of closed polylines (convex, L-shaped) and the union of overlapping polylines.
#include <algorithm>
#include <cmath>

#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/terrain.h"
#include "rgix/lines/area_tools/tests/areas_fixture.h"
#include "rgix/lines/outlines/outlines_commands.h"
#include "rgix/lines/outlines/triangles.h"

namespace {

class Outlines : public areastest::AreasTest {
 protected:
  AcDbObjectId polygon(std::initializer_list<AcGePoint2d> corners) {
    auto* pline = new AcDbPolyline;
    unsigned i = 0;
    for (const AcGePoint2d& p : corners) pline->addVertexAt(i++, p);
    pline->setClosed(true);
    pline->setDatabaseDefaults();
    return add(pline);
  }
  double area(AcDbObjectId id) {
    Opened<AcDbPolyline> pline(id, AcDb::kForRead);
    double value = 0;
    pline->getArea(value);
    return value;
  }
};

TEST_F(Outlines, AConvexQuadrilateralGivesTwoRedTrianglesOnTheTriangleLayer) {
  const AcDbObjectId source = polygon({{0, 0}, {10, 0}, {12, 8}, {1, 6}});
  ScriptedAnswers answers{L"all", L""};
  rgix::trianglePline();
  std::vector<AcDbObjectId> triangles = live(L"AcDbPolyline");
  // The source polyline stays in the drawing, so it is taken out before the triangles are counted.
  triangles.erase(std::remove(triangles.begin(), triangles.end(), source), triangles.end());
  ASSERT_EQ(triangles.size(), 2u);
  double sum = 0;
  for (AcDbObjectId id : triangles) {
    Opened<AcDbPolyline> t(id, AcDb::kForRead);
    EXPECT_EQ(t->numVerts(), 3u);
    EXPECT_TRUE(t->isClosed());
    EXPECT_EQ(t->colorIndex(), 1);
    EXPECT_EQ(M_GetEntLayer(t.get()), M_GetLayerText(L"DX-3DM", 0));
    sum += area(id);
  }
  // The triangles must add up to the area of the source, 72 here, so a gap or an overlap would
  // show.
  EXPECT_NEAR(sum, area(source), 1e-9);
}

// The L is 20 by 20 with the square above and to the right of 5,5 cut out. A triangulation of its
// corners alone also covers part of that notch, so this checks the filter by centroid.
TEST_F(Outlines, AnLShapeKeepsNoTriangleInItsNotch) {
  AcGePoint2dArray outline;
  for (AcGePoint2d p :
       {AcGePoint2d(0, 0), AcGePoint2d(20, 0), AcGePoint2d(20, 5), AcGePoint2d(5, 5),
        AcGePoint2d(5, 20), AcGePoint2d(0, 20), AcGePoint2d(0, 0)})
    outline.append(p);
  AcGePoint3dArray triangles;
  rgix::M_InsideTriangles(outline, triangles);
  ASSERT_GT(triangles.length(), 0);
  double sum = 0;
  for (int t = 0; t + 2 < triangles.length(); t += 3) {
    const AcGePoint3d &a = triangles[t], &b = triangles[t + 1], &c = triangles[t + 2];
    const AcGePoint2d centroid((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3);
    EXPECT_FALSE(centroid.x > 5 && centroid.y > 5) << centroid.x << "," << centroid.y;
    // Half the cross product of two sides is the area of the triangle; the absolute value makes
    // the corner order irrelevant.
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  // A lower bar of 20 by 5 and an upright of 5 by 15 give 175.
  EXPECT_NEAR(sum, 20 * 5 + 5 * 15, 1e-6);
}

// Every crossing of a triangle edge with every outline segment, away from the edge's ends, the
// full scan in the order of the triangles, segments and edges.
AcGePoint3dArray scannedCrossings(const AcGePoint3dArray& outline) {
  // The triangulation gets a copy, and the corners are read from that same copy because the face
  // numbers refer to it.
  AcGePoint3dArray copy = outline, crossings;
  AcGeIntArray faces;
  M_GetTrianglePts(copy, faces);
  for (int t = 0; t + 3 < faces.length(); t += 4) {
    const AcGePoint3d corners[3] = {copy[faces[t + 1]], copy[faces[t + 2]], copy[faces[t + 3]]};
    for (int k = 1; k < outline.length(); ++k) {
      for (auto [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
        AcGePoint3d x;
        // Triangle corners are points of the outline, so edges meet segments there without a real
        // crossing; the distance test drops those. An edge shared by two triangles reports its
        // crossing twice.
        if (M_Inters(corners[i], corners[j], outline[k - 1], outline[k], 1, x) &&
            x.distanceTo(corners[i]) > 0.0001 && x.distanceTo(corners[j]) > 0.0001)
          crossings.append(x);
      }
    }
  }
  return crossings;
}

TEST_F(Outlines, CrossingsThroughTheEdgeIndexAreThoseOfTheFullScan) {
  for (int vertices : {60, 400, 1000}) {
    SCOPED_TRACE(vertices);
    AcGePoint3dArray outline;
    for (int i = 0; i < vertices; ++i) {
      const double angle = 2 * M_PI * i / vertices;
      // Odd points lie between 50 and 70 from the centre and even ones between 90 and 110, so
      // triangle edges have many segments to cross.
      const double radius = (i % 2 ? 60 : 100) + 10 * std::sin(angle * 7);  // a spiky star
      outline.append(AcGePoint3d(radius * std::cos(angle), radius * std::sin(angle), 0));
    }
    outline.append(outline.first());
    AcGePoint3dArray indexed;
    rgix::CollectCrossings(outline, indexed);
    const AcGePoint3dArray scanned = scannedCrossings(outline);
    // Without this, two empty results would pass as equal.
    ASSERT_GT(scanned.length(), 0);
    ASSERT_EQ(indexed.length(), scanned.length());
    std::vector<std::pair<double, double>> a, b;
    // The two methods may differ in order and in the last digits, so the points are rounded to a
    // millionth and sorted before comparing.
    auto rounded = [](double v) { return std::round(v * 1e6) / 1e6; };
    for (const AcGePoint3d& p : indexed) a.emplace_back(rounded(p.x), rounded(p.y));
    for (const AcGePoint3d& p : scanned) b.emplace_back(rounded(p.x), rounded(p.y));
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
  }
}

TEST_F(Outlines, UnionNeedsTwoAndReplacesOverlappingSquaresByOneOutline) {
  const AcDbObjectId first = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  {
    ScriptedAnswers answers{L"all", L""};
    rgix::PolygonUnion();
  }
  // One polyline is too few for a union, so it must survive the command.
  EXPECT_EQ(live(L"AcDbPolyline"), std::vector<AcDbObjectId>{first});
  polygon({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
  CapturedOutput out;
  ScriptedAnswers answers{L"all", L""};
  rgix::PolygonUnion();
  EXPECT_NE(out.text().find(L"\n选择多段线:"), std::wstring::npos);
  const std::vector<AcDbObjectId> left = live(L"AcDbPolyline");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NE(left[0], first);
  // Two squares of 100 overlap in a square of 5 by 5: 100 + 100 - 25 = 175.
  EXPECT_NEAR(area(left[0]), 175, 1e-6);
  Opened<AcDbPolyline> united(left[0], AcDb::kForRead);
  EXPECT_TRUE(united->isClosed());
}

}  // namespace
