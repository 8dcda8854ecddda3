// The five courts' parameters, accessors and records.
#include <cmath>

#include "host/db/filer/bufferfiler.h"
#include "host/db/opened.h"
#include "plandb/entities/site/courts/tests/courts_fixture.h"
#include "plandb/helpers/render_materials.h"

namespace {

using namespace courts_test;
using CourtValues = CourtsTest;

// Stands for the angle in a filing order; no parameter has this index.
constexpr int kAngle = -1;

// What the tests expect of one court. The order in which parameters are filed is kept apart from
// their indices because the two differ: badminton files 2 and 3 last.
struct Shape {
  const char* name;
  std::vector<double> defaults;  // by parameter index
  // True where index 0 reads and writes the angle; otherwise index 0 is a dimension and the angle
  // is reached only through its own accessors.
  bool angleIsParameter;
  std::vector<int> filingOrder;  // parameter indices after the version, kAngle for the angle
};

// Paired with members() by position, so the two lists must keep the same order.
const Shape kShapes[] = {
    {"football",
     {47.5, 80, 47.5, 9.76, 37.898, 100.2, 66, 40.32, 18.32, 16.5, 5.5, 9.15, 9.15, 11},
     false,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, kAngle}},
    {"basketball",
     {0, 15, 28.2, 1.57, 6.25, 3.0, 1.8, 5.8, 1.8, 1.0, 1.0},
     true,
     {kAngle, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"tennis", {0, 10.97, 23.77, 1.37, 6.4, 12.8, 3.2, 1.83}, true, {kAngle, 1, 2, 3, 4, 5, 6, 7}},
    {"volleyball", {0, 9, 18, 2.25, 1.8, 1.8}, true, {kAngle, 1, 2, 3, 4, 5}},
    {"badminton",
     {6.1, 13.4, 1.0, 1.0, 0.4572, 0.762, 1.9812},
     false,
     {kAngle, 0, 1, 4, 5, 6, 2, 3}},
};

double parm(const Court& court, int index) {
  // getParm reports eOk even for an unknown index and leaves the value alone, so -99 coming back
  // means that there is no such parameter.
  double v = -99;
  EXPECT_EQ(court.getParm(index, v), Acad::eOk);
  return v;
}

double angleOf(const Court& court) {
  double a = 0;
  court.ang(a);
  return a;
}

TEST_F(CourtValues, NewCourtsHoldTheirDefaultsByIndexAndNothingBeyond) {
  const auto made = members();
  for (std::size_t m = 0; m < made.size(); ++m) {
    const Shape& shape = kShapes[m];
    const auto court = made[m].make();
    const int count = static_cast<int>(shape.defaults.size());
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(parm(*court, i), shape.defaults[i]) << shape.name << i;
    EXPECT_EQ(parm(*court, count), -99) << shape.name;
    EXPECT_EQ(parm(*court, -1), -99) << shape.name;
    // Set to something other than the defaults first, so that an accessor which writes nothing is
    // noticed.
    AcGePoint3d base(1, 1, 1);
    double cost = 1;
    court->basePoint(base);
    court->cost(cost);
    EXPECT_EQ(base, AcGePoint3d::kOrigin);
    EXPECT_EQ(cost, 0);
    EXPECT_TRUE(court->materialId().isNull() && court->grassId().isNull() &&
                court->whiteLineId().isNull());
  }
}

TEST_F(CourtValues, SetParmRefusesNegativesAndUnknownIndicesAndTakesZero) {
  const auto made = members();
  for (std::size_t m = 0; m < made.size(); ++m) {
    const Shape& shape = kShapes[m];
    const auto court = made[m].make();
    // A refused value also returns eOk, so the status says nothing and the parameter has to be
    // read back. Index 3 is a dimension in all five courts.
    EXPECT_EQ(court->setParm(3, -1.0), Acad::eOk);
    EXPECT_EQ(parm(*court, 3), shape.defaults[3]) << shape.name;
    EXPECT_EQ(court->setParm(3, 0.0), Acad::eOk);
    EXPECT_EQ(parm(*court, 3), 0) << shape.name;
    const int count = static_cast<int>(shape.defaults.size());
    EXPECT_EQ(court->setParm(count, 5.0), Acad::eOk);
    EXPECT_EQ(court->setParm(-1, 5.0), Acad::eOk);
    // Index 3 now holds 0, and index 0 has its own checks below.
    for (int i = 1; i < count; ++i)
      if (i != 3) { EXPECT_EQ(parm(*court, i), shape.defaults[i]) << shape.name << i; }

    // Index 0: the angle where it is a parameter, else a dimension; setAng takes anything.
    court->setAng(0.25);
    // Refused for every court: where index 0 is the angle, setParm still turns negatives away,
    // though setAng accepts -0.5 further down.
    court->setParm(0, -0.5);
    EXPECT_EQ(angleOf(*court), 0.25) << shape.name;
    court->setParm(0, 0.75);
    EXPECT_EQ(angleOf(*court), shape.angleIsParameter ? 0.75 : 0.25) << shape.name;
    EXPECT_EQ(parm(*court, 0), 0.75) << shape.name;
    court->setAng(-0.5);
    EXPECT_EQ(angleOf(*court), -0.5);
    EXPECT_EQ(parm(*court, 0), shape.angleIsParameter ? -0.5 : 0.75) << shape.name;
  }
}

TEST_F(CourtValues, ElevationIsTheBasePointsZAndErasedMaterialsAreStoredNull) {
  AcdbPxaxgTnBall court;
  court.setBasePoint(AcGePoint3d(1, 2, 3));
  // Replaces only the z of the base point; x and y stay.
  court.setElev(5);
  AcGePoint3d base;
  court.basePoint(base);
  EXPECT_EQ(base, AcGePoint3d(1, 2, 5));

  AcDbHardPointerId kept, gone;
  ASSERT_EQ(M_AddNonMat(CString(L"塑胶"), 0xFF, kept), 1);
  ASSERT_EQ(M_AddNonMat(CString(L"旧料"), 0xFF00, gone), 1);
  {
    // Erased and closed within this scope, before the court is given the id. The id itself is not
    // null, so the setters have to look at the object behind it.
    Opened<AcDbObject> material(gone, AcDb::kForWrite);
    material->erase();
  }
  court.setMaterialId(kept);
  court.setGrassId(gone);
  court.setWhiteLineId(gone);
  EXPECT_EQ(court.materialId(), kept);
  EXPECT_TRUE(court.grassId().isNull());
  EXPECT_TRUE(court.whiteLineId().isNull());
}

// A record written item by item in the member's order: parameter i holds 10 + i, the angle 0.5.
std::unique_ptr<Court> readByHand(const Member& m, const Shape& shape, Adesk::UInt16 version,
                                  Acad::ErrorStatus& es, bool cutShort = false) {
  // The qualified call writes only the entity part that precedes the court's own data; a plain
  // call would write the whole court and the items below would follow it a second time.
  RecordingDwgFiler f;
  m.make()->AcDbEntity::dwgOutFields(&f);
  f.writeUInt16(version);
  // Each value names its index, so two parameters read in the wrong order show up: index 3 must
  // come back as 13.
  for (int item : shape.filingOrder) f.writeDouble(item == kAngle ? 0.5 : 10 + item);
  f.writePoint3d(AcGePoint3d(1, 2, 3));
  f.writeDouble(4);
  // The short record lacks just the three material ids at its very end; all the dimensions are
  // there.
  if (!cutShort)
    for (int i = 0; i < 3; ++i) f.writeHardPointerId(AcDbHardPointerId());
  // A new court, so any value that the reader did not take still shows its default.
  auto court = m.make();
  AcDbBufferFiler reader = f.reader();
  es = court->dwgInFields(&reader);
  return court;
}

TEST_F(CourtValues, RecordsFollowEachMembersOrderAndRefuseNewerOrShortOnes) {
  const auto made = members();
  for (std::size_t m = 0; m < made.size(); ++m) {
    const Shape& shape = kShapes[m];
    // The version, one double for each entry of the filing order, the base point, the cost and the
    // three material ids. Football, for example, has 14 parameters and the angle, 15 doubles.
    std::vector<T> items = {T::kUInt16};
    drafting_test::repeat(items, {T::kDouble}, static_cast<int>(shape.filingOrder.size()));
    items.insert(items.end(), {T::kPoint3d, T::kDouble, T::kHardPointerId, T::kHardPointerId,
                               T::kHardPointerId});
    EXPECT_EQ(drafting_test::recordItems(*made[m].make()), items) << shape.name;

    Acad::ErrorStatus es = Acad::eOk;
    auto court = readByHand(made[m], shape, 1, es);
    ASSERT_EQ(es, Acad::eOk) << shape.name;
    for (int i = 0; i < static_cast<int>(shape.defaults.size()); ++i)
      EXPECT_EQ(parm(*court, i), shape.angleIsParameter && i == 0 ? 0.5 : 10 + i)
          << shape.name << i;
    EXPECT_EQ(angleOf(*court), 0.5);
    AcGePoint3d base;
    double cost = 0;
    court->basePoint(base);
    court->cost(cost);
    EXPECT_EQ(base, AcGePoint3d(1, 2, 3));
    EXPECT_EQ(cost, 4);

    // A newer version asks for a proxy, and version 0 is accepted without reading any values. For
    // the short record the exact error is left open, so its third entry is not used.
    for (auto [version, cut, want] :
         {std::tuple{2, false, Acad::eMakeMeProxy}, std::tuple{1, true, Acad::eOk},
          std::tuple{0, false, Acad::eOk}}) {
      court = readByHand(made[m], shape, static_cast<Adesk::UInt16>(version), es, cut);
      if (cut) {
        EXPECT_NE(es, Acad::eOk) << shape.name;
      } else {
        EXPECT_EQ(es, want) << shape.name;
      }
      // Nothing of the court was taken.
      EXPECT_EQ(parm(*court, 1), shape.defaults[1]) << shape.name << " version " << version;
      court->basePoint(base);
      EXPECT_EQ(base, AcGePoint3d::kOrigin) << shape.name << " version " << version;
    }
  }
}

TEST_F(CourtValues, EveryMemberComesBackWholeFromItsRecord) {
  AcDbHardPointerId surround, surface, lines;
  ASSERT_EQ(M_AddNonMat(CString(L"场外"), 0xFF, surround), 1);
  ASSERT_EQ(M_AddNonMat(CString(L"场内"), 0xFF00, surface), 1);
  ASSERT_EQ(M_AddNonMat(CString(L"白线"), 0xFFFFFF, lines), 1);
  const auto made = members();
  for (std::size_t m = 0; m < made.size(); ++m) {
    const Shape& shape = kShapes[m];
    auto court = made[m].make();
    const int count = static_cast<int>(shape.defaults.size());
    // Where index 0 is the angle this sets it to 20, so setAng has to come after the loop for 1.25
    // to hold.
    for (int i = 0; i < count; ++i) court->setParm(i, 20 + i);
    court->setAng(1.25);
    court->setBasePoint(AcGePoint3d(7, 8, 9));
    // Unlike the dimensions, the cost may be negative, and it is filed as it is.
    court->setCost(-3);
    court->setMaterialId(surround);
    court->setGrassId(surface);
    court->setWhiteLineId(lines);
    RecordingDwgFiler f(&drawing.db);
    ASSERT_EQ(court->dwgOutFields(&f), Acad::eOk);
    auto back = made[m].make();
    AcDbBufferFiler reader = f.reader();
    ASSERT_EQ(back->dwgInFields(&reader), Acad::eOk) << shape.name;
    // Compared with the court that was written and not with 20 + i, since index 0 may hold the
    // angle.
    for (int i = 0; i < count; ++i) EXPECT_EQ(parm(*back, i), parm(*court, i)) << shape.name << i;
    EXPECT_EQ(angleOf(*back), 1.25);
    AcGePoint3d base;
    double cost = 0;
    back->basePoint(base);
    back->cost(cost);
    EXPECT_EQ(base, AcGePoint3d(7, 8, 9));
    EXPECT_EQ(cost, -3);
    EXPECT_EQ(back->materialId(), surround) << shape.name;
    EXPECT_EQ(back->grassId(), surface);
    EXPECT_EQ(back->whiteLineId(), lines);
  }
}

}  // namespace
