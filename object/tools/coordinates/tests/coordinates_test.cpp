// Coordinate marks: pxazb's remembered settings, separators, angles and intersections; chgzb's
// changes; M_AddCoordMark once a layer.
#include <gtest/gtest.h>

#include "host/ge/pi.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/coordinates/coord_mark.h"
#include "object/tools/coordinates/coordinates_commands.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/helpers/layers.h"

namespace {

using namespace editingtest;

// A mark as the tests read it.
struct Mark {
  // pt1 is the marked point and pt2 the place of the label; pt0 takes over pt1 when a fixed value
  // is refreshed.
  AcGePoint3d pt0, pt1, pt2;
  double hgt = 0, ang = 0;
  unsigned short unit = 0;
  int xyflg = 0, updflg = 0, crossflg = 0;
  unsigned char eq = 0;
};

class Coordinates : public Editing {
 protected:
  // The two lines cross at (10, 10), the one intersection the tests can mark.
  Coordinates() {
    addLine(L"0", {0, 10, 0}, {20, 10, 0});
    addLine(L"0", {10, 0, 0}, {10, 20, 0});
  }
  static AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }
  static std::vector<AcDbObjectId> marks() {
    std::vector<AcDbObjectId> found;
    // Opening as AcdbPxaZb fails for the fixture's lines, which leaves the marks alone in the
    // list.
    for (AcDbObjectId id : allEntities())
      if (Opened<AcdbPxaZb>(id, AcDb::kForRead)) found.push_back(id);
    return found;
  }
  static Mark read(AcDbObjectId id) {
    // The id must be that of a mark, since the opened pointer is used unchecked.
    Opened<AcdbPxaZb> zb(id, AcDb::kForRead);
    Mark m;
    zb->pt0(m.pt0);
    zb->pt1(m.pt1);
    zb->pt2(m.pt2);
    zb->hgt(m.hgt);
    zb->ang(m.ang);
    zb->unit(m.unit);
    zb->xyflg(m.xyflg);
    zb->updflg(m.updflg);
    zb->crossflg(m.crossflg);
    zb->eq(m.eq);
    return m;
  }
};

TEST_F(Coordinates, PxazbKeepsItsSettingsForTheNextRunAndLeavesItsHeightToTheDrawing) {
  db()->setTextsize(2);
  // Each option letter is followed by its value: 2 decimals, building coordinates, colon, 90
  // degrees, following value, height 5. Then come the point, the label place and an empty answer
  // that ends the run.
  run(&object::pxazb, {L"P", L"2", L"A", L"0", L"F", L"3", L"D", L"90", L"U", L"1", L"H", L"5",
                       L"10,10", L"20,25", L""});
  EXPECT_DOUBLE_EQ(db()->textsize(), 5);
  // A text size that differs from the 5 of the first run shows whether the second height is
  // remembered or read from the drawing.
  db()->setTextsize(3);
  run(&object::pxazb, {L"10,10", L"15,15", L""});
  const std::vector<AcDbObjectId> made = marks();
  ASSERT_EQ(made.size(), 2u);
  const Mark first = read(made[0]), second = read(made[1]);
  EXPECT_TRUE(first.pt1.isEqualTo({10, 10, 0}));
  EXPECT_TRUE(first.pt2.isEqualTo({20, 25, 0}));
  EXPECT_DOUBLE_EQ(first.hgt, 5);
  EXPECT_DOUBLE_EQ(second.hgt, 3) << "the height comes from the drawing";
  for (const Mark& m : {first, second}) {
    EXPECT_EQ(m.unit, 2);
    EXPECT_EQ(m.xyflg, 0);
    EXPECT_EQ(m.updflg, 1);
    EXPECT_EQ(m.eq, ':');
    // The 90 degrees typed are stored in radians.
    EXPECT_NEAR(m.ang, kPi / 2, 1e-12);
    EXPECT_EQ(m.crossflg, 0);
  }
}

