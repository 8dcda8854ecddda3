// Faces as the hidden and flat views paint them: their light and their order.
#include "host/plot/shading.h"
#include "host/plot/picture.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// A unit square at a depth, facing the viewer.
AcGiShellPrimitive square(double depth) {
  AcGiShellPrimitive shell;
  shell.vertices = {{0, 0, depth}, {1, 0, depth}, {1, 1, depth}, {0, 1, depth}};
  shell.faceList = {4, 0, 1, 2, 3};
  return shell;
}

// The light stands over the viewer's left shoulder, along (-1, 1, 2).
TEST(Shading, AFlatFaceTakesItsLightFromTheAngleOfItsNormalToTheLight) {
  const double r6 = std::sqrt(6.0);
  struct Case {
    AcGeVector3d normal;
    double light;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{-1, 1, 2}, 1.0},
           {{1, -1, -2}, 1.0},  // both sides of a face take the light
           {{0, 0, 3}, 0.3 + 0.7 * 2 / r6},
           {{1, 1, 0}, 0.3},  // edge-on to the light
           {{1, 0, 0}, 0.3 + 0.7 * 1 / r6},
           {{0, 0, 0}, 0.3},
       }) {
    EXPECT_NEAR(acplFaceLight(c.normal), c.light, 1e-9) << c.normal.x << c.normal.y << c.normal.z;
  }
  // A face takes the light of its own normal, whatever the order of its corners.
  std::vector<AcPlShadedFace> faces;
  AcGiShellPrimitive shell = square(4);
  acplAppendFaces(shell, faces);
  shell.faceList = {4, 3, 2, 1, 0};
  acplAppendFaces(shell, faces);
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_NEAR(faces[0].light, 0.3 + 0.7 * 2 / r6, 1e-9);
  EXPECT_NEAR(faces[1].light, faces[0].light, 1e-12);
}

// Faces from several shells and a mesh go far first; faces at one depth keep their order.
TEST(Shading, FacesOfTheWholePictureArePaintedFarToNear) {
  std::vector<AcPlShadedFace> faces;
  AcGiShellPrimitive two = square(5);
  two.vertices.insert(two.vertices.end(), {{0, 0, -3}, {1, 0, -3}, {1, 1, -3}});
  two.faceList.insert(two.faceList.end(), {3, 4, 5, 6});
  two.faceColors.resize(2);
  two.faceColors[1].setColorIndex(3);
  acplAppendFaces(two, faces);        // depths 5 and -3
  acplAppendFaces(square(1), faces);  // depth 1
  AcGiMeshPrimitive mesh;
  mesh.rows = 2;
  mesh.columns = 3;
  mesh.vertices = {{0, 0, 1}, {1, 0, 1}, {2, 0, 9}, {0, 1, 1}, {1, 1, 1}, {2, 1, 9}};
  acplAppendFaces(mesh, faces);  // depths 1 and 1: a face goes by its farthest point
  acplSortFarToNear(faces);
  std::vector<std::size_t> order;
  std::vector<double> depths;
  for (const AcPlShadedFace& face : faces) {
    order.push_back(face.order);
    depths.push_back(face.depth);
  }
  EXPECT_THAT(order, ::testing::ElementsAre(1, 2, 3, 4, 0));
  EXPECT_THAT(depths, ::testing::ElementsAre(-3, 1, 1, 1, 5));
  EXPECT_EQ(faces[0].color.colorIndex(), 3);  // a face keeps its own colour
  EXPECT_TRUE(faces[1].color.isByLayer());
}

