// gwpark: bus bays cut into a red line and a kerb.
#include <algorithm>
#include <gtest/gtest.h>

#include "object/road/busbay/busbay_commands.h"
#include "object/road/busbay/busbay_memory.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tests/support/road_tools_fixture.h"

namespace {

using namespace toolstest;

// Draws one side of a road in a scratch drawing and reads the resulting polylines back as vertex
// lists. The constructor sets up the layers before a test body draws on them.
class BusBays : public RoadTools {
 protected:
  BusBays() { object::M_InitRoadLayers(); }
  // A red line along y = 0 and a kerb along y = kerbY, the road beyond the kerb.
  void sideOfRoad(double kerbY = 4, double kerbEnd = 300) {
    red = polylineOn(layers().red, {{0, 0}, {300, 0}});
    kerb = polylineOn(layers().edge, {{0, kerbY}, {kerbEnd, kerbY}});
  }
  // The vertex lists of the layer's polylines, by their first vertex from the left.
  static std::vector<std::vector<AcGePoint2d>> outlines(const CString& layer) {
    // The lists are sorted by the x of their first vertex, so the comparison does not depend on
    // the order in which the command adds its pieces. An outline without vertices would break the
    // sort, which reads front().
    std::vector<std::vector<AcGePoint2d>> all;
    for (AcDbObjectId id : onLayer(layer)) {
      std::vector<AcGePoint2d> points;
      for (const Vertex& v : vertices(id)) points.push_back(v.point);
      all.push_back(points);
    }
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.front().x < b.front().x; });
    return all;
  }
  AcDbObjectId red, kerb;
};

TEST_F(BusBays, TheBayPushesBothLinesBackBetweenTheTapersAndCutsTheOldStretchesOut) {
  sideOfRoad();
  // The four answers are the red line, the kerb, the start point and a cancel at the next round's
  // prompt, which ends the command's loop.
  run(&object::gwpark, {handleOf(red), handleOf(kerb), L"50,2", L"*cancel*"});
  using Points = std::vector<AcGePoint2d>;
  // From the start at x = 50 the entry taper of 30 ends at 80, the platform of 30 at 110 and the
  // exit taper of 40 at 150. Both lines are pushed back by 5.
  EXPECT_EQ(outlines(layers().red), (std::vector<Points>{{{0, 0}, {50, 0}},
                                                         {{50, 0}, {80, -5}, {110, -5}, {150, 0}},
                                                         {{150, 0}, {300, 0}}}));
  // The kerb moves from 4 to -1. The platform from 2.5 to 4 takes 1.5 of that depth of 5 and
  // leaves a lane of 3.5. Its outline is closed by repeating its first vertex.
  EXPECT_EQ(outlines(layers().edge),
            (std::vector<Points>{{{0, 4}, {50, 4}},
                                 {{50, 4}, {80, -1}, {110, -1}, {150, 4}},
                                 {{80, 2.5}, {80, 4}, {110, 4}, {110, 2.5}, {80, 2.5}},
                                 {{150, 4}, {300, 4}}}));
}

TEST_F(BusBays, NothingIsMadeWithoutBothFarPointsOrWithTheLinesOnTheWrongLayers) {
  struct Case {
    const char* what;
    double kerbY, kerbEnd;
    bool kerbFirst;
  };
  // With a bay depth of 5, a kerb at y = 6 lies too far from the red line. A kerb ending at x =
  // 120 stops short of the bay's end at 150.
  const Case cases[] = {
      {"a sidewalk wider than the bay depth", 6, 300, false},
      {"a kerb ending before the bay does", 4, 120, false},
      {"the kerb picked first", 4, 300, true},
  };
  for (const Case& c : cases) {
    // A case starts from its own drawing and reset module state, so the layers have to be set up
    // again before sideOfRoad draws on them.
    TestDrawing fresh;
    object::resetModuleState();
    object::M_InitRoadLayers();
    sideOfRoad(c.kerbY, c.kerbEnd);
    const auto redBefore = outlines(layers().red), kerbBefore = outlines(layers().edge);
    run(&object::gwpark, {handleOf(c.kerbFirst ? kerb : red), handleOf(c.kerbFirst ? red : kerb),
                          L"50,2", L"*cancel*"});
    EXPECT_EQ(outlines(layers().red), redBefore) << c.what;
    EXPECT_EQ(outlines(layers().edge), kerbBefore) << c.what;
  }
}

TEST_F(BusBays, ASettingOfZeroEndsTheCommandAndIsKept) {
  // No cancel is needed at the end: askSettings checks for values above 0 after its asking loop,
  // finds the platform length 0 and makes gwpark return. The values stay, as each is stored when
  // answered.
  const std::wstring said = run(&object::gwpark, {L"S", L"2", L"", L"", L"0", L""});
  const object::BusBaySettings& s = object::busBaySettings();
  EXPECT_EQ(s.platformWidth, 2);
  EXPECT_EQ(s.platformLength, 0);
  EXPECT_EQ(s.exitTaper, 40);
  EXPECT_NE(said.find(L"站 台 长<30.00>:"), std::wstring::npos);
}

}  // namespace
