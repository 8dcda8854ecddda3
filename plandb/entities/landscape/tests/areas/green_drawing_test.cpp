// What the green land draws: the picture in place of the plan, the fills and boundary of the
// plan and its explode, proxies and old-format saves, the 3D surface and kerb band, and editing.
#include <algorithm>

#include "host/db/hatch.h"
#include "host/db/rastervariables.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/green.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"

namespace {

using namespace areas_test;
using GreenDrawing = AreasTest;

// A 10 x 10 green land at the origin with every plan piece switched off but those asked for.
std::unique_ptr<AcdbPxaxgGreen> plainGreen(bool gradient, bool pattern, bool line) {
  // Ownership stays with the caller through the unique_ptr, so a test can explode or draw the
  // entity without putting it into a database.
  auto green = std::make_unique<AcdbPxaxgGreen>();
  // One bulge is passed for each vertex; a bulge of 0 makes the segment after that vertex
  // straight.
  green->setPline(square(0, 0, 10), zeros(4));
  green->setViewimageflg(0);
  green->setViewsoildflg(gradient);
  green->setViewsandflg(pattern);
  green->setViewlineflg(line);
  // The pattern has to be one the host knows, since an unknown name yields no pattern hatch and
  // would upset the piece counts in the tests that switch the pattern on.
  green->setPatnm(L"NET");
  green->setPatscale(1);
  return green;
}

// Writes the drawing-wide frame setting that the picture tests start from. The variables object is
// closed again at once, because an object left open for writing would make the next open of it
// fail.
void setFrame(AcDbDatabase& db, AcDbRasterVariables::FrameSettings frame) {
  AcDbRasterVariables* vars = nullptr;
  ASSERT_EQ(AcDbRasterVariables::openRasterVariables(vars, AcDb::kForWrite, &db), Acad::eOk);
  vars->setImageFrame(frame);
  vars->close();
}

// Drawing the picture overrides the drawing's frame setting for a while. Starting from
// kImageFrameBelow, which is not the value the override sets for a hidden frame, makes a setting
// that was not put back visible after each draw.
TEST_F(GreenDrawing, ThePictureAloneShowsWithItsFrameByTheBoundaryFlag) {
  setFrame(drawing.db, AcDbRasterVariables::kImageFrameBelow);
  // With the boundary flag 1 the list holds the picture and one polyline, two primitives in all;
  // with 0 it holds the picture alone. The pattern name is set so that a pattern drawn beside the
  // picture would raise the count.
  for (int line : {1, 0}) {
    auto green = std::make_unique<AcdbPxaxgGreen>();
    green->setPline(square(0, 0, 10), zeros(4));
    green->setPatnm(L"NET");
    green->setViewlineflg(line);
    green->setImageDefId(definePicture(L"grass", 16, 8));
    // Placing and clipping are a separate step that has to follow both the outline and the
    // picture, because neither setter does it.
    green->M_SetImageClip();
    // The database takes over the released pointer, so from here on the entity is reached by its
    // id.
    const AcDbObjectId id = drawing.add(green.release());
    const AcGiDisplayList list = drawnById(id);
    EXPECT_EQ(all<AcGiImagePrimitive>(list).size(), 1u) << line;
    EXPECT_EQ(all<AcGiPolylinePrimitive>(list).size(), line ? 1u : 0u) << line;
    EXPECT_EQ(list.primitives.size(), line ? 2u : 1u) << line;  // no fill, pattern or outline
    EXPECT_EQ(frameSetting(drawing.db), AcDbRasterVariables::kImageFrameBelow) << line;
  }
}

// Variables that cannot be opened before the picture are not reset to a made-up setting after it.
TEST_F(GreenDrawing, AFrameSettingThatWasNotReadIsNotPutBack) {
  setFrame(drawing.db, AcDbRasterVariables::kImageFrameBelow);
  AcDbRasterVariables* held = nullptr;
  // An object open for reading cannot be opened for writing, so while this pointer is held the
  // override fails to reach the setting.
  ASSERT_EQ(AcDbRasterVariables::openRasterVariables(held, AcDb::kForRead, &drawing.db), Acad::eOk);
  {
    // The override has nothing remembered to restore. Its destructor runs at the closing brace,
    // after the variables are free again, so a write made there would succeed and show up in the
    // check that follows.
    plandb::ImageFrameOverride frame(&drawing.db, false);
    held->close();  // free again before the setting would be put back
  }
  EXPECT_EQ(frameSetting(drawing.db), AcDbRasterVariables::kImageFrameBelow);
  {
    // The counterpart with the variables free: the setting is off while the override lives and
    // returns to its earlier value when the scope ends.
    plandb::ImageFrameOverride frame(&drawing.db, false);
    EXPECT_EQ(frameSetting(drawing.db), AcDbRasterVariables::kImageFrameOff);
  }
  EXPECT_EQ(frameSetting(drawing.db), AcDbRasterVariables::kImageFrameBelow);
}

// The picture is sized from its pixels and laid at the outline's corner, and the outline is then
// turned into a clip polygon in pixel coordinates. The setters called at the end must leave both
// results alone.
TEST_F(GreenDrawing, PictureFitsTheOutlineAndIsClippedToItInPixels) {
  AcdbPxaxgGreen green;
  green.setImageDefId(definePicture(L"lawn", 1134, 567));
  green.setPline(square(0, 0, 10), zeros(4));
  green.M_SetImageClip();
  AcGePoint3d origin;
  AcGeVector3d u, v;
  green.getOrientation(origin, u, v);
  EXPECT_TRUE(origin.isEqualTo({0, 0, 0}));
  // The width is 1134 * 0.25 / 2.8346, about 100.01 drawing units, and the height by the same rule
  // about 50.01, so the picture is far larger than the 10 x 10 outline and really has to be
  // clipped.
  EXPECT_NEAR(u.x, 1134 * 0.25 / 2.8346, 1e-9);
  EXPECT_NEAR(v.y, 567 * 0.25 / 2.8346, 1e-9);
  ASSERT_EQ(green.clipBoundaryType(), AcDbRasterImage::kPoly);
  const AcGePoint2dArray& clip = green.clipBoundary();
  ASSERT_EQ(clip.length(), 5);  // the sampled outline ends on its first corner
  // Ten drawing units expressed in pixels: 10 / 100.014 * 1134 is about 113.4.
  const double across = 10 / (1134 * 0.25 / 2.8346) * 1134;
  // Pixel rows count downwards from the top, so the outline's lower left corner is at row 567, the
  // picture's full height, and its upper left corner is at 567 - 113.4, about row 453.6.
  EXPECT_TRUE(clip[0].isEqualTo({0, 567}, AcGeTol(1e-6, 1e-6)));
  EXPECT_TRUE(clip[1].isEqualTo({across, 567}, AcGeTol(1e-6, 1e-6)));
  EXPECT_TRUE(clip[3].isEqualTo({0, 567 - across}, AcGeTol(1e-6, 1e-6)));
  EXPECT_TRUE(clip[4].isEqualTo(clip[0]));

  // The setters neither place nor clip the picture, and the outline setters do not re-fit it.
  green.setOrientation({5, 5, 0}, {1, 0, 0}, {0, 1, 0});
  // The size is only there to satisfy the signature. A call that took effect would replace the
  // polygon clip with one for the whole picture, which the boundary type checked below would
  // reveal.
  AcGeVector2d size;
  green.setClipBoundaryToWholeImage(size);
  // The outline now starts at (50, 50), yet the origin read next is still (0, 0, 0); the picture
  // follows only when it is fitted again.
  green.setPline(square(50, 50, 10), zeros(4));
  green.getOrientation(origin, u, v);
  EXPECT_TRUE(origin.isEqualTo({0, 0, 0}));
  EXPECT_EQ(green.clipBoundaryType(), AcDbRasterImage::kPoly);
}

TEST_F(GreenDrawing, ExplodeGivesThePiecesSwitchedOn) {
  // With the three flags off nothing is left to explode, so an empty result is the right outcome
  // and not an error.
  EXPECT_TRUE(exploded(*plainGreen(false, false, false)).empty());

  // The values set here travel on the boundary as extended data, one application name for each
  // value.
  auto green = plainGreen(false, false, true);
  green->setName(L"北园");
  green->setType(2);
  green->setElev(12.5);
  green->setCost(0.5);
  green->setRemark(L"新植");
  const auto pieces = exploded(*green);
  ASSERT_EQ(pieces.size(), 1u);
  auto* boundary = AcDbPolyline::cast(pieces[0].get());
  ASSERT_TRUE(boundary);
  EXPECT_TRUE(boundary->isClosed());
  // Derived values follow from the 10 x 10 square: area 100, perimeter 40, and cost 0.5 * 100 =
  // 50.00. The number of decimals is part of the contract: two for elevation and cost, three for
  // area and perimeter.
  const std::pair<const wchar_t*, const wchar_t*> expected[] = {
      {L"name", L"北园"},   {L"type", L"2"},     {L"elev", L"12.50"}, {L"area", L"100.000"},
      {L"perm", L"40.000"}, {L"cost", L"50.00"}, {L"remark", L"新植"}};
  for (const auto& [application, value] : expected) {
    resbuf* data = boundary->xData(application);
    ASSERT_TRUE(data) << application;
    // The first node names the application. Exactly one string node (group 1000) must follow it,
    // so the link is checked before it is read.
    ASSERT_TRUE(data->rbnext) << application;
    EXPECT_EQ(data->rbnext->restype, 1000);
    EXPECT_STREQ(data->rbnext->resval.rstring, value) << application;
    EXPECT_EQ(data->rbnext->rbnext, nullptr);
    // The chain returned by xData belongs to the caller and has to be released for each
    // application in turn.
    acutRelRb(data);
  }

  // The order matters as well as the number: gradient first, pattern next, boundary last, which is
  // why the pieces are cast by their index.
  const auto everything = exploded(*plainGreen(true, true, true));
  ASSERT_EQ(everything.size(), 3u);
  auto* gradient = AcDbHatch::cast(everything[0].get());
  ASSERT_TRUE(gradient);
  EXPECT_TRUE(gradient->isGradient());
  EXPECT_STREQ(gradient->gradientName(), L"LINEAR");
  auto* pattern = AcDbHatch::cast(everything[1].get());
  ASSERT_TRUE(pattern);
  EXPECT_STREQ(pattern->patternName(), L"NET");
  EXPECT_TRUE(AcDbPolyline::cast(everything[2].get()));
}

TEST_F(GreenDrawing, AnUnknownPatternMakesNoPatternHatch) {
  // The flat flag chooses between a single pattern hatch and inward bands. Both ways have to give
  // up on an unknown name, leaving the boundary as the only piece.
  for (int flat : {1, 0}) {
    auto green = plainGreen(false, true, true);
    green->setViewFlatflg(flat);
    green->setPatnm(L"NO-SUCH-PATTERN");
    const auto pieces = exploded(*green);
    ASSERT_EQ(pieces.size(), 1u) << flat;
    EXPECT_TRUE(AcDbPolyline::cast(pieces[0].get())) << flat;
  }
}

TEST_F(GreenDrawing, ProxiesAndOldFormatSavesCarryNoGradient) {
  auto green = plainGreen(true, true, true);
  // The markers tell the pieces apart without looking at their geometry; marker 1 is the gradient,
  // the one that disappears in the two cases below.
  EXPECT_EQ(markersOf(drawn(*green)), (std::set<std::intptr_t>{1, 2, 3}));
  EXPECT_EQ(markersOf(drawn(*green, kAcGiSaveWorldDrawForProxy)), (std::set<std::intptr_t>{2, 3}));
  AcGiDisplayList list;
  AcGiCapture capture(list);
  // saveAs draws into the capture's world draw, so what would be saved can be inspected in the
  // same way as an ordinary drawing.
  green->saveAs(&capture.worldDraw(), static_cast<AcDb::SaveType>(1));
  EXPECT_EQ(markersOf(list), (std::set<std::intptr_t>{2, 3}));
  EXPECT_EQ(markersOf(drawn(*green)), (std::set<std::intptr_t>{1, 2, 3}));  // only while saving
}

// From the outline inwards: bands patscale wide (at least 1), growing by 1.25, at a quarter of
// the pattern scale, doubling, until no offset is left.
TEST_F(GreenDrawing, BandedPatternHatchesBandsInwards) {
  struct Case {
    double patscale;
    std::vector<double> islandSides;  // of each band's island, 0 for a band without one
    std::vector<double> scales;
  };
  // For scale 4 the first band is 4 wide and leaves an island of 10 - 2 * 4 = 2; the next would be
  // 5 wide, so it has no island. For 0.5 the width is raised to 1, giving 8, then 8 - 2.5 = 5.5,
  // then 5.5 - 3.125 = 2.375, and a fourth band that fills the rest. The pattern scales start at 4
  // / 4 = 1 and 0.5 / 4 = 0.125.
  const Case cases[] = {
      {4, {2, 0}, {1, 2}},
      {0.5, {8, 5.5, 2.375, 0}, {0.125, 0.25, 0.5, 1}},
  };
  for (const Case& c : cases) {
    auto green = plainGreen(false, true, false);
    // Clearing the flat flag is what selects the banded hatching.
    green->setViewFlatflg(0);
    green->setPatscale(c.patscale);
    const auto pieces = exploded(*green);
    ASSERT_EQ(pieces.size(), c.scales.size()) << c.patscale;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      auto* hatch = AcDbHatch::cast(pieces[i].get());
      ASSERT_TRUE(hatch);
      EXPECT_NEAR(hatch->patternScale(), c.scales[i], 1e-9) << c.patscale << " band " << i;
      // A band is bounded by its own outline and, where an inward offset still exists, by that
      // offset as a second loop. The innermost band has the outer loop alone.
      EXPECT_EQ(hatch->numLoops(), c.islandSides[i] > 0 ? 2 : 1) << c.patscale << " band " << i;
      if (hatch->numLoops() < 2) continue;
      Adesk::Int32 type = 0;
      AcGePoint2dArray points;
      AcGeDoubleArray bulges;
      // Loop 0 is the band's outer edge, so loop 1 is the island.
      hatch->getLoopAt(1, type, points, bulges);
      // The island is a square parallel to the axes, so its extent in x is the length of its side.
      double lo = 1e9, hi = -1e9;
      for (const AcGePoint2d& p : points) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
      EXPECT_NEAR(hi - lo, c.islandSides[i], 1e-6) << c.patscale << " band " << i;
    }
  }
}