// Holes stay with their face, and the edges each face shows follow the shell's and the mesh's
// edge data.
TEST(Shading, FacesKeepTheirHolesAndTheirEdgeVisibility) {
  AcGiShellPrimitive shell;
  shell.vertices = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}};
  shell.faceList = {4, 0, 1, 2, 3, -3, 4, 5, 6};
  shell.edgeVisibility = {1, 0, 1, 0, 1, 1, 0};
  std::vector<AcPlShadedFace> faces;
  acplAppendFaces(shell, faces);
  ASSERT_EQ(faces.size(), 1u);
  EXPECT_EQ(faces[0].loops.size(), 2u);
  EXPECT_THAT(faces[0].edgeVisibility, ::testing::ElementsAre(1, 0, 1, 0, 1, 1, 0));

  // A 2 x 3 mesh: two edges along each row, then three along the columns; the faces share the
  // hidden column edge, and the second hides its top.
  AcGiMeshPrimitive mesh;
  mesh.rows = 2;
  mesh.columns = 3;
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
  mesh.edgeVisibility = {1, 1, 1, 0, 1, 0, 1};
  faces.clear();
  acplAppendFaces(mesh, faces);
  ASSERT_EQ(faces.size(), 2u);
  EXPECT_THAT(faces[0].edgeVisibility, ::testing::ElementsAre(1, 0, 1, 1));
  EXPECT_THAT(faces[1].edgeVisibility, ::testing::ElementsAre(1, 1, 0, 0));
}

}  // namespace

