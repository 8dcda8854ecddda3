// The courts' listing, grip, transformations, extents, object snap and intersection.
#include <cmath>

#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/ge/line3d.h"
#include "host/ge/plane.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/site/courts/tests/courts_fixture.h"
#include "plandb/helpers/render_materials.h"

namespace {

using namespace courts_test;
using areas_test::row;
using CourtEditing = CourtsTest;

// How the listing shows a material that has not been set: just the quotes.
const std::wstring kNoMaterial = L"\"\"";

// One court carries changed values and the others mostly defaults, so the rows show both the
// defaults and how values are formatted. Only the end of each listing is compared.
TEST_F(CourtEditing, EachMemberListsItsRows) {
  AcDbHardPointerId wood;
  ASSERT_EQ(M_AddNonMat(CString(L"木地板"), 0x336699, wood), 1);
  AcdbPxaxgBkBall basketball;
  basketball.setBasePoint(AcGePoint3d(10, 20, 5));
  basketball.setAng(M_PI / 2);
  // The cost is listed in units of ten thousand with two decimals: 12345 gives 1.23, and the
  // tennis court's 600 gives 0.06.
  basketball.setCost(12345);
  // The grass material is the one listed as the court surface. The white line material is set as
  // well, but no expected row shows it, and the surround stays unset.
  basketball.setGrassId(wood);
  basketball.setWhiteLineId(wood);
  AcdbPxaxgTnBall tennis;
  tennis.setCost(600);
  AcdbPxaxgFtBall football;
  AcdbPxaxgVlBall volleyball;
  AcdbPxaxgBdBall badminton;
  const std::wstring origin = L"X=0.00 Y=0.00 Z=0.00";
  struct Case {
    const AcDbEntity* court;
    std::wstring rows;
  };
  const Case cases[] = {
      {&football, row(L"名称", L"\"田径运动场\"", L"插入点", origin) +
                      row(L"跑道材质", kNoMaterial, L"球场材质", kNoMaterial) +
                      row(L"直段长", L"80.00", L"起点缓冲长", L"47.50") +
                      row(L"终点缓冲长", L"47.50", L"跑道宽度", L"9.76") +
                      row(L"圆弧段半径", L"37.90", L"足球场长度", L"100.20") +
                      row(L"足球场宽度", L"66.00", L"罚球区长度", L"40.32") +
                      row(L"罚球区宽度", L"16.50", L"球门区长度", L"18.32") +
                      row(L"球门区宽度", L"5.50", L"中圈半径", L"9.15") +
                      row(L"罚球弧半径", L"9.15", L"罚球点距离", L"11.00") +
                      row(L"旋转角度", L"0.00", L"总造价(万元)", L"0.00") + L"\n"},
      {&basketball, row(L"名称", L"\"篮球场\"", L"插入点", L"X=10.00 Y=20.00 Z=5.00") +
                        row(L"场外材质", kNoMaterial, L"球场材质", L"\"木地板\"") +
                        row(L"宽度", L"15.00", L"长度", L"28.20") +
                        row(L"3分篮区距离", L"1.57", L"3分篮区半径", L"6.25") +
                        row(L"3秒底线半距", L"3.00", L"罚球圈半径", L"1.80") +
                        row(L"罚球线距离", L"5.80", L"中圈半径", L"1.80") +
                        row(L"端线半距", L"1.00", L"边线半距", L"1.00") +
                        row(L"旋转角度", L"90.00", L"总造价(万元)", L"1.23") + L"\n"},
      {&tennis, row(L"名称", L"\"网球场\"", L"插入点", origin) +
                    row(L"界外材质", kNoMaterial, L"球场材质", kNoMaterial) +
                    row(L"宽度", L"10.97", L"长度", L"23.77") +
                    row(L"单打边线距离", L"1.37", L"发球线距离", L"6.40") +
                    row(L"网柱间距", L"12.80", L"端线半距", L"3.20") +
                    row(L"边线半距", L"1.83", L"旋转角度", L"0.00") +
                    row(L"总造价(万元)", L"0.06") + L"\n"},
      {&volleyball, row(L"名称", L"\"排球场\"", L"插入点", origin) +
                        row(L"界外材质", kNoMaterial, L"球场材质", kNoMaterial) +
                        row(L"宽度", L"9.00", L"长度", L"18.00") +
                        row(L"前场区宽度", L"2.25", L"端线半距", L"1.80") +
                        row(L"边线半距", L"1.80", L"旋转角度", L"0.00") +
                        row(L"总造价(万元)", L"0.00") + L"\n"},
      {&badminton, row(L"名称", L"\"羽毛球场\"", L"插入点", origin) +
                       row(L"界外材质", kNoMaterial, L"球场材质", kNoMaterial) +
                       row(L"宽度", L"6.10", L"长度", L"13.40") +
                       row(L"单打边线距离", L"0.46", L"后发球线距离", L"0.76") +
                       row(L"前发球线距离", L"1.98", L"端线半距", L"1.00") +
                       row(L"边线半距", L"1.00", L"旋转角度", L"0.00") +
                       row(L"总造价(万元)", L"0.00") + L"\n"},
  };
  for (const Case& c : cases) drafting_test::expectListingEndsWith(*c.court, c.rows);

  // Without a straight or a bend the field is a plain football field.
  for (int index : {1, 4}) {
    AcdbPxaxgFtBall plain;
    plain.setParm(index, 0);
    CapturedOutput out;
    plain.list();
    EXPECT_NE(out.text().find(L"\"足球场\""), std::wstring::npos) << index;
  }
}

TEST_F(CourtEditing, TheOneGripMovesInPlanOnlyWithOneIndex) {
  AcdbPxaxgVlBall court;
  court.setBasePoint(AcGePoint3d(10, 20, 5));
  AcGePoint3dArray grips, stretch;
  AcDbIntArray modes, ids;
  court.getGripPoints(grips, modes, ids);
  court.getStretchPoints(stretch);
  ASSERT_EQ(grips.length(), 1);
  ASSERT_EQ(stretch.length(), 1);
  EXPECT_EQ(grips[0], AcGePoint3d(10, 20, 5));
  EXPECT_EQ(stretch[0], AcGePoint3d(10, 20, 5));
  AcDbIntArray one, two;
  one.append(0);
  two.append(0);
  two.append(0);
  // One index moves the base point from (10, 20, 5) to (11, 21, 5), dropping the z of the offset.
  // Two indexes change nothing but still return eOk. The stretch by (1, 0, 9) then gives (12, 21,
  // 5), so the final check covers all three calls.
  EXPECT_EQ(court.moveGripPointsAt(one, AcGeVector3d(1, 1, 1)), Acad::eOk);
  EXPECT_EQ(court.moveGripPointsAt(two, AcGeVector3d(1, 1, 1)), Acad::eOk);
  EXPECT_EQ(court.moveStretchPointsAt(one, AcGeVector3d(1, 0, 9)), Acad::eOk);
  AcGePoint3d base;
  court.basePoint(base);
  EXPECT_EQ(base, AcGePoint3d(12, 21, 5));
}

TEST_F(CourtEditing, TransformsMoveTheBasePointAndTurnTheAngleWithinOneTurn) {
  const AcGePlane yz(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
  const AcGePlane xz(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
  // The expected results for a court that starts at (10, 20, 5) with angle 0.5.
  struct Case {
    const char* what;
    AcGeMatrix3d m;
    AcGePoint3d base;
    double angle;
  };
  const Case cases[] = {
      {"move", AcGeMatrix3d::translation({1, 2, 3}), {11, 22, 8}, 0.5},
      {"quarter turn",
       AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, {3, 4, 0}),
       {-13, 11, 5},
       0.5 + M_PI / 2},
      {"back 0.6", AcGeMatrix3d::rotation(-0.6, AcGeVector3d::kZAxis), {}, 2 * M_PI - 0.1},
      {"mirror in Y", AcGeMatrix3d::mirroring(yz), {-10, 20, 5}, 0.5 + M_PI},
      {"mirror in X", AcGeMatrix3d::mirroring(xz), {10, -20, 5}, 0.5},
      {"scale 2", AcGeMatrix3d::scaling(2), {20, 40, 10}, 0.5},
  };
  for (const Case& c : cases) {
    AcdbPxaxgBkBall court;
    court.setBasePoint(AcGePoint3d(10, 20, 5));
    court.setAng(0.5);
    AcDbExtents before;
    court.getGeomExtents(before);
    EXPECT_EQ(court.transformBy(c.m), Acad::eOk);
    double angle = 0, width = 0;
    AcGePoint3d base;
    court.ang(angle);
    court.basePoint(base);
    court.getParm(1, width);
    EXPECT_NEAR(angle, c.angle, 1e-9) << c.what;
    if (std::string(c.what) != "back 0.6") { expectNear(base, c.base, c.what); }
    // The width parameter keeps its 15 under every matrix, including the scaling.
    EXPECT_EQ(width, 15) << c.what;
    AcDbExtents after;
    court.getGeomExtents(after);
    // The diagonal of the extents stands for the court's size. It is compared only for the
    // scaling, because a turn changes the box round the court without changing the court.
    const AcGeVector3d size = after.maxPoint() - after.minPoint(),
                       was = before.maxPoint() - before.minPoint();
    if (std::string(c.what) == "scale 2") {
      EXPECT_NEAR(size.length(), was.length(), 1e-9);  // the size is kept
    }
  }
}

TEST_F(CourtEditing, ExtentsAreTheOuterRectangleInThePlacement) {
  struct Case {
    const char* what;
    std::unique_ptr<Court> court;
    AcGePoint3d lo, hi;
  };
  // The half sizes are half the court plus the margin: the basketball court gives 15 / 2 + 1 = 8.5
  // and 28.2 / 2 + 1 = 15.1, the volleyball court 4.5 + 1.8 = 6.3 and 9 + 1.8 = 10.8. All lie
  // flat, so both corners have the same z.
  Case cases[] = {
      {"football", std::make_unique<AcdbPxaxgFtBall>(), {-47.658, -87.5, 0}, {47.658, 87.5, 0}},
      {"basketball", std::make_unique<AcdbPxaxgBkBall>(), {-8.5, -15.1, 0}, {8.5, 15.1, 0}},
      {"tennis", std::make_unique<AcdbPxaxgTnBall>(), {-7.315, -15.085, 0}, {7.315, 15.085, 0}},
      {"volleyball", std::make_unique<AcdbPxaxgVlBall>(), {-6.3, -10.8, 0}, {6.3, 10.8, 0}},
      {"badminton", std::make_unique<AcdbPxaxgBdBall>(), {-4.05, -7.7, 0}, {4.05, 7.7, 0}},
      {"turned",
       std::make_unique<AcdbPxaxgBkBall>(),
       {10 - 15.1, 20 - 8.5, 5},
       {10 + 15.1, 28.5, 5}},
  };
  // Index 5 is the turned court, so a new case must go after it or this index must change. The
  // quarter turn swaps the half sizes: 15.1 now lies along x and 8.5 along y, about (10, 20, 5).
  cases[5].court->setBasePoint(AcGePoint3d(10, 20, 5));
  cases[5].court->setAng(M_PI / 2);
  for (Case& c : cases) {
    AcDbExtents extents;
    EXPECT_EQ(c.court->getGeomExtents(extents), Acad::eOk);
    expectNear(extents.minPoint(), c.lo, c.what);
    expectNear(extents.maxPoint(), c.hi, c.what);
  }
  // The football field's run-outs on each end apart.
  AcdbPxaxgFtBall field;
  field.setParm(0, 10);
  AcDbExtents extents;
  field.getGeomExtents(extents);
  EXPECT_NEAR(extents.maxPoint().y, 50, 1e-9);
  EXPECT_NEAR(extents.minPoint().y, -87.5, 1e-9);
}

TEST_F(CourtEditing, ObjectSnapAsksTheMarkingOfTheSelectionMarker) {
  AcdbPxaxgBkBall court;
  struct Case {
    AcDb::OsnapMode mode;
    std::intptr_t marker;
    std::vector<AcGePoint3d> points;
  };
  // The marker is the marking's index in the plan. Marker 0 is the outer edge at y = 15.1. Marker
  // 21 is an arc centred 1.57 inside the end line, at 14.1 - 1.57 = 12.53. The court has 27
  // markings, numbered 0 to 26, so 27 and -1 name none.
  const Case cases[] = {
      {AcDb::kOsModeEnd, 0, {{-8.5, 15.1, 0}, {8.5, 15.1, 0}}},
      {AcDb::kOsModeCen, 21, {{0, 12.53, 0}}},
      {AcDb::kOsModeEnd, 27, {}},
      {AcDb::kOsModeEnd, -1, {}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    // A marker without a marking is not an error: the call returns eOk and adds no points.
    EXPECT_EQ(court.getOsnapPoints(c.mode, c.marker, AcGePoint3d(0, 14, 0), AcGePoint3d::kOrigin,
                                   AcGeMatrix3d(), snaps, ids),
              Acad::eOk);
    ASSERT_EQ(snaps.length(), static_cast<int>(c.points.size())) << c.marker;
    for (std::size_t i = 0; i < c.points.size(); ++i)
      expectNear(snaps[static_cast<int>(i)], c.points[i], std::to_string(c.marker), 1e-6);
  }
  // The tennis net's ends are its posts, past the side lines.
  AcdbPxaxgTnBall tennis;
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  // Marker 8 is the first line after the boundary's eight. Its ends lie at 12.8 / 2 = 6.4, beyond
  // the side lines at 5.485.
  tennis.getOsnapPoints(AcDb::kOsModeEnd, 8, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin,
                        AcGeMatrix3d(), snaps, ids);
  ASSERT_EQ(snaps.length(), 2);
  expectNear(snaps[0], {-6.4, 0, 0}, "net");
  expectNear(snaps[1], {6.4, 0, 0}, "net");
}

TEST_F(CourtEditing, IntersectionsAreThoseOfTheMarkings) {
  AcdbPxaxgBkBall court;
  // Across the +y half at y 10: outer edges, side lines, three-point arc, restricted area and
  // the dashed free-throw half.
  AcDbLine across(AcGePoint3d(-20, 10, 0), AcGePoint3d(20, 10, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(court.intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
  // The ten points are five pairs, one on each side of x = 0. The dashed half counts as a curve
  // like the solid ones.
  EXPECT_EQ(points.length(), 10);
  for (const AcGePoint3d& p : points) EXPECT_NEAR(p.y, 10, 1e-9);
  // The three-point arc has radius 6.25 and its centre at y = 12.53, so the line at y = 10 passes
  // 2.53 from the centre and meets the arc at x of about 5.715 on either side.
  const double arcX = std::sqrt(6.25 * 6.25 - 2.53 * 2.53);
  int onArc = 0;
  // Comparing the absolute x counts the points on both sides, hence the expected 2.
  for (const AcGePoint3d& p : points) onArc += std::abs(std::abs(p.x) - arcX) < 1e-6 ? 1 : 0;
  EXPECT_EQ(onArc, 2);

  const AcGePlane ground(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  // The array is emptied before each further call so that the count belongs to that call alone.
  points.setLogicalLength(0);
  // The line and the court both lie in this plane, so the overload with a projection plane must
  // find the same ten points.
  EXPECT_EQ(court.intersectWith(&across, AcDb::kOnBothOperands, ground, points), Acad::eOk);
  EXPECT_EQ(points.length(), 10);

  // At y = 40 the line passes well outside the court, which ends at 15.1. Finding nothing must
  // still return eOk.
  AcDbLine away(AcGePoint3d(-20, 40, 0), AcGePoint3d(20, 40, 0));
  points.setLogicalLength(0);
  EXPECT_EQ(court.intersectWith(&away, AcDb::kOnBothOperands, points), Acad::eOk);
  EXPECT_EQ(points.length(), 0);
}

// A line that remembers the markers it was asked with.
class MarkerSpy : public AcDbLine {
 public:
  using AcDbLine::AcDbLine;
  // Mutable because the override that fills it is const. Each entry is one request, with the
  // line's own marker first and the other entity's second.
  mutable std::vector<std::pair<std::intptr_t, std::intptr_t>> asked;

 protected:
  // Public intersectWith calls end up in this override. It records the markers and then lets
  // AcDbLine do the work, so the spy intersects like any other line.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                     AcGePoint3dArray& points, std::intptr_t thisGsMarker,
                                     std::intptr_t otherGsMarker) const override {
    asked.emplace_back(thisGsMarker, otherGsMarker);
    return AcDbLine::subIntersectWith(other, type, points, thisGsMarker, otherGsMarker);
  }
};

// The badminton court hands the request's markers on; the others hand on 0.
TEST_F(CourtEditing, OnlyTheBadmintonCourtPassesTheMarkersOn) {
  AcdbPxaxgBdBall badminton;
  AcdbPxaxgBkBall basketball;
  struct Case {
    const Court* court;
    // The number of markings in the court's plan, which is also the number of requests the spy
    // should see.
    std::size_t markings;
    std::pair<std::intptr_t, std::intptr_t> passed;
  };
  for (const Case& c : {Case{&badminton, 17, {7, 9}}, Case{&basketball, 27, {0, 0}}}) {
    // A new spy for each court, so its record starts empty.
    MarkerSpy spy(AcGePoint3d(-20, 1, 0), AcGePoint3d(20, 1, 0));
    AcGePoint3dArray points;
    EXPECT_EQ(c.court->intersectWith(&spy, AcDb::kOnBothOperands, points, 7, 9), Acad::eOk);
    // One request per marking, including those that the line at y = 1 does not touch. The assert
    // stops the test before the marker check, which would pass unnoticed on an empty record.
    ASSERT_EQ(spy.asked.size(), c.markings);
    // Every request must carry the same pair, so a court that passed the markers on for only some
    // of its markings would fail here.
    for (const auto& m : spy.asked) EXPECT_EQ(m, c.passed);
  }
}

}  // namespace
