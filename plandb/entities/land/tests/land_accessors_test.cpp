/*
 * Checks what a parcel stores through its setters and what it derives from them, from codes and
 * outlines to totals. Each test fills parcels in memory and reads them back through getters that
 * write to an out parameter. The clamping and totals tests run over tables of cases with a new
 * parcel for each. Only the layer and share id tests make a database, because they need its layer
 * table and block records.
 */
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "host/db/symbolrecords.h"
#include "plandb/entities/land/tests/land_fixture.h"

namespace {

using namespace landtest;

TEST(LandAccessors, RealSettersClamp) {
  using Setter = Acad::ErrorStatus (AcdbPxaLand::*)(double);
  using Getter = Acad::ErrorStatus (AcdbPxaLand::*)(double&) const;
  struct Case {
    const char* name;
    Setter set;
    Getter get;
    double in, stored;
  };
  // Each row gives the value passed in and the value expected back. Rates stop at 0 and
  // percentages at 100, and a text height of 0 becomes 0.01, while the angle, elevation and gas
  // parameter keep their minus sign.
  const Case cases[] = {
      {"caseRate", &AcdbPxaLand::setCaseRate, &AcdbPxaLand::caseRate, -1, 0},
      {"perBike", &AcdbPxaLand::setPerBike, &AcdbPxaLand::perBike, -0.5, 0},
      {"price", &AcdbPxaLand::setPrice, &AcdbPxaLand::price, 2500, 2500},
      {"buldRate", &AcdbPxaLand::setBuldRate, &AcdbPxaLand::buldRate, 120, 100},
      {"greenRate", &AcdbPxaLand::setGreenRate, &AcdbPxaLand::greenRate, -3, 0},
      {"landScale", &AcdbPxaLand::setLandScale, &AcdbPxaLand::landScale, 1.5, 1},
      {"textHeight", &AcdbPxaLand::setTextHeight, &AcdbPxaLand::textHeight, 0, 0.01},
      {"patAngle", &AcdbPxaLand::setPatAngle, &AcdbPxaLand::patAngle, -30, -30},
      {"landElev", &AcdbPxaLand::setLandElev, &AcdbPxaLand::landElev, -2, -2},
      {"roadArea", &AcdbPxaLand::setRoadArea, &AcdbPxaLand::roadArea, 1200, 1200},
      {"gasfireParm", &AcdbPxaLand::setGasfireParm, &AcdbPxaLand::gasfireParm, -1, -1},
  };
  for (const Case& c : cases) {
    AcdbPxaLand land;
    EXPECT_EQ((land.*c.set)(c.in), Acad::eOk);
    // No case expects 12345, so a getter that writes nothing fails.
    double got = 12345;
    (land.*c.get)(got);
    EXPECT_DOUBLE_EQ(got, c.stored) << c.name;
  }
}

TEST(LandAccessors, ThemeAndRegionWrapAround) {
  AcdbPxaLand land;
  Adesk::UInt16 view = 0, region = 0;
  // 25 comes back as 2 and 4 as 1, as with remainders by 23 and by 3.
  land.setViewType(25);
  land.setRegionType(4);
  land.viewType(view);
  land.regionType(region);
  EXPECT_EQ(view, 2);
  EXPECT_EQ(region, 1);
}

TEST(LandAccessors, CodesAndMixedCode) {
  AcdbPxaLand land;
  // Set in lower case and read back as "R2".
  land.setLandCode(CString(L"r2"));
  land.setSecondCode(CString(L"B1"));
  land.setLandScale(0.3);
  CString code, mixed;
  land.landCode(code);
  land.landMulCode(mixed);
  EXPECT_EQ(code, L"R2");
  EXPECT_EQ(mixed, L"R2B1");
  // Emptying the second code also resets the mix ratio from 0.3 to 0, and the mixed code falls
  // back to the first one.
  land.setSecondCode(CString());
  // Starts at 1 so that the 0 expected below has to come from the getter.
  double scale = 1;
  land.landScale(scale);
  land.landMulCode(mixed);
  EXPECT_EQ(scale, 0.0);
  EXPECT_EQ(mixed, L"R2");
}

TEST(LandAccessors, TheCodeMovesTheParcelToItsLayerWhichIsCreated) {
  AcDbDatabase db;
  // The parcel is not added to any database, so the new layer is looked for in the working one.
  landtest::WorkingDatabase working(&db);
  AcdbPxaLand land;
  land.setLandCode(CString(L"r2"));
  EXPECT_EQ(land.layerName(), L"YD-R2");
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db.getSymbolTable(layers, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(layers->has(L"YD-R2"));
  layers->close();

  land.setLandCode(CString());  // no code: the parcel keeps its layer
  EXPECT_EQ(land.layerName(), L"YD-R2");
}

TEST(LandAccessors, PerThemeOutsideTheArraysIsIgnored) {
  AcdbPxaLand land;
  Adesk::UInt32 colour = 77;
  // An index outside the array still returns eOk and leaves the caller's variable at 77.
  EXPECT_EQ(land.trueColor(23, colour), Acad::eOk);
  EXPECT_EQ(colour, 77u);
  EXPECT_EQ(land.setViewsolidflg(-1, 0), Acad::eOk);
  // 0x101 is 257; its low 8 bits leave 1.
  land.setViewcodflg(4, 0x101);  // low 8 bits kept
  int code = 0;
  land.viewcodflg(4, code);
  EXPECT_EQ(code, 1);
}

TEST(LandAccessors, OutlineDropsClosingAndRepeatedPoints) {
  AcdbPxaLand land;
  // Six points become four: the third is only 0.00001 from the second, and the last repeats the
  // first.
  land.setOutpts(points({{0, 0}, {10, 0}, {10, 0.00001}, {10, 10}, {0, 10}, {0, 0}}), zeros(6));
  AcGePoint2dArray pts;
  AcGeDoubleArray bulges, dists;
  land.outpts(pts, bulges);
  land.offdists(dists);
  EXPECT_EQ(pts.length(), 4);
  EXPECT_EQ(bulges.length(), 4);
  ASSERT_EQ(dists.length(), 4);
  // Every vertex that is kept has its own offset distance, 0.5 at the start.
  for (double d : dists) EXPECT_EQ(d, 0.5);
  // Mismatched counts change nothing.
  land.setOutpts(rectangle(0, 0, 5, 5), zeros(3));
  land.outpts(pts, bulges);
  // Still the second point of the first outline, since three bulges do not fit the new points.
  EXPECT_EQ(pts[1].x, 10.0);
}

TEST(LandAccessors, HolesMustLieInsideAndHaveThreeVertices) {
  AcdbPxaLand land;
  setSquare(land);
  land.addInpts(points({{10, 10}, {20, 10}, {10, 10}}), zeros(3));   // closes after 2 points
  land.addInpts(points({{10, 10}, {200, 10}, {10, 20}}), zeros(3));  // leaves the outline
  AcGeIntArray nums;
  land.innums(nums);
  EXPECT_TRUE(nums.isEmpty());
  // The closing point is dropped, leaving three vertices. The stored numbers are the count
  // followed by the vertex indices: 3, then 0, 1, 2.
  land.addInpts(points({{10, 10}, {20, 10}, {20, 20}, {10, 10}}), zeros(4));
  land.innums(nums);
  EXPECT_EQ(nums, (AcGeIntArray{3, 0, 1, 2}));
}

TEST(LandAccessors, ShareIdsKeepTheLastOfRepeats) {
  AcDbDatabase db;
  AcDbObjectId a = db.modelSpaceId(), b = db.paperSpaceId();
  AcdbPxaLand land;
  // Of the two entries for `a` the later one stays, which gives b, a. Adding b again does not move
  // it to the end.
  AcDbObjectIdArray ids{a, b, a};
  land.setShareIds(ids);
  land.addShareIds(b);
  AcDbObjectIdArray got;
  land.shareIds(got);
  EXPECT_EQ(got, (AcDbObjectIdArray{b, a}));
  CString names;
  land.getShareStr(names);
  // Names follow the order of the ids, joined by semicolons.
  EXPECT_EQ(names, L"*Paper_Space;*Model_Space");
}

TEST(LandAccessors, EntranceLettersInFixedOrder) {
  AcdbPxaLand land;
  // Set in the order N, E, S but read as "ESN", so the order of the calls does not show in the
  // text.
  land.setMainWayN(1);
  land.setMainWayE(1);
  land.setMainWayS(1);
  CString text;
  land.getOutStr(text);
  EXPECT_EQ(text, L"ESN");
}

// Totals on outlines of known area: a 100 x 100 square with a 30 x 33.333 hole (1000),
// a circle of radius 50 made of two half-circle arcs.
TEST(LandTotals, OnOutlinesOfKnownArea) {
  // The setup fills a parcel, and the numbers after it are the expected totals in the order of
  // these members.
  struct Case {
    const char* name;
    std::function<void(AcdbPxaLand&)> setup;
    double land, total, bud;
    int homes, people;
    double rate, power, water, telec, gas, traffic, price;
    int bikes, cars;
  };
  auto square = [](AcdbPxaLand& l) { setSquare(l); };
  auto withHole = [](AcdbPxaLand& l) {
    setSquare(l);
    // The hole measures 40 by 25, so it takes 1000 from the square's 10000.
    l.addInpts(rectangle(10, 10, 50, 35), zeros(4));
  };
  const Case cases[] = {
      {"empty", [](AcdbPxaLand&) {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"hole, households",
       [&](AcdbPxaLand& l) {
         withHole(l);
         // Floor area is 9000 * 1.5 = 13500. At 100 per home that makes 135 homes, at 3.2 people
         // each 432 people, and over 0.9 万㎡ a density of 480.
         l.setCaseRate(1.5);
         l.setPerHome(100);
         l.setPerPeop(3.2);
       },
       9000, 9000, 13500, 135, 432, 480, 0, 0, 0, 0, 0, 0, 0, 0},
      {"utilities with ratio",
       [&](AcdbPxaLand& l) {
         square(l);
         // Floor area is 20000, the base for most of these totals: power is 20000 * 40 * 0.5 /
         // 1000 = 400, telecom 20000 / 50 = 400, and cars 0.75 per 100 ㎡ = 150.
         l.setCaseRate(2);
         l.setPowerParm(40);
         l.setPowerScale(0.5);
         l.setWaterParm(3);
         l.setTelecParm(50);
         l.setGasfireParm(0.2);
         l.setTrafficParm(5);
         l.setPrice(3000);
         l.setPerBike(2);
         l.setPerCar(0.75);
       },
       10000, 10000, 20000, 0, 0, 0, 400, 300, 400, 40, 10, 3000, 400, 150},
      {"power per land area without ratio",
       [&](AcdbPxaLand& l) {
         square(l);
         // A ratio this small still gives a floor area of 0.5 but counts as none for the
         // utilities. Power is then 40 for the 1 万㎡ of land, without the 0.5 factor, and telecom
         // is 10000 / 50 = 200.
         l.setCaseRate(0.00005);
         l.setPowerParm(40);
         l.setPowerScale(0.5);
         l.setTelecParm(50);
       },
       10000, 10000, 0.5, 0, 0, 0, 40, 0, 200, 0, 0, 0, 0, 0},
      {"road and green areas",
       [&](AcdbPxaLand& l) {
         square(l);
         // Road and green areas are added to the land: 10000 + 1200 + 300 = 11500.
         l.setRoadArea(1200);
         l.setGreenArea(300);
       },
       10000, 11500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"gross-area outline wins",
       [&](AcdbPxaLand& l) {
         square(l);
         l.setRoadArea(1200);
         // An outline of 120 by 120 gives 14400, and the road area is no longer added.
         l.setZareapts(rectangle(-10, -10, 110, 110), zeros(4));
       },
       10000, 14400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"circle of two arcs",
       [&](AcdbPxaLand& l) {
         // A bulge of 1 is a half circle, so two points 100 apart make a circle of radius 50 with
         // an area of 2500 times pi.
         AcGeDoubleArray bulges{1.0, 1.0};
         l.setOutpts(points({{0, 0}, {100, 0}}), bulges);
       },
       std::acos(-1.0) * 2500, std::acos(-1.0) * 2500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    AcdbPxaLand l;
    c.setup(l);
    // Left without values, so each getter has to write its result even for the empty parcel.
    double land, total, bud, rate, power, water, telec, gas, traffic, price;
    int homes, people, bikes, cars;
    l.landArea(land);
    l.totalArea(total);
    l.budArea(bud);
    l.totalHome(homes);
    l.totalPeople(people);
    l.peopleRate(rate);
    l.totalPower(power);
    l.totalWater(water);
    l.totalTelec(telec);
    l.totalGasFire(gas);
    l.totalTraffic(traffic);
    l.totalPrice(price);
    l.totalBike(bikes);
    l.totalCar(cars);
    // Adds the case name to any failure in the checks below.
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(land, c.land, 1e-6);
    EXPECT_NEAR(total, c.total, 1e-6);
    EXPECT_NEAR(bud, c.bud, 1e-6);
    // Counts must match exactly, while areas and the other reals are allowed a small rounding
    // difference.
    EXPECT_EQ(homes, c.homes);
    EXPECT_EQ(people, c.people);
    EXPECT_NEAR(rate, c.rate, 1e-9);
    EXPECT_NEAR(power, c.power, 1e-9);
    EXPECT_NEAR(water, c.water, 1e-9);
    EXPECT_NEAR(telec, c.telec, 1e-9);
    EXPECT_NEAR(gas, c.gas, 1e-9);
    EXPECT_NEAR(traffic, c.traffic, 1e-9);
    EXPECT_NEAR(price, c.price, 1e-9);
    EXPECT_EQ(bikes, c.bikes);
    EXPECT_EQ(cars, c.cars);
  }
}

}  // namespace
