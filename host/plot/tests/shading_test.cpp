// Faces as the hidden and flat views paint them: their light and their order.
#include "host/plot/shading.h"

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
