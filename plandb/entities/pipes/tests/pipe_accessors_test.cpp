// A new run of each class, the well accessors and their rules, one well value by field code.
#include <cmath>

#include "host/db/opened.h"
#include "plandb/entities/pipes/tests/pipe_fixture.h"
#include "plandb/helpers/render_materials.h"

namespace {

using namespace pipetest;
using PipeAccessors = PipeTest;

// Checks the well values of the drain, sewage, rain and supply runs, mostly through the base class
// PipeRun. Values go in through setWellData by field code and well index, or through setters for
// the whole run, and are read back from record() or with wellValue. The same code can reach
// different fields in different classes, so the tables pair each code with a class. Many tests
// copy the wells first, make one change and compare, to show what moved and what had to stay.
struct NewRun {
  const char* what;
  std::unique_ptr<plandb::PipeRun> run;
  int viewcirflg;  // -1: the class has none
};

std::vector<NewRun> newRuns() {
  // Filled with push_back because the entries own their runs through unique_ptr, and an
  // initializer list would have to copy them.
  std::vector<NewRun> runs;
  runs.push_back({"drain", std::make_unique<AcdbPxaxgDrain>(), 1});
  runs.push_back({"sewage", std::make_unique<AcdbPxaxgSewage>(), 1});
  runs.push_back({"rain", std::make_unique<AcdbPxaxgRain>(), 1});
  runs.push_back({"supply", std::make_unique<AcdbPxaxgSupwt>(), -1});
  return runs;
}

TEST_F(PipeAccessors, ANewRunOfEachClassHasTheDefaults) {
  for (const NewRun& c : newRuns()) {
    const plandb::PipeRun& run = *c.run;
    AcGePoint3dArray wells, list;
    run.getWellPoints(wells);
    run.dialist(list);
    EXPECT_EQ(wells.length(), 0) << c.what;
    EXPECT_EQ(list.length(), 0) << c.what;
    for (AcDbObjectId id : {run.materialId(), run.lntype(), run.linkId(), run.txtstyId()})
      EXPECT_TRUE(id.isNull()) << c.what;
    double height = -1;
    run.texthgt(height);
    EXPECT_EQ(height, 0) << c.what;
    // The flags start at -1 so that a getter that leaves its argument alone cannot pass for a
    // default of 0.
    int flags[5] = {-1, -1, -1, -1, -1};
    run.isoldflg(flags[0]), run.viewcodeflg(flags[1]), run.viewtextflg(flags[2]);
    run.viewsectflg(flags[3]), run.txtlntypeflg(flags[4]);
    for (int f : flags) EXPECT_EQ(f, 0) << c.what;
    EXPECT_EQ(run.record().fields.sectpt, AcGePoint3d(0, 0, 0)) << c.what;
    // Only gravity runs have the circle flag. The supply run fails the cast, and the else branch
    // checks that its entry in the table says so.
    if (auto* gravity = dynamic_cast<const plandb::GravityRun*>(&run)) {
      int circles = -1;
      gravity->viewcirflg(circles);
      EXPECT_EQ(circles, c.viewcirflg) << c.what;
    } else {
      EXPECT_EQ(c.viewcirflg, -1) << c.what;
    }
  }
}

TEST_F(PipeAccessors, TheRainRunKeepsATextHeightFloor) {
  struct Case {
    std::unique_ptr<plandb::PipeRun> run;
    double want;
  };
  // Only the rain run raises a text height of 0, to 0.0001. The drain and supply runs store the 0.
  Case cases[] = {{std::make_unique<AcdbPxaxgRain>(), 0.0001},
                  {std::make_unique<AcdbPxaxgDrain>(), 0},
                  {std::make_unique<AcdbPxaxgSupwt>(), 0}};
  for (Case& c : cases) {
    c.run->setTexthgt(0);
    double v = -1;
    c.run->texthgt(v);
    EXPECT_EQ(v, c.want);
  }
}

TEST_F(PipeAccessors, CodesAClassLacksAndIndexesOutOfRangeLeaveTheValue) {
  struct Case {
    std::unique_ptr<plandb::PipeRun> run;
    int code;
    int index;
  };
  auto three = pipe_sample::eastward(3);
  // The first three cases use a code the class does not have, and the last three an index outside
  // the wells 0 to 2. A code missing from one class may exist in another: 11 does nothing on a
  // drain but is the width on a rain run.
  Case cases[] = {
      {runThrough<AcdbPxaxgDrain>(three), 11, 0}, {runThrough<AcdbPxaxgRain>(three), 12, 0},
      {runThrough<AcdbPxaxgSupwt>(three), 15, 0}, {runThrough<AcdbPxaxgDrain>(three), 3, 3},
      {runThrough<AcdbPxaxgSupwt>(three), 14, 3}, {runThrough<AcdbPxaxgRain>(three), 3, -1}};
  for (Case& c : cases) {
    // -12345 is what wellValue gives when the run writes no value.
    EXPECT_EQ(wellValue(*c.run, c.code, c.index), -12345) << c.code << " " << c.index;
    const auto before = c.run->record().wells;
    // The call answers eOk even though nothing is stored, so a caller cannot tell from the status
    // that a code or index was ignored.
    EXPECT_EQ(c.run->setWellData(c.code, c.index, 7), Acad::eOk);
    EXPECT_EQ(c.run->record().wells, before) << c.code << " " << c.index;
  }
}

TEST_F(PipeAccessors, FieldCodesReachTheirValues) {
  struct Case {
    std::unique_ptr<plandb::PipeRun> run;
    int code;
    double plandb::pipes::Well::*member;
  };
  auto three = pipe_sample::eastward(3);
  using W = plandb::pipes::Well;
  // Code 4 shows the difference between classes: it is the width on a drain and the area on a rain
  // run, where the width has code 11.
  Case cases[] = {{runThrough<AcdbPxaxgDrain>(three), 4, &W::width},
                  {runThrough<AcdbPxaxgDrain>(three), 7, &W::avgFlow},
                  {runThrough<AcdbPxaxgRain>(three), 4, &W::area},
                  {runThrough<AcdbPxaxgRain>(three), 8, &W::runoff},
                  {runThrough<AcdbPxaxgRain>(three), 11, &W::width},
                  {runThrough<AcdbPxaxgSupwt>(three), 3, &W::spare1},
                  {runThrough<AcdbPxaxgSupwt>(three), 10, &W::spare2}};
  for (Case& c : cases) {
    c.run->setWellData(c.code, 1, 42.5);
    // The stored member is checked as well as the value read back, because a setter and a getter
    // with the same wrong mapping would agree with each other.
    EXPECT_EQ(c.run->record().wells[1].*c.member, 42.5) << c.code;
    EXPECT_EQ(wellValue(*c.run, c.code, 1), 42.5) << c.code;
  }
  // Ground elevation: code 10 on the gravity runs, 13 on the supply run.
  auto drain = runThrough<AcdbPxaxgDrain>(three);
  auto supply = runThrough<AcdbPxaxgSupwt>(three);
  drain->setWellData(10, 2, 7.5);
  supply->setWellData(13, 2, 8.5);
  EXPECT_EQ(drain->record().wells[2].position.z, 7.5);
  EXPECT_EQ(supply->record().wells[2].position.z, 8.5);
}

TEST_F(PipeAccessors, SixteenBitFieldsWrapAndTheAccidentFlagTruncates) {
  struct Case {
    double given;
    double number;
  };
  auto run = runThrough<AcdbPxaxgSupwt>(pipe_sample::eastward(2));
  // The fraction is cut first and the rest wraps at 65536: 65537.9 becomes 65537 and then 1, and
  // -1 becomes 65535.
  for (Case c : {Case{-1, 65535}, Case{65537.9, 1}, Case{3.99, 3}}) {
    run->setWellData(0, 0, c.given);
    run->setWellData(11, 0, c.given);
    EXPECT_EQ(wellValue(*run, 0, 0), c.number) << c.given;
    EXPECT_EQ(wellValue(*run, 11, 0), c.number) << c.given;
  }
  run->setWellData(12, 1, -2.7);
  // The accident flag is signed, so -2.7 is cut towards zero and does not wrap.
  EXPECT_EQ(wellValue(*run, 12, 1), -2);
}

TEST_F(PipeAccessors, SupplyCodesFourAndFourteen) {
  auto run = runThrough<AcdbPxaxgSupwt>(pipe_sample::eastward(3));
  // Code 14 is the distance from the well before, so the first well has 0.
  EXPECT_EQ(wellValue(*run, 14, 0), 0);
  EXPECT_NEAR(wellValue(*run, 14, 1), std::hypot(30.0, 0.1), 1e-12);
  const auto before = run->record().wells;
  run->setWellData(14, 1, 99);  // read only
  EXPECT_EQ(run->record().wells, before);

  run->setWellData(4, 0, 200);  // the first well moves no invert
  EXPECT_EQ(run->record().wells[0].inInvert, before[0].inInvert);
  EXPECT_EQ(run->record().wells[0].outInvert, before[0].outInvert);
  run->setWellData(4, 2, 200);  // 100 to 200 lowers both ends of segment 2 by 0.05
  const auto& w = run->record().wells;
  // Half the growth in diameter, (200 - 100) / 2, taken in thousandths, gives 0.05. The outlet of
  // well 1 and the inlet of well 2 are the two ends of that segment and drop together.
  EXPECT_NEAR(w[1].outInvert, before[1].outInvert - 0.05, 1e-12);
  EXPECT_NEAR(w[2].inInvert, before[2].inInvert - 0.05, 1e-12);
  // The inlet of well 1 ends the segment before, whose diameter did not change.
  EXPECT_EQ(w[1].inInvert, before[1].inInvert);
  EXPECT_EQ(w[2].diameter, 200);

  AcGeDoubleArray dias;
  run->getDias(dias);
  dias[1] = 300;
  // Copied again because the inverts have already moved above. The comparison must show the effect
  // of setDias alone.
  const auto beforeDias = run->record().wells;
  run->setDias(dias);  // no invert moves
  EXPECT_EQ(run->record().wells[1].diameter, 300);
  EXPECT_EQ(run->record().wells[0].outInvert, beforeDias[0].outInvert);
  EXPECT_EQ(run->record().wells[1].inInvert, beforeDias[1].inInvert);
}

TEST_F(PipeAccessors, ArraysOfTheWrongLengthChangeNothing) {
  auto run = runThrough<AcdbPxaxgDrain>(pipe_sample::eastward(3));
  const auto before = run->record().wells;
  // The run has three wells, so arrays of two entries and of none must be ignored as a whole, not
  // applied to the first wells.
  run->setDias(reals({500, 500}));
  run->setPointElev(points({{0, 0, 1}, {0, 0, 2}}));
  run->setWellHeights(AcGePoint2dArray());
  EXPECT_EQ(run->record().wells, before);

  auto one = runThrough<AcdbPxaxgRain>(points({{5, 5, 9}}));
  const auto single = one->record().wells;
  one->addHeights(1.0);  // no segment: no invert to move
  EXPECT_EQ(one->record().wells, single);

  // Only the ends of segments move. The inlet of the first well and the outlet of the last belong
  // to no segment and keep their values.
  run->addHeights(0.5);
  const auto& w = run->record().wells;
  EXPECT_EQ(w[0].inInvert, before[0].inInvert);
  EXPECT_EQ(w[0].outInvert, before[0].outInvert + 0.5);
  EXPECT_EQ(w[2].inInvert, before[2].inInvert + 0.5);
  EXPECT_EQ(w[2].outInvert, before[2].outInvert);
}

TEST_F(PipeAccessors, NewWellsTakeTheDefaultsOfTheirClass) {
  struct Case {
    std::unique_ptr<plandb::PipeRun> run;
    double invert;  // below a ground of 10
    double diameter;
  };
  auto two = points({{0, 0, 10}, {3, 4, 10}});
  // A new well lies at 8.5 on the gravity runs and at 9.2 on the supply run, for a ground of 10.
  // The checks compare doubles exactly, so the depth is written as the two subtractions and not as
  // a rounded result.
  Case cases[] = {{runThrough<AcdbPxaxgDrain>(two, 2.5), 10 - 0.7 - 0.8, 300},
                  {runThrough<AcdbPxaxgRain>(two, 2.5), 10 - 0.7 - 0.8, 300},
                  {runThrough<AcdbPxaxgSupwt>(two, 2.5), 10 - 0.7 - 0.1, 100}};
  for (const Case& c : cases) {
    const auto& w = c.run->record().wells;
    ASSERT_EQ(w.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(w[i].number, i + 1);
      EXPECT_EQ(w[i].inInvert, c.invert);
      EXPECT_EQ(w[i].outInvert, c.invert);
      EXPECT_EQ(w[i].diameter, c.diameter);
      EXPECT_EQ(w[i].dimOffset, 2.5);
    }
    EXPECT_EQ(w[0].dimDist, 0);
    // The wells are 3 and 4 apart in plan, so 5 in all, and half of that is 2.5. A well measures
    // this distance from the one before it, which is why the first has 0.
    EXPECT_EQ(w[1].dimDist, 2.5);
  }
  const auto& rain = cases[1].run->record().wells[1];
  EXPECT_EQ(rain.runoff, 0.5);
  EXPECT_EQ(rain.concTime, 5.0);
}

TEST_F(PipeAccessors, SettingAsManyPointsMovesTheWellsAndKeepsTheirValues) {
  auto run = runThrough<AcdbPxaxgDrain>(pipe_sample::eastward(3));
  run->setWellData(0, 1, 77);
  run->setWellData(1, 1, 3.25);
  run->setWellData(3, 1, 600);
  run->setWellData(8, 1, 1.5);
  // Raised after the wells were made, so their label offsets must stay as they were. The 9 only
  // appears once another point count rebuilds the wells.
  run->setTexthgt(9);
  auto before = run->record().wells;
  auto moved = points({{100, 0, 5}, {100, 20, 6}, {130, 20, 7}});
  run->setWellPoints(moved);
  auto after = run->record().wells;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(after[i].position, moved[i]);
    // The two values that are meant to change are put back, so that comparing whole wells proves
    // every other value was kept.
    after[i].position = before[i].position;
    after[i].dimDist = before[i].dimDist;
  }
  EXPECT_EQ(after, before);
  EXPECT_NEAR(run->record().wells[1].dimDist, moved[0].distanceTo(moved[1]) / 2, 1e-12);

