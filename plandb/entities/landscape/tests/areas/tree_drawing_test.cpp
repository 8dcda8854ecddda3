// What the tree draws: the picture or the plan by its switches (and for proxies), the shadow's
// sampling, the gradient kinds, billboards and face models in 3D, the block view and the explodes.
#include <set>

#include "host/db/circularcurve.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/polyfacemesh.h"
#include "host/ed/sysvars.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/landscape/tree.h"
#include "plandb/helpers/drawing_settings.h"

namespace {

using namespace areas_test;
using TreeDrawing = AreasTest;

// A tree at (10, 20, 1) of radius 4 and height 8 with no picture, the switches as given (shadow,
// fill, lines), set after the setters' side effects as a file can hold them.
std::unique_ptr<AcdbPxaxgTree> plainTree(int shadow, int fill, int line) {
  auto tree = std::make_unique<AcdbPxaxgTree>();
  tree->setBasePoint({10, 20, 1});
  tree->setTreeRad(4), tree->setHeight(8), tree->setShdwdist(0.5);
  tree->setViewimageflg(0);
  tree->setShowShadowFlg(shadow);
  tree->setShowsoildflg(fill);
  // Set a second time because the two switches act on each other: turning the fill off also takes
  // the shadow off, and turning the shadow on puts the fill back. Called with (1, 0, 0) the tree
  // therefore ends with shadow and fill both on, while (0, 1, 0) ends as given.
  tree->setShowShadowFlg(shadow);
  tree->setShowlineflg(line);
  return tree;
}

// The two lines live on this function's stack, so the tree must not rely on them once setXTPlines
// has returned. Each open line gives one polyline, hence the counts of 2 in the tests.
void giveOutlines(AcdbPxaxgTree& tree) {
  AcDbLine a({0, 0, 0}, {4, 0, 0}), b({0, 1, 0}, {4, 1, 0});
  AcDbVoidPtrArray curves;
  curves.append(&a), curves.append(&b);
  tree.setXTPlines(curves);
}

// Copies each shell's shape out of the list, because callers pass a temporary display list that is
// gone at the end of their statement. Markers go into a set, so primitives that share a marker
// count once there.
std::vector<AcGiShellPrimitive> treeShells(const AcGiDisplayList& list,
                                           std::set<std::intptr_t>* markers = nullptr) {
  std::vector<AcGiShellPrimitive> out;
  for (const AcGiPrimitive* p : all<AcGiShellPrimitive>(list)) {
    out.push_back(acgiShapeAs<AcGiShellPrimitive>(p->shape));
    if (markers) markers->insert(p->traits->marker);
  }
  return out;
}

// VIEWDIR is not held by the tree, so a test that changes it has to set it back. A failed
// ASSERT_EQ here returns from this helper and does not stop the calling test.
void setViewDirection(const AcGeVector3d& direction) {
  resbuf dir{};
  dir.restype = RT3DPOINT;
  dir.resval.rpoint[0] = direction.x, dir.resval.rpoint[1] = direction.y;
  dir.resval.rpoint[2] = direction.z;
  ASSERT_EQ(pxaSetSysVarInternal(L"VIEWDIR", &dir), RTNORM);
}

TEST_F(TreeDrawing, NewTreeShowsItsPictureElseShadowFillAndCircle) {
  AcdbPxaxgTree tree;
  tree.setBasePoint({10, 20, 0}), tree.setTreeRad(4), tree.setHeight(8);
  tree.setImageDefId(definePicture(L"crown", 8, 8));
  tree.M_SetImageClip();
  const AcGiDisplayList picture = drawn(tree);
  EXPECT_EQ(all<AcGiImagePrimitive>(picture).size(), 1u);
  EXPECT_TRUE(all<AcGiCirclePrimitive>(picture).empty());

  tree.setViewimageflg(0);
  const AcGiDisplayList plan = drawn(tree);
  EXPECT_TRUE(all<AcGiImagePrimitive>(plan).empty());
  EXPECT_EQ(markersOf(plan).count(4), 1u);
  EXPECT_EQ(markersOf(plan).count(1), 1u);
  ASSERT_EQ(all<AcGiCirclePrimitive>(plan).size(), 1u);
  const auto& circle = acgiShapeAs<AcGiCirclePrimitive>(all<AcGiCirclePrimitive>(plan)[0]->shape);
  EXPECT_EQ(circle.center, AcGePoint3d(10, 20, 0));
  EXPECT_EQ(circle.radius, 4);
}

TEST_F(TreeDrawing, PlanProxyAndExplodeByTheSwitches) {
  struct Case {
    const char* what;
    int shadow, fill, line;
    bool outlines;
    std::set<std::intptr_t> display;
    std::size_t circles, plines, pieces;
  };
  // The pieces add up from what is shown: the fill gives one hatch, the circle one piece, the two
  // outlines two, and the shadow none. Everything with the circle is 1 + 1 = 2, everything with
  // outlines 1 + 2 = 3, and the last row, without a fill, 0 + 2 = 2.
  const Case cases[] = {
      {"everything, circle", 1, 1, 1, false, {1, 4}, 1, 0, 2},
      {"everything, outlines", 1, 1, 1, true, {1, 4}, 0, 2, 3},
      {"lines off still shows the circle", 0, 1, 0, false, {1}, 1, 0, 2},
      {"lines off hides the outlines", 0, 1, 0, true, {1}, 0, 0, 1},
      {"nothing else on shows the outlines", 0, 0, 0, true, {1}, 0, 2, 2},
  };
  for (const Case& c : cases) {
    auto tree = plainTree(c.shadow, c.fill, c.line);
    if (c.outlines) giveOutlines(*tree);
    const AcGiDisplayList plan = drawn(*tree);
    EXPECT_EQ(markersOf(plan), c.display) << c.what;
    EXPECT_EQ(all<AcGiCirclePrimitive>(plan).size(), c.circles) << c.what;
    EXPECT_EQ(all<AcGiPlinePrimitive>(plan).size(), c.plines) << c.what;
    EXPECT_EQ(exploded(*tree).size(), c.pieces) << c.what;
    // Proxies: the crown circle or the outline polylines only.
    const AcGiDisplayList proxy = drawn(*tree, kAcGiSaveWorldDrawForProxy);
    EXPECT_TRUE(all<AcGiPolygonPrimitive>(proxy).empty()) << c.what;
    EXPECT_EQ(all<AcGiCirclePrimitive>(proxy).size(), c.outlines ? 0u : 1u) << c.what;
    EXPECT_EQ(all<AcGiPlinePrimitive>(proxy).size(), c.outlines ? 2u : 0u) << c.what;
  }
  EXPECT_TRUE(drawn(*plainTree(1, 1, 1), static_cast<AcGiRegenType>(7)).primitives.empty());

  // The shadow alone, as a file can hold it: it counts as drawn, so the outlines stay hidden, and
  // the explode yields nothing.
  auto lined = plainTree(1, 1, 0);
  // The setters cannot leave the shadow on with the fill off: taking the fill off clears the
  // shadow, and turning the shadow on restores the fill. The state is therefore made by filing a
  // tree that has both and editing the bytes before reading them back.
  giveOutlines(*lined);
  RecordingDwgFiler record;
  ASSERT_EQ(lined->dwgOutFields(&record), Acad::eOk);
  std::vector<unsigned char> bytes = record.bytes();
  // The record ends with the three switches (fill first), the billboards, the image switch and
  // the two materials; the fill's switch is turned off in place.
  RecordingDwgFiler tail;
  for (bool b : {true, false, true}) tail.writeBoolean(b);
  tail.writeUInt8(2), tail.writeBoolean(false);
  tail.writeHardPointerId(AcDbHardPointerId()), tail.writeHardPointerId(AcDbHardPointerId());
  RecordingDwgFiler off;
  off.writeBoolean(false);
  // Checked before the subtraction below, which would otherwise point in front of the buffer.
  // Counting back from the end by the tail's length lands on the tail's first item, the fill's
  // switch.
  ASSERT_GT(bytes.size(), tail.bytes().size());
  std::copy(off.bytes().begin(), off.bytes().end(),
            bytes.end() - static_cast<long>(tail.bytes().size()));
  AcDbBufferFiler reader(bytes.data(), bytes.size(), AcDb::kFileFiler, nullptr);
  AcdbPxaxgTree shadowOnly;
  ASSERT_EQ(shadowOnly.dwgInFields(&reader), Acad::eOk);
  // Each variable starts at the opposite of the value expected, so a getter that wrote nothing
  // would fail the two assertions.
  int soild = 1, shadow = 0;
  shadowOnly.showsoildflg(soild), shadowOnly.showShadowFlg(shadow);
  ASSERT_EQ(soild, 0);
  ASSERT_EQ(shadow, 1);
  EXPECT_EQ(markersOf(drawn(shadowOnly)), std::set<std::intptr_t>({4}));
  EXPECT_TRUE(exploded(shadowOnly).empty());
}

TEST_F(TreeDrawing, ShadowSweepsTheCrownSampledByItsRadius) {
  struct Case {
    double radius;
    std::size_t quads;
  };
  // Radius 1 samples at the least step of the sampler; radius 10 at 0.5 (each half circle cut
  // into the sampler's most pieces).
  const Case cases[] = {{1, 31}, {10, 101}};
  for (const Case& c : cases) {
    auto tree = plainTree(1, 0, 0);
    tree->setTreeRad(c.radius);
    tree->setShdwcolor(0x302010);
    // A quarter turn sends the shadow along +Y. The sweep from point 1 to point 2 is then 0.5 × 8
    // = 4 in y, and points 0 and 3 keep the same x. The length follows the height, not the radius,
    // so both cases expect 4.
    tree->setShdwang(M_PI / 2);
    const AcGiDisplayList list = drawn(*tree);
    const auto quads = all<AcGiPolygonPrimitive>(list);
    EXPECT_EQ(quads.size(), c.quads) << c.radius;
    for (const AcGiPrimitive* p : quads) {
      const auto& pts = acgiShapeAs<AcGiPolygonPrimitive>(p->shape).points;
      ASSERT_EQ(pts.size(), 4u);
      EXPECT_NEAR(pts[2].y - pts[1].y, 4, 1e-9);  // 0.5 times the height of 8
      EXPECT_NEAR(pts[3].x - pts[0].x, 0, 1e-9);
      EXPECT_EQ(p->traits->marker, 4);
      EXPECT_EQ(p->traits->fillType, kAcGiFillAlways);
      // The colour value keeps red in its lowest byte: 0x302010 is red 0x10, green 0x20 and blue
      // 0x30.
      EXPECT_EQ(p->traits->color.red(), 0x10);
      EXPECT_EQ(p->traits->color.blue(), 0x30);
    }
  }
}

TEST_F(TreeDrawing, GradientKindsWithTheUnknownOnesSpherical) {
  struct Case {
    int kind;
    const wchar_t* name;
  };
  const Case cases[] = {{0, L"LINEAR"}, {3, L"SPHERICAL"}, {8, L"INVCURVED"}, {12, L"SPHERICAL"}};
  for (const Case& c : cases) {
    auto tree = plainTree(0, 1, 1);
    tree->setGradientnm(c.kind);
    tree->setColor1(0x0000FF), tree->setColor2(0x00FF00);
    tree->setLayer(L"0");
    const auto pieces = exploded(*tree);
    ASSERT_EQ(pieces.size(), 2u) << c.kind;
    const auto* hatch = AcDbHatch::cast(pieces[0].get());
    ASSERT_TRUE(hatch) << c.kind;
    EXPECT_EQ(std::wstring(hatch->gradientName()), c.name) << c.kind;
    EXPECT_EQ(hatch->numLoops(), 1) << c.kind;
    EXPECT_TRUE(AcDbCircle::cast(pieces[1].get())) << c.kind;
    for (const auto& piece : pieces) EXPECT_EQ(piece->layerId(), tree->layerId()) << c.kind;
  }
}

TEST_F(TreeDrawing, PlaneBillboardsCrossAtTheTrunk) {
  for (int n : {1, 2, 3}) {
    auto tree = plainTree(1, 1, 1);
    tree->setBillbdnum(static_cast<unsigned char>(n));
    std::set<std::intptr_t> markers;
    const auto shells = treeShells(drawn(*tree, kAcGiHideOrShadeCommand), &markers);
    ASSERT_EQ(shells.size(), 1u) << n;
    EXPECT_EQ(markers, std::set<std::intptr_t>({4})) << n;
    const AcGiShellPrimitive& s = shells[0];
    ASSERT_EQ(s.vertices.size(), 4u * static_cast<unsigned>(n)) << n;
    // Each plane is a rectangle cut into two triangles. Every face starts with its own vertex
    // count, so a plane takes 2 × (1 + 3) = 8 entries, and its 2 × 3 = 6 edges are all hidden.
    EXPECT_EQ(s.faceList.size(), 8u * static_cast<unsigned>(n)) << n;
    EXPECT_EQ(s.edgeVisibility, std::vector<std::uint8_t>(6u * static_cast<unsigned>(n), 0)) << n;
    for (int i = 0; i < n; ++i) {
      // The planes are spread over half a turn, not a whole one, because each runs through the
      // trunk to both sides. For n = 3 they stand at 0, 60 and 120 degrees; k is the plane's first
      // vertex.
      const double a = M_PI * i / n;
      const std::size_t k = 4u * static_cast<unsigned>(i);
      EXPECT_TRUE(s.vertices[k].isEqualTo({10 + 4 * std::cos(a), 20 + 4 * std::sin(a), 1}));
      EXPECT_TRUE(s.vertices[k + 1].isEqualTo({10 - 4 * std::cos(a), 20 - 4 * std::sin(a), 1}));
      // The base is at z = 1 and the height is 8, so the top is at 9. Vertices 0 and 3 are
      // opposite corners, mapped to (1, 0) and (0, 1), and both triangles share the diagonal
      // between them.
      EXPECT_NEAR(s.vertices[k + 3].z, 9, 1e-9);
      EXPECT_EQ(s.mappingCoords[k], AcGePoint3d(1, 0, 0));
      EXPECT_EQ(s.mappingCoords[k + 3], AcGePoint3d(0, 1, 0));
    }
    EXPECT_EQ(std::vector<std::int32_t>(s.faceList.begin(), s.faceList.begin() + 8),
              (std::vector<std::int32_t>{3, 0, 2, 3, 3, 0, 3, 1}));
  }
}

TEST_F(TreeDrawing, OneBillboardTurnedToTheView) {
  struct Case {
    AcGeVector3d view, across;
  };
  // The expected directions equal the Z axis crossed with the view, made one unit long: (0, 0, 1)
  // × (1, -1, 1) = (1, 1, 0). Looking straight down Z that product is zero, so this case needs the
  // fixed direction X instead.
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}},                                     // from above: along X
      {{1, -1, 1}, {1 / std::sqrt(2.0), 1 / std::sqrt(2.0), 0}},  // across the view
      {{0, -1, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    setViewDirection(c.view);
    auto tree = plainTree(1, 1, 1);
    // A count of 0 asks for the single board that turns to the viewer. It comes as one four-sided
    // face with marker 3, where the crossed planes are triangles with marker 4.
    tree->setBillbdnum(0);
    std::set<std::intptr_t> markers;
    const auto shells = treeShells(drawn(*tree, kAcGiHideOrShadeCommand), &markers);
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_EQ(markers, std::set<std::intptr_t>({3}));
    const AcGiShellPrimitive& s = shells[0];
    EXPECT_EQ(s.faceList, (std::vector<std::int32_t>{4, 0, 1, 2, 3}));
    ASSERT_EQ(s.vertices.size(), 4u);
    const AcGePoint3d base(10, 20, 1);
    const AcGeTol tol(1e-9, 1e-9);
    EXPECT_TRUE(s.vertices[0].isEqualTo(base - c.across * 4, tol)) << c.view.x << c.view.y;
    EXPECT_TRUE(s.vertices[1].isEqualTo(base + c.across * 4, tol)) << c.view.x << c.view.y;
    EXPECT_TRUE(s.vertices[2].isEqualTo(base + c.across * 4 + AcGeVector3d(0, 0, 8), tol));
    EXPECT_EQ(s.mappingCoords,
              (std::vector<AcGePoint3d>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(s.edgeVisibility, std::vector<std::uint8_t>(4, 0));
  }
  setViewDirection({0, 0, 1});
}

TEST_F(TreeDrawing, FaceModelsWinOverBillboardsAndSkipBadFaces) {
  auto tree = plainTree(1, 1, 1);
  tree->setBillbdnum(2);
  const AcGePoint3dArray coords = points3d({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  // Four vertices carry the indices 0 to 3, so the second triangle (1, 3, 9) is dropped whole when
  // drawing. The stored list is not repaired, which is why the getter below still returns all
  // eight entries.
  tree->setMeshData1(points3d({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}), coords,
                     ints({3, 0, 1, 2, 3, 1, 3, 9}));  // the second names no vertex
  tree->setMeshData2(points3d({{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}), points3d({{}, {}, {}}),
                     ints({3, 0, 1, 2}));
  std::set<std::intptr_t> markers;
  const auto shells = treeShells(drawn(*tree, kAcGiHideOrShadeCommand), &markers);
  EXPECT_EQ(markers, std::set<std::intptr_t>({1, 2}));
  ASSERT_EQ(shells.size(), 2u);
  EXPECT_EQ(shells[0].faceList, (std::vector<std::int32_t>{3, 0, 1, 2}));
  EXPECT_EQ(shells[0].mappingCoords.size(), 4u);
  AcGePoint3dArray v, c;
  AcGeIntArray f;
  tree->getMeshData1(v, c, f);
  EXPECT_EQ(f.length(), 8);  // kept as given

  // A model of too few vertices or entries draws nothing; the other still draws.
  tree->setMeshData2(points3d({{0, 0, 5}, {1, 0, 5}}), points3d({{}, {}}), ints({3, 0, 1, 1}));
  // The indices 0 and 1 both exist in the two-vertex model, so it is the number of vertices that
  // rules it out here.
  EXPECT_EQ(treeShells(drawn(*tree, kAcGiHideOrShadeCommand)).size(), 1u);
}

TEST_F(TreeDrawing, BlockViewShowsTheOutlinePolylines) {
  auto tree = plainTree(1, 1, 1);
  giveOutlines(*tree);
  M_LoadOrSaveBlockView(1, 1);
  // The block view is switched on through a free function and not on the tree, so it is put back
  // to 0 straight after this one draw. Left on, it could turn later 3D draws into outlines.
  const AcGiDisplayList view = drawn(*tree, kAcGiHideOrShadeCommand);
  M_LoadOrSaveBlockView(1, 0);
  EXPECT_EQ(all<AcGiPlinePrimitive>(view).size(), 2u);
  EXPECT_TRUE(all<AcGiShellPrimitive>(view).empty());
  EXPECT_EQ(markersOf(view), std::set<std::intptr_t>({1}));
}

TEST_F(TreeDrawing, ThreeDExplodeMakesMeshesOnlyWithoutATarget) {
  auto tree = plainTree(1, 1, 1);
  tree->setLayer(L"0");
  const std::size_t before = drawing.entityIds(drawing.db).size();
  int target = 0;
  tree->M_Explode(&target);
  EXPECT_EQ(drawing.entityIds(drawing.db).size(), before);
  tree->M_Explode(nullptr);
  const auto ids = drawing.entityIds(drawing.db);
  ASSERT_EQ(ids.size(), before + 1);  // the billboards are one shell
  // The last id is taken to be the new mesh, the one entity beyond the earlier count. It is opened
  // for write because the test erases it again afterwards.
  Opened<AcDbPolyFaceMesh> mesh(ids.back(), AcDb::kForWrite);
  EXPECT_TRUE(mesh);
  if (mesh) mesh->erase();
}

}  // namespace
