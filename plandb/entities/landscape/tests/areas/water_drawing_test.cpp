// What the water surface draws: the world-draw table, the picture, the block-view outlines, the
// plan's layers and their explode, the inner lines, the 3D face with holes and the border bands.
#include <algorithm>
#include <set>

#include "host/db/hatch.h"
#include "host/db/polyfacemesh.h"
#include "host/db/rastervariables.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/landscape/water.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/xdata.h"

namespace {

using namespace areas_test;

// A 20 x 20 water surface with a 4 x 4 island, every plan layer set as asked and no picture.
std::unique_ptr<AcdbPxaxgWater> plainWater(bool gradient, bool pattern, bool line,
                                           bool island = true) {
  // The boundary runs from 0 to 20 and the island from 8 to 12 on both axes, so every expected
  // coordinate in the tests below can be worked out by hand.
  auto water = std::make_unique<AcdbPxaxgWater>();
  water->addPline(square(0, 0, 20), zeros(4));
  if (island) water->addPline(square(8, 8, 4), zeros(4));
  // A new surface shows its picture, and the picture takes the place of the plan's layers. It has
  // to be switched off before the other switches have a visible effect.
  water->setViewimageflg(0);
  water->setViewsoildflg(gradient);
  water->setViewPatflg(pattern);
  water->setViewlineflg(line);
  // An offset of 1 puts the inner lines at 1 and 19 inside the boundary and at 7 and 13 around the
  // island.
  water->setOffdist(1);
  return water;
}

// Explode hands back raw pointers that the caller must free. Wrapping them at once in owning
// pointers means a failed check later in the test leaks nothing.
std::vector<std::unique_ptr<AcDbEntity>> exploded(const AcDbEntity& entity) {
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(entity.explode(pieces), Acad::eOk);
  return plandb::ownedEntities(pieces);
}

// The plan's extent in x of a polyline piece.
std::pair<double, double> spanX(const AcDbPolyline& p) {
  // The bounds start inverted, so the first vertex sets both. A polyline without vertices comes
  // back as {1e9, -1e9}. Bulges are not considered, which is enough for the straight-sided pieces
  // measured here.
  double lo = 1e9, hi = -1e9;
  for (unsigned int i = 0; i < p.numVerts(); ++i) {
    AcGePoint2d v;
    p.getPointAt(i, v);
    lo = std::min(lo, v.x), hi = std::max(hi, v.x);
  }
  return {lo, hi};
}

class WaterDrawing : public AreasTest {
 protected:
  // Sets the drawing's image frame variable. The object is opened for write and closed again
  // straight away, so that a later draw can open it itself.
  void setFrame(AcDbRasterVariables::FrameSettings frame) {
    AcDbRasterVariables* vars = nullptr;
    ASSERT_EQ(AcDbRasterVariables::openRasterVariables(vars, AcDb::kForWrite, &drawing.db),
              Acad::eOk);
    vars->setImageFrame(frame);
    vars->close();
  }
};

// Calls the world draw directly for each regeneration type and compares its answer and markers. In
// the plan, marker 100 is the gradient, 2 the pattern, 101 the outlines and 102 the inner lines.
// The answer false leaves the drawing to the viewport draw.
TEST_F(WaterDrawing, WorldDrawByRegenerationType) {
  struct Case {
    const char* what;
    AcGiRegenType type;
    bool image;
    bool answer;
    std::set<std::intptr_t> markers;  // of the world draw alone
  };
  // With the picture on, display and explode draw nothing here and answer false. The proxy row
  // also has the picture on, yet it gets the plan without marker 100, because a proxy cannot come
  // back for a viewport draw.
  const Case cases[] = {
      {"display, the picture", kAcGiStandardDisplay, true, false, {}},
      {"display, the plan", kAcGiStandardDisplay, false, true, {2, 100, 101, 102}},
      {"explode, the picture", kAcGiForExplode, true, false, {}},
      {"explode, the plan", kAcGiForExplode, false, true, {2, 100, 101, 102}},
      {"hide", kAcGiHideOrShadeCommand, false, false, {}},
      {"render", kAcGiShadedDisplay, false, false, {}},
      {"proxy, no gradient", kAcGiSaveWorldDrawForProxy, true, true, {2, 101, 102}},
      {"extents", static_cast<AcGiRegenType>(7), false, true, {}},
  };
  for (const Case& c : cases) {
    // All three layers are on, so a marker absent from the list was left out because of the
    // regeneration type and not because of a switch.
    auto water = plainWater(true, true, true);
    water->setViewimageflg(c.image);
    AcGiDisplayList list;
    AcGiCapture capture(list, c.type);
    capture.setDatabase(&drawing.db);
    EXPECT_EQ(water->worldDraw(&capture.worldDraw()), c.answer) << c.what;
    EXPECT_EQ(markersOf(list), c.markers) << c.what;
  }
  // Render sets a box mapper, its tiling left as it is.
  auto water = plainWater(false, false, false);
  AcGiDisplayList list;
  AcGiCapture capture(list, kAcGiShadedDisplay);
  capture.draw(water.get());
  ASSERT_FALSE(list.primitives.empty());
  const auto& mapper = list.primitives.front().traits->mapper;
  ASSERT_TRUE(mapper);
  EXPECT_EQ(mapper->projection(), AcGiMapper::kBox);
  // The tiling is compared with that of a default mapper instead of a fixed value, so the check
  // holds whatever the host's default is.
  EXPECT_EQ(mapper->uTiling(), AcGiMapper().uTiling());

  // An aborted regeneration draws nothing and answers true.
  AcGiDisplayList aborted;
  AcGiCapture stopped(aborted, kAcGiStandardDisplay);
  // The check reports an abort from the first time it is asked. The answer true then tells the
  // host that no viewport draw is needed.
  stopped.setAbortCheck([] { return true; });
  EXPECT_TRUE(water->worldDraw(&stopped.worldDraw()));
  EXPECT_TRUE(aborted.primitives.empty());
}

// Draws one stored surface three times. Display gives the picture, a hide gives bare outlines
// while the block view switch is on, and the same hide gives the 3D model once it is off.
TEST_F(WaterDrawing, ViewportDrawsThePictureTheBlockViewOutlinesOrThe3DModel) {
  // The frame is given a known value first, so that the check after the draw can tell that the
  // setting was restored.
  setFrame(AcDbRasterVariables::kImageFrameBelow);
  auto water = plainWater(true, true, true);
  water->setViewimageflg(1);
  water->setImageDefId(definePicture(L"lake", 16, 16));
  // The fit works from both the picture's size and the outer outline, so it comes after both have
  // been set.
  water->M_SetImageClip();
  // The drawing takes the pointer over and the local one is null from here on. Everything below
  // goes through the id.
  const AcDbObjectId id = drawing.add(water.release());

  AcGiDisplayList picture = drawnById(id);
  EXPECT_EQ(all<AcGiImagePrimitive>(picture).size(), 1u);
  EXPECT_TRUE(all<AcGiShellPrimitive>(picture).empty());
  EXPECT_EQ(frameSetting(drawing.db), AcDbRasterVariables::kImageFrameBelow);  // put back
  AcDbRasterVariables* vars = nullptr;
  AcDbRasterVariables::openRasterVariables(vars, AcDb::kForRead, &drawing.db);
  EXPECT_EQ(vars->imageQuality(), AcDbRasterVariables::kImageQualityHigh);  // left at high
  vars->close();

  // The switch outlives this call, so it is turned back to 0 right after the one draw that needs
  // it. Left at 1, it would make the model draw below give outlines again.
  M_LoadOrSaveBlockView(1, 1);
  const AcGiDisplayList outlines = drawnById(id, kAcGiHideOrShadeCommand);
  M_LoadOrSaveBlockView(1, 0);
  // Gradient, pattern and inner lines are all switched on, yet the block view shows marker 101
  // alone: one polyline for the boundary and one for the island.
  EXPECT_EQ(markersOf(outlines), std::set<std::intptr_t>({101}));
  EXPECT_EQ(all<AcGiPlinePrimitive>(outlines).size(), 2u);
  EXPECT_EQ(outlines.primitives.front().traits->color.colorIndex(), 7);

  const AcGiDisplayList model = drawnById(id, kAcGiHideOrShadeCommand);
  // Marker 103 is the water face and marker 0 the border bands.
  EXPECT_EQ(markersOf(model), std::set<std::intptr_t>({0, 103}));
  EXPECT_TRUE(all<AcGiImagePrimitive>(model).empty());
}

// Each switch adds its own marker. The outlines, marker 101, have no switch and appear in every
// row.
TEST_F(WaterDrawing, PlanLayersByTheirSwitches) {
  struct Case {
    bool gradient, pattern, line;
    std::set<std::intptr_t> markers;
  };
  const Case cases[] = {
      {false, false, false, {101}},         {true, false, false, {100, 101}},
      {false, true, false, {2, 101}},       {false, false, true, {101, 102}},
      {false, true, true, {2, 101, 102}},   {true, true, true, {2, 100, 101, 102}},
      {true, false, true, {100, 101, 102}},
  };
  for (const Case& c : cases) {
    auto water = plainWater(c.gradient, c.pattern, c.line);
    // A width other than the default 0 shows that the outlines really take it from the surface.
    water->setLineWid(0.5);
    const AcGiDisplayList list = drawn(*water);
    EXPECT_EQ(markersOf(list), c.markers) << c.gradient << c.pattern << c.line;
    for (const AcGiPrimitive& p : list.primitives) {
      if (p.traits->marker != 101) continue;
      EXPECT_EQ(p.traits->color.colorIndex(), 7);
      EXPECT_EQ(acgiShapeAs<AcGiPlinePrimitive>(p.shape).startWidth(0), 0.5);
    }
  }
  // The picture in place of all of it.
  auto water = plainWater(true, true, true);
  water->setViewimageflg(1);
  AcGiDisplayList list;
  AcGiCapture capture(list, kAcGiStandardDisplay);
  EXPECT_FALSE(water->worldDraw(&capture.worldDraw()));
  EXPECT_TRUE(list.primitives.empty());
}

// The pieces come in a fixed order that the indexes below rely on: gradient hatch, pattern hatch,
// two inner lines, two outlines. The outlines carry the surface's values as xdata, since a plain
// polyline has no other place for them.
TEST_F(WaterDrawing, ExplodeGivesGradientPatternInnerLinesAndOutlinesWithXdata) {
  auto water = plainWater(true, true, true);
  water->setName(L"镜湖");
  water->setType(2);
  water->setElev(1.5);
  water->setCost(500);
  water->setLineWid(0.25);
  water->setGradientnm(12);  // above 8: linear
  water->setRed1(10), water->setGreen1(20), water->setBlue1(200);
  const auto pieces = exploded(*water);
  // This has to stop the test on a mismatch, because the pieces are reached by index from here on.
  ASSERT_EQ(pieces.size(), 1u + 1u + 2u + 2u);
  auto* gradient = AcDbHatch::cast(pieces[0].get());
  ASSERT_TRUE(gradient);
  EXPECT_EQ(gradient->hatchObjectType(), AcDbHatch::kGradientObject);
  EXPECT_EQ(std::wstring(gradient->gradientName()), L"LINEAR");
  EXPECT_EQ(gradient->numLoops(), 2);
  auto* pattern = AcDbHatch::cast(pieces[1].get());
  ASSERT_TRUE(pattern);
  EXPECT_EQ(std::wstring(pattern->patternName()), L"dash");
  ASSERT_EQ(pattern->numLoops(), 2);  // the inner lines, not the outlines
  Adesk::Int32 type = 0;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  pattern->getLoopAt(0, type, points, bulges);
  // The offset may start its loop at any corner, so all four are accepted. The outlines themselves
  // would have corners at 0 and 20 instead.
  EXPECT_TRUE(points[0].isEqualTo({1, 1}) || points[0].isEqualTo({19, 1}) ||
              points[0].isEqualTo({19, 19}) || points[0].isEqualTo({1, 19}));
  // The inner line of the outer boundary inside it, the island's outside the island.
  const auto outer = spanX(*AcDbPolyline::cast(pieces[2].get()));
  // The island spans 8 to 12. Moved by 1 towards the water its line spans 7 to 13, while a line on
  // the wrong side would span 9 to 11.
  const auto island = spanX(*AcDbPolyline::cast(pieces[3].get()));
  EXPECT_NEAR(outer.first, 1, 1e-9);
  EXPECT_NEAR(outer.second, 19, 1e-9);
  EXPECT_NEAR(island.first, 7, 1e-9);
  EXPECT_NEAR(island.second, 13, 1e-9);

  const auto* boundary = AcDbPolyline::cast(pieces[4].get());
  ASSERT_TRUE(boundary);
  double width = 0;
  boundary->getConstantWidth(width);
  EXPECT_EQ(width, 0.25);
  struct Item {
    const wchar_t* application;
    const wchar_t* text;
  };
  // The area is 20 * 20 - 4 * 4 = 384. The cost is 500 * 384 = 192000, filed in units of ten
  // thousand as 19.20. The item "inner" holds the outline's index, 0 for the boundary.
  const Item items[] = {{L"name", L"镜湖"}, {L"type", L"2"},       {L"area", L"384.000"},
                        {L"elev", L"1.50"}, {L"lineWid", L"0.25"}, {L"cost", L"19.20"},
                        {L"remark", L""},   {L"offdist", L"1.00"}, {L"inner", L"0"}};
  for (const Item& item : items) {
    // The text starts as a question mark, so that the empty remark is seen to be read and not just
    // left as it was.
    CString text = L"?";
    EXPECT_EQ(M_GetXdata(boundary, item.application, text), 1) << item.application;
    EXPECT_EQ(text, CString(item.text)) << item.application;
  }
  CString inner;
  M_GetXdata(pieces[5].get(), L"inner", inner);
  EXPECT_EQ(inner, CString(L"1"));
  // The island carries its index but not the name, which is found on the outer boundary. A missing
  // item gives 0.
  CString none = L"-";
  EXPECT_EQ(M_GetXdata(pieces[5].get(), L"name", none), 0);

  // A proxy, and a save for an older format, leave the gradient out.
  AcGiDisplayList saved;
  AcGiCapture capture(saved, kAcGiSaveWorldDrawForProxy);
  capture.setDatabase(&drawing.db);
  water->saveAs(&capture.worldDraw(), static_cast<AcDb::SaveType>(2));
  EXPECT_EQ(markersOf(saved), std::set<std::intptr_t>({2, 101, 102}));
  EXPECT_EQ(saved.primitives.front().traits->fillType, kAcGiFillAlways);
}

// Inner lines lie inside the outer boundary and outside islands whichever way they run: the
// offset at +offdist that lands on the wrong side is tried again at -offdist.
TEST_F(WaterDrawing, InnerLinesLieTowardsTheWaterWhicheverWayTheOutlinesRun) {
  // The square helper runs anticlockwise, so the second pass reverses both outlines. The sign of
  // the offset that reaches the water changes with the direction, but the result must not.
  for (bool clockwise : {false, true}) {
    AcGePoint2dArray outer = square(0, 0, 20), island = square(8, 8, 4);
    if (clockwise) outer.reverse(), island.reverse();
    AcdbPxaxgWater water;
    water.addPline(outer, zeros(4));
    water.addPline(island, zeros(4));
    water.setOffdist(1);
    AcDbVoidPtrArray made;
    ASSERT_EQ(water.makeInnerLine(nullptr, made), 1);
    const auto lines = plandb::ownedEntities(made);
    ASSERT_EQ(lines.size(), 2u) << clockwise;
    // The least x alone tells the side. The boundary's line would start at -1 if it lay outside,
    // and the island's at 9 if it lay inside.
    EXPECT_NEAR(spanX(*AcDbPolyline::cast(lines[0].get())).first, 1, 1e-9) << clockwise;
    EXPECT_NEAR(spanX(*AcDbPolyline::cast(lines[1].get())).first, 7, 1e-9) << clockwise;
    // At one of the two distances each outline's offset is refused.
    AcDbVoidPtrArray plus, minus;
    // The single-distance call makes no second try. It returns 1 for a line on the water's side
    // and 0 for a refused one, so the sum is 1 whichever sign is the right one.
    const int atPlus = water.M_makeInnerLine(0, water.pline(0), 1, nullptr, plus);
    const int atMinus = water.M_makeInnerLine(0, water.pline(0), -1, nullptr, minus);
    EXPECT_EQ(atPlus + atMinus, 1) << clockwise;
    // The temporary owners free whatever either call made.
    plandb::ownedEntities(plus), plandb::ownedEntities(minus);
  }
  // A surface without outlines has nothing to offset or hatch, and both makers answer 0.
  AcdbPxaxgWater empty;
  AcDbVoidPtrArray none;
  EXPECT_EQ(empty.makeInnerLine(nullptr, none), 0);
  EXPECT_EQ(empty.makeSolidHatch(nullptr, none), 0);
}

TEST_F(WaterDrawing, PointInPolygonOnAVertexAnEdgeInsideAndOutside) {
  // The ring repeats its first point at the end, so the last edge is there as a pair of points
  // like the others.
  AcGePoint3dArray ring = points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
  struct Case {
    AcGePoint2d p;
    int where;
  };
  // The answer is 0 on the border, whether at a vertex or along an edge, 1 inside and -1 outside.
  for (const Case& c : {Case{{10, 10}, 0}, Case{{5, 0}, 0}, Case{{5, 5}, 1}, Case{{15, 5}, -1}})
    EXPECT_EQ(M_PtInPolygon(c.p, ring), c.where) << c.p.x << "," << c.p.y;
}

TEST_F(WaterDrawing, WaterFaceHasTheIslandsAsHolesJustAboveTheElevation) {
  auto water = plainWater(false, false, false);
  water->setElev(2);
  // The border is on for a new surface. Without it the water face is the single shell in the list.
  water->setViewBordflg(0);
  const AcGiDisplayList list = drawn(*water, kAcGiHideOrShadeCommand);
  const auto shells = all<AcGiShellPrimitive>(list);
  ASSERT_EQ(shells.size(), 1u);
  const auto& face = acgiShapeAs<AcGiShellPrimitive>(shells[0]->shape);
  EXPECT_EQ(shells[0]->traits->marker, 103);
  ASSERT_EQ(face.vertices.size(), 10u);
  // A loop starts with its vertex count, and a negative count marks a hole in the face before it.
  // Each square has four corners plus the repeated first one, so the boundary takes vertices 0 to
  // 4 and the island 5 to 9.
  EXPECT_EQ(face.faceList, std::vector<std::int32_t>({5, 0, 1, 2, 3, 4, -5, 5, 6, 7, 8, 9}));
  // The face lies 0.01 above the elevation: 2 + 0.01 = 2.01.
  for (const AcGePoint3d& v : face.vertices) EXPECT_NEAR(v.z, 2.01, 1e-12);
  // There is one entry for each of the 10 edges, and 0 makes an edge invisible.
  EXPECT_EQ(face.edgeVisibility, std::vector<std::uint8_t>(10, 0));
  // The outer loop runs anticlockwise, the hole clockwise, whichever way they were drawn.
  AcGePoint3dArray outerLoop, hole;
  for (int i = 0; i < 5; ++i) outerLoop.append(face.vertices[i]), hole.append(face.vertices[5 + i]);
  EXPECT_EQ(M_PolyIsClockWise(outerLoop), 0);
  EXPECT_EQ(M_PolyIsClockWise(hole), 1);
}

// The band must lie on the inner side of the outline for both directions of drawing. The border
// switch is not touched, since it is on for a new surface.
TEST_F(WaterDrawing, SquareBorderBandIsMitredInsideAndRisesAboveTheWater) {
  for (bool clockwise : {false, true}) {
    AcGePoint2dArray outline = square(0, 0, 10);
    if (clockwise) outline.reverse();
    AcdbPxaxgWater water;
    water.addPline(outline, zeros(4));
    water.setElev(0);
    const AcGiDisplayList list = drawn(water, kAcGiHideOrShadeCommand);
    const auto shells = all<AcGiShellPrimitive>(list);
    // The water face comes first and the outline's band second.
    ASSERT_EQ(shells.size(), 2u);
    EXPECT_EQ(acgiShapeAs<AcGiShellPrimitive>(shells[0]->shape).vertices.size(), 5u);  // the water
    const auto& band = acgiShapeAs<AcGiShellPrimitive>(shells[1]->shape);
    EXPECT_EQ(shells[1]->traits->marker, 0);
    // Each of the 4 segments has 3 faces, which makes 12 faces in all and 12 * 4 = 48 vertices. In
    // the face list each face takes a count and four indexes, so 12 * 5 = 60 entries.
    EXPECT_EQ(band.vertices.size(), 48u);  // 4 segments, 12 faces of their own 4 vertices
    EXPECT_EQ(band.faceList.size(), 12u * 5u);
    double top = 0;
    for (const AcGePoint3d& v : band.vertices) {
      // Nothing may reach past the outline, which runs from 0 to 10. The small margin absorbs
      // rounding.
      EXPECT_TRUE(v.x > -1e-9 && v.x < 10 + 1e-9 && v.y > -1e-9 && v.y < 10 + 1e-9);
      top = std::max(top, v.z);
    }
    // With the elevation at 0 the water lies at 0.01, and the band's top is 0.5 above that.
    EXPECT_NEAR(top, 0.51, 1e-12);
    // Mitred: the inner corners meet at 0.4 from both sides.
    EXPECT_TRUE(std::any_of(band.vertices.begin(), band.vertices.end(), [](const AcGePoint3d& v) {
      // The inner edges of two neighbouring segments run along x = 0.4 and y = 0.4 and cross at
      // this point. Segments cut off square would have no vertex there.
      return v.isEqualTo({0.4, 0.4, 0.51}, AcGeTol(1e-9, 1e-9));
    })) << clockwise;
  }
}

// Given a target, the 3D explode adds no entities to the drawing. Given null, it adds one mesh for
// the face and one for each outline's band.
TEST_F(WaterDrawing, ThreeDExplodeMakesMeshesOnlyWithoutATarget) {
  auto water = plainWater(false, false, false);
  water->setLayer(L"0");
  const std::size_t before = drawing.entityIds(drawing.db).size();
  int target = 0;
  water->M_Explode(&target);
  EXPECT_EQ(drawing.entityIds(drawing.db).size(), before);
  water->M_Explode(nullptr);
  const auto ids = drawing.entityIds(drawing.db);
  ASSERT_EQ(ids.size(), before + 3);  // the water face and the two outlines' border bands
  // The new ids follow the old ones in the list, so the meshes start at the earlier count.
  for (std::size_t i = before; i < ids.size(); ++i) {
    // Opening under the mesh class fails for an entity of another class, so this checks the type
    // as well. The object is closed at the end of each round.
    Opened<AcDbPolyFaceMesh> mesh(ids[i], AcDb::kForRead);
    EXPECT_TRUE(mesh) << i;
  }
  // The plan's explode never holds the 3D model.
  for (const auto& piece : exploded(*water)) EXPECT_FALSE(AcDbPolyFaceMesh::cast(piece.get()));
}

}  // namespace
