// Editing a building: outlines and their orientation, detail and roof lines, windows and their
// numbering, balcony groups, floors, the label and the sloped faces.
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

using namespace buildingtest;
using BuildingEditing = BuildingTest;

// Mirrors one record as M_GetHoleParm reports it, with the fields in the order of its arguments.
// The defaulted comparison covers all the fields and compares the doubles exactly, so expected
// values must be the very numbers that went in, not results of rounding arithmetic.
struct Window {
  Adesk::UInt16 outline, segment, number, floor;
  double start, width, height, sill;
  bool operator==(const Window&) const = default;
};

// Reads the count first and then the records by index, so the list keeps the building's own order.
// The tests rely on that: position i here is the index that M_SetHoleParm, M_DelMulHole and
// M_DelSingleHole take.
std::vector<Window> windows(const plandb::BuildingEntity& b) {
  int n = 0;
  b.M_GetHoleCounts(n);
  std::vector<Window> out;
  for (int i = 0; i < n; ++i) {
    Window w{};
    b.M_GetHoleParm(i, w.outline, w.segment, w.number, w.floor, w.start, w.width, w.height, w.sill);
    out.push_back(w);
  }
  return out;
}

struct Balcony {
  int group, floor;
  double height, offset, factor;
  bool operator==(const Balcony&) const = default;
};

// Same scheme as windows(): the position in the result is the balcony's index in the building,
// while group and floor are the keys that setBalconyParms and delBalconyParms work with.
std::vector<Balcony> balconies(const plandb::BuildingEntity& b) {
  int n = 0;
  b.M_GetBalconyCounts(n);
  std::vector<Balcony> out;
  for (int i = 0; i < n; ++i) {
    Balcony r{};
    b.getBalconyParms(i, r.group, r.floor, r.height, r.offset, r.factor);
    out.push_back(r);
  }
  return out;
}

TEST_F(BuildingEditing, OutlinesAreTurnedOuterCounterClockwiseAndCourtyardsClockwise) {
  const AcGePoint2dArray ccw = rectangle(0, 0, 10, 10);
  AcGePoint2dArray cw = ccw;
  cw.reverse();
  struct Case {
    const char* what;
    bool courtyard;  // added after an outer outline
    AcGePoint2dArray given;
    int storedClockwise;
  };
  for (const Case& c :
       {Case{"clockwise outer", false, cw, 0}, Case{"counter-clockwise outer", false, ccw, 0},
        Case{"counter-clockwise courtyard", true, ccw, 1},
        Case{"clockwise courtyard", true, cw, 1}}) {
    AcDbPxaBuild b;
    // Position decides the role: the first outline added is the outer one and a later one is a
    // courtyard. The large square therefore has to go in first, which puts the outline under test
    // at index 1.
    if (c.courtyard) b.addPline(rectangle(-20, -20, 20, 20), zeros(4));
    ASSERT_EQ(b.addPline(c.given, zeros(4)), 1) << c.what;
    AcGePoint2dArray got;
    AcGeDoubleArray bulges;
    ASSERT_EQ(b.getPline(c.courtyard ? 1 : 0, got, bulges), 1);
    EXPECT_EQ(M_PolyIsClockWise(got), c.storedClockwise) << c.what;
  }
}

TEST_F(BuildingEditing, RepeatedLastPointIsDroppedAndGivenBackClosed) {
  AcDbPxaBuild b;
  AcGePoint2dArray closed = rectangle(0, 0, 10, 8);
  // Five points now, the last equal to the first, so the bulge list passed along needs five
  // entries as well.
  closed.append(closed.first());
  ASSERT_EQ(b.addPline(closed, zeros(5)), 1);
  AcGePoint2dArray got;
  AcGeDoubleArray bulges;
  ASSERT_EQ(b.getPline(0, got, bulges), 1);
  EXPECT_EQ(got.length(), 5);  // four vertices and the first again
  EXPECT_EQ(got.last(), got.first());
  EXPECT_EQ(bulges.last(), 0.0);
  // Too few points and unequal lists change nothing.
  EXPECT_EQ(b.addPline(points({{0, 0}}), zeros(1)), 0);
  EXPECT_EQ(b.addPline(rectangle(0, 0, 1, 1), zeros(3)), 0);
  // Index 1 is still empty, which shows that the two refused calls stored nothing behind the first
  // outline.
  EXPECT_EQ(b.getPline(1, got, bulges), 0);
}

