// What the shrub area draws: the plan by its switches (and for proxies), the shadow band, the
// raised block, the stored mesh by its flags, and the explodes.
#include <set>

#include "host/db/filer/bufferfiler.h"
#include "host/db/hatch.h"
#include "host/db/polyfacemesh.h"
#include "plandb/entities/landscape/shrub.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

using namespace areas_test;
using ShrubDrawing = AreasTest;

// A 10 x 10 shrub area, no picture, the switches as given (shadow, fill, hatch, outline).
std::unique_ptr<AcdbPxaxgShrub> plainShrub(int shadow, int fill, int hatch, int line) {
  auto shrub = std::make_unique<AcdbPxaxgShrub>();
  shrub->addPline(square(0, 0, 10), zeros(4));
  shrub->setViewimageflg(0);
  shrub->setPatnm(L"GRASS");
  shrub->setShdwdist(2);
  // Set the flags directly after the setters' side effects, as a file can hold them.
  shrub->setViewsoildflg(fill);
  // Turning the shadow on also turns the fill on, and turning the fill off also turns the shadow
  // off. Setting the fill once more afterwards gives it the last word, so a shadow without a fill
  // cannot be reached through this function.
  shrub->setViewshadowflg(shadow);
  shrub->setViewsoildflg(fill);
  shrub->setViewhatchflg(hatch);
  shrub->setViewlineflg(line);
  return shrub;
}

// Draws each set of switches on screen and for a proxy, then explodes it. Marker 1 is the
// outlines, 2 the fill and the hatch pattern alike, and 4 the shadow.
TEST_F(ShrubDrawing, PlanAndExplodeByTheSwitches) {
  struct Case {
    const char* what;
    int fill, hatch, line;
    std::set<std::intptr_t> display, proxy;
    std::size_t pieces;
  };
  // The proxy drawing leaves out fill and shadow. With the fill only, nothing would be left, so
  // the outlines appear instead and the proxy set is {1}. The same fallback gives {1} when all
  // switches are off. The explode has no piece for the shadow: everything on gives fill, pattern
  // and outline, three pieces.
  const Case cases[] = {
      {"everything", 1, 1, 1, {1, 2, 4}, {1, 2}, 3},
      {"fill only", 1, 0, 0, {2, 4}, {1}, 1},
      {"hatch only", 0, 1, 0, {2}, {2}, 1},
      {"all off shows outlines", 0, 0, 0, {1}, {1}, 1},
  };
  for (const Case& c : cases) {
    // The fill value is passed for the shadow as well, since the shadow cannot stay on without the
    // fill. That is why marker 4 appears exactly in the cases with a fill.
    auto shrub = plainShrub(c.fill, c.fill, c.hatch, c.line);
    EXPECT_EQ(markersOf(drawn(*shrub)), c.display) << c.what;
    EXPECT_EQ(markersOf(drawn(*shrub, kAcGiSaveWorldDrawForProxy)), c.proxy) << c.what;
    EXPECT_EQ(exploded(*shrub).size(), c.pieces) << c.what;
  }
  // The shadow alone, as a file can hold it: the plan shows only the shadow, counted as drawn
  // (no outlines), and the explode yields nothing.
  RecordingDwgFiler record;
  AcdbPxaxgShrub blank;
  // The qualified call writes the raster image's own items only. A shrub record starts with them,
  // and the shrub's items are added by hand below.
  blank.AcDbRasterImage::dwgOutFields(&record);
  // Version 1 has no mesh items, so the switches follow directly after the outline.
  record.writeUInt16(1);
  record.writeUInt32(1);
  record.writeUInt32(4);
  for (const AcGePoint2d& p : square(0, 0, 10)) record.writePoint2d(p), record.writeDouble(0);
  // Only the fourth of the five switches is on, the one for the shadow. The setters would have
  // turned the fill on with it.
  for (bool b : {false, false, false, true, false}) record.writeBoolean(b);
  for (double d : {0.0, 1.0, 0.0, 0.0, 0.0}) record.writeDouble(d);
  record.writeUInt16(0);
  for (int i = 0; i < 3; ++i) record.writeUInt32(0);
  // The last of these three is the shadow's length, here 2.
  for (double d : {0.0, 0.0, 2.0}) record.writeDouble(d);
  record.writeHardPointerId(AcDbHardPointerId());
  for (int i = 0; i < 3; ++i) record.writeString(L"");
  AcdbPxaxgShrub shadowOnly;
  AcDbBufferFiler reader = record.reader();
  ASSERT_EQ(shadowOnly.dwgInFields(&reader), Acad::eOk);
  EXPECT_EQ(markersOf(drawn(shadowOnly)), std::set<std::intptr_t>({4}));
  EXPECT_TRUE(exploded(shadowOnly).empty());
}

