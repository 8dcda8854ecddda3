// Parcel merge and divide: the new parcels' outlines, attributes and holes, refused cuts, and
// sources left alone when not every new parcel is made.
#include "rgix/parcels/parcel_tools/land_merge_divide.h"

#include <cmath>
#include <gtest/gtest.h>

#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/parcels/parcel_tools/land_merge_commands.h"

namespace {

using parceltest::addLand;
using parceltest::append;

// Values copied out while the parcel is open, so the tests compare them after it is closed. holes
// counts vertices, not holes: one rectangular hole gives a length of 4.
struct Parcel {
  AcGePoint2dArray outline, gross, holes;
  AcGeDoubleArray bulges, setbacks;
  CString index, code;
  AcGePoint3d base;
};

// The parcels of model space in drawing order.
std::vector<Parcel> parcelsOf(TestDrawing& drawing) {
  std::vector<Parcel> parcels;
  for (AcDbObjectId id : parceltest::blockEntities(drawing.db.modelSpaceId())) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    // Entities that are no parcels, such as the cutting curve, do not open as AcdbPxaLand, and
    // erased sources are passed over, so the count covers only the parcels that remain.
    if (!land || land->isErased()) continue;
    Parcel p;
    // Takes the bulges of the gross and hole outlines, which no test compares.
    AcGeDoubleArray unused;
    land->outpts(p.outline, p.bulges);
    land->zareapts(p.gross, unused);
    land->inpts(p.holes, unused);
    land->offdists(p.setbacks);
    land->landIndex(p.index);
    land->landCode(p.code);
    land->basept(p.base);
    parcels.push_back(p);
  }
  return parcels;
}

// Sums the cross products of neighbouring corners and halves them. The modulo closes the ring, and
// the absolute value makes the drawing direction irrelevant. A 10 by 10 square at the origin sums
// to 200, so 100. Bulges are not seen, so the result holds for straight edges only.
double areaOf(const AcGePoint2dArray& ring) {
  double twice = 0;
  for (int i = 0; i < ring.length(); ++i) {
    const AcGePoint2d& a = ring[i];
    const AcGePoint2d& b = ring[(i + 1) % ring.length()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

// Asks the parcel class itself, through a probe that is never added to the drawing. The ring is
// taken with straight edges.
bool inside(const AcGePoint2dArray& ring, AcGePoint3d point) {
  AcdbPxaLand probe;
  probe.setOutpts(ring, landtest::zeros(ring.length()));
  return probe.M_IsInOutPline(point) == 1;
}

// Inserting at the current vertex count keeps the points in the given order. The polyline is not
// closed, so it can serve as a cutting curve with two ends.
AcDbObjectId addPolyline(std::initializer_list<AcGePoint2d> points) {
  auto* polyline = new AcDbPolyline;
  for (const AcGePoint2d& p : points) polyline->addVertexAt(polyline->numVerts(), p);
  return append(polyline);
}

// A parcel over the rectangle with number and code, and holes given as rectangles.
AcDbObjectId addNamedLand(double x0, double y0, double x1, double y1,
                          std::initializer_list<AcGePoint2dArray> holes = {}) {
  const AcDbObjectId id = addLand(x0, y0, x1, y1);
  // The write access ends when the function returns, so the command under test can open the parcel
  // itself.
  Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
  land->setLandIndex(CString(L"A-01"));
  land->setLandCode(CString(L"R2"));
  for (const AcGePoint2dArray& hole : holes) land->addInpts(hole, landtest::zeros(4));
  return id;
}

class LandDivide : public ::testing::Test {
 protected:
  TestDrawing drawing;
};

TEST_F(LandDivide, ALineAcrossARectangleGivesTwoCopiesCoveringIt) {
  struct Case {
    const char* name;
    AcGePoint2d from, to;
    double firstArea;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"upwards at x 3", {3, -5}, {3, 15}, 30},
           {"downwards at x 3", {3, 15}, {3, -5}, 30},
           {"across at y 6", {-5, 6}, {15, 6}, 40},
       }) {
    SCOPED_TRACE(c.name);
    // Hides the fixture's drawing, so each case counts only its own parcels.
    TestDrawing drawing;
    const AcDbObjectId land = addNamedLand(0, 0, 10, 10);
    const AcDbObjectId line =
        append(new AcDbLine(AcGePoint3d(c.from.x, c.from.y, 0), AcGePoint3d(c.to.x, c.to.y, 0)));
    ASSERT_EQ(rgix::M_DivideLand(land, line), 1);
    const std::vector<Parcel> parcels = parcelsOf(drawing);
    // Two, not three: the source must not remain beside its pieces.
    ASSERT_EQ(parcels.size(), 2u);
    double total = 0;
    for (const Parcel& p : parcels) {
      total += areaOf(p.outline);
      EXPECT_EQ(p.index, CString(L"A-01"));
      EXPECT_EQ(p.code, CString(L"R2"));
      // The source has no gross-area outline, yet each piece takes its own outline as one.
      EXPECT_EQ(p.gross, p.outline);
      // Setbacks go with the edges of the piece, so their number must follow the new outline.
      EXPECT_EQ(p.setbacks.length(), p.outline.length());
      for (double setback : p.setbacks) EXPECT_EQ(setback, 0.5);
      // A base point copied unchanged from the source could lie in only one of the pieces, so each
      // needs its own.
      EXPECT_TRUE(inside(p.outline, p.base));
    }
    EXPECT_NEAR(total, 100, 1e-9);
    // The order of the pieces is left open: for the cut at x 3 the first may be the 30 or the 70.
    // Together with the total of 100 this fixes both areas.
    const double first = areaOf(parcels[0].outline);
    EXPECT_TRUE(std::abs(first - c.firstArea) < 1e-9 ||
                std::abs(first - (100 - c.firstArea)) < 1e-9);
  }
}

// The cases meet the outline once, once, four times and not at all. The third curve goes up at x 2
// and down at x 8, passing the bottom and the top edge each time.
TEST_F(LandDivide, ACurveNotCrossingExactlyTwiceChangesNothing) {
  struct Case {
    const char* name;
    std::initializer_list<AcGePoint2d> curve;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"ending inside", {{5, -5}, {5, 5}}},
           {"touching an edge", {{5, -5}, {5, 0}}},
           {"crossing four times", {{2, -5}, {2, 15}, {8, 15}, {8, -5}}},
           {"outside", {{20, -5}, {20, 15}}},
       }) {
    SCOPED_TRACE(c.name);
    TestDrawing drawing;
    const AcDbObjectId land = addNamedLand(0, 0, 10, 10);
    const AcDbObjectId curve = addPolyline(c.curve);
    CapturedOutput out;
    EXPECT_EQ(rgix::M_DivideLand(land, curve), 0);
    // The whole output is compared, so nothing else may be printed.
    EXPECT_EQ(out.text(), L"\n没有交点或交点太多!");
    const std::vector<Parcel> parcels = parcelsOf(drawing);
    ASSERT_EQ(parcels.size(), 1u);
    EXPECT_EQ(parcels[0].outline, landtest::rectangle(0, 0, 10, 10));
  }
}

