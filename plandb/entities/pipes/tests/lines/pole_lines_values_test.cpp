// The values of power and telecom lines: defaults, setter rules, the voltage table, the pole
// operations and the exchange of poles as numbers.
#include <cmath>
#include <functional>

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/entities/pipes/tests/lines/pole_lines_fixture.h"

namespace {

using namespace pole_lines_test;
using PipeValues = PoleLinesTest;

// Checks the values that power and telecom lines keep in memory, through a PoleLine pointer where
// both classes share a call and through the class itself where they differ. Poles go in as points
// through setPolePoints or as a flat list of numbers through apendWells. They come out through
// wells, seven numbers a pole: x, y, z, number, height, label distance and label offset. Value k
// of pole i is therefore at 7 * i + k, which the index sums in the tests rely on.
void expectNear(const std::vector<double>& got, const std::vector<double>& expected) {
  // A failed ASSERT leaves only this helper, which keeps the loop from reading past the shorter
  // list. The calling test carries on.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-12) << i;
}

TEST_F(PipeValues, NewLinesStartEmptyWithTheirOwnVoltage) {
  AcdbPxaxgPower power;
  AcdbPxaxgTelec telec;
  for (plandb::PoleLine* line :
       {static_cast<plandb::PoleLine*>(&power), static_cast<plandb::PoleLine*>(&telec)}) {
    // The variables start with values that differ from the defaults, so a getter that writes
    // nothing is caught.
    CString text = L"x";
    double real = 9;
    int flag = 9;
    AcGePoint3d at(1, 1, 1);
    line->name(text);
    EXPECT_TRUE(text.IsEmpty());
    line->texthgt(real);
    EXPECT_EQ(real, 0);
    line->viewsectflg(flag);
    EXPECT_EQ(flag, 0);
    line->sectpt(at);
    EXPECT_EQ(at, AcGePoint3d::kOrigin);
    EXPECT_EQ(line->poleCount(), 0);
    EXPECT_TRUE(line->lntype().isNull());
  }
  Adesk::UInt16 volrat = 0;
  power.volrat(volrat);
  EXPECT_EQ(volrat, 3);
  EXPECT_EQ(power.M_GetVolText(), CString(L"10kV"));
  telec.volrat(volrat);
  EXPECT_EQ(volrat, 0);
}

// Each setter with a value: what the power line and the telecom line keep.
TEST_F(PipeValues, SettersClampOnlyOnThePowerLine) {
  using Set = Acad::ErrorStatus (plandb::PoleLine::*)(double);
  using Get = Acad::ErrorStatus (plandb::PoleLine::*)(double&) const;
  struct Case {
    Set set;
    Get get;
    double given, power, telec;
  };
  // On the power line the text height and the line scale have a floor of 0.001 and the way width a
  // floor of 0. The line width and the cost keep a negative value on both classes, and the telecom
  // line stores everything as given.
  const Case cases[] = {
      {&plandb::PoleLine::setTexthgt, &plandb::PoleLine::texthgt, 0, 0.001, 0},
      {&plandb::PoleLine::setTexthgt, &plandb::PoleLine::texthgt, 2.5, 2.5, 2.5},
      {&plandb::PoleLine::setLnscale, &plandb::PoleLine::lnscale, -5, 0.001, -5},
      {&plandb::PoleLine::setWaywidth, &plandb::PoleLine::waywidth, -1, 0, -1},
      {&plandb::PoleLine::setWaywidth, &plandb::PoleLine::waywidth, 12, 12, 12},
      {&plandb::PoleLine::setLinewith, &plandb::PoleLine::linewith, -1, -1, -1},
      {&plandb::PoleLine::setCost, &plandb::PoleLine::cost, -1, -1, -1},
  };
  for (const Case& c : cases) {
    AcdbPxaxgPower power;
    AcdbPxaxgTelec telec;
    double got = 99;
    EXPECT_EQ((power.*c.set)(c.given), Acad::eOk);
    (power.*c.get)(got);
    EXPECT_DOUBLE_EQ(got, c.power) << c.given;
    (telec.*c.set)(c.given);
    (telec.*c.get)(got);
    EXPECT_DOUBLE_EQ(got, c.telec) << c.given;
  }
}

TEST_F(PipeValues, IdsOfErasedObjectsAreStoredNull) {
  AcDbLinetypeTableRecord* record = new AcDbLinetypeTableRecord;
  record->setName(L"POLES");
  AcDbObjectId id;
  {
    Opened<AcDbLinetypeTable> table(drawing.db.linetypeTableId(), AcDb::kForWrite);
    ASSERT_EQ(table->add(id, record), Acad::eOk);
    record->close();
  }
  AcdbPxaxgPower line;
  line.setLntype(id);
  line.setTxtstyId(id);
  EXPECT_EQ(line.lntype(), id);
  {
    Opened<AcDbLinetypeTableRecord> erase(id, AcDb::kForWrite);
    erase->erase();
  }
  // The same id was accepted while the linetype existed. The setters look at the object when they
  // are called, so setting the id again after the erase replaces the stored id with null.
  line.setLntype(id);
  line.setMaterialId(id);
  EXPECT_TRUE(line.lntype().isNull());
  EXPECT_TRUE(line.materialId().isNull());
}

TEST_F(PipeValues, VoltageTable) {
  struct Case {
    Adesk::UInt16 index;
    const wchar_t* text;
  };
  // Index 14 is the last entry of the table. 15 and 20 lie beyond it and must give an empty text.
  const Case cases[] = {{0, L"220/380V"}, {7, L"110kV"}, {14, L"1100kV"}, {15, L""}, {20, L""}};
  for (const Case& c : cases) {
    AcdbPxaxgPower line;
    line.setVolrat(c.index);
    EXPECT_EQ(line.M_GetVolText(), CString(c.text)) << c.index;
  }
}

TEST_F(PipeValues, SetPolePointsMovesOrRebuildsThePoles) {
  auto line = lineThrough({{10, 20, 5}, {40, 20, 5}, {40, 60, 8}});
  // Set before the poles are rebuilt, because new poles take their label offset from the text
  // height at that moment.
  line->setTexthgt(2);
  // Rebuilt: numbered from 1, height 10, label half way to the next, offset the text height.
  line->setPolePoints(points3d({{10, 20, 5}, {40, 20, 5}, {40, 60, 8}, {0, 70, 0}}));
  // The first label distance is half of 30, so 15. The others use the distance in space, with the
  // height difference, and the last pole has no next one and gets 0.
  expectNear(wells(*line), {10,
                            20,
                            5,
                            1,
                            10,
                            15,
                            2,  //
                            40,
                            20,
                            5,
                            2,
                            10,
                            std::hypot(40.0, 3.0) / 2,
                            2,
                            40,
                            60,
                            8,
                            3,
                            10,
                            std::hypot(40.0, 10.0, 8.0) / 2,
                            2,
                            0,
                            70,
                            0,
                            4,
                            10,
                            0,
                            2});
  AcGePoint3d corner;
  line->sectpt(corner);
  // The section point is the smallest x and the smallest y over all poles, here from different
  // poles, with z set to 0.
  EXPECT_EQ(corner, AcGePoint3d(0, 20, 0));

  // The same count: positions and label distances only.
  line->setPointHeght(7);
  // The pole count stays at four below, so the new text height must not reach the label offsets,
  // which remain 2. The height 7 set by setPointHeght must survive too.
  line->setTexthgt(5);
  line->setPolePoints(points3d({{0, 0, 1}, {6, 0, 1}, {6, 8, 1}, {-2, -4, 3}}));
  const std::vector<double> moved = wells(*line);
  EXPECT_EQ(std::vector<double>(moved.begin(), moved.begin() + 7),
            (std::vector<double>{0, 0, 1, 1, 7, 3, 2}));
  // The number of the fourth pole.
  EXPECT_EQ(moved[7 * 3 + 3], 4);
  line->sectpt(corner);
  EXPECT_EQ(corner, AcGePoint3d(-2, -4, 0));

  auto telec = lineThrough<AcdbPxaxgTelec>({{0, 0, 0}, {10, 0, 0}});
  // A new telecom pole gets a height of 0.8, where a power pole gets 10.
  EXPECT_EQ(wells(*telec)[4], 0.8);
}

TEST_F(PipeValues, HeightsAndElevations) {
  auto line = lineThrough({{0, 0, 1}, {30, 0, 2}});
  // This raises the height of the poles from 10 to 11.5 and leaves the elevation of their feet
  // alone.
  line->addHeights(1.5);
  line->setPointElev(points3d({{0, 0, 9}}));  // another count changes nothing
  // Only z is taken from these points. The 5, 5 must not move the poles in plan.
  line->setPointElev(points3d({{5, 5, 3}, {5, 5, 4}}));
  AcGePoint3dArray feet;
  line->getPolePoints(feet);
  EXPECT_EQ(feet[0], AcGePoint3d(0, 0, 3));
  EXPECT_EQ(feet[1], AcGePoint3d(30, 0, 4));
  EXPECT_EQ(wells(*line)[4], 11.5);
  double length = 0;
  line->M_GetLength(length);
  EXPECT_DOUBLE_EQ(length, std::hypot(30.0, 1.0));
}

TEST_F(PipeValues, AppendedPolesDropARepeatedJoint) {
  struct Case {
    const char* what;
    std::vector<double> values;
    std::vector<double> numbers;  // of the poles after the append
  };
  const Case cases[] = {
      {"first pole 0.5 off the last", {40.3, 0.4, 0, 7, 9, 1, 1, 60, 0, 0, 8, 9, 0, 1}, {1, 2, 8}},
      {"first pole 1.5 off", {41.5, 0, 0, 7, 9, 1, 1}, {1, 2, 7}},
      {"a remainder of six", {50, 0, 0, 7.9, 9, 1, 1, 1, 2, 3, 4, 5, 6}, {1, 2, 7}},
  };
  for (const Case& c : cases) {
    auto line = lineThrough({{0, 0, 0}, {40, 0, 0}});
    AcGeDoubleArray values;
    for (double v : c.values) values.append(v);
    // A first pole close to the last one counts as the same joint and is dropped: 0.3 and 0.4 off
    // is a distance of 0.5, so pole 7 goes and 8 stays. In the third case 13 numbers make one
    // whole pole, the other six are ignored, and the number 7.9 is cut to 7.
    line->apendWells(values);
    std::vector<double> numbers;
    const std::vector<double> all = wells(*line);
    for (std::size_t i = 3; i < all.size(); i += 7) numbers.push_back(all[i]);
    EXPECT_EQ(numbers, c.numbers) << c.what;
  }
  AcdbPxaxgTelec empty;
  AcGeDoubleArray one;
  for (double v : {0.0, 0.0, 0.0, 3.0, 1.0, 0.0, 0.0}) one.append(v);
  // An empty line has no last pole to compare with, so the first appended pole must be kept.
  empty.apendWells(one);
  EXPECT_EQ(empty.poleCount(), 1);
}

}  // namespace