TEST_F(ShrubDrawing, ShadowIsTheOutlineSweptAlongItsDirection) {
  auto shrub = plainShrub(1, 0, 0, 0);
  shrub->setShdwcolor(0x302010);
  shrub->setShdwang(M_PI / 2);
  shrub->setShdwdist(3);
  // The function above was given a fill of 0, which took the shadow off again. Both are turned on
  // here, with the fill first.
  shrub->setViewsoildflg(1);
  shrub->setViewshadowflg(1);
  const AcGiDisplayList list = drawn(*shrub);
  std::vector<const AcGiPrimitive*> quads;
  for (const AcGiPrimitive* p : all<AcGiPolygonPrimitive>(list))
    if (p->traits->marker == 4) quads.push_back(p);
  ASSERT_EQ(quads.size(), 5u);  // straight sides are not cut; the closing point repeats the first
  for (const AcGiPrimitive* p : quads) {
    // Points 0 and 1 lie on the outline, and 3 and 2 are the same points moved along the shadow.
    // At an angle of pi / 2 and a length of 3 the move is 3 in y and 0 in x.
    const auto& pts = acgiShapeAs<AcGiPolygonPrimitive>(p->shape).points;
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_NEAR(pts[2].y - pts[1].y, 3, 1e-9);
    EXPECT_NEAR(pts[3].x - pts[0].x, 0, 1e-9);
    EXPECT_EQ(p->traits->fillType, kAcGiFillAlways);
    // The stored colour has red in its lowest byte, so 0x302010 is red 0x10, green 0x20 and blue
    // 0x30.
    EXPECT_EQ(p->traits->color.red(), 0x10);
    EXPECT_EQ(p->traits->color.green(), 0x20);
    EXPECT_EQ(p->traits->color.blue(), 0x30);
  }
  // The outlines that follow are not in the shadow's colour.
  auto lined = plainShrub(1, 1, 0, 1);
  const AcGiDisplayList both = drawn(*lined);
  for (const AcGiPrimitive* p : all<AcGiPlinePrimitive>(both))
    EXPECT_NE(p->traits->color, quads.front()->traits->color);
}

