// Associative hatches: the loops follow their boundary objects, through a drawing file too.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/tests/roundtrip.h"

namespace {

// At y0, neighbouring doubles are about 5e-10 apart, and a raw product x * y near 1.7e12 is exact
// to about 2e-4. The 1e-9 area checks below therefore need an area worked out near the shape, not
// from raw coordinates.
constexpr double x0 = 500000, y0 = 3400000;

// A 10 x 10 parcel polyline with a round pond of radius 1 in its middle, and a solid hatch whose
// two loops are those objects.
class AssociativeHatch : public ::testing::Test {
 protected:
  void SetUp() override { build(); }

  // A new drawing holding the parcel, the pond and the hatch.
  void build() {
    // Replaces the drawing of an earlier call, so ids taken from that one must not be used again;
    // the three id members are set afresh below.
    db = std::make_unique<AcDbDatabase>();
    auto* parcel = new AcDbPolyline;
    // Counterclockwise from the lower left: (0,0), (10,0), (10,10), (0,10) past x0, y0. Index 2,
    // the far corner, is the one the tests drag.
    for (unsigned i = 0; i < 4; ++i)
      parcel->addVertexAt(i, {x0 + (i == 1 || i == 2 ? 10 : 0), y0 + (i >= 2 ? 10 : 0)});
    // The fourth side comes from this flag, not from a repeated vertex, so clearing it later opens
    // the boundary.
    parcel->setClosed(true);
    parcelId = appendToModelSpace(*db, parcel);
    pondId = appendToModelSpace(*db, new AcDbCircle({x0 + 5, y0 + 5, 0}, {0, 0, 1}, 1));
    auto* hatch = new AcDbHatch;
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    hatch->setAssociative(true);
    // Loops are named by object id here, so both boundaries had to be in the database first.
    AcDbObjectIdArray outer, island;
    outer.append(parcelId);
    island.append(pondId);
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kExternal, outer), Acad::eOk);
    ASSERT_EQ(hatch->appendLoop(AcDbHatch::kDefault, island), Acad::eOk);
    // The hatch gets its id here, after its loops; the tests then look for this id among the
    // parcel's persistent reactors.
    hatchId = appendToModelSpace(*db, hatch);
    ASSERT_FALSE(hatchId.isNull());
  }

  static double area(AcDbObjectId hatch) {
    Opened<AcDbHatch> h(hatch, AcDb::kForRead);
    // No hatch has an area of -1, so a getArea that leaves its argument alone shows up as a
    // mismatch.
    double a = -1;
    h->getArea(a);
    return a;
  }
  static AcGePoint2d firstVertex(AcDbObjectId hatch) {
    Opened<AcDbHatch> h(hatch, AcDb::kForRead);
    // Loop 0 is the parcel's, so this point tells whether the hatch went along with it.
    return h->loopOutlines().at(0).points.at(0);
  }
  // Returns void because ASSERT_TRUE leaves the function with a plain return. The object is
  // released on return, and the tests look at the hatch after that.
  static void edit(AcDbObjectId id, const std::function<void(AcDbEntity*)>& change) {
    Opened<AcDbEntity> e(id, AcDb::kForWrite);
    ASSERT_TRUE(e);
    change(e.get());
  }

  std::unique_ptr<AcDbDatabase> db;
  AcDbObjectId parcelId, pondId, hatchId;
  const double pond = M_PI;
};

// Longer than the parcel is wide, so a shifted parcel no longer overlaps the pond left behind.
const AcGeMatrix3d kShift = AcGeMatrix3d::translation({30, 20, 0});

TEST_F(AssociativeHatch, LoopsFollowTheirBoundaryObjects) {
  struct Case {
    const char* name;
    std::function<void(AcDbObjectId parcel, AcDbObjectId pond)> change;
    double area;
    AcGePoint2d first;
  };
  const Case cases[] = {
      {"parcel moved",
       [](AcDbObjectId parcel, AcDbObjectId) {
         edit(parcel, [](AcDbEntity* e) { e->transformBy(kShift); });
       },
       100 + M_PI,
       {x0 + 30, y0 + 20}},  // the pond left behind fills as an area of its own
      {"parcel vertex moved",
       [](AcDbObjectId parcel, AcDbObjectId) {
         edit(parcel, [](AcDbEntity* e) {
           // The square becomes a trapezoid with parallel sides 10 and 20 and height 10: (10 + 20)
           // / 2 * 10 = 150, less the pond.
           static_cast<AcDbPolyline*>(e)->setPointAt(2, {x0 + 20, y0 + 10});
         });
       },
       150 - M_PI,
       {x0, y0}},
      {"pond grown",
       [](AcDbObjectId, AcDbObjectId pond) {
         edit(pond, [](AcDbEntity* e) { static_cast<AcDbCircle*>(e)->setRadius(2); });
       },
       100 - 4 * M_PI,
       {x0, y0}},
  };
  for (const Case& c : cases) {
    // A fresh drawing for each case keeps the changes from adding up.
    build();
    ASSERT_NEAR(area(hatchId), 100 - pond, 1e-9);
    c.change(parcelId, pondId);
    EXPECT_NEAR(area(hatchId), c.area, 1e-6) << c.name;
    EXPECT_TRUE(firstVertex(hatchId).isEqualTo(c.first)) << c.name;
    Opened<AcDbHatch> hatch(hatchId, AcDb::kForRead);
    EXPECT_TRUE(hatch->associative()) << c.name;
  }
}

