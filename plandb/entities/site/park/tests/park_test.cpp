// The car park: its values and setters, record, listing, outline by entrance style, grips,
// transformation, explode with its measures and its 3D model.
#include "plandb/entities/site/park/park.h"

#include <cmath>
#include <gtest/gtest.h>

#include "host/db/extents.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ge/plane.h"
#include "host/gi/displaylist.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/xdata.h"

namespace {

using areas_test::row;
using T = AcDbDwgItemType;

// Checks the car park mainly on one upright stall, 2.5 by 5.3, whose expected coordinates can be
// worked out by hand. setStall places the corners through the setters, cornersOf and outlineOf
// read back the stored corners and the derived outline, and the tests compare these with literal
// values. Table cases mostly build a new park each, so that one edit cannot carry into the next.
// Listing, explode and display go through the drafting_test helpers, which return text, entities
// or primitives to inspect.
class Park : public ::testing::Test {
 protected:
  drafting_test::Drawing drawing;
};

// Corners in the order pt1 to pt4. A value-initialised Corners{} is all zeros, which the record
// test uses as the corners of an untouched park.
struct Corners {
  AcGePoint2d p[4];
};

Corners cornersOf(const AcdbPxaxgPark& park) {
  Corners c;
  park.pt1(c.p[0]);
  park.pt2(c.p[1]);
  park.pt3(c.p[2]);
  park.pt4(c.p[3]);
  return c;
}

// The text in `what` names the table case in a failure, since one call site serves many cases.
void expectCorners(const AcdbPxaxgPark& park, const Corners& want, const std::string& what) {
  const Corners got = cornersOf(park);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(got.p[i].x, want.p[i].x, 1e-9) << what << " corner " << i;
    EXPECT_NEAR(got.p[i].y, want.p[i].y, 1e-9) << what << " corner " << i;
  }
}

// A 2.5 wide, 5.3 long stall: pt1 top left, entrance along the top.
void setStall(AcdbPxaxgPark& park, double x = 0, double y = 0) {
  // Counter-clockwise from the top left: (0,5.3), (0,0), (2.5,0), (2.5,5.3) for the default
  // origin. Length is the distance from pt2 to pt1 and width that from pt2 to pt3.
  park.setPt1({x, y + 5.3});
  park.setPt2({x, y});
  park.setPt3({x + 2.5, y});
  park.setPt4({x + 2.5, y + 5.3});
}

// M_GetPline hands over a new polyline that the caller owns, hence the unique_ptr.
std::vector<AcGePoint2d> outlineOf(const AcdbPxaxgPark& park) {
  std::unique_ptr<AcDbPolyline> outline(park.M_GetPline());
  std::vector<AcGePoint2d> out;
  for (unsigned i = 0; i < outline->numVerts(); ++i) {
    AcGePoint2d p;
    outline->getPointAt(i, p);
    out.push_back(p);
  }
  // Holds for the closed entrance style too: its first and last vertices coincide instead of the
  // closed flag being set.
  EXPECT_FALSE(outline->isClosed());
  return out;
}

// pt2 is the fixed point: a new length moves pt1 and pt4, a new width moves pt3 and pt4. Values of
// -5 and 0 both end at 0.001, so the sides keep a direction for later edits.
TEST_F(Park, LengthAndWidthMoveCornersAlongTheSidesWithAFloor) {
  struct Case {
    const char* what;
    bool length;
    double value;
    Corners want;
  };
  const Case cases[] = {
      {"longer", true, 8, {{{0, 8}, {0, 0}, {2.5, 0}, {2.5, 8}}}},
      {"length below the floor", true, -5, {{{0, 0.001}, {0, 0}, {2.5, 0}, {2.5, 0.001}}}},
      {"wider", false, 4, {{{0, 5.3}, {0, 0}, {4, 0}, {4, 5.3}}}},
      {"width 0", false, 0, {{{0, 5.3}, {0, 0}, {0.001, 0}, {0.001, 5.3}}}},
  };
  for (const Case& c : cases) {
    AcdbPxaxgPark park;
    setStall(park);
    c.length ? park.setLength(c.value) : park.setWidth(c.value);
    expectCorners(park, c.want, c.what);
  }
  AcdbPxaxgPark park;
  setStall(park);
  EXPECT_NEAR(park.getArea(), 2.5 * 5.3, 1e-9);
  double length = 0, width = 0;
  park.length(length);
  park.width(width);
  EXPECT_NEAR(length, 5.3, 1e-12);
  EXPECT_NEAR(width, 2.5, 1e-12);
}

