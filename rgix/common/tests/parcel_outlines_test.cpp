// Outlines of hatches and picked entities, the union of parcel outlines, parcel copies, heads.
#include "rgix/common/parcel_outlines.h"

#include <gtest/gtest.h>

#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "rgix/common/parcel_table_heads.h"
#include "rgix/common/tests/parcels_fixture.h"

namespace {

using parceltest::addLand;
using parceltest::hatchOf;
using Loop = parceltest::Loop;

// Checks the outlines taken from hatches, picked polylines and parcels, and the column heads of
// the parcel table. An outline travels as two parallel arrays, points and bulges, which the called
// function fills and the test reads back. Tests that need entities set up a drawing first, append
// to it and then work through object ids, while the hatches stay outside any drawing.
constexpr Adesk::Int32 kOuter = AcDbHatch::kExternal;
constexpr Adesk::Int32 kInner = AcDbHatch::kDefault;

TEST(HatchOuterLoop, TakesTheFirstOuterLoopOnly) {
  struct Case {
    const char* name;
    std::vector<Loop> loops;
    int result;
    double firstX;  // x of the first point taken
  };
  // The starting x tells the loops apart: with outer loops at 20 and then 0 the result must start
  // at 20, so list order decides, not position. A hole listed first is passed over.
  for (const Case& c : std::initializer_list<Case>{
           {"outer loop", {{kOuter, 0, 0, 10, 10}}, 1, 0},
           {"outer loop and a hole", {{kOuter, 0, 0, 10, 10}, {kInner, 2, 2, 4, 4}}, 1, 0},
           {"hole first", {{kInner, 2, 2, 4, 4}, {kOuter, 0, 0, 10, 10}}, 1, 0},
           {"two outer loops", {{kOuter, 20, 0, 30, 10}, {kOuter, 0, 0, 10, 10}}, 1, 20},
           {"no outer loop", {{kInner, 0, 0, 10, 10}}, 0, 0},
       }) {
    SCOPED_TRACE(c.name);
    auto hatch = hatchOf(c.loops);
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    EXPECT_EQ(rgix::M_GetHatchOuterLoop(hatch.get(), points, bulges), c.result);
    if (c.result) {
      EXPECT_EQ(points.length(), 4);
      EXPECT_EQ(bulges.length(), 4);
      EXPECT_EQ(points[0].x, c.firstX);
    } else {
      EXPECT_TRUE(points.isEmpty());
    }
  }
}

TEST(PickBoundary, AnOpenPolylineStillGivesItsVerticesWithBulges) {
  TestDrawing drawing;
  auto* polyline = new AcDbPolyline;
  polyline->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  polyline->addVertexAt(1, AcGePoint2d(10, 0));
  polyline->addVertexAt(2, AcGePoint2d(10, 10));
  // Appending also closes the polyline, so from here it is reached by its id, whose handle text
  // answers the pick.
  const AcDbObjectId id = parceltest::append(polyline);
  ScriptedAnswers answers{id.handle().text()};
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  ASSERT_EQ(rgix::M_PickBoundaryEntity(points, bulges), 1);
  ASSERT_EQ(points.length(), 3);
  EXPECT_EQ(points[2], AcGePoint2d(10, 10));
  EXPECT_EQ(bulges[0], 0.5);
}

TEST(UnionLandOutlines, ParcelsSharingAnEdgeMakeOneRingAndParcelsApartTwo) {
  struct Case {
    const char* name;
    double secondX;
    int rings;
  };
  for (const Case& c : std::initializer_list<Case>{{"sharing an edge", 10, 1}, {"apart", 30, 2}}) {
    SCOPED_TRACE(c.name);
    // A fresh drawing for each case keeps the parcels of the case before out of model space.
    TestDrawing drawing;
    AcDbObjectIdArray ids;
    ids.append(addLand(0, 0, 10, 10));
    ids.append(addLand(c.secondX, 0, c.secondX + 10, 10));
    AcGePoint2dArray points;
    AcGeIntArray ranges;
    EXPECT_NE(rgix::M_UnionLandOutlines(ids, points, ranges), 0);
    // Each ring takes two entries in the ranges: parcels meeting at x = 10 give one ring and 2
    // entries, parcels with a gap from 10 to 30 give two rings and 4.
    EXPECT_EQ(ranges.length(), 2 * c.rings);
  }
}

TEST(CopyLandWithOutline, TheCopyTakesTheOutlineAndDropsTheGrossAreaTheSourceKeepsBoth) {
  TestDrawing drawing;
  const AcDbObjectId source = addLand(0, 0, 10, 10);
  {
    Opened<AcdbPxaLand> land(source, AcDb::kForWrite);
    land->setLandCode(L"R2");
    land->setZareapts(landtest::rectangle(-1, -1, 11, 11), landtest::zeros(4));
  }
  ASSERT_EQ(
      rgix::M_CopyLandWithOutline(source, landtest::rectangle(0, 0, 5, 5), landtest::zeros(4)), 1);
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  // The loop below takes the copy as the second entity of model space, so the count must hold
  // before indexing.
  ASSERT_EQ(space->entityIds().size(), 2u);
  struct Expect {
    AcDbObjectId id;
    double maxX;
    int grossPoints;
  };
  for (const Expect& e : {Expect{source, 10, 4}, Expect{space->entityIds()[1], 5, 0}}) {
    Opened<AcdbPxaLand> land(e.id, AcDb::kForRead);
    AcGePoint2dArray points, gross;
    AcGeDoubleArray bulges, grossBulges;
    land->outpts(points, bulges);
    land->zareapts(gross, grossBulges);
    EXPECT_EQ(points[1].x, e.maxX);
    EXPECT_EQ(gross.length(), e.grossPoints);
    CString code;
    land->landCode(code);
    EXPECT_EQ(code, L"R2");
  }
}

TEST(LandFieldHeads, NumberFirstThenNamesWithTheirUnitsAndSumKinds) {
  // No parcel is added here, so the class has to be registered directly; elsewhere addLand does
  // it.
  landtest::registerLand();
  CStringArray heads;
  CUIntArray kinds;
  // A leftover entry shows that the list is replaced: if it stayed, index 0 would not be the
  // number column.
  heads.Add(L"old");
  rgix::M_GetLandFieldHeads(heads, kinds);
  ASSERT_EQ(kinds.GetSize(), heads.GetSize());
  struct Head {
    int index;
    const wchar_t* text;
    UINT kind;
  };
  for (const Head& h :
       {Head{0, L"序号", 0}, Head{1, L"地块编号", 0}, Head{11, L"自行车位(个)", 1},
        Head{16, L"用地面积(㎡)", 2}, Head{25, L"容积率", 0}, Head{26, L"建筑密度(%)", 0}}) {
    EXPECT_EQ(heads[h.index], h.text) << h.index;
    EXPECT_EQ(kinds[h.index], h.kind) << h.index;
  }
}

}  // namespace