TEST_F(GreenDrawing, ThreeDPointsGiveHeightsAndNoKerbWhileArcsGiveAFlatSurfaceAndAKerb) {
  auto green = std::make_unique<AcdbPxaxgGreen>();
  // Setting the outline from 3D points keeps a height for each vertex and leaves no bulges; this
  // is the case that draws a surface without a kerb.
  green->setPline(points3d({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}}));
  green->setElev(5);
  AcGiDisplayList list = drawn(*green, kAcGiHideOrShadeCommand);
  ASSERT_EQ(all<AcGiPolygonPrimitive>(list).size(), 1u);
  EXPECT_TRUE(all<AcGiShellPrimitive>(list).empty());
  const auto& surface =
      acgiShapeAs<AcGiPolygonPrimitive>(all<AcGiPolygonPrimitive>(list)[0]->shape);
  ASSERT_EQ(surface.points.size(), 4u);
  // Vertex height, entity elevation and a lift of 0.01 add up: 3 + 5 + 0.01 = 8.01.
  EXPECT_NEAR(surface.points[2].z, 3 + 5 + 0.01, 1e-12);

  // The same square drawn both ways round with bulges: a flat surface and the same kerb inside.
  std::vector<std::vector<AcGePoint3d>> kerbs;
  // An offset's side depends on the direction of the outline, so both directions are tried; a kerb
  // on the wrong side would leave the square and fail the bounds check.
  for (bool clockwise : {false, true}) {
    AcGePoint2dArray points = square(0, 0, 10);
    if (clockwise) points.reverse();
    green->setPline(points, zeros(4));
    list = drawn(*green, kAcGiHideOrShadeCommand);
    const auto polygons = all<AcGiPolygonPrimitive>(list);
    ASSERT_EQ(polygons.size(), 1u);
    // Without vertex heights the surface lies level at the elevation 5 plus the same lift of 0.01.
    for (const AcGePoint3d& p : acgiShapeAs<AcGiPolygonPrimitive>(polygons[0]->shape).points)
      EXPECT_NEAR(p.z, 5.01, 1e-12);
    const auto shells = all<AcGiShellPrimitive>(list);
    ASSERT_EQ(shells.size(), 1u);
    std::vector<AcGePoint3d> kerb = acgiShapeAs<AcGiShellPrimitive>(shells[0]->shape).vertices;
    for (const AcGePoint3d& p : kerb) {
      EXPECT_TRUE(p.x > -1e-9 && p.x < 10 + 1e-9 && p.y > -1e-9 && p.y < 10 + 1e-9);
      // Kerb vertices lie either at the elevation, 5, or at the top edge 0.26 above it.
      EXPECT_TRUE(std::abs(p.z - 5) < 1e-9 || std::abs(p.z - 5.26) < 1e-9);
    }
    // The inner top corner proves the width of the kerb: 0.25 in from both sides of the corner at
    // the origin.
    EXPECT_TRUE(std::any_of(kerb.begin(), kerb.end(), [](const AcGePoint3d& p) {
      return p.isEqualTo({0.25, 0.25, 5.26}, AcGeTol(1e-9, 1e-9));
    }));
    auto less = [](const AcGePoint3d& a, const AcGePoint3d& b) {
      // The two directions list their vertices in different orders, so both lists are sorted by x,
      // y and z before they are compared.
      return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    std::sort(kerb.begin(), kerb.end(), less);
    // The shell may repeat a corner for several faces. Since unique only drops neighbours that are
    // equal, it has to come after the sort.
    kerb.erase(std::unique(kerb.begin(), kerb.end(),
                           [](const AcGePoint3d& a, const AcGePoint3d& b) {
                             return a.isEqualTo(b, AcGeTol(1e-9, 1e-9));
                           }),
               kerb.end());
    kerbs.push_back(kerb);
  }
  // The sizes must agree first, as the loop indexes both lists by the length of the first.
  ASSERT_EQ(kerbs[0].size(), kerbs[1].size());
  for (std::size_t i = 0; i < kerbs[0].size(); ++i)
    EXPECT_TRUE(kerbs[0][i].isEqualTo(kerbs[1][i], AcGeTol(1e-9, 1e-9))) << i;
}

