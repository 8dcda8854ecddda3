// hanjie, rdlink, linkline and minter on road side lines.
#include <gtest/gtest.h>
#include <random>

#include "host/db/line.h"
#include "object/road/lines/line_chains.h"
#include "object/road/lines/lines_commands.h"
#include "object/road/lines/road_joins.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tests/support/road_tools_fixture.h"

namespace {

using namespace toolstest;

// Tests the line tidying commands on small drawings, and the chain search on plain lists of ends.
// The command tests run a handler with scripted answers, then look at which entities were erased
// and where the vertices of the survivors lie. The chain search is also held against a direct scan
// of pairs written here, and the two must agree even in the order of the pieces.
class Lines : public RoadTools {
 protected:
  // The vertices of the polyline as points.
  static std::vector<AcGePoint2d> pointsOf(AcDbObjectId id) {
    std::vector<AcGePoint2d> points;
    for (const Vertex& v : vertices(id)) points.push_back(v.point);
    return points;
  }
  // The point halfway along the polyline's first segment.
  static AcGePoint3d middleOfFirstSegment(AcDbObjectId id) {
    // A polyline's parameter grows by 1 per segment, so 0.5 is the middle of the first one, on the
    // arc if it is curved.
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    AcGePoint3d p;
    curve->getPointAtParam(0.5, p);
    return p;
  }
};

TEST_F(Lines, HanjieErasesTheSidesAndCornersOfThePickedRoadOnly) {
  installRadii(0);
  road({-100, 0, 0}, {100, 0, 0});
  road({0, -100, 0}, {0, 100, 0});
  run(&object::rdbk, {});
  const CString red = M_GetLayerText(L"DL-HX", 0), edge = M_GetLayerText(L"DL-BX", 0);
  // A red line of the first road (along x), away from the junction.
  const AcDbObjectId picked = withVertexAt(L"DL-HX", {100, 12}, false);
  ASSERT_FALSE(picked.isNull());
  const std::wstring tag = xdataOf(picked, L"RD-ID1");
  // The tag less its last two characters is the road id, the part M_EraseRoadSides compares.
  const std::wstring road = tag.substr(0, tag.size() - 2);
  run(&object::hanjie, {handleOf(picked)});
  for (const CString& layer : {red, edge}) {
    // The other road must still have lines here, otherwise the loop below would pass without
    // checking anything.
    ASSERT_FALSE(onLayer(layer).empty());
    for (AcDbObjectId id : onLayer(layer)) {
      EXPECT_EQ(xdataOf(id, L"RD-ID1").find(road), std::wstring::npos);
      EXPECT_EQ(xdataOf(id, L"RD-ID2").find(road), std::wstring::npos);
    }
  }
  EXPECT_EQ(onLayer(M_GetLayerText(L"DL-ZX", 0)).size(), 2u) << "the centre lines stay";
}

TEST_F(Lines, HanjieOnACentreLineWithoutARoadCodeErasesNothing) {
  object::M_InitRoadLayers();
  // The centre line carries no RD-COD, and the tags below shorten to an empty text. An empty road
  // id must not match them.
  const AcDbObjectId centre = addLine(layers().centre, {0, 0, 0}, {100, 0, 0});
  const AcDbObjectId shortTag =
      polylineOn(layers().edge, {{0, 5}, {100, 5}}, {}, {{L"RD-ID1", L"-1"}});
  const AcDbObjectId corner = polylineOn(layers().red, {{0, 9}, {9, 0}}, {}, {{L"RD-ID2", L"x1"}});
  run(&object::hanjie, {handleOf(centre)});
  EXPECT_FALSE(shortTag.isErased());
  EXPECT_FALSE(corner.isErased());
}

TEST_F(Lines, HanjieErasesACornerNamingTheRoadInEitherTag) {
  object::M_InitRoadLayers();
  const AcDbObjectId centre =
      addLine(layers().centre, {0, 0, 0}, {100, 0, 0}, {{L"RD-COD", L"abc"}});
  const AcDbObjectId second = polylineOn(layers().red, {{0, 9}, {9, 0}}, {},
                                         {{L"RD-ID1", L"xyz-1"}, {L"RD-ID2", L"ABC-2"}});
  const AcDbObjectId first = polylineOn(layers().edge, {{0, 7}, {7, 0}}, {},
                                        {{L"RD-ID1", L"abc-1"}, {L"RD-ID2", L"xyz-2"}});
  // Its second tag shortens to abcd, which begins with abc but is another road, so comparing
  // prefixes would fail here.
  const AcDbObjectId other = polylineOn(layers().red, {{0, 19}, {19, 0}}, {},
                                        {{L"RD-ID1", L"xyz-1"}, {L"RD-ID2", L"abcd-2"}});
  run(&object::hanjie, {handleOf(centre)});
  EXPECT_TRUE(second.isErased());
  EXPECT_TRUE(first.isErased());
  EXPECT_FALSE(other.isErased());
  EXPECT_FALSE(centre.isErased());
}

TEST_F(Lines, RdlinkJoinsPiecesOfOneSideLineAtTheirNearestEnds) {
  struct Case {
    const char* what;
    std::vector<AcGePoint2d> a, b;
    double bulgeB;
    const wchar_t *layerB, *tagB;
    std::vector<AcGePoint2d> joined;  // empty: nothing joined
  };
  // With a from 100 to 200 and b from 70 to 0, start to start is 30 and the smallest distance, so
  // b goes in front, reversed. With a from 0 to 100 and b from 200 to 130, end to end is 30 and b
  // is appended, reversed.
  const Case cases[] = {
      {"end facing start",
       {{0, 0}, {100, 0}},
       {{130, 0}, {200, 0}},
       0,
       L"DL-HX",
       L"r-1",
       {{0, 0}, {100, 0}, {130, 0}, {200, 0}}},
      {"starts facing",
       {{100, 0}, {200, 0}},
       {{70, 0}, {0, 0}},
       0.5,
       L"DL-HX",
       L"r-1",
       {{0, 0}, {70, 0}, {100, 0}, {200, 0}}},
      {"ends facing",
       {{0, 0}, {100, 0}},
       {{200, 0}, {130, 0}},
       0,
       L"DL-HX",
       L"r-1",
       {{0, 0}, {100, 0}, {130, 0}, {200, 0}}},
      {"other layer", {{0, 0}, {100, 0}}, {{130, 0}, {200, 0}}, 0, L"DL-BX", L"r-1", {}},
      {"other side tag", {{0, 0}, {100, 0}}, {{130, 0}, {200, 0}}, 0, L"DL-HX", L"r-2", {}},
  };
  for (const Case& c : cases) {
    // A new drawing and a reset module state keep a case from seeing the lines or remembered
    // values of the one before.
    TestDrawing fresh;
    object::resetModuleState();
    object::M_InitRoadLayers();
    const AcDbObjectId a = polylineOn(layers().red, c.a, {}, {{L"RD-ID1", L"r-1"}});
    const AcDbObjectId b =
        polylineOn(M_GetLayerText(c.layerB, 1), c.b, {c.bulgeB}, {{L"RD-ID1", c.tagB}});
    // Taken before the command runs, since a successful join erases b.
    const AcGePoint3d arcMiddle = middleOfFirstSegment(b);
    run(&object::rdlink, {handleOf(a), handleOf(b), L""});
    if (c.joined.empty()) {
      EXPECT_FALSE(b.isErased()) << c.what;
      EXPECT_EQ(pointsOf(a).size(), 2u) << c.what;
      continue;
    }
    EXPECT_TRUE(b.isErased()) << c.what;
    EXPECT_EQ(pointsOf(a), c.joined) << c.what;
    // The reversed arc still bulges to the same side.
    if (c.bulgeB != 0) {
      EXPECT_NEAR(middleOfFirstSegment(a).distanceTo(arcMiddle), 0, 1e-9) << c.what;
    }
  }
}

TEST(LineChains, TouchingEndsChainInTheOrderOfTheirLinks) {
  using object::PieceEnds;
  struct Case {
    const char* what;
    std::vector<PieceEnds> pieces;
    std::vector<std::vector<int>> chains;
  };
  // In the second case the walk begins at piece 0, whose start touches the end of piece 2, whose
  // start touches the end of piece 1: 0, 2, 1. The gaps of 0.005 and 0.02 lie on either side of
  // the 0.01 tolerance.
  const Case cases[] = {
      {"end to start", {{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, {{20, 0}, {30, 5}}}, {{0, 1, 2}}},
      {"drawn out of order",
       {{{20, 0}, {30, 5}}, {{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}},
       {{0, 2, 1}}},
      {"reversed middle piece and a loose one",
       {{{0, 0}, {10, 0}}, {{20, 0}, {10, 0.005}}, {{20, 0}, {30, 0}}, {{50, 50}, {60, 60}}},
       {{0, 1, 2}, {3}}},
      {"gap above the tolerance", {{{0, 0}, {10, 0}}, {{10.02, 0}, {20, 0}}}, {{0}, {1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(object::M_FindChains(c.pieces), c.chains) << c.what;
}

// The links as a scan of every later piece sets them, and the walks along them.
std::vector<std::vector<int>> chainsByPairScan(const std::vector<object::PieceEnds>& p) {
  const int n = static_cast<int>(p.size());
  // The piece linked at the start and at the end of each piece, -1 for none.
  std::vector<int> s(n, -1), e(n, -1);
  auto touch = [](const AcGePoint2d& a, const AcGePoint2d& b) { return a.distanceTo(b) < 0.01; };
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n && (s[i] < 0 || e[i] < 0); ++j) {
      // A link is written on both pieces. The end of i must be free, but that of j is overwritten
      // whatever it held, so the links that remain depend on the order of this scan.
      if (s[i] < 0 && touch(p[i].start, p[j].start))
        s[i] = j, s[j] = i;
      else if (s[i] < 0 && touch(p[i].start, p[j].end))
        s[i] = j, e[j] = i;
      if (e[i] < 0 && touch(p[i].end, p[j].start))
        e[i] = j, s[j] = i;
      else if (e[i] < 0 && touch(p[i].end, p[j].end))
        e[i] = j, e[j] = i;
    }
  std::vector<bool> seen(n, false);
  std::vector<std::vector<int>> chains;
  int previous = -1;
  for (int i = 0; i < n; ++i) {
    std::vector<int> chain;
    // A piece already seen stops the walk, which also ends a closed ring.
    for (int k = i; k >= 0 && !seen[k];) {
      chain.push_back(k);
      seen[k] = true;
      // Leaves by the end opposite to the one entered. For pieces 0, 1, 2 in a row, piece 0 has no
      // start link, which equals the initial previous of -1, so it leaves by its end. Piece 1 was
      // entered from 0 at its start and leaves by its end to 2.
      const int next = previous == s[k] ? e[k] : previous == e[k] ? s[k] : s[k] == -1 ? e[k] : s[k];
      if (next == -1) break;
      previous = k;
      k = next;
    }
    if (!chain.empty()) chains.push_back(chain);
  }
  return chains;
}

TEST(LineChains, TheIndexOfEndsFindsTheChainsOfThePairScan) {
  // Pieces on a small lattice, so that many ends meet two or more others, in random directions.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> at(0, 6);
  for (int round = 0; round < 50; ++round) {
    std::vector<object::PieceEnds> pieces;
    for (int k = 0; k < 40; ++k) {
      const AcGePoint2d a(at(random) * 10, at(random) * 10), b(at(random) * 10, at(random) * 10);
      // Shifts the second end by 0, 0.004 or 0.008, so ends on one lattice point still touch but
      // need not have equal coordinates.
      pieces.push_back({a, AcGePoint2d(b.x + (k % 3) * 0.004, b.y)});
    }
    EXPECT_EQ(object::M_FindChains(pieces), chainsByPairScan(pieces)) << round;
  }
}

TEST_F(Lines, LinklineJoinsRedLinesTouchingEndToStartIntoOnePolyline) {
  object::M_InitRoadLayers();
  const AcDbObjectId c = polylineOn(layers().red, {{20, 0}, {30, 5}});
  const AcDbObjectId a = polylineOn(layers().red, {{0, 0}, {10, 0}});
  const AcDbObjectId b = polylineOn(layers().red, {{10, 0}, {20, 0}});
  const AcDbObjectId apart = polylineOn(layers().red, {{100, 0}, {120, 0}});
  run(&object::linkline, {});
  std::vector<AcDbObjectId> left = onLayer(layers().red);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_FALSE(apart.isErased());
  // Which of the three pieces survives is left open, so the joined line is whichever is not the
  // loose one.
  const AcDbObjectId joined = left[0] == apart ? left[1] : left[0];
  EXPECT_EQ(lengthOf(joined), 20 + std::hypot(10, 5));
  // Three pieces of two vertices share two points: 6 - 2 = 4.
  EXPECT_EQ(vertices(joined).size(), 4u);
  EXPECT_EQ(int(a.isErased()) + int(b.isErased()) + int(c.isErased()), 2);
  EXPECT_FALSE(onLayer(M_GetLayerText(L"HX-DKX", 0)).size() > 0) << "the layer stays empty";
}

TEST_F(Lines, MinterMovesOnlyEndsWithinTheWeldingDistance) {
  struct Case {
    double gap, distance;
    bool moved;
  };
  // An end 0.02 away is beyond 0.01 and stays, one 0.005 away moves, and 0.02 moves once the
  // distance is 0.05.
  for (const Case& c : {Case{0.02, 0.01, false}, Case{0.005, 0.01, true}, Case{0.02, 0.05, true}}) {
    TestDrawing fresh;
    object::resetModuleState();
    const AcDbObjectId wall = addLine(L"0", {100, -50, 0}, {100, 50, 0});
    const AcDbObjectId line = addLine(L"0", {0, 0, 0}, {100 - c.gap, 0, 0});
    const std::wstring d = std::to_wstring(c.distance);
    run(&object::minter, {d, handleOf(line), handleOf(wall), L""});
    Opened<AcDbLine> got(line, AcDb::kForRead);
    EXPECT_NEAR(got->endPoint().x, c.moved ? 100 : 100 - c.gap, 1e-12)
        << c.gap << " " << c.distance;
  }
}

}  // namespace
