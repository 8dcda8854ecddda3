// The stored surface: ladders between lines, kerb walls, junction corners, the fill regions, and
// the mirror of the sides.
#include <numeric>

#include "plandb/entities/road/tests/road_fixture.h"
#include "plandb/entities/road/tests/sample/road_sample.h"

namespace {

using namespace roadtest;

// The vertex count of every face of a face list.
std::vector<int> faceSizes(const AcGeIntArray& faces) {
  std::vector<int> sizes;
  for (int at = 0; at < faces.length(); at += faces[at] + 1) sizes.push_back(faces[at]);
  return sizes;
}

int triangles(const AcGeIntArray& faces) {
  const std::vector<int> sizes = faceSizes(faces);
  EXPECT_TRUE(std::all_of(sizes.begin(), sizes.end(), [](int n) { return n == 3; }));
  return static_cast<int>(sizes.size());
}

void expectPointsMatchFaces(const D& d) {
  const std::pair<const AcGePoint3dArray*, const AcGeIntArray*> stores[] = {
      {&d.zxpoints, &d.zxfaces},
      {&d.bxpoints, &d.bxfaces},
      {&d.hxpoints, &d.hxfaces},
      {&d.zxfillpts, &d.zxfillfaces},
      {&d.bxfillpts, &d.bxfillfaces}};
  for (const auto& [points, faces] : stores) {
    const std::vector<int> sizes = faceSizes(*faces);
    EXPECT_EQ(points->length(), std::accumulate(sizes.begin(), sizes.end(), 0));
    // Each face appends its own vertices, in order.
    int next = 0;
    for (int at = 0; at < faces->length(); at += (*faces)[at] + 1)
      for (int k = 1; k <= (*faces)[at]; ++k) EXPECT_EQ((*faces)[at + k], next++);
  }
}

TEST(RoadFaces, AStraightRoadGetsTwoTrianglesASegmentInEveryStrip) {
  for (int n : {2, 3, 6}) {
    AcdbPxaxgRoad road;
    straightLines(road, n, 40);
    road.M_CalMesh();
    const D& d = road.data();
    EXPECT_EQ(triangles(d.zxfaces), 4 * (n - 1)) << n;  // two carriageway halves
    EXPECT_EQ(triangles(d.bxfaces), 4 * (n - 1)) << n;  // two sidewalks
    EXPECT_EQ(triangles(d.hxfaces), 8 * (n - 1)) << n;  // four kerb walls
    EXPECT_EQ(faceSizes(d.zxfillfaces), (std::vector<int>{2 * n, 2 * n})) << n;
    EXPECT_EQ(faceSizes(d.bxfillfaces), (std::vector<int>{2 * n, 2 * n})) << n;
    expectPointsMatchFaces(d);
    // The carriageway at the lines' heights, the sidewalks a kerb height above them.
    for (const AcGePoint3d& p : d.zxpoints) EXPECT_EQ(p.z, 0);
    for (const AcGePoint3d& p : d.bxpoints) EXPECT_EQ(p.z, 0.5);
    for (const AcGePoint3d& p : d.bxfillpts) EXPECT_EQ(p.z, 0);
  }
}

TEST(RoadFaces, TheLongerLineFansItsSurplusFromTheShorterOnesLastSample) {
  TestRoad road;
  // Clear of the plan origin, where triangles are dropped.
  AcGePoint3dArray kerb = row(4, 30, 7), centre = row(6, 50, 0);
  for (AcGePoint3dArray* line : {&kerb, &centre})
    for (AcGePoint3d& p : *line) p.x += 5;
  road.M_GetRoadFaces(kerb, zeros(4), centre, zeros(6), 0, 0);
  const D& d = road.data();
  ASSERT_EQ(triangles(d.zxfaces), 8);
  auto vertex = [&](int face, int k) { return d.zxpoints[d.zxfaces[4 * face + 1 + k]]; };
  // Ladder pairs by index: the third rung joins kerb sample 2 to centre sample 2.
  EXPECT_EQ(vertex(4, 0), kerb[2]);
  EXPECT_EQ(vertex(4, 2), centre[3]);
  for (int face : {6, 7}) {
    EXPECT_EQ(vertex(face, 0), kerb.last());
    EXPECT_EQ(vertex(face, 1), centre[face - 3]);
    EXPECT_EQ(vertex(face, 2), centre[face - 2]);
  }
  // The polygon: the first line backwards, then the second.
  ASSERT_EQ(faceSizes(d.zxfillfaces), std::vector<int>{10});
  EXPECT_EQ(d.zxfillpts[0], kerb.last());
  EXPECT_EQ(d.zxfillpts[4], centre.first());
  // The kerb walls shell gets no polygon; other selectors nothing at all.
  road.M_GetRoadFaces(kerb, zeros(4), centre, zeros(6), 0, 2);
  road.M_GetRoadFaces(kerb, zeros(4), centre, zeros(6), 0, 3);
  EXPECT_EQ(triangles(d.hxfaces), 8);
  EXPECT_EQ(faceSizes(d.zxfillfaces), std::vector<int>{10});
  EXPECT_TRUE(d.bxfillfaces.isEmpty());
}

TEST(RoadFaces, TrianglesAtThePlanOriginOrWithCoincidentVerticesAreDropped) {
  struct Case {
    const char* what;
    AcGePoint3d a, b, c;
    int shell;
    bool added;
  };
  const Case cases[] = {
      {"plain", {1, 1, 0}, {2, 1, 0}, {1, 2, 0}, 0, true},
      {"a vertex at the origin", {0, 0, 5}, {2, 1, 0}, {1, 2, 0}, 1, false},
      {"a vertex within 1e-4 of it", {5e-5, -5e-5, 0}, {2, 1, 0}, {1, 2, 0}, 2, false},
      {"a vertex just outside", {2e-4, 0, 0}, {2, 1, 0}, {1, 2, 0}, 2, true},
      {"two vertices 5e-5 apart", {1, 1, 0}, {1, 1 + 5e-5, 0}, {1, 2, 0}, 0, false},
      {"over each other but a metre apart in height", {1, 1, 0}, {1, 1, 1}, {1, 2, 0}, 0, true},
      {"no such shell", {1, 1, 0}, {2, 1, 0}, {1, 2, 0}, 3, false},
  };
  for (const Case& c : cases) {
    AcdbPxaxgRoad road;
    road.M_AddPoint(c.a, c.b, c.c, c.shell);
    const D& d = road.data();
    EXPECT_EQ(d.zxfaces.length() + d.bxfaces.length() + d.hxfaces.length(), c.added ? 4 : 0)
        << c.what;
  }
  // The list form keeps a vertex at the origin.
  AcdbPxaxgRoad road;
  AcGePoint3dArray points;
  AcGeIntArray faces;
  road.M_AddPoint(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 1, 0), AcGePoint3d(1, 2, 0), points, faces);
  EXPECT_EQ(faceSizes(faces), std::vector<int>{3});
}