TEST_F(BuildingEditing, ReversingKeepsEveryArcItsShape) {
  AcDbPxaBuild b;
  // Clockwise, with an arc on the closing segment and on the first one.
  ASSERT_EQ(b.addPline(points({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), reals({0.2, 0, 0, 0.5})), 1);
  AcGePoint2dArray got;
  AcGeDoubleArray bulges;
  b.getPline(0, got, bulges);
  EXPECT_EQ(got[0], AcGePoint2d(10, 0));
  // Turning the outline round moves each bulge to the segment that now covers the same two points
  // and flips its sign. The given 0.2 lay on (0,0)-(0,10), which is now the third segment; the 0.5
  // on the closing segment (10,0)-(0,0) is now the fourth. The final 0 belongs to the repeated
  // first point.
  EXPECT_EQ(bulges, reals({0, 0, -0.2, -0.5, 0}));
}

TEST_F(BuildingEditing, SetPlineReplacesCourtyardsButNeverTheOuterOutline) {
  AcDbPxaBuild b;
  b.addPline(rectangle(0, 0, 40, 40), zeros(4));
  b.addPline(rectangle(5, 5, 10, 10), zeros(4));
  // Index 0 is refused because it is the outer outline, index 2 because there are just two
  // outlines. The corner (40, 40) checked below would read (1, 1) had the first call gone through.
  EXPECT_EQ(b.setPline(0, rectangle(0, 0, 1, 1), zeros(4)), 0);
  EXPECT_EQ(b.setPline(2, rectangle(0, 0, 1, 1), zeros(4)), 0);
  ASSERT_EQ(b.setPline(1, rectangle(20, 20, 30, 30), zeros(4)), 1);
  AcGePoint2dArray outer, yard;
  AcGeDoubleArray bulges;
  b.getPline(0, outer, bulges);
  b.getPline(1, yard, bulges);
  EXPECT_EQ(outer[2], AcGePoint2d(40, 40));
  EXPECT_EQ(M_PolyIsClockWise(yard), 1);
  EXPECT_EQ(yard[0], AcGePoint2d(20, 30));  // the last point first
}

TEST_F(BuildingEditing, DefaultWindowsSitInTheMiddleHalfOfEverySegmentOnEveryFloor) {
  AcDbPxaBuild b;
  shape(b, 10, 8, 3);
  b.setDefaultHoles();
  std::vector<Window> want;
  // The order is segment by segment and, within a segment, floor by floor. Even segments are 10
  // long, giving start 2.5 and width 5; odd ones are 8 long, giving 2 and 4. All carry the number
  // 0.
  for (int k = 0; k < 4; ++k)
    for (int f = 0; f < 3; ++f)
      want.push_back({0, static_cast<Adesk::UInt16>(k), 0, static_cast<Adesk::UInt16>(f),
                      k % 2 ? 2.0 : 2.5, k % 2 ? 4.0 : 5.0, 1.5, 0.8});
  EXPECT_EQ(windows(b), want);
  // Run twice, the windows double.
  b.setDefaultHoles();
  EXPECT_EQ(windows(b).size(), 24u);

  // A side of 1.0 gets none; an arc gets its length's middle half, 2.0 high.
  AcDbPxaBuild small;
  // The third bulge makes the top side from (1,3) to (0,3) a half circle. Its chord is 1.0, the
  // same as the bottom side that gets no window, but its length is about 1.57, so the window there
  // is about 0.785 wide.
  small.addPline(points({{0, 0}, {1, 0}, {1, 3}, {0, 3}}), reals({0, 0, 1, 0}));
  small.setFloorhgts(floors(1, 3));
  small.setDefaultHoles();
  const std::vector<Window> got = windows(small);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].segment, 1);
  EXPECT_EQ(got[1].segment, 2);
  EXPECT_NEAR(got[1].width, 0.5 * M_PI / 2, 1e-9);  // half of a half circle of radius 0.5
  EXPECT_EQ(got[1].height, 2.0);
  EXPECT_EQ(got[2].segment, 3);
}