TEST_F(Park, TheEntranceShowsItsEndsClosesOrStaysOpen) {
  struct Case {
    Adesk::UInt16 style;
    std::vector<AcGePoint2d> outline;
  };
  const Case cases[] = {
      {0, {{0.625, 5.3}, {0, 5.3}, {0, 0}, {2.5, 0}, {2.5, 5.3}, {1.875, 5.3}}},
      {1, {{1.25, 5.3}, {0, 5.3}, {0, 0}, {2.5, 0}, {2.5, 5.3}, {1.25, 5.3}}},
      {2, {{0, 5.3}, {0, 0}, {2.5, 0}, {2.5, 5.3}}},
      {3, {{0, 5.3}, {0, 0}, {2.5, 0}, {2.5, 5.3}}},
  };
  for (const Case& c : cases) {
    AcdbPxaxgPark park;
    setStall(park);
    park.setViewtype(c.style);
    const auto got = outlineOf(park);
    // The sizes must agree before the loop indexes both vectors.
    ASSERT_EQ(got.size(), c.outline.size()) << c.style;
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_TRUE(got[i].isEqualTo(c.outline[i])) << c.style << " vertex " << i;
  }
}

// Grip 0 takes only the offset's part along the length and grip 3 only that across it, so a drag
// at right angles leaves the stall as it was. Grips 1 and 2 move it whole, and index 4 does
// nothing.
TEST_F(Park, GripsMoveTheEntranceEndTheFarSideOrTheWhole) {
  struct Case {
    const char* what;
    int grip;
    AcGeVector3d offset;
    Corners want;
  };
  const Corners stall = {{{0, 5.3}, {0, 0}, {2.5, 0}, {2.5, 5.3}}};
  const Case cases[] = {
      {"entrance pulled out", 0, {3, 1, 7}, {{{0, 6.3}, {0, 0}, {2.5, 0}, {2.5, 6.3}}}},
      {"entrance dragged across", 0, {3, 0, 0}, stall},
      {"far side widened", 3, {1, 4, 0}, {{{0, 5.3}, {0, 0}, {3.5, 0}, {3.5, 5.3}}}},
      {"far side dragged along", 3, {0, 4, 0}, stall},
      {"far side past the near one", 3, {-4, 0, 0}, {{{0, 5.3}, {0, 0}, {-1.5, 0}, {-1.5, 5.3}}}},
      {"grip 1 moves all", 1, {1, 2, 0}, {{{1, 7.3}, {1, 2}, {3.5, 2}, {3.5, 7.3}}}},
      {"grip 2 moves all", 2, {1, 2, 0}, {{{1, 7.3}, {1, 2}, {3.5, 2}, {3.5, 7.3}}}},
      {"no such grip", 4, {1, 2, 0}, stall},
  };
  for (const Case& c : cases) {
    AcdbPxaxgPark park;
    setStall(park);
    // A non-zero elevation shows that the grips are given at that height and that the 7 in the
    // first case's z offset does not reach it.
    park.setElev(1.5);
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    park.getGripPoints(grips, modes, ids);
    ASSERT_EQ(grips.length(), 4);
    EXPECT_EQ(grips[0], AcGePoint3d(0, 5.3, 1.5));
    AcDbIntArray indices;
    indices.append(c.grip);
    park.moveGripPointsAt(indices, c.offset);
    expectCorners(park, c.want, c.what);
    double z = 0;
    park.elev(z);
    EXPECT_EQ(z, 1.5) << c.what;
  }
  // Coincident points give the negated x.
  AcdbPxaxgPark park;
  EXPECT_EQ(park.M_GetDistByVector({1, 1}, {1, 1}, {2, 3, 0}), -2);
  EXPECT_NEAR(park.M_GetDistByVector({0, 0}, {0, 2}, {2, 3, 0}), 3, 1e-12);
}

