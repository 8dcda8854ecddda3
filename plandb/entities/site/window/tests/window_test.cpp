// The wall window: a new window, the worked example's points, plan symbol, reveal and pane, its
// grips, transformation, regeneration types, listing and record.
#include "plandb/entities/site/window/window.h"

#include <cmath>
#include <gtest/gtest.h>

#include "host/db/extents.h"
#include "host/db/filer/bufferfiler.h"
#include "host/gi/displaylist.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/helpers/render_materials.h"

namespace {

using areas_test::row;
using T = AcDbDwgItemType;

// The test framework builds the fixture anew for each test, so every test has its own drawing. The
// example's values all differ, so a mixed-up field shows in the expected numbers.
class Window : public ::testing::Test {
 protected:
  // The worked example: a wall along x from (10, 5, 0), the window 2 in, 1.5 wide, its sill at
  // 0.9 and 1.2 high.
  static AcdbPxaxgWindow example() {
    AcdbPxaxgWindow w;
    w.setBasePoint({10, 5, 0});
    w.setAng(0);
    w.setDist(2);
    w.setWidth(1.5);
    w.setElev(0.9);
    w.setHeight(1.2);
    return w;
  }
  drafting_test::Drawing drawing;
};

bool near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

TEST_F(Window, ANewWindowDrawsASegmentAcrossTheOrigin) {
  AcdbPxaxgWindow w;
  const AcGiDisplayList list = drafting_test::displayList(&w);
  // A new window still draws its symbol: with no width it shrinks to a line across the wall, 0.12
  // to each side of the origin.
  ASSERT_EQ(list.primitives.size(), 1u);
  const auto* line = acgiShapeIf<AcGiPolylinePrimitive>(list.primitives[0].shape);
  ASSERT_TRUE(line);
  ASSERT_EQ(line->points.size(), 7u);
  EXPECT_TRUE(near(line->points[2], {0, 0.12, 0}));
  EXPECT_TRUE(near(line->points[5], {0, -0.12, 0}));
  AcDbExtents extents;
  w.getGeomExtents(extents);
  // The extents follow the window's points, which all fall on the origin here; the 0.12 to each
  // side in the symbol does not widen them.
  EXPECT_EQ(extents.minPoint(), AcGePoint3d::kOrigin);
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d::kOrigin);
}

TEST_F(Window, TheWorkedExample) {
  AcdbPxaxgWindow w = example();
  const plandb::window::WindowPoints p = plandb::window::windowPoints(w.data());
  // Start x is the base 10 plus the distance 2, and end x adds the width 1.5 to that. Both stand
  // at the sill, base z 0 plus 0.9.
  EXPECT_TRUE(near(p.start, {12, 5, 0.9}));
  EXPECT_TRUE(near(p.end, {13.5, 5, 0.9}));
  // The plan symbol, standard display and hide alike: y from 4.88 to 5.12.
  for (AcGiRegenType regen : {kAcGiStandardDisplay, kAcGiHideOrShadeCommand}) {
    const AcGiDisplayList plan = drafting_test::displayList(&w, false, regen);
    ASSERT_EQ(plan.primitives.size(), 1u) << regen;
    const auto* line = acgiShapeIf<AcGiPolylinePrimitive>(plan.primitives[0].shape);
    ASSERT_TRUE(line);
    // The starting values lie outside the expected range on either side, so the first point
    // replaces both. The limits are the wall line y 5 less and plus 0.12.
    double low = 99, high = -99;
    for (const AcGePoint3d& q : line->points) low = std::min(low, q.y), high = std::max(high, q.y);
    EXPECT_NEAR(low, 4.88, 1e-9);
    EXPECT_NEAR(high, 5.12, 1e-9);
  }
  // Shaded and rendered: four white reveal faces from y 5 to 5.24, then the dark blue pane at
  // y 5.12 from z 0.9 to 2.1 in the window's material.
  AcDbHardPointerId glass;
  ASSERT_EQ(M_AddNonMat(CString(L"玻璃"), 0xC08040, glass), 1);
  w.setMaterialId(glass);
  const AcGiDisplayList body = drafting_test::displayList(&w, false, kAcGiShadedDisplay);
  ASSERT_EQ(body.primitives.size(), 5u);
  // The loop covers only the reveal, which comes before the pane in the list. The bounds leave
  // 0.001 of slack around 5 and 5.24.
  for (std::size_t i = 0; i < 4; ++i) {
    const auto* face = acgiShapeIf<AcGiPolygonPrimitive>(body.primitives[i].shape);
    ASSERT_TRUE(face);
    for (const AcGePoint3d& q : face->points) EXPECT_TRUE(q.y > 4.999 && q.y < 5.241);
    EXPECT_EQ(body.primitives[i].traits->color.red(), 255);
  }
  const auto* pane = acgiShapeIf<AcGiPolygonPrimitive>(body.primitives[4].shape);
  ASSERT_TRUE(pane);
  // Corners 0 and 2 are diagonally opposite, so together they fix the pane's width and height. The
  // top is the sill 0.9 plus the height 1.2.
  EXPECT_TRUE(near(pane->points[0], {12, 5.12, 0.9}));
  EXPECT_TRUE(near(pane->points[2], {13.5, 5.12, 2.1}));
  // The pane is expected in its own dark blue even though a material is set; the material travels
  // beside the colour in the traits.
  EXPECT_EQ(body.primitives[4].traits->color.blue(), 128);
  EXPECT_EQ(body.primitives[4].traits->color.red(), 0);
  EXPECT_EQ(body.primitives[4].traits->materialId, AcDbObjectId(glass));
}