TEST_F(GreenDrawing, GripsPastTheLastVertexOnlyRefitThePicture) {
  AcdbPxaxgGreen green;
  green.setImageDefId(definePicture(L"lawn", 20, 10));
  green.setPline(square(0, 0, 10), zeros(4));
  green.setPline(square(100, 100, 10), zeros(4));  // the picture still where it was: unfitted
  AcDbIntArray past;
  // The square has vertices 0 to 3, so 4 is the first index that belongs to no vertex.
  past.append(4);
  // The call still succeeds. No vertex moves by (5, 5), but the picture is fitted again, which
  // takes its origin from (0, 0, 0) to the outline's corner at (100, 100, 0).
  ASSERT_EQ(green.moveGripPointsAt(past, AcGeVector3d(5, 5, 0)), Acad::eOk);
  AcGePoint3dArray pts;
  AcGeDoubleArray bulges;
  green.getPline(pts, bulges);
  EXPECT_TRUE(pts[0].isEqualTo({100, 100, 0}));
  AcGePoint3d origin;
  AcGeVector3d u, v;
  green.getOrientation(origin, u, v);
  EXPECT_TRUE(origin.isEqualTo({100, 100, 0}));

  AcDbIntArray second;
  second.append(1);
  // Vertex 1 goes from (110, 100) to (115, 100), and the 7 in z is dropped.
  green.moveGripPointsAt(second, AcGeVector3d(5, 0, 7));
  green.getPline(pts, bulges);
  EXPECT_TRUE(pts[1].isEqualTo({115, 100, 0}));  // x and y move, z stays
}