TEST_F(Coordinates, SeparatorsAndAnglesOutsideTheirRanges) {
  struct Case {
    const wchar_t* separator;
    const wchar_t* degrees;
    unsigned char eq;
    double angle;
    bool message;
  };
  // 359.9 is still in range. 360 is not: it brings the message and an angle of 0, not the 359.9
  // left by the case before. Separator answer 7 is no menu choice and gives 0, no separator.
  for (const Case& c : {Case{L"3", L"359.9", ':', 359.9 * kPi / 180, false},
                        Case{L"7", L"360", 0, 0, true}, Case{L"1", L"0", ' ', 0, false}}) {
    const std::wstring out =
        run(&object::pxazb, {L"F", c.separator, L"D", c.degrees, L"10,10", L"30,30", L""});
    // Each case adds one mark, so the last one belongs to the current case.
    const Mark m = read(marks().back());
    EXPECT_EQ(m.eq, c.eq) << wideToUtf8(c.separator);
    EXPECT_NEAR(m.ang, c.angle, 1e-12) << wideToUtf8(c.degrees);
    EXPECT_EQ(out.find(L"\n角度范围是0到360。") != std::wstring::npos, c.message);
  }
}

TEST_F(Coordinates, APointWithoutAnIntersectionIsRefusedUnlessTheCSwitchAllowsIt) {
  // (50, 50) lies on neither line of the fixture.
  const std::wstring out = run(&object::pxazb, {L"50,50", L""});
  EXPECT_NE(out.find(L" 没有交点!"), std::wstring::npos);
  EXPECT_TRUE(marks().empty());
  // C with Y lets the same point through, so only the switch can explain the different result.
  run(&object::pxazb, {L"C", L"Y", L"50,50", L"60,60", L""});
  ASSERT_EQ(marks().size(), 1u);
  EXPECT_TRUE(read(marks().front()).pt1.isEqualTo({50, 50, 0}));
}

TEST_F(Coordinates, ChgzbChangesOneSettingOfEveryMarkOnEnter) {
  const CString layer = M_GetLayerText(L"DM-ZB", 1);
  ASSERT_TRUE(object::M_AddCoordMark(layer, {0, 0, 0}, {5, 5, 0}, 2, 3));
  // 100 units away from the first mark, far beyond the reach of the 5 unit probe.
  ASSERT_TRUE(object::M_AddCoordMark(layer, {100, 0, 0}, {105, 5, 0}, 2, 3));
  // Moving pt1 alone leaves the fixed value behind at pt0, so there is something for the later
  // refresh to change.
  for (AcDbObjectId id : marks()) Opened<AcdbPxaZb>(id, AcDb::kForWrite)->setPt1({7, 8, 0});
  // The first 0 chooses the height and the second is the height itself, which ends up as 0.0001.
  // The empty answer selects every mark.
  run(&object::chgzb, {L"0", L"0", L""});
  run(&object::chgzb, {L"5", L"1", L""});
  run(&object::chgzb, {L"6", L"2", L""});
  run(&object::chgzb, {L"7", L"1", L""});
  for (AcDbObjectId id : marks()) {
    const Mark m = read(id);
    EXPECT_DOUBLE_EQ(m.hgt, 0.0001);
    EXPECT_EQ(m.eq, ' ');
    EXPECT_TRUE(m.pt0.isEqualTo({7, 8, 0})) << "the fixed value refreshed";
    EXPECT_EQ(m.updflg, 0) << "and still fixed";
    EXPECT_EQ(m.crossflg, 1);
  }
}

TEST_F(Coordinates, AddCoordMarkOnceALayer) {
  const CString a = M_GetLayerText(L"DM-ZB", 1);
  M_MakeLayer(L"其它", 7, false);
  EXPECT_TRUE(object::M_AddCoordMark(a, {3, 3, 0}, {8, 8, 0}, 2, 3));
  // The mark from the call before crosses the probe, so nothing is added; the next call passes
  // because only marks of its own layer count.
  EXPECT_FALSE(object::M_AddCoordMark(a, {3, 3, 0}, {8, 8, 0}, 2, 3));
  EXPECT_TRUE(object::M_AddCoordMark(L"其它", {3, 3, 0}, {8, 8, 0}, 2, 3));
  EXPECT_EQ(marks().size(), 2u);
}

}  // namespace