TEST_F(LandDivide, AnArcEdgeBecomesPointsAboutOneApart) {
  const AcDbObjectId land = addLand(0, 0, 20, 10);
  {
    Opened<AcdbPxaLand> open(land, AcDb::kForWrite);
    AcGeDoubleArray bulges = landtest::zeros(4);
    // Bulge 2 belongs to the edge from corner 2 to corner 3. A bulge of 0.5 on a chord of 20 rises
    // 0.5 * 20 / 2 = 5, so the arc peaks at y 15.
    bulges[2] = 0.5;  // the top edge bows outwards
    open->setOutpts(landtest::rectangle(0, 0, 20, 10), bulges);
  }
  // Reaches beyond the peak at y 15, so it crosses the bottom edge and the arc, the two crossings
  // a cut needs.
  const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(10, -5, 0), AcGePoint3d(10, 30, 0)));
  ASSERT_EQ(rgix::M_DivideLand(land, line), 1);
  const std::vector<Parcel> parcels = parcelsOf(drawing);
  ASSERT_EQ(parcels.size(), 2u);
  for (const Parcel& p : parcels) {
    // The pieces hold the arc as short straight edges, so no bulge may be left.
    for (double bulge : p.bulges) EXPECT_EQ(bulge, 0);
    int arcSteps = 0;
    for (int i = 0; i < p.outline.length(); ++i) {
      const AcGePoint2d& a = p.outline[i];
      const AcGePoint2d& b = p.outline[(i + 1) % p.outline.length()];
      // Both ends above y 10 picks out the arc steps. The cut edge ends at y 0 and the step at the
      // old corner touches y 10, so neither is counted.
      if (a.y > 10 && b.y > 10) {
        ++arcSteps;
        EXPECT_LT(a.distanceTo(b), 1.2);
      }
    }
    EXPECT_GT(arcSteps, 5);
  }
}