TEST_F(GreenDrawing, TransformsMoveTheOutlineAndElevationButKeepThePatternScale) {
  AcdbPxaxgGreen green;
  green.setPline(square(0, 0, 10), doubles({0, 0.5, 0, 0}));
  green.setElev(2);
  green.setPatscale(3);
  // A uniform scaling by 2 takes the corner from 10 to 20 and the elevation from 2 to 4. A bulge
  // is a ratio, the tangent of a quarter of the arc's angle, so it stays 0.5.
  ASSERT_EQ(green.transformBy(AcGeMatrix3d::scaling(2)), Acad::eOk);
  AcGePoint3dArray pts;
  AcGeDoubleArray bulges;
  green.getPline(pts, bulges);
  EXPECT_TRUE(pts[2].isEqualTo({20, 20, 0}));
  EXPECT_NEAR(bulges[1], 0.5, 1e-12);
  double value = 0;
  green.elev(value);
  EXPECT_NEAR(value, 4, 1e-12);
  green.patscale(value);
  EXPECT_EQ(value, 3);

  // A transformation the outline refuses changes nothing, the elevation included.
  AcGeMatrix3d stretch = AcGeMatrix3d::kIdentity;
  // Stretching x alone would turn arcs into ellipse pieces, which a bulge cannot express. The
  // shift of 9 in z would raise the elevation from 4 to 13 if it were applied before the outline
  // had accepted the matrix.
  stretch(0, 0) = 3;
  stretch(2, 3) = 9;
  EXPECT_NE(green.transformBy(stretch), Acad::eOk);
  green.getPline(pts, bulges);
  EXPECT_TRUE(pts[2].isEqualTo({20, 20, 0}));
  green.elev(value);
  EXPECT_NEAR(value, 4, 1e-12);
}

}  // namespace