TEST_F(BuildingEditing, NewWindowsAreNumberedPerSegmentAndGoTogether) {
  AcDbPxaBuild b;
  shape(b, 10, 8, 3);
  b.addHoleParm(0, 2, 0, 0, 1, 1, 1, 1);
  b.addHoleParm(0, 2, 1, 0, 4, 1, 1, 1);
  b.addHoleParm(0, 1, 7, 0, 4, 1, 1, 1);
  // The leading 1 asks for the window on all floors, so three records are appended at indexes 3 to
  // 5. They get the number 2 because segment 2 already holds 0 and 1; the 7 on segment 1 has no
  // influence.
  b.M_AddHoleParm(1, 0, 2, 6, 1.2, 1.5, 0.9);
  std::vector<Window> got = windows(b);
  ASSERT_EQ(got.size(), 6u);
  for (int f = 0; f < 3; ++f)
    EXPECT_EQ(got[3 + f], (Window{0, 2, 2, static_cast<Adesk::UInt16>(f), 6, 1.2, 1.5, 0.9}));
  // With a leading 0 a single record is added, on floor 0. It is the seventh window.
  b.M_AddHoleParm(0, 0, 3, 1, 1, 1, 1);
  EXPECT_EQ(windows(b).back().number, 1);  // the first one on a segment is 1
  EXPECT_EQ(windows(b).back().floor, 0);
  // The same window on every floor changes and goes together; one record alone too.
  ASSERT_EQ(b.M_SetHoleParm(1, 4, 3, 2, 1.6, 1), 1);
  // The call named index 4, but its leading 1 extends the change to the records of the same window
  // on the other floors, at indexes 3 and 5.
  for (int i : {3, 4, 5}) EXPECT_EQ(windows(b)[i].width, 2);
  ASSERT_EQ(b.M_SetHoleParm(0, 5, 3, 2.5, 1.6, 1), 1);
  EXPECT_EQ(windows(b)[4].width, 2);
  EXPECT_EQ(windows(b)[5].width, 2.5);
  // Index 5 goes as well although its width now differs from the others, so a changed size does
  // not separate a record from its window on the other floors. Seven records become four.
  ASSERT_EQ(b.M_DelMulHole(4), 1);
  EXPECT_EQ(windows(b).size(), 4u);
  ASSERT_EQ(b.M_DelSingleHole(0), 1);
  EXPECT_EQ(windows(b)[0].number, 1);
  // Three windows are left here, so -1 and 9 lie on either side of the valid indexes. The calls
  // answer 0 for both.
  for (int bad : {-1, 9}) {
    double s = 0, w = 0, h = 0, sill = 0;
    EXPECT_EQ(b.M_DelMulHole(bad), 0);
    EXPECT_EQ(b.M_SetHoleParm(1, bad, 1, 1, 1, 1), 0);
    EXPECT_EQ(b.M_GetHoleParm(bad, s, w, h, sill), 0);
  }
  EXPECT_EQ(b.M_DelAllHoles(), 1);
  EXPECT_TRUE(windows(b).empty());
}