  // Another count renumbers and resets every value.
  run->setWellPoints(points({{0, 0, 5}, {10, 0, 5}}));
  const auto& fresh = run->record().wells;
  EXPECT_EQ(fresh[1].number, 2);
  EXPECT_EQ(fresh[1].diameter, 300);
  EXPECT_EQ(fresh[1].pointFlow, 0);
  EXPECT_EQ(fresh[1].dimOffset, 9);
}

TEST_F(PipeAccessors, TheProfileOriginIsTheLowerLeftCorner) {
  auto run = runThrough<AcdbPxaxgDrain>(points({{10, 20, 3}, {5, 30, 4}}));
  // The smallest x comes from the second well and the smallest y from the first. The elevation is
  // not used, and z is 0.
  EXPECT_EQ(run->record().fields.sectpt, AcGePoint3d(5, 20, 0));
  // An empty list is a valid count: it removes the wells and puts the origin back to zero.
  run->setWellPoints(AcGePoint3dArray());
  EXPECT_TRUE(run->record().wells.empty());
  EXPECT_EQ(run->record().fields.sectpt, AcGePoint3d(0, 0, 0));

  // A rainwater run spreads wells at one plan position by 0.1 in x; the others keep them.
  auto same = points({{10, 20, 3}, {10, 20, 4}, {10.05, 20, 4}});
  auto rain = runThrough<AcdbPxaxgRain>(same);
  auto drain = runThrough<AcdbPxaxgDrain>(same);
  // Wells are spread from first to last, each measured against its neighbour after that one has
  // moved. The third then stands 0.05 from 10.1 and goes from 10.05 to 10.15.
  EXPECT_NEAR(rain->record().wells[1].position.x, 10.1, 1e-12);
  EXPECT_NEAR(rain->record().wells[2].position.x, 10.15, 1e-12);  // 0.05 from the moved one
  EXPECT_EQ(drain->record().wells[1].position.x, 10);
}

