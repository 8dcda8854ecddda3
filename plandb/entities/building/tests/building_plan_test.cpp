// The building in plan: the full plan's pieces in order, the floor label, the detail view, the
// drag display, the window lines, the sunlight outline, the hand-over to the 3D views and the
// proxy graphics.
#include <memory>

#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/entities/building/tests/sample/building_sample.h"
#include "plandb/helpers/registry_folders.h"

namespace {

using namespace buildingtest;
using BuildingPlan = BuildingTest;

// Finds the nth polyline with the marker, counting from 0. The count goes down only after marker
// and shape have both matched, so other shapes with the same marker don't use it up. The result
// points into the list, which must outlive it; it is null when there are too few.
const AcGiPlinePrimitive* plineWithMarker(const AcGiDisplayList& list, std::intptr_t marker,
                                          int nth = 0) {
  for (const AcGiPrimitive& p : list.primitives)
    if (p.traits->marker == marker)
      if (auto* pline = acgiShapeIf<AcGiPlinePrimitive>(p.shape); pline && nth-- == 0) return pline;
  return nullptr;
}

// Gives the first text in the list as a copy, so a temporary list may be passed. A plan without a
// label gives an empty string.
std::string labelOf(const AcGiDisplayList& list) {
  for (const AcGiPrimitive& p : list.primitives)
    if (const AcGiTextPrimitive* text = list.textOf(p)) return acgiToUtf8(text->text);
  return "";
}

TEST_F(BuildingPlan, FullPlanDrawsItsPiecesInOrder) {
  std::unique_ptr<AcDbPxaBuild> b(building_sample::courtyardBuilding());
  // The index colours the lines and the label, while shadow and fill keep their own RGB colours.
  b->setColorIndex(5);
  std::string shadow;
  for (int i = 0; i < 10; ++i) shadow += "polygon 4 | rgb 170,170,170 | 4 | filled\n";
  // The whole text is compared, so a change in drawing order fails as surely as a missing piece.
  // Shadow and fill come first and the lines and label after them. The fill's 12 vertices are
  // three loops of four.
  EXPECT_EQ(describe(drawn(*b)),
            shadow +
                "shell 12 from 0 to 0 | rgb 200,220,255 | 2 | filled\n"  // outlines and balcony
                "pline 4 closed width 0 | aci 5 | 1\n"
                "pline 4 closed width 0 | aci 5 | 1\n"
                "pline 4 closed width 0 | aci 5 | 6\n"
                "pline 4 closed width 0.8 | aci 5 | 0\n"
                "pline 4 closed width 0.8 | aci 5 | 0\n"
                "pline 4 closed width 0 | aci 5 | 5\n"
                "text \"6F\" height 2 | aci 5 | 3\n");
}

// The inner line lies the offset inside the outer outline and outside the courtyard.
TEST_F(BuildingPlan, InnerLinesRunInsideTheBuildingsBody) {
  AcDbPxaBuild b;
  shape(b, 40, 20);
  b.addPline(rectangle(15, 6, 25, 14), zeros(4));
  // The same offset works both ways: the outer line shrinks from 0..40 to 2..38, and the
  // courtyard's grows from 15..25 to 13..27.
  b.setOffdist(2);
  const AcGiDisplayList list = drawn(b);
  // Both lines carry marker 1 and are told apart by order: the outer outline's comes first, then
  // the courtyard's.
  const AcGiPlinePrimitive* outer = plineWithMarker(list, 1, 0);
  const AcGiPlinePrimitive* yard = plineWithMarker(list, 1, 1);
  ASSERT_TRUE(outer && yard);
  for (const AcGePoint3d& p : outer->points) {
    EXPECT_TRUE(p.x == 2 || p.x == 38) << p.x;
    EXPECT_TRUE(p.y == 2 || p.y == 18) << p.y;
  }
  for (const AcGePoint3d& p : yard->points) {
    EXPECT_TRUE(p.x == 13 || p.x == 27) << p.x;
    EXPECT_TRUE(p.y == 4 || p.y == 16) << p.y;
  }
}

TEST_F(BuildingPlan, FloorLabelCountsFloorsPodiumAndATallStilt) {
  struct Case {
    double stilt;
    Adesk::UInt16 podium;
    const wchar_t* replacement;
    std::string label;
  };
  // A stilt of 2.2 puts "1+" before the count, while 2.1 is too low to show. Podium floors are
  // added in, so 18 and 2 give 20F. A replacement text is shown as it stands, whatever the stilt
  // and podium would have given.
  for (const Case& c : {Case{2.2, 0, L"", "1+18F"}, Case{2.1, 0, L"", "18F"},
                        Case{0, 2, L"", "20F"}, Case{2.2, 2, L"18+2F", "18+2F"}}) {
    AcDbPxaBuild b;
    shape(b, 20, 10, 18);
    b.setParkhgt(c.stilt);
    b.setBlankfloors(c.podium);
    // An empty text leaves the counted label in place.
    b.setFloortext(CString(c.replacement));
    EXPECT_EQ(labelOf(drawn(b)), c.label);
  }
}

TEST_F(BuildingPlan, DetailViewShowsTheDetailLinesOrElseTheThinOutlines) {
  AcDbPxaBuild b;
  shape(b, 20, 10, 3);
  b.setColorIndex(2);
  b.setShowXtlineFlg(1);
  // With the view on but no detail line stored, the outline stands in, thin and with marker 0.
  EXPECT_EQ(describe(drawn(b)), "pline 4 closed width 0 | aci 2 | 0\n");
  b.addXtPline(0.3, points({{1, 1}, {19, 1}, {19, 9}}), zeros(3));
  // Once a detail line exists it is all that is drawn. It keeps its own width and stays open, as
  // three points were given.
  EXPECT_EQ(describe(drawn(b)), "pline 3 open width 0.3 | aci 2 | 8\n");
}

TEST_F(BuildingPlan, DraggedBuildingShowsItsOutlinesAndTheSunlightOutline) {
  double factor = 0;
  // The factor is asked of the helper, so the expected length below follows it instead of
  // repeating a number.
  M_GetSundist(0, factor);
  AcDbPxaBuild b;
  shape(b, 20, 10, 4);
  b.setColorIndex(3);
  b.setShowBalconyFlg(0);  // balconies are dragged whatever it says
  b.addBalconyplines(0, 1, 1, 0, 0.5, rectangle(2, -1, 6, 0), zeros(4));
  // The roof part has no line in the drag display, and its thickness of 3 does not lengthen the
  // sunlight outline either.
  b.addRoofPline(rectangle(2, 2, 4, 4), zeros(4), 3);
  const AcGiDisplayList list = drawn(b, kAcGiStandardDisplay, true);
  EXPECT_EQ(describe(list),
            "pline 4 closed width 0 | aci 3 | 6\n"
            "pline 4 closed width 0.8 | aci 3 | 0\n"
            "text \"4F\" height 2 | aci 3 | 3\n"
            "pline 4 closed width 0 | aci 1 | 9\n");
  // The parapet and the floors times the factor towards +y.
  const AcGiPlinePrimitive* sun = plineWithMarker(list, 9);
  ASSERT_TRUE(sun);
  // Four floors of 3 and the parapet of 0.75 make 12.75. The first corner starts at the origin, so
  // its y is the whole shift and its x stays 0.
  EXPECT_NEAR(sun->points[0].y, (0.75 + 12) * factor, 1e-9);
  EXPECT_EQ(sun->points[0].x, 0);
}

TEST_F(BuildingPlan, WindowLineModeDrawsARectanglePerWindowAndThinOutlines) {
  Switch windowLines(M_GetViewBudLineWinFlg, 1);
  AcDbPxaBuild b;
  shape(b, 10, 8, 2);
  b.addHoleParm(0, 0, 0, 0, 2, 3, 1.5, 0.8);
  // This window is on floor 1 and the one before on floor 0; the plan shows both. Their markers
  // are 10000 plus the place of the record in the list.
  b.addHoleParm(0, 1, 0, 1, 1, 2, 1.5, 0.8);
  b.addHoleParm(0, 7, 0, 0, 1, 2, 1.5, 0.8);  // a segment the outline lacks
  const AcGiDisplayList list = drawn(b);
  EXPECT_EQ(describe(list),
            "polyline 5 | aci 1 | 10000\n"
            "polyline 5 | aci 1 | 10001\n"
            "pline 4 closed width 0 | bylayer | 0\n");
  const auto& first = acgiShapeAs<AcGiPolylinePrimitive>(list.primitives[0].shape);
  // The window starts at 2 and is 3 wide, so it spans 2 to 5 along the south wall, with 0.4 to
  // either side of it. The fifth point repeats the first to close the rectangle.
  EXPECT_EQ(first.points[0], AcGePoint3d(2, 0.4, 0));
  EXPECT_EQ(first.points[2], AcGePoint3d(5, -0.4, 0));
  EXPECT_EQ(first.points[4], first.points[0]);
}

TEST_F(BuildingPlan, GreenLinesOnlyWhileTheirSwitchIsOn) {
  AcDbPxaBuild b;
  shape(b, 20, 10);
  b.addPline(rectangle(5, 3, 10, 7), zeros(4));
  for (const int on : {0, 1}) {
    Switch green(M_GetViewGreenLineFlg, on);
    const AcGiDisplayList list = drawn(b);
    const AcGiPlinePrimitive* outside = plineWithMarker(list, 7, 0);
    const AcGiPlinePrimitive* inYard = plineWithMarker(list, 7, 1);
    if (!on) {
      EXPECT_EQ(outside, nullptr);
      continue;
    }
    ASSERT_TRUE(outside && inYard);
    // The green line lies 1.5 off the walls on their open side: outside the building at 0 - 1.5,
    // and inside the courtyard at 5 + 1.5.
    EXPECT_NEAR(outside->points[0].x, -1.5, 1e-9);
    EXPECT_NEAR(inYard->points[0].x, 6.5, 1e-9);
    // This reads the last primitive of the list, so it relies on the green lines being drawn after
    // everything else.
    EXPECT_EQ(colourText(list.primitives.back().traits->color), "aci 3");
  }
}

TEST_F(BuildingPlan, OneOutlineAndOneFillLoopPerBalconyGroup) {
  AcDbPxaBuild b;
  shape(b, 20, 10, 6);
  b.addMulBalconyplines(rectangle(2, -1.5, 6, 0), zeros(4));
  // Shadow, inner lines and label are turned off to leave only the fill, the balcony and the
  // outline. The fill's 8 vertices are four of the outline and four of the balcony, though the
  // building has six floors.
  b.setShowShadowFlg(0);
  b.setShowInnerFlg(0);
  b.setShowFloorFlg(0);
  EXPECT_EQ(describe(drawn(b)),
            "shell 8 from 0 to 0 | rgb 0,0,0 | 2 | filled\n"
            "pline 4 closed width 0 | bylayer | 6\n"
            "pline 4 closed width 0.8 | bylayer | 0\n");
}

TEST_F(BuildingPlan, HiddenShadedAndRenderedViewsAreHandedToTheViewportDraw) {
  AcDbPxaBuild b;
  shape(b, 10, 8, 1);
  for (const AcGiRegenType type : {kAcGiHideOrShadeCommand, kAcGiShadedDisplay}) {
    // Both regen types must give shells alone, without any plan lines or text. They differ in the
    // mapper: the hide or shade command gets none, the shaded display a box mapper tiled both
    // ways.
    const AcGiDisplayList list = drawn(b, type);
    ASSERT_FALSE(list.primitives.empty());
    for (const AcGiPrimitive& p : list.primitives)
      EXPECT_TRUE(acgiHolds<AcGiShellPrimitive>(p.shape)) << type;
    const AcGiMapper* mapper = list.primitives[0].traits->mapper.get();
    if (type == kAcGiHideOrShadeCommand) {
      EXPECT_EQ(mapper, nullptr);
      continue;
    }
    ASSERT_NE(mapper, nullptr);
    EXPECT_EQ(mapper->projection(), AcGiMapper::kBox);
    EXPECT_EQ(mapper->uTiling(), AcGiMapper::kTile);
    EXPECT_EQ(mapper->vTiling(), AcGiMapper::kTile);
    EXPECT_EQ(mapper->transform(), AcGeMatrix3d());
  }
}

TEST_F(BuildingPlan, ProxyGraphicsLeaveOutFillAndShadow) {
  std::unique_ptr<AcDbPxaBuild> b(building_sample::courtyardBuilding());
  for (const AcDb::SaveType st : {AcDb::kR13Save, AcDb::kR14Save}) {
    AcGiDisplayList list;
    AcGiCapture capture(list, kAcGiSaveWorldDrawForProxy);
    capture.setDatabase(&db);
    b->saveAs(&capture.worldDraw(), st);
    ASSERT_FALSE(list.primitives.empty());
    for (const AcGiPrimitive& p : list.primitives) {
      // Markers 2 and 4 are the fill and the shadow. What is left still carries a fill type that
      // depends on the format saved to: never for R13, always for R14.
      EXPECT_NE(p.traits->marker, 2);
      EXPECT_NE(p.traits->marker, 4);
      EXPECT_EQ(p.traits->fillType, st == AcDb::kR13Save ? kAcGiFillNever : kAcGiFillAlways);
    }
  }
  // The building draws its fill and shadow again afterwards.
  EXPECT_NE(describe(drawn(*b)).find("| 4 | filled"), std::string::npos);
}

TEST_F(BuildingPlan, SlopedFacesInPlanAreClosedPolylinesAtZeroHeight) {
  AcDbPxaBuild b;
  b.addSlopeFaces(AcGePoint3dArray{{0, 0, 0}, {4, 0, 0}, {2, 2, 3}}, AcGePoint2dArray{},
                  AcGeIntArray{3, 0, 1, 2, 4, 0, 1, 9, 0, 1, 0});  // the last face too short
  AcGiDisplayList list;
  AcGiCapture capture(list);
  AcDbVoidPtrArray none;
  b.makeRoofFace(&capture.worldDraw(), none);
  // The list names three faces: 0 1 2, then 0 1 9 0, then a lone 0. The last has too few vertices
  // to draw, which leaves two.
  ASSERT_EQ(list.primitives.size(), 2u);
  const auto& face = acgiShapeAs<AcGiPolylinePrimitive>(list.primitives[0].shape);
  // The triangle gets a fourth point to close it, and its vertex at height 3 is laid flat at 0.
  ASSERT_EQ(face.points.size(), 4u);
  EXPECT_EQ(face.points[2], AcGePoint3d(2, 2, 0));
  EXPECT_EQ(face.points[3], face.points[0]);
  // A vertex that is not there is skipped; the face already ends where it started.
  const auto& other = acgiShapeAs<AcGiPolylinePrimitive>(list.primitives[1].shape);
  EXPECT_EQ(other.points, (std::vector<AcGePoint3d>{{0, 0, 0}, {4, 0, 0}, {0, 0, 0}}));
}

}  // namespace
