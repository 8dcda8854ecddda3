// The parcel's drawing dispatch: themes, temporary pictures, explode, and the prism of shaded
// views; the structural references of each case live in reference/.
#include <cmath>
#include <gtest/gtest.h>

#include "host/gi/geometry.h"
#include "plandb/entities/land/tests/land_draw_fixture.h"

namespace {

using namespace landtest;

const std::string kReferences = "plandb/entities/land/tests/reference";

// Each theme has two references, such as theme3 and theme3_exploded, because the picture is
// described by its primitives and the explode by its entities.
TEST_F(LandDrawing, EachThemeDrawsAndExplodesAsItsReference) {
  for (int theme : {0, 2, 3, 4, 11}) {
    inTheme(theme);
    expectReference(kReferences, "theme" + std::to_string(theme), drawn());
    Pieces pieces;
    EXPECT_EQ(land.explode(pieces.items), Acad::eOk);
    expectReference(kReferences, "theme" + std::to_string(theme) + "_exploded", describe(pieces.items));
  }
}

TEST_F(LandDrawing, TemporaryPicturesDrawOnlyTheirOwnLayers) {
  land.setZareapts(rectangle(-5, -5, 105, 65), zeros(4));
  land.setViewzareaflg(1);
  expectReference(kReferences, "gross_area", drawn());
  land.setViewzareaflg(0);
  land.setViewbackflg(1);
  land.setBackLineItem(1);
  expectReference(kReferences, "setback", drawn());
}

TEST_F(LandDrawing, ALayoutNamedAfterAThemeDrawsInThatTheme) {
  inTheme(3);
  const std::string modelThree = drawn();
  inTheme(2);
  const std::string modelTwo = drawn();
  inTheme(0);
  const std::string modelZero = drawn();
  // The stored view type stays 3 through the whole loop, so the layout's name is seen to override
  // it: 用地 gives the picture of theme 2, while 布局1 and 模型 give that of theme 0.
  land.setViewType(3);
  struct Case {
    const wchar_t* layout;
    const std::string& expected;
  };
  for (const Case& c : {Case{L"指标", modelThree}, Case{L"用地", modelTwo},
                        Case{L"布局1", modelZero}, Case{L"模型", modelZero}}) {
    setLayout(c.layout);
    EXPECT_EQ(drawn(), c.expected) << acgiToUtf8(c.layout);
  }
  setLayout(L"用地");
  Pieces onLandUse;
  land.explode(onLandUse.items);
  inTheme(2);
  Pieces inTwo;
  land.explode(inTwo.items);
  EXPECT_EQ(describe(onLandUse.items), describe(inTwo.items));
}

TEST_F(LandDrawing, WithEveryAreaLayerOffOnlyTheSetbackLineShows) {
  inTheme(5);
  land.setViewoutlineflg(5, 0);
  land.setViewsolidflg(5, 0);
  land.setViewnamtxtflg(5, 0);
  // Theme 5 fills whatever its switch says; the rule reads the switches, so the line shows too.
  EXPECT_NE(drawn().find("shell"), std::string::npos);
  EXPECT_NE(drawn().find("pline 4 closed width 0 | aci 7 | marker 0\n"), std::string::npos);
  inTheme(1);
  land.setViewoutlineflg(1, 0);
  land.setViewsolidflg(1, 0);
  land.setViewnamtxtflg(1, 0);
  // Nothing else is drawn here, so the whole description can be compared. The four vertices follow
  // from the fixture's setbacks of 5 and 10 in the 100 by 60 rectangle: (10, 5), (90, 5), (90, 55)
  // and (10, 55).
  EXPECT_EQ(drawn(), "pline 4 closed width 0 | aci 7 | marker 0\n");
  land.setViewnamtxtflg(1, 1);  // the name plays no part in the rule
  EXPECT_NE(drawn().find("pline 4 closed width 0"), std::string::npos);
  // A hatch pattern counts as an area layer: with its switch on and a pattern named, the setback
  // line goes although outline and fill are still off.
  land.setViewpatflg(1);
  land.setHtchPatnm(CString(L"ANSI31"));
  EXPECT_EQ(drawn().find("pline 4 closed width 0"), std::string::npos);
}

TEST_F(LandDrawing, ExplodeYieldsNothingWhenSwitchedOff) {
  land.setExplodeflg(0);
  Pieces pieces;
  EXPECT_EQ(land.explode(pieces.items), Acad::eOk);
  EXPECT_EQ(pieces.length(), 0);
}

TEST_F(LandDrawing, ShadedViewsDrawThePrismInsteadOfTheLayers) {
  land.setViewType(7);
  land.setMaxHeight(24);
  land.setZaxesScale(1);
  expectReference(kReferences, "prism", drawn(kAcGiShadedDisplay));
  EXPECT_EQ(drawn(kAcGiHideOrShadeCommand), drawn(kAcGiShadedDisplay));
  EXPECT_EQ(drawn(kAcGiSaveWorldDrawForProxy), drawn(kAcGiStandardDisplay));
}

TEST_F(LandDrawing, AnAbortedRegenerationDrawsNothing) {
  for (AcGiRegenType type : {kAcGiStandardDisplay, kAcGiShadedDisplay}) {
    AcGiDisplayList list;
    AcGiCapture capture(list, type);
    capture.setAbortCheck([] { return true; });
    // The answer is true even when aborted, which in this interface means that no viewportDraw
    // call has to follow.
    EXPECT_TRUE(land.worldDraw(&capture.worldDraw()));
    EXPECT_TRUE(list.primitives.empty());
  }
}

TEST_F(LandDrawing, PrismHeightFollowsTheViewType) {
  struct Case {
    int viewType;
    double maxHeight, caseRate, buldRate, zaxesScale, height;
  };
  // The second row works from the ratios: 1.5 / 0.30 = 5, and 5 times 3 is 15. A zero buldRate in
  // the third row and a zero zaxesScale in the fourth give 0.1, so the prism keeps some thickness.
  for (const Case& c :
       {Case{7, 24, 0, 0, 1, 24}, Case{0, 0, 1.5, 30, 1, 15}, Case{0, 0, 1.5, 0, 1, 0.1},
        Case{7, 24, 1.5, 30, 0, 0.1}, Case{21, 0, 0, 30, 2, 6}}) {
    land.setViewType(static_cast<Adesk::UInt16>(c.viewType));
    land.setMaxHeight(static_cast<Adesk::UInt16>(c.maxHeight));
    land.setCaseRate(c.caseRate);
    land.setBuldRate(c.buldRate);
    land.setZaxesScale(c.zaxesScale);
    EXPECT_DOUBLE_EQ(land.prismHeight(), c.height) << c.viewType << " " << c.buldRate;
  }
}

TEST_F(LandDrawing, PrismFacesLookOutwardWhicheverWayTheOutlineRuns) {
  land.setInnums(AcGeIntArray());  // no hole
  for (bool clockwise : {false, true}) {
    AcGePoint2dArray square = rectangle(0, 0, 10, 10);
    if (clockwise) square.reverse();
    land.setOutpts(square, zeros(4));
    AcGiDisplayList list;
    AcGiCapture capture(list, kAcGiShadedDisplay);
    land.M_ViewbyHeight(&capture.viewportDraw(), 5);
    ASSERT_EQ(list.primitives.size(), 1u);
    const auto& shell = acgiShapeAs<AcGiShellPrimitive>(list.primitives[0].shape);
    // That makes 26 vertices: each side has four of its own, and top and bottom have five because
    // the closed ring repeats its first corner.
    EXPECT_EQ(shell.vertices.size(), 4u * 4 + 5 + 5);  // sides, top and bottom
    // The first side's first two corners run along the outline counter-clockwise.
    const AcGePoint3d& a = shell.vertices[0];
    const AcGePoint3d& b = shell.vertices[1];
    // A counter-clockwise edge crossed with +Z points away from the inside. For the bottom side
    // (10, 0, 0) gives (0, -10, 0), and the middle (5, 0) moves to (5, -10), 15 from the centre
    // instead of 5. The opposite direction would reach (5, 10), again 5 away, and fail the strict
    // comparison.
    const AcGeVector3d outward = AcGeVector3d(b - a).crossProduct(AcGeVector3d::kZAxis);
    const AcGePoint3d middle = a + (b - a) / 2;
    EXPECT_GT((middle + outward - AcGePoint3d(5, 5, 0)).length(),
              (middle - AcGePoint3d(5, 5, 0)).length())
        << clockwise;
  }
}

TEST(LandVertexRing, ArcsAreCutIntoChordsOfTheStep) {
  registerLand();
  AcdbPxaLand land;
  struct Case {
    double arcLength;
    int chords;
  };
  // A half circle 10 long at step 2 gives 5 chords. One 1000 long would take 500 at that step, but
  // 50 are expected, so long arcs get longer chords.
  for (const Case& c : {Case{10, 5}, Case{1000, 50}}) {
    const double chord = 2 * c.arcLength / M_PI;  // a half circle
    AcGeDoubleArray bulges = zeros(2);
    bulges[0] = 1;
    AcGePoint2dArray ring;
    ASSERT_EQ(land.M_GetVertexs(points({{0, 0}, {chord, 0}}), bulges, 2.0, ring), 1);
    // The arc's points, then the closing chord back to the first.
    EXPECT_EQ(ring.length(), c.chords + 2) << c.arcLength;
    EXPECT_TRUE(ring.first().isEqualTo(ring.last()));
  }
}

TEST(LandVertexRing, AClosedOutlineIsNotClosedAgain) {
  registerLand();
  AcdbPxaLand land;
  AcGePoint2dArray ring;
  // The last point lies 0.00005 from the first and counts as the closing one: five points go in
  // and five come out, where a second closing would give six.
  ASSERT_EQ(land.M_GetVertexs(points({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0.00005}}), zeros(5),
                              2.0, ring),
            1);
  EXPECT_EQ(ring.length(), 5);
  // A single point is no outline, and two points with one bulge do not match in count; both answer
  // 0.
  EXPECT_EQ(land.M_GetVertexs(points({{0, 0}}), zeros(1), 2.0, ring), 0);
  EXPECT_EQ(land.M_GetVertexs(points({{0, 0}, {1, 0}}), zeros(1), 2.0, ring), 0);
}

}  // namespace
