// The pieces the drawings are made of, drawn and exploded.
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "plandb/entities/pipes/drawing/tests/pipe_drawing_fixture.h"

namespace {

using namespace pipedraw;
using Primitives = PipeDrawingTest;
using Draw = AcGiWorldDraw;
using Made = AcDbVoidPtrArray;

// A run on a layer of its own, colour 5, text height 2, profile origin (100, 50).
std::unique_ptr<AcdbPxaxgDrain> placedRun() {
  // Only positions are given, so the inverts stay 0; the arrow test passes its own end heights
  // instead of relying on the wells.
  auto run = runOf<AcdbPxaxgDrain>({{{0, 0, 10}}, {{30, 0, 9}}});
  M_MakeLayer(L"管线", 1, false);
  EXPECT_EQ(run->setLayer(L"管线"), Acad::eOk);
  run->setSectpt(AcGePoint3d(100, 50, 0));
  return run;
}

// What one primitive call draws.
template <class Call>
AcGiDisplayList drawnBy(Call call) {
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setDatabase(acdbHostApplicationServices()->workingDatabase());
  // A call given a world draw must draw and append nothing, so this array is expected to stay
  // empty.
  AcDbVoidPtrArray none;
  call(&capture.worldDraw(), none);
  EXPECT_EQ(none.length(), 0);
  return list;
}

// The counterpart of drawnBy: with a null world draw the same call appends entities to the array,
// and the returned pointers take ownership of them.
template <class Call>
std::vector<std::unique_ptr<AcDbEntity>> madeBy(Call call) {
  AcDbVoidPtrArray made;
  call(nullptr, made);
  return plandb::ownedEntities(made);
}

// Profile points are relative to the run's profile origin and lose their z. The wide line runs
// from the second point to the first, the thin one from the first to the second, and both ignore
// the run's colour 5.
TEST_F(Primitives, ProfileLinesAreColourSevenOnTheRunsLayer) {
  auto run = placedRun();
  // With the origin at (100, 50), p2 becomes (100 + 10, 50 + 4, 0) = (110, 54, 0); the heights 3
  // and 7 must not show up in any result.
  const AcGePoint3d p1(0, 0, 3), p2(10, 4, 7);

  const AcGiDisplayList wide = drawnBy([&](Draw* d, Made& a) { run->makePline(d, p1, p2, a); });
  ASSERT_EQ(wide.primitives.size(), 1u);
  const auto& pline = acgiShapeAs<AcGiPlinePrimitive>(wide.primitives[0].shape);
  ASSERT_EQ(pline.points.size(), 2u);
  EXPECT_EQ(pline.points[0], AcGePoint3d(110, 54, 0));  // from p2
  EXPECT_EQ(pline.points[1], AcGePoint3d(100, 50, 0));
  EXPECT_DOUBLE_EQ(pline.startWidth(0), 0.5);
  EXPECT_EQ(colourText(wide.primitives[0].traits->color), "aci 7");
  EXPECT_EQ(wide.primitives[0].traits->marker, 0);

  const AcGiDisplayList thin = drawnBy([&](Draw* d, Made& a) { run->makeLine(d, p1, p2, a); });
  ASSERT_EQ(thin.primitives.size(), 1u);
  const auto& line = acgiShapeAs<AcGiPolylinePrimitive>(thin.primitives[0].shape);
  EXPECT_EQ(line.points, (std::vector<AcGePoint3d>{{100, 50, 0}, {110, 54, 0}}));
  EXPECT_EQ(colourText(thin.primitives[0].traits->color), "aci 7");

  // Both calls append to one array, so the entities come in call order: the wide polyline at 0,
  // the thin line at 1.
  auto made = madeBy([&](Draw* d, Made& a) {
    run->makePline(d, p1, p2, a);
    run->makeLine(d, p1, p2, a);
  });
  ASSERT_EQ(made.size(), 2u);
  const auto* wideMade = AcDbPolyline::cast(made[0].get());
  ASSERT_NE(wideMade, nullptr);
  AcGePoint2d first;
  wideMade->getPointAt(0, first);
  // The entity starts at p2 as the drawn polyline does, so exploding keeps the direction.
  EXPECT_EQ(first, AcGePoint2d(110, 54));
  const auto* thinMade = AcDbLine::cast(made[1].get());
  ASSERT_NE(thinMade, nullptr);
  EXPECT_EQ(thinMade->endPoint(), AcGePoint3d(110, 54, 0));
  for (const auto& e : made) {
    EXPECT_EQ(e->colorIndex(), 7);
    EXPECT_EQ(e->layerId(), run->layerId());
  }
}

// Pointing from the higher invert to the lower, the earlier end first when level; the head a
// third of the size wide at the neck.
TEST_F(Primitives, ArrowPointsDownhill) {
  struct Case {
    double z1, z2, size;
    AcGePoint3d tail, neck, tip;
  };
  // The anchor (5, 1) lies 5/3 of the size from the tail, the neck 5/2 and the tip 25/6. For size
  // 3 running towards +x that puts the tail at 5 - 5 = 0, the neck at 7.5 and the tip at 12.5.
  // With the second end higher the same distances run towards -x, from 10 to -2.5. Size 0
  // collapses all three points onto the anchor.
  const Case cases[] = {
      {4, 4, 3, {0, 1, 0}, {7.5, 1, 0}, {12.5, 1, 0}},
      {5, 4, 3, {0, 1, 0}, {7.5, 1, 0}, {12.5, 1, 0}},
      {4, 5, 3, {10, 1, 0}, {2.5, 1, 0}, {-2.5, 1, 0}},
      {4, 5, 0, {5, 1, 0}, {5, 1, 0}, {5, 1, 0}},
  };
  auto run = placedRun();
  for (const Case& c : cases) {
    const AcGiDisplayList list = drawnBy([&](Draw* d, Made& a) {
      // The end points give only the direction; they lie at y 0 while the arrow is expected at the
      // anchor's y of 1.
      run->makeArrow(d, {0, 0, c.z1}, {10, 0, c.z2}, {5, 1, 0}, c.size, 105, run->color(), a);
    });
    ASSERT_EQ(list.primitives.size(), 1u);
    const auto& arrow = acgiShapeAs<AcGiPlinePrimitive>(list.primitives[0].shape);
    ASSERT_EQ(arrow.points.size(), 3u);
    EXPECT_TRUE(near(arrow.points[0], c.tail)) << c.z1 << " " << c.z2;
    EXPECT_TRUE(near(arrow.points[1], c.neck));
    EXPECT_TRUE(near(arrow.points[2], c.tip));
    // The shaft starts with no width; the head begins at the neck with size / 3, which is 1 for
    // size 3, and narrows to 0 at the tip.
    EXPECT_EQ(arrow.startWidth(0), 0);
    EXPECT_DOUBLE_EQ(arrow.startWidth(1), c.size / 3);
    EXPECT_EQ(arrow.endWidth(1), 0);
    EXPECT_EQ(list.primitives[0].traits->marker, 105);
    EXPECT_EQ(colourText(list.primitives[0].traits->color), "aci 5");
  }
}

// A single point gives neither a primitive nor an entity. Only flag 1 closes the polyline; 2 and 0
// both leave it open, so the flag is not a plain true or false.
TEST_F(Primitives, PointListPolylineNeedsTwoPointsAndClosesOnlyForOne) {
  struct Case {
    int count, closedFlag;
    std::size_t drawn;
    bool closed;
  };
  const Case cases[] = {{1, 1, 0, false}, {3, 2, 1, false}, {3, 1, 1, true}, {3, 0, 1, false}};
  auto run = placedRun();
  for (const Case& c : cases) {
    AcGePoint3dArray pts;
    // The points are (0, 0), (1, 1) and (2, 4) at z 7; the last is expected back as (2, 4, 0),
    // which shows that the height is dropped.
    for (int i = 0; i < c.count; ++i) pts.append(AcGePoint3d(i, i * i, 7));
    const AcGiDisplayList list = drawnBy([&](Draw* d, Made& a) {
      run->M_MakePline(d, pts, 0.4, c.closedFlag, run->color(), 1000, a);
    });
    ASSERT_EQ(list.primitives.size(), c.drawn) << c.count << " " << c.closedFlag;
    auto made = madeBy([&](Draw* d, Made& a) {
      run->M_MakePline(d, pts, 0.4, c.closedFlag, run->color(), 1000, a);
    });
    ASSERT_EQ(made.size(), c.drawn);
    // The single point case ends here, as there is no primitive or entity to index.
    if (!c.drawn) continue;
    const auto& pline = acgiShapeAs<AcGiPlinePrimitive>(list.primitives[0].shape);
    EXPECT_EQ(pline.closed, c.closed);
    EXPECT_EQ(pline.points[2], AcGePoint3d(2, 4, 0));
    EXPECT_DOUBLE_EQ(pline.startWidth(1), 0.4);
    EXPECT_EQ(AcDbPolyline::cast(made[0].get())->isClosed(), c.closed);
    EXPECT_EQ(made[0]->layerId(), run->layerId());
    // The plan tests tell exploded pipe lines from other pieces by their xdata, so a polyline made
    // from a point list has to carry none.
    EXPECT_TRUE(made[0]->xData() == nullptr);
  }
}

// The gravity symbol is a circle in the run's colour, in its linetype only while drawn; the
// supply symbol a cross in colour 3 at z 0.
TEST_F(Primitives, WellSymbols) {
  auto drain = placedRun();
  // Without a linetype set on the run, the drawn circle and the made one could not be told apart
  // by the checks on linetypeId below.
  drain->setLinetype(drawing.db.continuousLinetype());
  // The z of 25 separates the two symbols: the circle keeps it, the cross is laid at 0.
  const AcGePoint3d centre(10, 10, 25);
  const AcGiDisplayList circle = drawnBy(
      [&](Draw* d, Made& a) { drain->M_MakeCircle(d, centre, drain->color(), 1, 1003, a); });
  ASSERT_EQ(circle.primitives.size(), 1u);
  EXPECT_EQ(acgiShapeAs<AcGiCirclePrimitive>(circle.primitives[0].shape).center, centre);
  EXPECT_EQ(circle.primitives[0].traits->linetypeId, AcGiObjectId(drain->linetypeId()));
  EXPECT_EQ(circle.primitives[0].traits->marker, 1003);
  auto madeCircle =
      madeBy([&](Draw* d, Made& a) { drain->M_MakeCircle(d, centre, drain->color(), 1, 1003, a); });
  ASSERT_EQ(madeCircle.size(), 1u);
  EXPECT_EQ(AcDbCircle::cast(madeCircle[0].get())->center(), centre);
  EXPECT_EQ(madeCircle[0]->colorIndex(), 5);
  EXPECT_EQ(madeCircle[0]->layerId(), drain->layerId());
  EXPECT_TRUE(madeCircle[0]->linetypeId().isNull());

  auto supply = runOf<AcdbPxaxgSupwt>({{{0, 0, 10}}, {{30, 0, 9}}});
  const AcGiDisplayList cross = drawnBy(
      [&](Draw* d, Made& a) { supply->M_MakeCircle(d, centre, supply->color(), 2, 1001, a); });
  // Radius 2 gives 0.7071 * 2 = 1.4142 along each axis, so the first arm runs from (11.4142,
  // 11.4142) to (8.5858, 8.5858) and the second crosses it.
  const double c = 0.7071 * 2;
  ASSERT_EQ(cross.primitives.size(), 2u);
  EXPECT_EQ(acgiShapeAs<AcGiPolylinePrimitive>(cross.primitives[0].shape).points,
            (std::vector<AcGePoint3d>{{10 + c, 10 + c, 0}, {10 - c, 10 - c, 0}}));
  EXPECT_EQ(acgiShapeAs<AcGiPolylinePrimitive>(cross.primitives[1].shape).points,
            (std::vector<AcGePoint3d>{{10 - c, 10 + c, 0}, {10 + c, 10 - c, 0}}));
  for (const AcGiPrimitive& p : cross.primitives) {
    // The call passes the supply run's own colour, 5, yet the cross comes out in 3: the supply
    // symbol does not use the colour it is given.
    EXPECT_EQ(colourText(p.traits->color), "aci 3");
    EXPECT_EQ(p.traits->marker, 1001);
  }
  auto arms = madeBy(
      [&](Draw* d, Made& a) { supply->M_MakeCircle(d, centre, supply->color(), 2, 1001, a); });
  ASSERT_EQ(arms.size(), 2u);
  for (const auto& arm : arms) {
    EXPECT_EQ(arm->colorIndex(), 3);
    EXPECT_EQ(AcDbLine::cast(arm.get())->startPoint().z, 0);
  }
}

// Drawn in the run's style, or in 宋体 without one; exploded as a text without a style.
TEST_F(Primitives, TextsTakeTheRunsStyleOnlyWhenDrawn) {
  auto run = placedRun();
  AcDbObjectId bold;
  ASSERT_EQ(M_GetPxaStyle(1, bold), 1);
  struct Case {
    AcDbObjectId style;
    const wchar_t* font;
  };
  // The run is left with the bold style after the last pass, which the exploded text below depends
  // on: its null style then shows that the run's style was not carried over.
  for (const Case& c : {Case{AcDbObjectId::kNull, L"宋体"}, Case{bold, L"黑体"}}) {
    run->setTxtstyId(c.style);
    const AcGiDisplayList list = drawnBy([&](Draw* d, Made& a) {
      run->makeText(d, {1, 2, 0}, L"W-3", 3.5, M_PI / 2, 0.8, 1003, run->color(), a);
    });
    ASSERT_EQ(list.texts.size(), 1u);
    const AcGiTextPrimitive& t = list.texts[0];
    // Only the start of the font name is compared, so the name may be followed by more.
    EXPECT_EQ(t.styleFont.find(c.font), 0u) << acgiToUtf8(t.styleFont);
    // A rotation of a quarter turn from the x axis gives the direction (0, 1, 0).
    EXPECT_TRUE(t.direction.isEqualTo(AcGeVector3d(0, 1, 0)));
    EXPECT_EQ(t.height, 3.5);
    EXPECT_EQ(list.primitives[0].traits->marker, 1003);
  }
  auto made = madeBy([&](Draw* d, Made& a) {
    run->makeText(d, {1, 2, 0}, L"W-3", 3.5, M_PI / 2, 0.8, 1003, run->color(), a);
  });
  ASSERT_EQ(made.size(), 1u);
  const auto* t = AcDbText::cast(made[0].get());
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->textStyle().isNull());
  EXPECT_EQ(std::wstring(t->textStringConst()), L"W-3");
  EXPECT_EQ(t->rotation(), M_PI / 2);
  EXPECT_EQ(t->widthFactor(), 0.8);
  EXPECT_EQ(t->colorIndex(), 5);
  EXPECT_EQ(t->layerId(), run->layerId());
}

// Each list entry holds the diameter in x, the outer diameter in y and the thickness in z.
// Diameter 300 is listed twice and the first entry wins, giving 360 and 30 rather than 380 and 35;
// 350 is not listed and gives 0 for both.
TEST_F(Primitives, OuterDiameterOfTheFirstEntry) {
  auto run = placedRun();
  AcGePoint3dArray list;
  list.append(AcGePoint3d(300, 360, 30));
  list.append(AcGePoint3d(400, 480, 40));
  list.append(AcGePoint3d(300, 380, 35));
  run->setDialist(list);
  struct Case {
    double diameter, outDia, thickness;
  };
  for (const Case& c : {Case{300, 360, 30}, Case{400, 480, 40}, Case{350, 0, 0}}) {
    // Starting from -1 shows that an unlisted diameter writes zeros instead of leaving the outputs
    // untouched.
    double outDia = -1, thickness = -1;
    run->M_GetOutDia(c.diameter, outDia, thickness);
    EXPECT_EQ(outDia, c.outDia) << c.diameter;
    EXPECT_EQ(thickness, c.thickness);
  }
}

}  // namespace