TEST(RoadFaces, KerbWallsFaceAwayFromTheirSidewalk) {
  AcdbPxaxgRoad road;
  straightLines(road, 4, 30);
  road.M_CalMesh();
  const D& d = road.data();
  ASSERT_GT(triangles(d.hxfaces), 0);
  for (int at = 0; at < d.hxfaces.length(); at += 4) {
    const AcGePoint3d& a = d.hxpoints[d.hxfaces[at + 1]];
    const AcGePoint3d& b = d.hxpoints[d.hxfaces[at + 2]];
    const AcGePoint3d& c = d.hxpoints[d.hxfaces[at + 3]];
    const AcGeVector3d normal = (b - a).crossProduct(c - a);
    // The red lines' walls outwards, the kerb lines' towards the carriageway.
    const double outwards = std::fabs(a.y) == 10 ? 1 : -1;
    EXPECT_GT(normal.y * a.y * outwards, 0) << "wall at y " << a.y;
    EXPECT_NEAR(normal.z, 0, 1e-12);
  }
}

// The junction sample: red-line arcs of radius 8.5 at the start and 10.4 at the end, kerb arcs 3
// wider; each corner a sidewalk ring, its two kerb walls and a carriageway fan.
TEST(RoadFaces, ACornerNeedsBothArcsShownAndCurved) {
  struct Corner {
    int zx, bx, hx;
  };
  // Rings and fans sample an arc once a unit of the kerb arc's radius: 11 at the start, 13 at
  // the end.
  const Corner start{10, 20, 40}, end{12, 24, 48};
  struct Case {
    const char* what;
    Adesk::UInt16 shown;
    int straightArc;  // position made a straight three-point arc, or -1
    std::vector<Corner> built;
  };
  const Case cases[] = {
      {"every arc shown", 0xFF, -1, {start, end, start, end}},
      {"the left start kerb arc hidden", 0xFB, -1, {end, start, end}},
      {"the right end red arc hidden", 0x7F, -1, {start, end, start}},
      {"only red arcs", 0xC3, -1, {}},
      {"a straight right start kerb arc", 0xFF, 4, {start, end, end}},
  };
  for (const Case& c : cases) {
    TestRoad road;
    std::unique_ptr<AcdbPxaxgRoad> sample(road_sample::makeRoad(road_sample::junctionLayout()));
    D& d = road.fields();
    d = sample->data();
    ASSERT_EQ(d.arcshow, 0xFF);
    d.arcshow = c.shown;
    if (c.straightArc >= 0) {
      const auto at = static_cast<size_t>(3 * c.straightArc);
      d.arcpts[at + 1] = d.arcpts[at] + (d.arcpts[at + 2] - d.arcpts[at]) / 2;
    }
    for (AcGeIntArray* faces : {&d.zxfaces, &d.bxfaces, &d.hxfaces}) faces->removeAll();
    for (AcGePoint3dArray* points : {&d.zxpoints, &d.bxpoints, &d.hxpoints}) points->removeAll();
    road.M_GetRoadArcFaces();
    Corner want{0, 0, 0};
    for (const Corner& corner : c.built)
      want.zx += corner.zx, want.bx += corner.bx, want.hx += corner.hx;
    EXPECT_EQ(triangles(d.zxfaces), want.zx) << c.what;
    EXPECT_EQ(triangles(d.bxfaces), want.bx) << c.what;
    EXPECT_EQ(triangles(d.hxfaces), want.hx) << c.what;
  }
}