TEST_F(ShrubDrawing, RaisedBlockOverASquareWithAHole) {
  AcdbPxaxgShrub shrub;
  // Both loops are given in the direction opposite to the one the top needs, so the test can see
  // that each is turned around.
  shrub.addPline(points2d({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), zeros(4));  // clockwise
  shrub.addPline(square(4, 4, 2), zeros(4));                                 // anticlockwise
  shrub.setElev(1), shrub.setHeight(2), shrub.setViewimageflg(0);
  const AcGiDisplayList model = drawn(shrub, kAcGiHideOrShadeCommand);
  std::vector<const AcGiShellPrimitive*> walls, tops;
  // Wall shells carry marker 0 and the top another one. Each outline has its own wall shell, so
  // the square and its hole give two.
  for (const AcGiPrimitive* p : all<AcGiShellPrimitive>(model))
    (p->traits->marker == 0 ? walls : tops).push_back(&acgiShapeAs<AcGiShellPrimitive>(p->shape));
  ASSERT_EQ(tops.size(), 1u);
  ASSERT_EQ(walls.size(), 2u);
  const AcGiShellPrimitive& top = *tops.front();
  EXPECT_EQ(top.vertices.size(), 10u);  // each loop's first corner twice
  // The face list holds 5 and five indices for the outer loop, then -5 and five indices for the
  // hole. A negative count marks a hole in a shell, so the indices sit at 1 to 5 and 7 to 11.
  EXPECT_EQ(top.faceList.front(), 5);
  EXPECT_EQ(top.faceList[6], -5);
  for (const AcGePoint3d& v : top.vertices) EXPECT_DOUBLE_EQ(v.z, 3);
  AcGePoint3dArray outer, hole;
  // The corners are fetched through the face list, because the direction of a loop is set by its
  // index order and not by the order of the vertices.
  for (int i = 0; i < 5; ++i)
    outer.append(top.vertices[static_cast<std::size_t>(top.faceList[1 + i])]);
  for (int i = 0; i < 5; ++i)
    hole.append(top.vertices[static_cast<std::size_t>(top.faceList[7 + i])]);
  EXPECT_FALSE(M_PolyIsClockWise(outer));
  EXPECT_TRUE(M_PolyIsClockWise(hole));
  EXPECT_TRUE(std::all_of(top.edgeVisibility.begin(), top.edgeVisibility.end(),
                          [](std::uint8_t e) { return e == 0; }));
  // Each wall quadrilateral takes a count and four indices, so four of them take 4 * 5 = 20
  // entries.
  EXPECT_EQ(walls.front()->faceList.size(), 20u);  // four quadrilaterals
  double low = 1e9, high = -1e9;
  for (const AcGePoint3d& v : walls.front()->vertices)
    low = std::min(low, v.z), high = std::max(high, v.z);
  EXPECT_DOUBLE_EQ(low, 1);
  EXPECT_DOUBLE_EQ(high, 3);

  shrub.setHeight(0);  // no walls, the top at the elevation
  const AcGiDisplayList flat = drawn(shrub, kAcGiHideOrShadeCommand);
  ASSERT_EQ(all<AcGiShellPrimitive>(flat).size(), 1u);
  EXPECT_DOUBLE_EQ(
      acgiShapeAs<AcGiShellPrimitive>(all<AcGiShellPrimitive>(flat)[0]->shape).vertices[0].z, 1);
}

TEST_F(ShrubDrawing, StoredMeshRaisesOnlyItsTopVerticesAndSkipsFacesOutsideIt) {
  AcdbPxaxgShrub shrub;
  shrub.addPline(square(0, 0, 10), zeros(4));
  shrub.setElev(1), shrub.setHeight(2), shrub.setViewimageflg(0);
  AcGeIntArray faces;
  // Read as a count followed by that many indices: 3 with 0 1 2, 3 with 0 2 9, and 4 with 0 1 2 3.
  // There are only four vertices, so index 9 points at none.
  for (int v : {3, 0, 1, 2, 3, 0, 2, 9, 4, 0, 1, 2, 3}) faces.append(v);  // the second is bad
  // The z of a stored vertex is a flag and not a height. Exactly 1 puts it on the top, at 1 + 2 =
  // 3; 0.5 and 2.0 are not 1, so both go to the elevation of 1.
  shrub.setMeshData(points3d({{0, 0, 1.0}, {5, 0, 0.5}, {0, 5, 2.0}, {5, 5, 1.0}}),
                    points3d({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}), faces);
  const AcGiDisplayList model = drawn(shrub, kAcGiHideOrShadeCommand);
  ASSERT_EQ(all<AcGiShellPrimitive>(model).size(), 1u);
  const auto& mesh = acgiShapeAs<AcGiShellPrimitive>(all<AcGiShellPrimitive>(model)[0]->shape);
  const double heights[] = {3, 1, 1, 3};
  for (int i = 0; i < 4; ++i)
    EXPECT_DOUBLE_EQ(mesh.vertices[static_cast<std::size_t>(i)].z, heights[i]) << i;
  // The whole bad face is gone, its count included, which leaves 9 of the 13 entries and keeps the
  // next face readable.
  EXPECT_EQ(mesh.faceList, (std::vector<std::int32_t>{3, 0, 1, 2, 4, 0, 1, 2, 3}));
  ASSERT_EQ(mesh.mappingCoords.size(), 4u);
  EXPECT_EQ(mesh.mappingCoords[3], AcGePoint3d(1, 1, 0));
  // The face list itself is kept as given.
  AcGePoint3dArray v, c;
  AcGeIntArray f;
  shrub.getMeshData(v, c, f);
  EXPECT_EQ(f, faces);
}

TEST_F(ShrubDrawing, ThreeDExplodeMakesMeshesOnlyWithoutATarget) {
  auto shrub = plainShrub(1, 1, 1, 1);
  // A height is needed for the walls; without it the explode would add only the top.
  shrub->setHeight(2);
  shrub->setLayer(L"0");
  const std::size_t before = drawing.entityIds(drawing.db).size();
  int target = 0;
  // With a pointer that is not null, the explode must leave the drawing's entities as they were.
  shrub->M_Explode(&target);
  EXPECT_EQ(drawing.entityIds(drawing.db).size(), before);
  shrub->M_Explode(nullptr);
  const auto ids = drawing.entityIds(drawing.db);
  ASSERT_EQ(ids.size(), before + 2);  // the walls and the top
  // The new entities are listed after the old ones, so those from the earlier count on are the
  // meshes. They are erased here so that they do not stay in the drawing.
  for (std::size_t i = before; i < ids.size(); ++i) {
    Opened<AcDbPolyFaceMesh> mesh(ids[i], AcDb::kForWrite);
    EXPECT_TRUE(mesh) << i;
    if (mesh) mesh->erase();
  }
  for (const auto& piece : exploded(*shrub)) EXPECT_FALSE(AcDbPolyFaceMesh::cast(piece.get()));
}

}  // namespace