TEST_F(Window, GripsSlideAlongTheWall) {
  struct Case {
    const char* what;
    int grip;
    AcGeVector3d offset;
    double dist, width;
  };
  // Only the part of the offset along the wall counts. Moving the start by (1, 3) takes dist from
  // 2 to 3, drops the 3 across the wall and keeps the width, so the whole window slides. Moving
  // the end by -0.5 changes the width alone, from 1.5 to 1.0. Index 2 has no grip and must change
  // nothing.
  const Case cases[] = {{"start by (1, 3)", 0, {1, 3, 0}, 3, 1.5},
                        {"end by (-0.5, 0)", 1, {-0.5, 0, 0}, 2, 1.0},
                        {"another index", 2, {1, 0, 0}, 2, 1.5}};
  for (const Case& c : cases) {
    // Stretching has to give the same result as grip editing, so each case runs through both on a
    // new window.
    for (bool stretch : {false, true}) {
      AcdbPxaxgWindow w = example();
      AcDbIntArray index;
      index.append(c.grip);
      if (stretch)
        w.moveStretchPointsAt(index, c.offset);
      else
        w.moveGripPointsAt(index, c.offset);
      EXPECT_NEAR(w.data().dist, c.dist, 1e-12) << c.what;
      EXPECT_NEAR(w.data().width, c.width, 1e-12) << c.what;
    }
  }
  AcdbPxaxgWindow w = example();
  AcGePoint3dArray grips, snaps;
  AcDbIntArray modes, ids;
  w.getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 2);
  // Grip 1 is the window's end at the sill, which is the index the second case above moves.
  EXPECT_TRUE(near(grips[1], {13.5, 5, 0.9}));
  w.getOsnapPoints(AcDb::kOsModeCen, 0, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin,
                   AcGeMatrix3d(), snaps, ids);
  EXPECT_EQ(snaps.length(), 2);
}

TEST_F(Window, ScalingAndRotating) {
  AcdbPxaxgWindow scaled = example();
  scaled.transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d(1, 1, 0)));
  EXPECT_NEAR(scaled.data().height, 2.4, 1e-12);
  EXPECT_NEAR(scaled.data().width, 3, 1e-12);
  EXPECT_NEAR(scaled.data().dist, 4, 1e-12);
  // The sill height is compared exactly, because scaling must leave it as it was while height,
  // width and dist double.
  EXPECT_EQ(scaled.data().elev, 0.9);
  // The base point scales about (1, 1): x is 1 + 2 * 9 = 19 and y is 1 + 2 * 4 = 9.
  EXPECT_TRUE(near(scaled.data().basePoint, {19, 9, 0}));
  EXPECT_NEAR(scaled.data().ang, 0, 1e-12);

  AcdbPxaxgWindow turned = example();
  turned.setAng(0.3);
  turned.transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
  // The quarter turn adds to the wall's angle, and the base (10, 5) goes to (-5, 10). Starting
  // from 0.3 shows that the old angle is kept and added to.
  EXPECT_NEAR(turned.data().ang, 0.3 + M_PI / 2, 1e-12);
  EXPECT_TRUE(near(turned.data().basePoint, {-5, 10, 0}));
}

TEST_F(Window, ListingAndRecord) {
  AcdbPxaxgWindow w = example();
  drafting_test::expectListingEndsWith(
      w, row(L"类名", L"AcdbPxaxgWindow", L"贴图材质", L"\"\"") +
             row(L"窗高度", L"1.20", L"窗宽度", L"1.50") +
             row(L"墙起点距离", L"2.00", L"窗标高", L"0.90") + row(L"墙的角度", L"0.00") + L"\n");
  // The expected order is the version, five doubles, the base point and the material pointer. A
  // change here means that records already written no longer match the reader.
  std::vector<T> items = {T::kUInt16};
  drafting_test::repeat(items, {T::kDouble}, 5);
  items.insert(items.end(), {T::kPoint3d, T::kHardPointerId});
  EXPECT_EQ(drafting_test::recordItems(w), items);
  RecordingDwgFiler out;
  w.dwgOutFields(&out);
  Acad::ErrorStatus status;
  // The round trip reads back what dwgOutFields wrote. Width and base point stand for the two
  // kinds of value, a double and a point.
  auto read = drafting_test::readRecord<AcdbPxaxgWindow>(out, status);
  ASSERT_EQ(status, Acad::eOk);
  EXPECT_EQ(read->data().width, 1.5);
  EXPECT_EQ(read->data().basePoint, AcGePoint3d(10, 5, 0));

  // Versions on either side of 1 must be refused. The five values of 7 give the record content,
  // and the width staying at its default 0 shows that none of it reached the window.
  for (Adesk::UInt16 version : {Adesk::UInt16(0), Adesk::UInt16(2)}) {
    RecordingDwgFiler f;
    drafting_test::startRecord<AcdbPxaxgWindow>(f, version);
    for (int i = 0; i < 5; ++i) f.writeDouble(7);
    Acad::ErrorStatus s;
    auto proxy = drafting_test::readRecord<AcdbPxaxgWindow>(f, s);
    EXPECT_EQ(s, Acad::eMakeMeProxy) << version;
    EXPECT_EQ(proxy->data().width, 0) << version;
  }
  // Version 0 with nothing after it is accepted, unlike the same version with data in the loop
  // above.
  RecordingDwgFiler empty;
  drafting_test::startRecord<AcdbPxaxgWindow>(empty, 0);
  Acad::ErrorStatus s;
  drafting_test::readRecord<AcdbPxaxgWindow>(empty, s);
  EXPECT_EQ(s, Acad::eOk);
  // A record from a newer version must come back out unchanged after being held as a proxy.
  drafting_test::expectProxyKeptByteForByte(new drafting_test::NewerRecord<AcdbPxaxgWindow>);
}

}  // namespace