TEST_F(AssociativeHatch, ErasingABoundaryEndsTheAssociation) {
  edit(pondId, [](AcDbEntity* e) { e->erase(); });
  {
    Opened<AcDbHatch> hatch(hatchId, AcDb::kForRead);
    EXPECT_FALSE(hatch->associative());
    AcDbObjectIdArray ids;
    hatch->getAssocObjIds(ids);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(hatch->numLoops(), 2);  // the loops stay as they were
  }
  EXPECT_NEAR(area(hatchId), 100 - pond, 1e-9);
  {
    Opened<AcDbPolyline> parcel(parcelId, AcDb::kForRead);
    // The parcel itself was not erased, yet its link goes too: losing one boundary ends the
    // association for the whole hatch.
    EXPECT_FALSE(parcel->hasPersistentReactor(hatchId));
  }
  edit(parcelId, [](AcDbEntity* e) { e->transformBy(kShift); });
  EXPECT_TRUE(firstVertex(hatchId).isEqualTo({x0, y0}));
}

TEST_F(AssociativeHatch, ABoundaryThatNoLongerClosesEndsTheAssociation) {
  // The hatch keeps the last closed outline, so its area stays that of the full parcel less the
  // pond.
  edit(parcelId, [](AcDbEntity* e) { static_cast<AcDbPolyline*>(e)->setClosed(false); });
  Opened<AcDbHatch> hatch(hatchId, AcDb::kForRead);
  EXPECT_FALSE(hatch->associative());
  double a = 0;
  hatch->getArea(a);
  EXPECT_NEAR(a, 100 - pond, 1e-9);
}

TEST_F(AssociativeHatch, ACopyFollowsNoBoundaryOfTheOriginal) {
  AcDbEntity* copy = nullptr;
  {
    Opened<AcDbHatch> hatch(hatchId, AcDb::kForRead);
    ASSERT_EQ(hatch->getTransformedCopy(kShift, copy), Acad::eOk);
  }
  const AcDbObjectId copyId = appendToModelSpace(*db, copy);
  {
    Opened<AcDbHatch> copied(copyId, AcDb::kForRead);
    EXPECT_FALSE(copied->associative());
    AcDbObjectIdArray ids;
    copied->getAssocObjIds(ids);
    EXPECT_TRUE(ids.isEmpty());
  }
  // A copy still tied to the parcel would show this move in its first vertex.
  edit(parcelId, [](AcDbEntity* e) { e->transformBy(AcGeMatrix3d::translation({7, 0, 0})); });
  EXPECT_TRUE(firstVertex(copyId).isEqualTo({x0 + 30, y0 + 20}));  // where the copy was put
  EXPECT_NEAR(area(copyId), 100 - pond, 1e-9);
  Opened<AcDbPolyline> parcel(parcelId, AcDb::kForRead);
  EXPECT_FALSE(parcel->hasPersistentReactor(copyId));
  EXPECT_TRUE(parcel->hasPersistentReactor(hatchId));
}

TEST_F(AssociativeHatch, MovedTogetherWithItsBoundariesTheHatchMovesOnce) {
  // Whether the boundaries or the hatch move first, the hatch's own transform and its following
  // must not add up to a double shift.
  for (bool hatchFirst : {false, true}) {
    const AcDbObjectId first[] = {hatchFirst ? hatchId : parcelId, pondId,
                                  hatchFirst ? parcelId : hatchId};
    for (const AcDbObjectId& id : first) edit(id, [](AcDbEntity* e) { e->transformBy(kShift); });
    // The drawing is not rebuilt between passes, so the second starts at (30, 20) and ends at (60,
    // 40).
    const double dx = hatchFirst ? 60 : 30, dy = hatchFirst ? 40 : 20;
    EXPECT_TRUE(firstVertex(hatchId).isEqualTo({x0 + dx, y0 + dy})) << hatchFirst;
    EXPECT_NEAR(area(hatchId), 100 - pond, 1e-9) << hatchFirst;
  }
  // Moved alone, the hatch moves.
  edit(hatchId, [](AcDbEntity* e) { e->transformBy(kShift); });
  EXPECT_TRUE(firstVertex(hatchId).isEqualTo({x0 + 90, y0 + 60}));
}

TEST_F(AssociativeHatch, KeepsFollowingAfterTheDrawingIsSavedAndReopened) {
  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(*db, loaded), Acad::eOk);
  AcDbObjectId parcel, hatch;
  // Object ids belong to one database, while handles survive saving, so the loaded objects are
  // found by the handles of the first drawing.
  ASSERT_EQ(loaded.getAcDbObjectId(parcel, false, parcelId.handle()), Acad::eOk);
  ASSERT_EQ(loaded.getAcDbObjectId(hatch, false, hatchId.handle()), Acad::eOk);
  edit(parcel, [](AcDbEntity* e) {
    static_cast<AcDbPolyline*>(e)->setPointAt(2, {x0 + 20, y0 + 10});
  });
  EXPECT_NEAR(area(hatch), 150 - pond, 1e-6);
  EXPECT_NEAR(area(hatchId), 100 - pond, 1e-9);  // the first drawing is untouched
}

}  // namespace