namespace {

// A closed box with a square hole through it, as a prism of sides, a top and a bottom with the
// hole; no vertex is shared between faces. Face colours: the outer sides blue, the top green, the
// bottom grey, the hole's wall nearest -y red and its other walls yellow. `inward` builds every
// face the other way round.
AcGiShellPrimitive boxWithHole(bool inward = false) {
  AcGiShellPrimitive shell;
  auto face = [&](std::vector<AcGePoint3d> corners, bool hole, std::uint32_t rgb) {
    if (inward) std::reverse(corners.begin(), corners.end());
    shell.faceList.push_back(hole ? -static_cast<std::int32_t>(corners.size())
                                  : static_cast<std::int32_t>(corners.size()));
    for (const AcGePoint3d& corner : corners) {
      shell.faceList.push_back(static_cast<std::int32_t>(shell.vertices.size()));
      shell.vertices.push_back(corner);
    }
    if (hole) return;
    AcCmEntityColor color;
    color.setRGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
    shell.faceColors.push_back(color);
  };
  const double h = 20;
  auto ring = [](double lo, double hi) {
    return std::vector<AcGePoint2d>{{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
  };
  const std::vector<AcGePoint2d> outer = ring(0, 100);  // counter-clockwise
  std::vector<AcGePoint2d> hole = ring(40, 60);
  std::reverse(hole.begin(), hole.end());  // clockwise
  auto sides = [&](const std::vector<AcGePoint2d>& loop, bool isHole) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      const AcGePoint2d a = loop[i], b = loop[(i + 1) % loop.size()];
      // The hole's wall at y = 40 runs from (40, 40) to (60, 40) reversed: from x 60 to 40.
      const bool nearWall = isHole && a.y == 40 && b.y == 40;
      face({{a.x, a.y, 0}, {b.x, b.y, 0}, {b.x, b.y, h}, {a.x, a.y, h}}, false,
           !isHole ? 0x0000FF : nearWall ? 0xFF0000 : 0xFFFF00);
    }
  };
  sides(outer, false);
  sides(hole, true);
  auto level = [](const std::vector<AcGePoint2d>& loop, double z, bool reversed) {
    std::vector<AcGePoint3d> points;
    for (const AcGePoint2d& p : loop) points.push_back({p.x, p.y, z});
    if (reversed) std::reverse(points.begin(), points.end());
    return points;
  };
  face(level(outer, h, false), false, 0x00FF00);
  face(level(hole, h, false), true, 0);
  face(level(outer, 0, true), false, 0x808080);
  face(level(hole, 0, true), true, 0);
  return shell;
}

// The shell turned as a view from the front (-y), above: display x right, y up, z to the viewer.
AcGiShellPrimitive seenFromAboveFront(AcGiShellPrimitive shell) {
  const AcGeMatrix3d view = AcGeMatrix3d::rotation(-M_PI / 4, AcGeVector3d::kXAxis);
  for (AcGePoint3d& p : shell.vertices) p.transformBy(view);
  return shell;
}

std::vector<std::uint32_t> colorsOf(const std::vector<AcPlShadedFace>& faces) {
  std::vector<std::uint32_t> colors;
  for (const AcPlShadedFace& face : faces)
    colors.push_back(std::uint32_t{face.color.red()} << 16 | face.color.green() << 8 |
                     face.color.blue());
  return colors;
}

// A closed shell, built either way round, keeps the faces turned to the viewer or edge-on to it:
// from above the front the top, the front, left and right sides and the hole's far and side
// walls; the hole's near wall, the back side and the bottom go.
TEST(Shading, ClosedShellsDropTheFacesTurnedAway) {
  for (bool inward : {false, true}) {
    std::vector<AcPlShadedFace> faces;
    acplAppendFaces(seenFromAboveFront(boxWithHole(inward)), faces);
    ASSERT_EQ(faces.size(), 10u);
    acplDropBackFaces(faces, AcPlViewer{});
    EXPECT_THAT(colorsOf(faces),
                ::testing::UnorderedElementsAre(0x0000FF, 0x0000FF, 0x0000FF, 0x00FF00, 0xFFFF00,
                                                0xFFFF00, 0xFFFF00))
        << inward;
  }
}

// From an eye close above the box's middle the inner walls turn toward it and the outer ones
// away: what faces the viewer depends on where the eye stands, not on the z axis alone.
TEST(Shading, APerspectiveEyeSeesTheFacesTurnedToItsPlace) {
  std::vector<AcPlShadedFace> faces;
  acplAppendFaces(boxWithHole(), faces);  // seen from straight above
  AcPlViewer viewer;
  viewer.perspective = true;
  viewer.eye.set(50, 50, 30);
  acplDropBackFaces(faces, viewer);
  EXPECT_THAT(colorsOf(faces),
              ::testing::UnorderedElementsAre(0x00FF00, 0xFF0000, 0xFFFF00, 0xFFFF00, 0xFFFF00));
}

// Faces that close nothing are seen from both sides: a single face turned away, a box without
// its bottom, and a box whose first side runs the same way as its neighbours.
TEST(Shading, OpenShellsKeepEveryFace) {
  AcGiShellPrimitive away = square(0);
  away.faceList = {4, 3, 2, 1, 0};
  AcGiShellPrimitive open = boxWithHole();
  open.faceList.resize(open.faceList.size() - 2 * 5);  // the bottom and its hole
  AcGiShellPrimitive twisted = boxWithHole();
  std::swap(twisted.faceList[1], twisted.faceList[2]);
  for (const AcGiShellPrimitive& shell : {away, open, twisted}) {
    std::vector<AcPlShadedFace> faces;
    acplAppendFaces(seenFromAboveFront(shell), faces);
    const std::size_t count = faces.size();
    acplDropBackFaces(faces, AcPlViewer{});
    EXPECT_EQ(faces.size(), count);
  }
}

// The picture of the box from above the front in flat faces: the top and the front show, and no
// pixel of the hole's near wall comes through them.
TEST(Shading, AFlatPictureShowsNoFaceOfAClosedShellFromBehind) {
  AcGiDisplayList list;
  list.add(seenFromAboveFront(boxWithHole()), AcGiCapturedTraits{});
  AcPlPictureOptions options;
  options.shadeMode = AcPlShadeMode::kFlat;
  // Seen from above the front the box spans x 0 to 100 and y -14 to 85 or so.
  const AcPlPictureView view = AcPlPictureView::fromWindow({-10, -30}, {110, 100}, 240, 260);
  std::vector<std::uint32_t> pixels;
  ASSERT_EQ(acplRenderPixels({&list}, view, pixels, options), Acad::eOk);
  int red = 0, green = 0, blue = 0;
  for (std::uint32_t pixel : pixels) {
    const std::uint32_t r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
    red += r > 64 && g < 32 && b < 32;
    green += g > 64 && r < 32 && b < 32;
    blue += b > 64 && r < 32 && g < 32;
  }
  EXPECT_EQ(red, 0);
  EXPECT_GT(green, 1000);  // the top
  EXPECT_GT(blue, 1000);   // the front
}

}  // namespace
