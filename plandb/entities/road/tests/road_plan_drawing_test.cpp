// The road in plan: what each regeneration draws, the order of drawing and explode, the profile
// view in place of the plan, the solid fills left out of proxy graphics, and the hatches.
#include "host/gi/mapper.h"
#include "host/gi/traits.h"
#include "plandb/entities/road/tests/road_drawing.h"

namespace {

using namespace roadtest;
using RoadPlanDrawing = RoadDrawing;

// A road with junction arcs, every plan switch on, and a centre line rising from 10 to 12.
std::unique_ptr<TestRoad> everythingOn() {
  auto road = sample(road_sample::junctionLayout(), L"纬二路");
  D& d = road->fields();
  d.viewsoildflg = d.viewhatchflg = d.viewcenflg = d.viewnameflg = d.viewpoduflg = 1;
  // The ends of the junction layout lie 80 apart, so a rise of 2 gives the slope label 2 / 80 =
  // 2.50%. These heights replace the layout's own, which fall from 10.5 to 10.
  d.cenpts[0].z = 10;
  d.cenpts.last().z = 12;
  return road;
}

TEST_F(RoadPlanDrawing, ExplodeHandsOutFillsHatchesOutlinesArcsNameSlopeTextAndArrow) {
  auto road = everythingOn();
  const int arcs = __builtin_popcount(road->data().arcshow);
  ASSERT_EQ(arcs, 8);
  std::vector<std::string> expected = {"solid", "solid", "AR-SAND", "AR-SAND"};
  // Four side lines and the centre line, then one polyline for each bit set in arcshow: 5 + 8 = 13
  // in a row. The polyline after the two texts is the slope arrow.
  expected.insert(expected.end(), 5 + arcs, "pline");
  for (const char* s : {"text 纬二路", "text 80.00 2.50%", "pline"}) expected.push_back(s);
  EXPECT_EQ(kinds(exploded(*road)), expected);
}

// 101 marks the fills, 102 the hatches, then come five outlines, eight arcs, 100 for the name and
// 0 for the slope label. The arcs do not run in numeric order: 1007 to 1010 stand before 1005 and
// 1006.
TEST_F(RoadPlanDrawing, DrawingMarksEveryElementInTheExplodeOrder) {
  auto road = everythingOn();
  EXPECT_EQ(markers(drawn(*road)),
            "101 102 1001 1003 1002 1000 1004 1007 1008 1009 1010 1005 1006 1011 1012 100 0");
  // The explode regeneration draws the same; dragging leaves the fills and hatches out.
  EXPECT_EQ(markers(drawn(*road, kAcGiForExplode)), markers(drawn(*road)));
  // Only the start is compared: a fill or hatch would put "101 " or "102 " ahead of the first
  // outline.
  EXPECT_EQ(markers(drawn(*road, kAcGiStandardDisplay, true)).substr(0, 4), "1001");
}

TEST_F(RoadPlanDrawing, SwitchesLeaveTheirElementsOut) {
  const std::string arcsAndLabels = " 1000 1004 1007 1008 1009 1010 1005 1006 1011 1012";
  struct Case {
    int D::*flag;
    std::string drawn;
  };
  // Each case clears one switch on a fresh road, so the number that drops out belongs to that
  // switch: 101, 102, 1002 for the centre line, or 0 for the slope label.
  for (const Case& c : {Case{&D::viewsoildflg, "102 1001 1003 1002" + arcsAndLabels + " 100 0"},
                        Case{&D::viewhatchflg, "101 1001 1003 1002" + arcsAndLabels + " 100 0"},
                        Case{&D::viewcenflg, "101 102 1001 1003" + arcsAndLabels + " 100 0"},
                        Case{&D::viewpoduflg, "101 102 1001 1003 1002" + arcsAndLabels + " 100"}}) {
    auto road = everythingOn();
    road->fields().*c.flag = 0;
    EXPECT_EQ(markers(drawn(*road)), c.drawn);
  }
}

TEST_F(RoadPlanDrawing, ProfileViewReplacesThePlanInDrawingAndExplode) {
  auto road = everythingOn();
  // The plan switches stay on, so this also shows that the profile flag takes precedence over
  // them.
  road->fields().viewsectflg = 1;
  for (const AcGiPrimitive& p : drawn(*road).primitives) {
    EXPECT_TRUE(p.traits->marker == 0 || p.traits->marker == 100) << p.traits->marker;
    EXPECT_TRUE(p.traits->color.colorIndex() == 1 || p.traits->color.colorIndex() == 7);
  }
  const Owned parts = exploded(*road);
  ASSERT_FALSE(parts.empty());
  for (const auto& e : parts) EXPECT_TRUE(AcDbText::cast(e.get()));
}

TEST_F(RoadPlanDrawing, ProxyGraphicsAndSaveAsLeaveTheSolidFillsOut) {
  auto road = everythingOn();
  EXPECT_EQ(markers(drawn(*road, kAcGiSaveWorldDrawForProxy)).substr(0, 4), "102 ");

  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setDatabase(&drawing.db);
  road->saveAs(&capture.worldDraw(), static_cast<AcDb::SaveType>(1));
  EXPECT_EQ(markers(list).substr(0, 4), "102 ");
  EXPECT_EQ(capture.worldDraw().subEntityTraits().fillType(), kAcGiFillNever);
  // The flag must be back at 0 once saveAs returns, because the same road is exploded next and has
  // to give its solid fills again.
  EXPECT_EQ(road->data().savingflg, 0);
  // An explode still has them.
  EXPECT_EQ(kinds(exploded(*road)).front(), "solid");
}

TEST_F(RoadPlanDrawing, HatchTakesItsPatternScaleAndAngle) {
  struct Case {
    const wchar_t* patnm;
    double patscale;
    std::string pattern;
    double scale;
  };
  // An empty pattern name falls back to "net", and a scale of 0 or below to 1.0; a positive scale
  // is passed on unchanged.
  for (const Case& c : {Case{L"", 0, "net", 1.0}, Case{L"ANSI33", 2.5, "ANSI33", 2.5},
                        Case{L"ANSI33", -1, "ANSI33", 1.0}}) {
    auto road = sample(road_sample::straightLayout());
    road->setViewhatchflg(1);
    road->setPatnm(CString(c.patnm));
    road->setPatscale(c.patscale);
    road->setPatang(M_PI / 6);
    const Owned parts = exploded(*road);
    // The solid fills are not switched on here, so the hatch is the first part handed out.
    const AcDbHatch* hatch = AcDbHatch::cast(parts.front().get());
    ASSERT_TRUE(hatch);
    EXPECT_EQ(acgiToUtf8(hatch->patternName()), c.pattern);
    EXPECT_DOUBLE_EQ(hatch->patternScale(), c.scale);
    EXPECT_DOUBLE_EQ(hatch->patternAngle(), M_PI / 6);
    EXPECT_EQ(hatch->colorIndex(), 7);
  }
}

// A pattern missing from the pattern file would hatch solid white over the road: no hatch.
TEST_F(RoadPlanDrawing, PatternThatDoesNotLoadGivesNoHatch) {
  auto road = sample(road_sample::straightLayout());
  road->setViewhatchflg(1);
  road->setPatnm(CString(L"NO-SUCH-PATTERN"));
  EXPECT_EQ(kinds(exploded(*road)).front(), "pline");
  EXPECT_EQ(markers(drawn(*road)).substr(0, 5), "1001 ");
}

// The face list holds a count followed by that many point indices, face after face. In the first
// case the two-point face is skipped and the square after it still gives a loop; in the second,
// two valid faces become two loops of one hatch. The last case announces 3 indices but only 2
// follow, so nothing is made.
TEST_F(RoadPlanDrawing, FillRegionsOfTooFewEntriesOrDegenerateFacesAreSkipped) {
  const AcGePoint3dArray square = points({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  struct Case {
    AcGePoint3dArray points;
    std::vector<int> faces;
    int hatches, loops;
  };
  for (const Case& c :
       {Case{square, {2, 0, 1, 4, 0, 1, 2, 3}, 1, 1},
        Case{square, {4, 0, 1, 2, 3, 3, 0, 1, 2}, 1, 2}, Case{square, {2, 0, 1}, 0, 0},
        Case{points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), {3, 0, 1}, 0, 0}}) {
    TestRoad road;
    road.fields().viewsoildflg = 1;
    // The low byte is red, so 0x0000FF must come out as red 255 and blue 0.
    road.fields().colorzx = 0x0000FF;
    road.fields().zxfillpts = c.points;
    for (int f : c.faces) road.fields().zxfillfaces.append(f);
    const Owned parts = exploded(road);
    ASSERT_EQ(static_cast<int>(parts.size()), c.hatches);
    if (c.hatches == 0) continue;
    const AcDbHatch* hatch = AcDbHatch::cast(parts[0].get());
    EXPECT_EQ(hatch->numLoops(), c.loops);
    EXPECT_EQ(hatch->color().red(), 255);
    EXPECT_EQ(hatch->color().blue(), 0);
  }
}

// A false return from subWorldDraw leaves the drawing to the viewport pass. The shaded
// regeneration still has an effect here, as it sets the mapper on the traits, while the hide
// regeneration leaves the mapper null.
TEST_F(RoadPlanDrawing, HideDrawsNothingHereAndShadedSetsAMirroredBoxMapper) {
  auto road = everythingOn();
  for (AcGiRegenType type : {kAcGiHideOrShadeCommand, kAcGiShadedDisplay}) {
    AcGiDisplayList list;
    AcGiCapture capture(list, type);
    capture.setDatabase(&drawing.db);
    EXPECT_FALSE(road->subWorldDraw(&capture.worldDraw()));
    EXPECT_TRUE(list.primitives.empty());
    const AcGiMapper* mapper = capture.worldDraw().subEntityTraits().mapper();
    if (type == kAcGiHideOrShadeCommand) {
      EXPECT_FALSE(mapper);
      continue;
    }
    ASSERT_TRUE(mapper);
    EXPECT_EQ(mapper->projection(), AcGiMapper::kBox);
    EXPECT_EQ(mapper->uTiling(), AcGiMapper::kMirror);
    EXPECT_EQ(mapper->vTiling(), AcGiMapper::kMirror);
  }
}

}  // namespace