TEST(RoadFaces, RingsAndFansSampleByRadius) {
  // A ring between arcs of radii 2.5 and 3.7 takes 5 samples on each; a fan on an arc of radius
  // 12.9, 12 samples.
  auto arc = [](double r, AcGePoint3d(&p)[3]) {
    p[0] = AcGePoint3d(50 + r, 50, 0);
    p[1] = AcGePoint3d(50 + r / std::sqrt(2.0), 50 + r / std::sqrt(2.0), 0);
    p[2] = AcGePoint3d(50, 50 + r, 0);
  };
  AcGePoint3d a[3], b[3], f[3];
  arc(2.5, a), arc(3.7, b), arc(12.9, f);
  AcdbPxaxgRoad road;
  road.M_GetArcFaces(a[0], a[1], a[2], b[0], b[1], b[2], 1, 0);
  road.M_GetArcFaces(f[0], f[1], f[2], AcGePoint3d(50, 50, 0), 0);
  EXPECT_EQ(faceSizes(road.data().bxfillfaces), std::vector<int>{10});
  EXPECT_EQ(faceSizes(road.data().zxfillfaces), std::vector<int>{13});
  EXPECT_EQ(triangles(road.data().zxfaces), 11);
}

TEST(RoadFaces, TheMirrorSwapsTheSidesAndTwiceRestoresThem) {
  std::unique_ptr<AcdbPxaxgRoad> road(road_sample::makeRoad(road_sample::junctionLayout()));
  road->setArcshow(0x0D);  // arcs 0, 2 and 3
  const D before = road->data();
  road->M_Reverse3dFace();
  const D& once = road->data();
  EXPECT_EQ(once.lhxpts, before.rhxpts);
  EXPECT_EQ(once.rbxbugs, before.lbxbugs);
  EXPECT_EQ(once.cenpts, before.cenpts);
  EXPECT_EQ(once.arcshow, 0x70);  // arcs 6, 4 and 5
  EXPECT_EQ(once.arcpts[0], before.arcpts[18]);
  EXPECT_EQ(once.arcpts[17], before.arcpts[11]);
  EXPECT_EQ(once.zxpoints, before.zxpoints);
  EXPECT_EQ(once.hxfaces[1], before.hxfaces[3]);
  road->M_Reverse3dFace();
  expectSameFields(road->data(), before);
}

TEST(RoadFaces, TheSampleRoadsHoldExactlyTheVerticesOfTheirFaces) {
  for (const road_sample::RoadLayout& layout :
       {road_sample::straightLayout(), road_sample::curvedLayout(),
        road_sample::junctionLayout()}) {
    std::unique_ptr<AcdbPxaxgRoad> road(road_sample::makeRoad(layout));
    EXPECT_GT(road->data().zxfaces.length(), 0);
    expectPointsMatchFaces(road->data());
  }
}

}  // namespace