TEST_F(BuildingEditing, BalconyGroupsAreMadeChangedAndDeletedTogether) {
  AcDbPxaBuild b;
  shape(b, 20, 10, 5);
  const AcGePoint2dArray slab = rectangle(2, -1.5, 6, 0);
  // Two single balconies on the ground floor take the groups 0 and 1, so the group made next must
  // get the number 2.
  b.addBalconyplines(0, 0, 1.1, 0, 1, slab, zeros(4));
  b.addBalconyplines(1, 0, 1.1, 0, 1, slab, zeros(4));
  ASSERT_EQ(b.addMulBalconyplines(slab, zeros(4)), 1);
  std::vector<Balcony> got = balconies(b);
  ASSERT_EQ(got.size(), 6u);
  // A group made in one call leaves out the ground floor: five floors give four balconies, on
  // floors 1 to 4, with the default height 1.0, offset 0 and factor 0.5.
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(got[1 + f], (Balcony{2, f, 1.0, 0.0, 0.5}));
  // Mode 0 the group on a floor, 1 the group, 2 every balcony.
  EXPECT_EQ(b.setBalconyParms(2, 3, 1.2, 0.1, 0.4, 0), 1);
  EXPECT_EQ(balconies(b)[4], (Balcony{2, 3, 1.2, 0.1, 0.4}));
  EXPECT_EQ(balconies(b)[5].height, 1.0);
  // In mode 1 the floor argument does not matter: group 2 has no balcony on floor 0, yet the call
  // succeeds and reaches its balcony on floor 4, while group 0 keeps its 1.1.
  EXPECT_EQ(b.setBalconyParms(2, 0, 1.3, 0, 0.5, 1), 1);
  EXPECT_EQ(balconies(b)[5].height, 1.3);
  EXPECT_EQ(balconies(b)[0].height, 1.1);
  EXPECT_EQ(b.setBalconyParms(9, 9, 1.3, 0, 0.5, 1), 0);
  EXPECT_EQ(b.delBalconyParms(2, 3, 0), 1);
  EXPECT_EQ(balconies(b).size(), 5u);
  EXPECT_EQ(b.delBalconyParms(2, 0, 1), 1);
  EXPECT_EQ(balconies(b).size(), 2u);
  EXPECT_EQ(b.delBalconyParms(2, 0, 1), 0);
  // An unknown mode deletes nothing, even though group 0 does have a balcony on floor 0.
  EXPECT_EQ(b.delBalconyParms(0, 0, 7), 0);
  EXPECT_EQ(b.delBalconyParms(0, 0, 2), 1);
  EXPECT_TRUE(balconies(b).empty());
  // A building of one floor gets no group.
  AcDbPxaBuild low;
  shape(low, 20, 10, 1);
  EXPECT_EQ(low.addMulBalconyplines(slab, zeros(4)), 0);
}

TEST_F(BuildingEditing, FewerFloorsDropTheirWindowsAndBalconies) {
  AcDbPxaBuild b;
  shape(b, 10, 8, 5);
  b.setDefaultHoles();
  b.addMulBalconyplines(rectangle(2, -1, 4, 0), zeros(4));
  // Floors count from 0, so floors 3 and 4 disappear. Of the 20 windows 4 x 3 = 12 stay, and of
  // the balconies on floors 1 to 4 those on 1 and 2.
  ASSERT_EQ(b.setFloors(3), Acad::eOk);
  AcGeDoubleArray heights;
  b.floorhgts(heights);
  EXPECT_EQ(heights.length(), 3);
  for (const Window& w : windows(b)) EXPECT_LT(w.floor, 3);
  EXPECT_EQ(windows(b).size(), 12u);
  std::vector<Balcony> left = balconies(b);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[1].floor, 2);
}