TEST_F(Park, TransformsKeepTheCornerOrderAndTakeTheElevation) {
  AcdbPxaxgPark park;
  setStall(park);
  park.setElev(2);
  // Mirrored in x = 10 and lifted by 1.
  AcGeMatrix3d m = AcGeMatrix3d::translation({0, 0, 1}) *
                   AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(10, 0, 0), AcGeVector3d::kXAxis));
  park.transformBy(m);
  // Mirroring in x = 10 maps x to 20 - x, so 0 becomes 20 and 2.5 becomes 17.5. pt1 is now at the
  // top right: the corners are not renumbered, and their turning sense is reversed.
  expectCorners(park, {{{20, 5.3}, {20, 0}, {17.5, 0}, {17.5, 5.3}}}, "mirrored");
  double z = 0;
  park.elev(z);
  EXPECT_NEAR(z, 3, 1e-12);
  // The extents are flat: both z values are the new elevation, 2 + 1 = 3.
  AcDbExtents extents;
  park.getGeomExtents(extents);
  EXPECT_EQ(extents.minPoint(), AcGePoint3d(17.5, 0, 3));
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(20, 5.3, 3));
}

// The direction c of a's frame, transformed and seen from b's frame.
TEST_F(Park, ADirectionKeepsItsAngleThroughATransformSeenFromAnotherFrame) {
  // a and b differ in height as well, which must not affect a plan angle. Angles come back from 0
  // up to a full turn: 0 + 0.5 - 1 = -0.5 is expected as 2 * M_PI - 0.5.
  const AcGePoint3d a(10, 5, 2), b(-3, 8, 0);
  const AcGeMatrix3d none;
  struct Case {
    const char* what;
    AcGeMatrix3d xform;
    AcGePoint3d to;
    double aAngle, bAngle, c, angle;
  };
  const Case cases[] = {
      {"unchanged in its own frame", none, a, 0.3, 0.3, 0.2, 0.2},
      {"frames turned apart", none, a, 0.5, 0.2, 0.1, 0.4},
      {"wrapped past zero", none, a, 0, 1, 0.5, 2 * M_PI - 0.5},
      {"turned a quarter about a", AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, a), a,
       0.3, 0.3, 0.2, 0.2 + M_PI / 2},
      {"moved from a to b", AcGeMatrix3d::translation(b - a), b, 1, 1, 0.4, 0.4},
      {"mirrored in the line through a along x",
       AcGeMatrix3d::mirroring(AcGePlane(a, AcGeVector3d::kYAxis)), a, 0, 0, M_PI / 3,
       2 * M_PI - M_PI / 3},
  };
  // One untouched park serves all cases, because the result comes from the arguments and not from
  // the corners.
  AcdbPxaxgPark park;
  for (const Case& c : cases)
    EXPECT_NEAR(park.M_GetLingAng(c.xform, a, c.to, c.aAngle, c.bAngle, c.c), c.angle, 1e-12)
        << c.what;
}

TEST_F(Park, ListsItsSixRows) {
  AcDbHardPointerId paving;
  ASSERT_EQ(M_AddNonMat(CString(L"沥青"), 0x333333, paving), 1);
  // `fresh` pins the listed defaults: corners at the origin, zero sizes, empty material names and
  // the fill shown. `styled` changes the values that can be told apart from them.
  AcdbPxaxgPark fresh, styled;
  setStall(styled);
  // Style 3 is listed under the same name as the default style.
  styled.setViewtype(3);
  styled.setElev(1.5);
  styled.setViewhatchflg(0);
  styled.setMaterialId(paving);
  const std::wstring origin = L"X=0.000 Y=0.000";
  drafting_test::expectListingEndsWith(
      fresh, row(L"左上顶点", origin, L"左下顶点", origin) +
                 row(L"右下顶点", origin, L"右上顶点", origin) +
                 row(L"显示方式", L"\"正常\"", L"标高", L"0.000") +
                 row(L"长度", L"0.000", L"宽度", L"0.000") +
                 row(L"停车场材质", L"\"\"", L"白线材质", L"\"\"") + row(L"显示填充", L"是") +
                 L"\n");
  drafting_test::expectListingEndsWith(
      styled, row(L"左上顶点", L"X=0.000 Y=5.300", L"左下顶点", origin) +
                  row(L"右下顶点", L"X=2.500 Y=0.000", L"右上顶点", L"X=2.500 Y=5.300") +
                  row(L"显示方式", L"\"正常\"", L"标高", L"1.500") +
                  row(L"长度", L"5.300", L"宽度", L"2.500") +
                  row(L"停车场材质", L"\"沥青\"", L"白线材质", L"\"\"") + row(L"显示填充", L"否") +
                  L"\n");
}

