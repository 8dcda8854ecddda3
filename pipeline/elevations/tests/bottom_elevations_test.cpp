// Whole-run bottoms by slope and by end elevations, against hand-worked values.
#include "pipeline/elevations/bottom_elevations.h"

#include "pipeline/elevations/tests/elevation_fixture.h"

namespace {

using elevationtest::ElevationTest;
using elevationtest::expectNear;
using elevationtest::WellSpec;

class BottomElevations : public ElevationTest {};

// Wells at 0, 50 and 100 with diameters 200, 300 and 500 and grounds 12, 10 and 5; start 10 at
// 2 per mille. The first segment keeps well 0's outgoing bottom although D changes there.
TEST_F(BottomElevations, BySlopeWithEachAlignmentAndTheCoverRule) {
  struct Case {
    const char* what;
    int alignment;
    double slope;
    std::vector<double> incoming, outgoing, ground;
  };
  const Case cases[] = {
      // top: out1 = 9.9 + 0.3 - 0.5; ground 1 from its outgoing top? 9.9 + 0.3 + 0.8 is larger.
      {"top", pipeline::kTopAlignment, 2, {10, 9.9, 9.6}, {10, 9.7, 9.6}, {12, 11.0, 10.9}},
      {"bottom", pipeline::kBottomAlignment, 2, {10, 9.9, 9.8}, {10, 9.9, 9.8}, {12, 11.0, 11.1}},
      // slope 0: the segments keep theirs; well 0 and the last well's outgoing still change.
      {"slope 0", pipeline::kBottomAlignment, 0, {10, 4, 3}, {10, 3.5, 3}, {12, 10, 5}},
  };
  for (const Case& c : cases) {
    const AcDbObjectId id =
        addRain({{0, 12, 200, 4, 4}, {50, 10, 300, 4, 3.5}, {100, 5, 500, 3, 2.5}});
    {
      Opened<AcdbPxaxgRain> run(id, AcDb::kForWrite);
      pipeline::setBottomsBySlope(*run.get(), 10, c.slope, c.alignment);
    }
    expectNear(data(id, 1), c.incoming, c.what);
    expectNear(data(id, 2), c.outgoing, c.what);
    expectNear(data(id, 10), c.ground, c.what);
  }
}

TEST_F(BottomElevations, ByEndsMeetsTheEndElevationOrLeavesTheRun) {
  struct Case {
    const char* what;
    std::vector<WellSpec> wells;
    double start, end;
    int alignment;
    bool met;
    double slope;
    std::vector<double> incoming, outgoing;
  };
  const Case cases[] = {
      {"straight 100 m, bottom",
       {{0, 20, 300, 0, 0}, {50, 20, 300, 0, 0}, {100, 20, 300, 0, 0}},
       10,
       9.5,
       pipeline::kBottomAlignment,
       true,
       5,
       {10, 9.75, 9.5},
       {10, 9.75, 9.5}},
      // D' = 300, 300, 500: a step of 0.2 at well 1, c = (0.5 - 0.2) / 100.
      {"growing downstream, top, first well's 999 ignored",
       {{0, 20, 999, 0, 0}, {50, 20, 300, 0, 0}, {100, 20, 500, 0, 0}},
       10,
       9.5,
       pipeline::kTopAlignment,
       true,
       3,
       {10, 9.85, 9.5},
       {10, 9.65, 9.5}},
      {"single well, S = E", {{0, 20, 300, 1, 2}}, 7, 7.00005, 0, true, 0, {7}, {7}},
      {"single well, S != E", {{0, 20, 300, 1, 2}}, 7, 6, 0, false, 0, {1}, {2}},
  };
  for (const Case& c : cases) {
    const AcDbObjectId id = addRain(c.wells);
    double slope = -1;
    {
      Opened<AcdbPxaxgRain> run(id, AcDb::kForWrite);
      EXPECT_EQ(pipeline::setBottomsByEnds(*run.get(), c.start, c.end, c.alignment, slope), c.met)
          << c.what;
    }
    if (c.met) EXPECT_NEAR(slope, c.slope, 1e-9) << c.what;
    expectNear(data(id, 1), c.incoming, c.what);
    expectNear(data(id, 2), c.outgoing, c.what);
  }
}

}  // namespace