TEST_F(BuildingEditing, MoreFloorsCopyTheTopFloorsWindowsAndBalconies) {
  AcDbPxaBuild b;
  b.addPline(rectangle(0, 0, 10, 8), zeros(4));
  b.setFloorhgts(reals({3, 3, 3, 3, 3.2}));
  b.addHoleParm(0, 1, 4, 4, 1, 2, 1.5, 0.8);
  // This window sits on floor 3, below the top floor, and must not be copied. Just the window on
  // floor 4 gets copies, on the new floors 5 and 6, which makes four in all.
  b.addHoleParm(0, 2, 3, 3, 1, 2, 1.5, 0.8);
  b.addBalconyplines(0, 4, 1.1, 0.2, 0.5, rectangle(2, -1, 4, 0), zeros(4));
  ASSERT_EQ(b.setFloors(7), Acad::eOk);
  AcGeDoubleArray heights;
  b.floorhgts(heights);
  EXPECT_EQ(heights, reals({3, 3, 3, 3, 3.2, 3.2, 3.2}));
  const std::vector<Window> got = windows(b);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[2], (Window{0, 1, 4, 5, 1, 2, 1.5, 0.8}));
  EXPECT_EQ(got[3], (Window{0, 1, 4, 6, 1, 2, 1.5, 0.8}));
  // Each copied balcony forms a group of its own, its outline closed by the first point again.
  const std::vector<Balcony> copies = balconies(b);
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(copies[1], (Balcony{1, 5, 1.1, 0.2, 0.5}));
  EXPECT_EQ(copies[2], (Balcony{2, 6, 1.1, 0.2, 0.5}));
  int group = 0, floor = 0;
  double h = 0, o = 0, f = 0;
  AcGePoint2dArray outline;
  AcGeDoubleArray bulges;
  b.getBalconyplines(2, group, floor, h, o, f, outline, bulges);
  // Six points for four corners: the copy's own closing point and the first point that the getter
  // repeats.
  EXPECT_EQ(outline.length(), 6);
  // Nothing for the same count, for none, or for a building without floors.
  for (int n : {7, 0, -2}) EXPECT_EQ(b.setFloors(n), Acad::eOk);
  b.floorhgts(heights);
  EXPECT_EQ(heights.length(), 7);
  AcDbPxaBuild bare;
  bare.setFloors(4);
  bare.floorhgts(heights);
  EXPECT_TRUE(heights.isEmpty());
}

TEST_F(BuildingEditing, LabelGoesNearTheUpperRightCorner) {
  AcDbPxaBuild b;
  b.setTxthgt(2);
  b.setTxtpoint(rectangle(0, 0, 20, 10));
  AcGePoint3d label;
  b.txtpt(label);
  // The label lies 7.5 to the left of and 3.5 below the corner (20, 10). An empty list has no
  // corner to go by and leaves the label where it was.
  EXPECT_EQ(label, AcGePoint3d(12.5, 6.5, 0));
  b.setTxtpoint(AcGePoint2dArray{});
  b.txtpt(label);
  EXPECT_EQ(label, AcGePoint3d(12.5, 6.5, 0));
}

TEST_F(BuildingEditing, DetailAndRoofLinesComeBackWithTheirWidthAndHeight) {
  AcDbPxaBuild b;
  ASSERT_EQ(b.addXtPline(0.4, points({{0, 0}, {5, 0}, {5, 5}}), zeros(3)), 1);
  ASSERT_EQ(b.addXtPline(0.2, points({{0, 0}, {5, 0}}), zeros(2)), 1);
  EXPECT_EQ(b.addXtPline(0.2, AcGePoint2dArray{}, AcGeDoubleArray{}), 0);
  double width = 0;
  AcGePoint2dArray pts;
  AcGeDoubleArray bulges;
  ASSERT_EQ(b.getXtPline(0, width, pts, bulges), 1);
  EXPECT_EQ(width, 0.4);
  EXPECT_EQ(pts.length(), 4);                         // the first point again
  EXPECT_EQ(b.getXtPline(1, width, pts, bulges), 0);  // two vertices are refused
  EXPECT_EQ(b.getXtPline(2, width, pts, bulges), 0);
  // A clockwise roof outline turns counter-clockwise and keeps its repeated point.
  AcGePoint2dArray roof = rectangle(1, 1, 4, 4);
  roof.reverse();
  roof.append(roof.first());
  ASSERT_EQ(b.addRoofPline(roof, zeros(5), 2.5), 1);
  double height = 0;
  ASSERT_EQ(b.getRoofPline(0, height, pts, bulges), 1);
  EXPECT_EQ(height, 2.5);
  // Four corners, the repeated point that was stored with them, and the first point the getter
  // adds once more.
  EXPECT_EQ(pts.length(), 6);
  EXPECT_EQ(M_PolyIsClockWise(pts), 0);
  EXPECT_EQ(b.delRoofPline(3), 0);
  EXPECT_EQ(b.delRoofPline(0), 1);
  EXPECT_EQ(b.delAllRoofPline(), 0);
  b.delXTPline();
  // Starts at 1 so that the 0 expected below has to come from the call.
  int detail = 1;
  b.M_GetXtPlinesCounts(detail);
  EXPECT_EQ(detail, 0);
}