TEST_F(Park, RecordsFollowTheirOrderAndOlderOnesKeepTheDefaults) {
  // Pins the type and order of the record's items, starting with the version. Moving one would
  // make existing records read into the wrong fields.
  EXPECT_EQ(
      drafting_test::recordItems(AcdbPxaxgPark()),
      (std::vector<T>{T::kUInt16, T::kPoint2d, T::kPoint2d, T::kPoint2d, T::kPoint2d, T::kDouble,
                      T::kUInt16, T::kBoolean, T::kHardPointerId, T::kHardPointerId}));
  // A whole round trip.
  AcdbPxaxgPark written;
  // An origin away from zero makes every corner coordinate differ from the default, so a corner
  // that was not read would show.
  setStall(written, 3, 4);
  written.setElev(1.5);
  written.setViewtype(2);
  written.setViewhatchflg(0);
  RecordingDwgFiler out;
  written.dwgOutFields(&out);
  AcdbPxaxgPark read;
  AcDbBufferFiler in = out.reader();
  ASSERT_EQ(read.dwgInFields(&in), Acad::eOk);
  expectCorners(read, cornersOf(written), "round trip");
  Adesk::UInt16 style = 0;
  // Starts at 1 so that the 0 expected below can only come from the record.
  int shown = 1;
  double z = 0;
  read.viewtype(style);
  read.viewhatchflg(shown);
  read.elev(z);
  EXPECT_EQ(style, 2);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(z, 1.5);

  // Versions 0 and 1 hold nothing of the car park's own; one cut short is refused whole.
  struct Case {
    Adesk::UInt16 version;
    bool cut;
  };
  // Versions 0 and 1 must succeed without using the point that follows; version 2 finds one corner
  // where it needs four and more, and must fail.
  for (const Case& c : {Case{1, false}, Case{0, false}, Case{2, true}}) {
    RecordingDwgFiler f;
    // dwgInFields reads the base entity's part first, so the hand-made record has to begin with
    // it.
    AcdbPxaxgPark().AcDbEntity::dwgOutFields(&f);
    f.writeUInt16(c.version);
    // Shows up as pt1 = (9,9) if an older version reads corners, or if the cut record is partly
    // taken over.
    f.writePoint2d({9, 9});
    AcdbPxaxgPark park;
    AcDbBufferFiler reader = f.reader();
    const Acad::ErrorStatus es = park.dwgInFields(&reader);
    if (c.cut) {
      EXPECT_NE(es, Acad::eOk);
    } else {
      EXPECT_EQ(es, Acad::eOk) << c.version;
    }
    expectCorners(park, Corners{}, "version " + std::to_string(c.version));
    // `shown` still holds the 0 from the round trip, so the 1 comes from the park's default.
    park.viewhatchflg(shown);
    EXPECT_EQ(shown, 1);
  }
}

TEST_F(Park, ExplodeGivesTheOutlineWithItsMeasures) {
  AcdbPxaxgPark park;
  setStall(park);
  park.setElev(1.5);
  park.setLayer(drawing.db.layerZero());
  // Explode must yield a single polyline carrying the park's elevation and layer.
  drafting_test::Exploded made(park);
  ASSERT_EQ(made.items.size(), 1u);
  auto* outline = AcDbPolyline::cast(made.items[0].get());
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->numVerts(), 6u);
  EXPECT_EQ(outline->elevation(), 1.5);
  EXPECT_EQ(outline->layerId(), park.layerId());
  // The measures are stored as text with three decimals, each under its own application name.
  for (auto [app, value] : {std::pair{L"elev", L"1.500"}, std::pair{L"length", L"5.300"},
                            std::pair{L"width", L"2.500"}}) {
    CString text;
    ASSERT_EQ(M_GetXdata(outline, app, text), 1);
    EXPECT_EQ(text, CString(value));
  }
  // The plan: one polyline with marker 1, the same with or without the paving.
  for (int shown : {1, 0}) {
    park.setViewhatchflg(shown);
    const AcGiDisplayList list = drafting_test::displayList(&park);
    ASSERT_EQ(list.primitives.size(), 1u);
    EXPECT_EQ(list.primitives[0].traits->marker, 1);
  }
}