// With a hole on each side neither piece holds all of them, so both lose their holes, and the
// divide still returns 1.
TEST_F(LandDivide, HolesStayOnlyInAPieceHoldingAllOfThem) {
  const AcGePoint2dArray left = landtest::rectangle(1, 1, 3, 3);
  const AcGePoint2dArray right = landtest::rectangle(7, 7, 9, 9);
  struct Case {
    const char* name;
    std::initializer_list<AcGePoint2dArray> holes;
    int leftHoles, rightHoles;  // hole vertices kept
  };
  for (const Case& c : std::initializer_list<Case>{
           {"one hole on the left", {left}, 4, 0},
           {"one hole on the right", {right}, 0, 4},
           {"a hole on each side", {left, right}, 0, 0},
       }) {
    SCOPED_TRACE(c.name);
    TestDrawing drawing;
    const AcDbObjectId land = addNamedLand(0, 0, 10, 10, c.holes);
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 15, 0)));
    ASSERT_EQ(rgix::M_DivideLand(land, line), 1);
    const std::vector<Parcel> parcels = parcelsOf(drawing);
    ASSERT_EQ(parcels.size(), 2u);
    // The drawing order of the pieces is not relied on. A base point lies inside its own piece, so
    // x below 5 marks the left one.
    const bool firstIsLeft = parcels[0].base.x < 5;
    EXPECT_EQ(parcels[firstIsLeft ? 0 : 1].holes.length(), c.leftHoles);
    EXPECT_EQ(parcels[firstIsLeft ? 1 : 0].holes.length(), c.rightHoles);
  }
}

TEST_F(LandDivide, TheCommandPicksAParcelAndACurve) {
  const AcDbObjectId land = addNamedLand(0, 0, 10, 10);
  const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 15, 0)));
  // The answers are used in the order of the prompts: first the parcel, then the curve.
  ScriptedAnswers answers{land.handle().text(), line.handle().text()};
  CapturedOutput out;
  rgix::LandDivide();
  EXPECT_EQ(out.text().find(L"没有交点"), std::wstring::npos);
  EXPECT_EQ(parcelsOf(drawing).size(), 2u);
}

TEST(LandMerge, NeighboursBecomeOneCopyOfTheFirstAndPartsApartTwo) {
  struct Case {
    const char* name;
    // Left side of the second parcel, which is 10 wide. At 10 it shares the edge x 10 and the
    // union is 200; at 30 a gap of 20 keeps two outlines of 100.
    double secondX;
    std::vector<double> areas;
  };
  for (const Case& c :
       std::initializer_list<Case>{{"sharing an edge", 10, {200}}, {"apart", 30, {100, 100}}}) {
    SCOPED_TRACE(c.name);
    TestDrawing drawing;
    AcDbObjectIdArray ids;
    ids.append(addNamedLand(0, 0, 10, 10));
    {
      Opened<AcdbPxaLand> first(ids[0], AcDb::kForWrite);
      // Gives the first parcel a gross-area outline, so that the empty one expected below shows it
      // was dropped.
      first->setZareapts(landtest::rectangle(-1, -1, 11, 11), landtest::zeros(4));
    }
    ids.append(addLand(c.secondX, 0, c.secondX + 10, 10));
    ASSERT_EQ(rgix::M_MergeLands(ids), 1);
    const std::vector<Parcel> parcels = parcelsOf(drawing);
    ASSERT_EQ(parcels.size(), c.areas.size());
    for (size_t i = 0; i < parcels.size(); ++i) {
      EXPECT_NEAR(areaOf(parcels[i].outline), c.areas[i], 1e-9);
      // The second source gets no number here, so A-01 on both outlines in the apart case shows
      // that the values come from the first parcel.
      EXPECT_EQ(parcels[i].index, CString(L"A-01"));
      EXPECT_TRUE(parcels[i].gross.isEmpty());
      for (double setback : parcels[i].setbacks) EXPECT_EQ(setback, 0.5);
    }
  }
}

// A single parcel is refused with 0 and stays in the drawing.
TEST(LandMerge, OneParcelChangesNothing) {
  TestDrawing drawing;
  AcDbObjectIdArray ids;
  ids.append(addNamedLand(0, 0, 10, 10));
  EXPECT_EQ(rgix::M_MergeLands(ids), 0);
  EXPECT_EQ(parcelsOf(drawing).size(), 1u);
}

TEST(AppendAllOrNone, AFailureErasesTheParcelsAlreadyMade) {
  struct Case {
    const char* name;
    int count, failing;  // failing -1: none fails
    int result;
    size_t parcels;  // in the drawing afterwards
  };
  for (const Case& c : std::initializer_list<Case>{
           {"all made", 2, -1, 1, 2},
           {"second fails", 2, 1, 0, 0},
           {"third of three fails", 3, 2, 0, 0},
           {"nothing to make", 0, -1, 0, 0},
       }) {
    SCOPED_TRACE(c.name);
    TestDrawing drawing;
    // Stands for the caller's maker: returns 1 and hands back the new id, or 0 for the step that
    // fails. The parcels stand 5 apart. With failing 2, parcels 0 and 1 are made first and must be
    // gone afterwards.
    const auto make = [&](int k, AcDbObjectId& made) {
      if (k == c.failing) return 0;
      made = addLand(10.0 * k, 0, 10.0 * k + 5, 5);
      return 1;
    };
    EXPECT_EQ(rgix::M_AppendAllOrNone(c.count, make), c.result);
    EXPECT_EQ(parcelsOf(drawing).size(), c.parcels);
  }
}

}  // namespace
