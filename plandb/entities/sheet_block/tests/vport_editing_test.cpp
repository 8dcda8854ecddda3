// The plan-sheet block under the editor: grips that resize its window, the frame written at the
// next highlight, highlighting only while picking inside blocks, snaps, extents, listing, and
// explode and wblock refused; the content a conversion takes.
#include <memory>

#include "host/db/highlight.h"
#include "host/rx/print.h"
#include "plandb/entities/sheet_block/tests/vport_fixture.h"
#include "plandb/helpers/drawing_settings.h"

namespace {

using namespace vport_test;

// The defaulted comparison covers both corners, so one EXPECT_EQ in a test catches a change in
// either of them.
struct Window {
  AcGePoint3d lower, upper;
  bool operator==(const Window&) const = default;
};

// Reads the stored model window, not the corners shown on the sheet: a block showing 0..100 twice
// as large still gives 100 here, while its grip stands 200 from the insertion point.
Window windowOf(const AcdbPxaVport& v) {
  Window w;
  v.minPt(w.lower);
  v.maxPt(w.upper);
  return w;
}

// The vertices of the frame polyline in the block's definition.
std::vector<AcGePoint2d> frameOf(const AcdbPxaVport& v) {
  // front() needs a definition that isn't empty; the fixture puts one polyline in it. Its vertices
  // are in the definition's own coordinates, so the block's scale and position don't enter.
  Opened<AcDbBlockTableRecord> block(v.blockTableRecord(), AcDb::kForRead);
  Opened<AcDbPolyline> frame(block->entityIds().front(), AcDb::kForRead);
  std::vector<AcGePoint2d> out;
  for (unsigned i = 0; i < frame->numVerts(); ++i) {
    AcGePoint2d p;
    frame->getPointAt(i, p);
    out.push_back(p);
  }
  return out;
}

// The window 0..100 x 0..50 shown twice as large at (500, 0): grips at (500, 0), (700, 0),
// (700, 100) and (500, 100).
TEST(VportGrips, FourCornersResizeTheWindowInBothForms) {
  struct Case {
    const char* what;
    int grip;
    AcGeVector3d offset;
    double scale;
    Window after;
  };
  // What a refused move must leave behind: the window exactly as newSheet set it.
  const Window unchanged{{0, 0, 0}, {100, 50, 0}};
  // An offset is divided by the scale before it reaches the window: (20, 10) at scale 2 moves a
  // corner by (10, 5). The lower-right grip therefore changes lower.y to 5 and upper.x to 110.
  // (250, 150) would put the lower-left corner at (125, 75), beyond (100, 50), and (-200, -100)
  // would shrink the window to a point; both are refused.
  const Case cases[] = {
      {"lower-left", 0, {20, 10, 0}, 2, {{10, 5, 0}, {100, 50, 0}}},
      {"lower-right", 1, {20, 10, 0}, 2, {{0, 5, 0}, {110, 50, 0}}},
      {"upper-right", 2, {20, 10, 0}, 2, {{0, 0, 0}, {110, 55, 0}}},
      {"upper-left", 3, {20, 10, 0}, 2, {{10, 0, 0}, {100, 55, 0}}},
      {"lower-left past the upper-right", 0, {250, 150, 0}, 2, unchanged},
      {"upper-right onto the lower-left", 2, {-200, -100, 0}, 2, unchanged},
      {"a grip that is none", 4, {20, 10, 0}, 2, unchanged},
      {"a mirrored block", 2, {20, 10, 0}, -2, unchanged},
  };
  for (bool dataForm : {false, true}) {
    for (const Case& c : cases) {
      Drawing drawing;
      AcdbPxaVport* v = drawing.newSheet(0, 0, 100, 50, {500, 0, 0}, 2);
      // Just the x factor turns negative, which mirrors the block; y and z stay at 2. The grip
      // must then leave the window alone.
      if (c.scale < 0) v->setScaleFactors(AcGeScale3d(c.scale, 2, 2));
      const AcDbObjectId id = drawing.add(v);
      Opened<AcdbPxaVport> vport(id, AcDb::kForWrite);
      if (dataForm) {
        AcDbGripDataPtrArray grips;
        ASSERT_EQ(vport->getGripPoints(grips, 1, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
        ASSERT_EQ(grips.length(), 4);
        static int none = 4;
        // The grip-data form finds its corner through a pointer to an int, so the invalid case
        // passes the address of a 4, one past the last grip index.
        AcDbVoidPtrArray data{c.grip < 4 ? grips[c.grip]->appData() : &none};
        EXPECT_EQ(vport->moveGripPointsAt(data, c.offset, 0), Acad::eOk);
        // The caller owns the grip data. It is deleted after the move because the pointers in
        // `data` were taken from these objects.
        for (AcDbGripData* grip : grips) delete grip;
      } else {
        // A refused move also returns eOk, so the status can't tell the cases apart; the window
        // comparison below does.
        EXPECT_EQ(vport->moveGripPointsAt(AcDbIntArray{c.grip}, c.offset), Acad::eOk);
      }
      EXPECT_EQ(windowOf(*vport.get()), c.after) << c.what << (dataForm ? " (grip data)" : "");
      // Even a lower-left drag, which changes the window's lower corner, leaves the insertion
      // point where it was.
      EXPECT_EQ(vport->position(), AcGePoint3d(500, 0, 0)) << c.what;
    }
  }
}

// A shown corner is the position plus the corner's distance from the window's lower-left times the
// scale: 500 + 100 * 2 = 700 and 0 + 50 * 2 = 100. The order, counter-clockwise from the
// lower-left, is also the numbering that moveGripPointsAt takes.
TEST(VportGrips, GripPointsAreTheShownCornersInBothForms) {
  Drawing drawing;
  Opened<AcdbPxaVport> vport(drawing.sheet(0, 0, 100, 50, {500, 0, 0}, 2), AcDb::kForRead);
  const std::vector<AcGePoint3d> corners{{500, 0, 0}, {700, 0, 0}, {700, 100, 0}, {500, 100, 0}};
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  vport->getGripPoints(points, modes, ids);
  EXPECT_EQ(std::vector<AcGePoint3d>(points.begin(), points.end()), corners);
  AcDbGripDataPtrArray grips;
  vport->getGripPoints(grips, 1, 5, AcGeVector3d::kZAxis, 0);
  ASSERT_EQ(grips.length(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(grips[i]->gripPoint(), corners[i]);
    // appData holds a pointer to the grip's index, which is how the data form of moveGripPointsAt
    // tells the corners apart. It is read before the grip is deleted.
    EXPECT_EQ(*static_cast<int*>(grips[i]->appData()), i);
    delete grips[i];
  }
}

TEST(VportHighlight, TheNextHighlightWritesTheFrameAndOnlyPickingHighlights) {
  Drawing drawing;
  const AcDbObjectId id = drawing.sheet(0, 0, 100, 50, {500, 0, 0}, 2);
  // Highlighted paths are kept outside the drawing, so those of an earlier test would upset the
  // checks for an empty list.
  pxaClearHighlights();
  {
    Opened<AcdbPxaVport> vport(id, AcDb::kForWrite);
    // Closing the block after the move isn't enough to update the frame: the definition still has
    // the old outline when it is read below, and highlight() brings it up to date, with the block
    // open just for reading.
    vport->moveGripPointsAt(AcDbIntArray{2}, {20, 10, 0});
  }
  Opened<AcdbPxaVport> vport(id, AcDb::kForRead);
  const std::vector<AcGePoint2d> before{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  EXPECT_EQ(frameOf(*vport.get()), before);
  vport->highlight();
  EXPECT_EQ(frameOf(*vport.get()),
            (std::vector<AcGePoint2d>{{0, 0}, {110, 0}, {110, 55}, {0, 55}}));
  // Selected otherwise the block is not highlighted; while picking inside it, the picked path is.
  EXPECT_TRUE(pxaHighlightedPaths().empty());
  const AcDbObjectId line = drawing.line({10, 10, 0}, {20, 10, 0});
  // The path runs from the outermost object inwards: first the sheet block, then the entity picked
  // through it.
  const AcDbFullSubentPath picked(AcDbObjectIdArray{id, line},
                                  AcDbSubentId(AcDb::kClassSubentType, 1005));
  int on = 1, off = 0;
  // In spite of its name the call sets the flag here, with 1 as the first argument and the new
  // value as the second.
  M_GetHighlightFlg(1, on);
  vport->highlight(picked);
  // Turned off before the checks, because a failing ASSERT_EQ leaves the test at once and would
  // keep the flag on for later tests.
  M_GetHighlightFlg(1, off);
  ASSERT_EQ(pxaHighlightedPaths().size(), 1u);
  EXPECT_EQ(pxaHighlightedPaths()[0], picked);
  // Unhighlighting always reaches the host.
  vport->unhighlight(picked);
  EXPECT_TRUE(pxaHighlightedPaths().empty());
}

TEST(VportSnaps, InsertionGivesThePositionAndEndpointsTheShownCorners) {
  Drawing drawing;
  Opened<AcdbPxaVport> vport(drawing.sheet(0, 0, 100, 50, {500, 0, 0}, 2), AcDb::kForRead);
  auto snaps = [&](AcDb::OsnapMode mode) {
    AcGePoint3dArray points;
    AcDbIntArray ids;
    // The pick point (690, 90) is close to the upper-right corner, yet the end mode must return
    // all four corners: the block doesn't choose the nearest itself.
    EXPECT_EQ(vport->getOsnapPoints(mode, 0, {690, 90, 0}, {0, 0, 0}, AcGeMatrix3d(), points, ids),
              Acad::eOk);
    return std::vector<AcGePoint3d>(points.begin(), points.end());
  };
  EXPECT_EQ(snaps(AcDb::kOsModeIns), (std::vector<AcGePoint3d>{{500, 0, 0}}));
  EXPECT_EQ(snaps(AcDb::kOsModeNode), (std::vector<AcGePoint3d>{{500, 0, 0}}));
  EXPECT_EQ(snaps(AcDb::kOsModeEnd),
            (std::vector<AcGePoint3d>{{500, 0, 0}, {700, 0, 0}, {700, 100, 0}, {500, 100, 0}}));
  AcDbExtents extents;
  ASSERT_EQ(vport->getGeomExtents(extents), Acad::eOk);
  EXPECT_EQ(extents.minPoint(), AcGePoint3d(500, 0, 0));
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(700, 100, 0));
}

// The rows start on a line of their own below the host's last row.
TEST(VportListing, FiveRowsWithLabelsPaddedByIdeographicSpaces) {
  Drawing drawing;
  const AcDbObjectId line = drawing.line({10, 10, 0}, {20, 10, 0});
  AcdbPxaVport* v = drawing.newSheet(0, 0, 100, 50.5, {500, 0, 0}, 2);
  v->setHideObjIds({line});
  v->setLayShowType(1);
  v->setShowPlace(1);
  const AcDbObjectId id = drawing.add(v);
  Opened<AcdbPxaVport> vport(id, AcDb::kForRead);
  // Label and padding together take ten full-width characters, for example three and seven or six
  // and four, which lines up the colons. The place colour 1 and the shown boundary were not set
  // above, so these rows also check the defaults.
  drafting_test::expectListingEndsWith(
      *vport.get(),
      L"rotation angle: 0\n"
      L"\u3000\u3000\u3000\u3000\u3000\u3000\u3000左下点:  0.000,0.000\n"
      L"\u3000\u3000\u3000\u3000\u3000\u3000\u3000右上点:  100.000,50.500\n"
      L"\u3000\u3000\u3000\u3000\u3000隐藏对象数:  1\n"
      L"\u3000\u3000\u3000\u3000\u3000隐藏图层数:  0\n"
      L"\u3000\u3000\u3000\u3000\u3000边界顶点数:  0\n"
      L"\u3000\u3000\u3000\u3000\u3000图层颜色数:  0\n"
      L"\u3000\u3000\u3000\u3000\u3000\u3000位置颜色:  1\n"
      L"\u3000\u3000\u3000\u3000图层显示类型:  仅显示指定图层\n"
      L"\u3000\u3000\u3000\u3000\u3000\u3000显示位置:  是\n"
      L"\u3000\u3000\u3000\u3000\u3000\u3000显示边界:  是\n"
      L"\n");
}

TEST(VportCopies, ExplodeIsRefusedAndWblockCarriesNone) {
  Drawing drawing;
  const AcDbObjectId line = drawing.line({10, 10, 0}, {20, 10, 0});
  const AcDbObjectId id = drawing.sheet(0, 0, 100, 50, {500, 0, 0}, 2);
  {
    Opened<AcdbPxaVport> vport(id, AcDb::kForRead);
    AcDbVoidPtrArray pieces;
    EXPECT_EQ(vport->explode(pieces), Acad::eNotApplicable);
    EXPECT_TRUE(pieces.isEmpty());
  }
  AcDbDatabase* out = nullptr;
  // The sheet block is asked for by id as well. Its absence must not fail the whole wblock, which
  // still succeeds with the line alone.
  ASSERT_EQ(drawing.db.wblock(out, AcDbObjectIdArray{line, id}, AcGePoint3d::kOrigin), Acad::eOk);
  std::unique_ptr<AcDbDatabase> copy(out);
  const auto ids = drawing.entityIds(*copy);
  ASSERT_EQ(ids.size(), 1u);
  Opened<AcDbEntity> kept(ids[0], AcDb::kForRead);
  EXPECT_TRUE(AcDbLine::cast(kept.get()));
}

TEST(VportConversion, ShownEntitiesAndThePlaceOutlineWhenItIsShown) {
  Drawing drawing;
  const AcDbObjectId a = drawing.line({10, 10, 0}, {20, 10, 0});
  drawing.line({10, 20, 0}, {20, 20, 0}, L"B");
  const AcDbObjectId hidden = drawing.line({10, 30, 0}, {20, 30, 0});
  AcdbPxaVport* v = drawing.newSheet(0, 0, 100, 50, {500, 0, 0}, 2);
  v->setHideObjIds({hidden});
  v->setHideLayIds({drawing.layer(L"B")});
  // Setting an outline doesn't show it: the first M_Explods call must leave it out until
  // setShowPlace(1).
  v->setBorderPts({{0, 0}, {40, 0}, {40, 40}});
  const AcDbObjectId id = drawing.add(v);
  Opened<AcdbPxaVport> vport(id, AcDb::kForWrite);
  AcDbObjectIdArray ids;
  // A marker point shows that the array is left as it was, neither cleared nor added to, while the
  // place is not shown.
  AcGePoint2dArray border{{-1, -1}};
  vport->M_Explods(ids, border);
  // All three lines lie inside the window, so `a` remains because the second is hidden by its
  // layer and the third by its id.
  EXPECT_EQ(ids, AcDbObjectIdArray{a});
  EXPECT_EQ(border.length(), 1);
  vport->setShowPlace(1);
  vport->M_Explods(ids, border);
  EXPECT_EQ(border.length(), 4);
}

}  // namespace