TEST_F(Park, TheModelIsThePavingThenTheWhiteLines) {
  AcDbHardPointerId paving, white;
  ASSERT_EQ(M_AddNonMat(CString(L"沥青"), 0x333333, paving), 1);
  ASSERT_EQ(M_AddNonMat(CString(L"白线"), 0xFFFFFF, white), 1);
  for (int shown : {1, 0}) {
    AcdbPxaxgPark park;
    setStall(park);
    park.setElev(2);
    // The open style leaves three sides to draw, which the vertex count below relies on.
    park.setViewtype(2);
    park.setViewhatchflg(shown);
    park.setMaterialId(paving);
    park.setLineMatId(white);
    const AcGiDisplayList list = drafting_test::displayList(&park, false, kAcGiHideOrShadeCommand);
    std::vector<const AcGiShellPrimitive*> shells;
    // Runs parallel to `shells`: of[i] is the primitive that holds shells[i], needed for its
    // marker and material.
    std::vector<const AcGiPrimitive*> of;
    for (const AcGiPrimitive& p : list.primitives)
      if (auto* s = acgiShapeIf<AcGiShellPrimitive>(p.shape)) {
        shells.push_back(s);
        of.push_back(&p);
      }
    // The paving follows the switch but the white lines do not, so they are the last shell in both
    // passes.
    ASSERT_EQ(shells.size(), shown ? 2u : 1u);
    if (shown) {
      EXPECT_EQ(of[0]->traits->marker, 101);
      EXPECT_EQ(of[0]->traits->materialId, paving);
      // Two triangles with their own vertices, 2 * 3 = 6, lying at the elevation itself.
      EXPECT_EQ(shells[0]->vertices.size(), 6u);
      for (const AcGePoint3d& v : shells[0]->vertices) EXPECT_EQ(v.z, 2);
    }
    const AcGiShellPrimitive& lines = *shells.back();
    EXPECT_EQ(of.back()->traits->marker, 102);
    EXPECT_EQ(of.back()->traits->materialId, white);
    // Three sides, two triangles each; 0.1 either side of the outline, mitred at the corners.
    ASSERT_EQ(lines.vertices.size(), 18u);
    // Any start above the model's coordinates would do, as the loop only lowers it.
    double minX = 99, minY = 99;
    for (const AcGePoint3d& v : lines.vertices) {
      // The lines lie 0.02 above the paving at elevation 2.
      EXPECT_NEAR(v.z, 2.02, 1e-12);
      minX = std::min(minX, v.x);
      minY = std::min(minY, v.y);
    }
    EXPECT_NEAR(minX, -0.1, 1e-9);
    EXPECT_NEAR(minY, -0.1, 1e-9);
  }
}

TEST_F(Park, SnapsAndIntersectionsAreTheOutlines) {
  AcdbPxaxgPark park;
  setStall(park);
  park.setElev(1.5);
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  // Picked near corner (0,0). The check asks only that this corner be among the points, since
  // others may be returned too.
  park.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(0.1, 0.1, 1.5), AcGePoint3d::kOrigin,
                      AcGeMatrix3d(), snaps, ids);
  EXPECT_TRUE(snaps.contains(AcGePoint3d(0, 0, 1.5)));
  // Up through the entrance's middle: the far end, and the entrance only where it is closed.
  struct Case {
    Adesk::UInt16 style;
    int points;
  };
  for (const Case& c : {Case{AcdbPxaxgPark::kMarkedEnds, 1}, Case{AcdbPxaxgPark::kClosed, 2},
                        Case{AcdbPxaxgPark::kOpen, 1}}) {
    park.setViewtype(c.style);
    // Drawn at the outline's own elevation so that the two really meet in space. It crosses the
    // far end at (1.25,0). With marked ends it passes the gap between 0.625 and 1.875; with the
    // closed style it meets (1.25,5.3), where both stubs end, and that point counts once.
    AcDbLine up(AcGePoint3d(1.25, -1, 1.5), AcGePoint3d(1.25, 6, 1.5));
    AcGePoint3dArray points;
    EXPECT_EQ(park.intersectWith(&up, AcDb::kOnBothOperands, points), Acad::eOk);
    EXPECT_EQ(points.length(), c.points) << c.style;
  }
}

}  // namespace