// Detail lines taken from the drawing's curves: a polyline keeps its constant width, other
// curves get none, and what is no curve is passed over.
TEST_F(BuildingEditing, DetailLinesAreTakenFromCurves) {
  auto* pline = new AcDbPolyline;
  for (const AcGePoint2d& p : rectangle(0, 0, 4, 3)) pline->addVertexAt(pline->numVerts(), p);
  pline->setConstantWidth(0.25);
  AcDbEntity* made[] = {pline, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)),
                        new AcDbText(AcGePoint3d(1, 1, 0), L"文字", AcDbObjectId::kNull, 2, 0)};
  AcDbObjectIdArray ids;
  {
    // Appending hands the entities over to the database. Each is closed right after it, and the
    // model space at the end of this block, so that addXTPline can open the curves by their ids.
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    for (AcDbEntity* e : made) {
      AcDbObjectId id;
      ASSERT_EQ(space->appendAcDbEntity(id, e), Acad::eOk);
      e->close();
      ids.append(id);
    }
  }
  AcDbPxaBuild b;
  b.addXTPline(ids);
  int lines = 0;
  b.M_GetXtPlinesCounts(lines);
  ASSERT_EQ(lines, 2);
  double width = -1;
  AcGePoint2dArray pts;
  AcGeDoubleArray bulges;
  ASSERT_EQ(b.getXtPline(0, width, pts, bulges), 1);
  EXPECT_EQ(width, 0.25);
  EXPECT_EQ(pts.length(), 5);
  // The line's two points are taken, but a line of two vertices is not given back.
  EXPECT_EQ(b.getXtPline(1, width, pts, bulges), 0);
}

TEST_F(BuildingEditing, SlopedFacesStartCounterClockwiseAndShortListsAreRefused) {
  AcDbPxaBuild b;
  const AcGePoint3dArray roof{{0, 0, 0}, {10, 0, 0}, {5, 5, 3}, {0, 10, 0}};
  // A face is filed as its vertex count followed by that many indexes. This list announces 3 and
  // holds two, so no complete face is left; the next call has a complete face but too few points.
  EXPECT_EQ(b.addSlopeFaces(roof, AcGePoint2dArray{}, AcGeIntArray{3, 0, 1}), 0);
  EXPECT_EQ(b.addSlopeFaces(AcGePoint3dArray{{0, 0, 0}, {1, 0, 0}}, AcGePoint2dArray{},
                            AcGeIntArray{3, 0, 1, 0}),
            0);
  // The first face runs clockwise in plan, the second counter-clockwise, the third is cut short.
  ASSERT_EQ(b.addSlopeFaces(roof, AcGePoint2dArray{}, AcGeIntArray{3, 0, 2, 1, 3, 0, 2, 3, 4, 1}),
            1);
  AcGePoint3dArray got;
  AcGePoint2dArray plan;
  AcGeIntArray faces;
  b.getSlopeFaces(got, plan, faces);
  // The first face 0, 2, 1 is turned to 1, 2, 0, while 0, 2, 3 already runs counter-clockwise and
  // stays. The last entry announces four vertices but has one, and it is kept untouched, here and
  // when M_Reverse3dFace turns both complete faces round.
  EXPECT_EQ(faces, (AcGeIntArray{3, 1, 2, 0, 3, 0, 2, 3, 4, 1}));
  b.M_Reverse3dFace();
  b.getSlopeFaces(got, plan, faces);
  EXPECT_EQ(faces, (AcGeIntArray{3, 0, 2, 1, 3, 3, 2, 0, 4, 1}));
  EXPECT_EQ(b.delSlopeFaces(), 1);
  b.getSlopeFaces(got, plan, faces);
  EXPECT_TRUE(faces.isEmpty());
}

}  // namespace