TEST_F(PipeAccessors, IdsOfErasedObjectsAreStoredAsNull) {
  AcDbHardPointerId material;
  ASSERT_EQ(M_AddNonMat(L"管材", 255, material), 1);
  auto run = std::make_unique<AcdbPxaxgSewage>();
  run->setMaterialId(material);
  EXPECT_EQ(run->materialId(), material);
  // The temporary Opened closes the material at the end of the statement, so the erase is complete
  // before the id is set again.
  ASSERT_EQ(Opened<AcDbObject>(material, AcDb::kForWrite)->erase(), Acad::eOk);
  run->setMaterialId(material);
  EXPECT_TRUE(run->materialId().isNull());
}

TEST_F(PipeAccessors, TheRainRunOrdersItsDiameterList) {
  auto list = points({{600, 700, 60}, {300, 360, 30}, {400, 480, 40}});
  AcdbPxaxgRain rain;
  AcdbPxaxgDrain drain;
  rain.setDialist(list);
  drain.setDialist(list);
  AcGePoint3dArray got;
  rain.dialist(got);
  // The rain run sorts by the first number of each entry, rising from 300 to 600, and keeps each
  // entry together. The drain returns the list in the order given.
  EXPECT_EQ(got, points({{300, 360, 30}, {400, 480, 40}, {600, 700, 60}}));
  drain.dialist(got);
  EXPECT_EQ(got, list);
}

}  // namespace
