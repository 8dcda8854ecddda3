/*
 * Builds shrub areas, a rock and a row of trees, and appends them to model space. The trees share
 * one base: tree() sets the common look and returns the concrete type, so camphor, willow, cedar
 * and osmanthus can override flags or add outlines and meshes before the entity is handed over.
 * Materials are added while an entity is being built, through a call that takes no database, so
 * the working database has to be set before addAll runs.
 */
#include "plandb/entities/landscape/tests/sample/planting_sample.h"

#include <cmath>
#include <cstdint>

#include "plandb/entities/landscape/face_mesh.h"
#include "plandb/entities/landscape/shrub.h"
#include "plandb/entities/landscape/tests/sample/sample_parts.h"
#include "plandb/entities/landscape/tree.h"
#include "plandb/helpers/render_materials.h"

namespace planting_sample {

namespace {

using sample_parts::bulges;
using sample_parts::points;

// Leaves the shrub's material untouched when M_AddNonMat reports failure, so an unset id is never
// stored.
void setMaterial(AcdbPxaxgShrub& shrub, const wchar_t* name, unsigned long colour) {
  AcDbHardPointerId material;
  if (M_AddNonMat(name, colour, material)) shrub.setMaterialId(material);
}

AcDbEntity* roses() {
  auto* shrub = new AcdbPxaxgShrub;
  shrub->addPline(points({{0, 0}, {40, 0}, {40, 25}, {0, 25}}), bulges({0, 0.4, 0, 0}));
  shrub->addPline(points({{12, 8}, {22, 8}, {22, 16}, {12, 16}}), bulges({0, 0, 0, 0}));
  shrub->setName(L"月季丛");
  shrub->setViewimageflg(0);
  shrub->setPatnm(L"GRASS");
  shrub->setPatscale(0.5);
  shrub->setGradientnm(3);
  shrub->setHatchColor1(0x0060C070);  // light green
  shrub->setHatchColor2(0x00207020);  // dark green
  shrub->setColorang(0.5);
  shrub->setShdwcolor(0x00808080);
  shrub->setShdwang(-M_PI / 4);
  shrub->setShdwdist(2.5);
  shrub->setElev(0.2);
  shrub->setHeight(1.2);
  shrub->setCost(85);
  shrub->setRemark(L"花境");
  setMaterial(*shrub, L"月季", 0x003060C0);
  return shrub;
}

// A round area with a mound: a ring of bottom vertices about a ring and centre of top ones.
AcDbEntity* azaleas() {
  auto* shrub = new AcdbPxaxgShrub;
  const AcGePoint2d centre(70, 12);
  const int n = 16;
  AcGePoint2dArray outline;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    outline.append(AcGePoint2d(centre.x + 12 * std::cos(a), centre.y + 12 * std::sin(a)));
  }
  AcGeDoubleArray none;
  for (int i = 0; i < n; ++i) none.append(0);
  shrub->addPline(outline, none);
  AcGePoint3dArray vertices, coords;
  AcGeIntArray faces;
  for (int i = 0; i < n; ++i) {  // bottom ring 0..n-1, top ring n..2n-1, centre 2n
    const double a = 2 * M_PI * i / n;
    // Same centre, radius and angles as the outline, so the foot of the mesh follows it exactly.
    // The coordinates map the ring to a circle of radius 0.5 about (0.5, 0.5): i = 4 gives vertex
    // (70, 24, 0) and coordinates (0.5, 1).
    vertices.append(AcGePoint3d(centre.x + 12 * std::cos(a), centre.y + 12 * std::sin(a), 0));
    coords.append(AcGePoint3d(0.5 + 0.5 * std::cos(a), 0.5 + 0.5 * std::sin(a), 0));
  }
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    vertices.append(AcGePoint3d(centre.x + 7 * std::cos(a), centre.y + 7 * std::sin(a), 1.0));
    coords.append(AcGePoint3d(0.5 + 0.3 * std::cos(a), 0.5 + 0.3 * std::sin(a), 0));
  }
  vertices.append(AcGePoint3d(centre.x, centre.y, 1.0));
  coords.append(AcGePoint3d(0.5, 0.5, 0));
  // A face is its vertex count followed by that many indices. Each step adds one sloping
  // quadrilateral and one triangle of the flat top, and the modulo joins the last side to the
  // first: i = 15 gives 4, 15, 0, 16, 31 and 3, 31, 16, 32. The vertices run counterclockwise seen
  // from outside; the underside gets no face.
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    for (int v : {4, i, j, n + j, n + i}) faces.append(v);
    for (int v : {3, n + i, n + j, 2 * n}) faces.append(v);
  }
  shrub->setMeshData(vertices, coords, faces);
  shrub->setName(L"杜鹃丛");
  shrub->setViewimageflg(0);
  shrub->setViewhatchflg(0);
  shrub->setGradientnm(4);
  shrub->setHatchColor1(0x00B080F0);
  shrub->setHatchColor2(0x004020A0);
  shrub->setShdwcolor(0x00909090);
  shrub->setShdwang(-M_PI / 4);
  shrub->setShdwdist(2);
  shrub->setHeight(2.5);
  shrub->setCost(120);
  setMaterial(*shrub, L"杜鹃", 0x008040D0);
  return shrub;
}

AcDbEntity* flowerStrip(AcDbObjectId picture) {
  auto* shrub = new AcdbPxaxgShrub;
  shrub->addPline(points({{0, 35}, {82, 35}, {82, 43}, {0, 43}}), bulges({0, 0, 0, 0}));
  shrub->setName(L"草花带");
  shrub->setHeight(0.4);
  shrub->setCost(60);
  shrub->setImageDefId(picture);
  shrub->M_SetImageClip();
  setMaterial(*shrub, L"草花", 0x0040A060);
  return shrub;
}

// 景石, a four-sided pyramid of triangles placed at the east end.
AcDbEntity* rock() {
  auto* mesh = new AcdbPxaxgMesh;
  AcGePoint3dArray vertices, coords;
  AcGeIntArray faces;
  // Base corners 0 to 3 and the apex 4, built about the origin; M_SetPlace below gives the
  // position. Dividing by 10 and adding 0.5 takes the base from -5..5 to coordinates 0..1, with
  // the apex at (0.5, 0.5).
  for (const AcGePoint3d& p : {AcGePoint3d(-5, -5, 0), AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0),
                               AcGePoint3d(-5, 5, 0), AcGePoint3d(0, 0, 6)}) {
    vertices.append(p);
    coords.append(AcGePoint3d(p.x / 10 + 0.5, p.y / 10 + 0.5, 0));
  }
  // Four triangles, each a count of 3, two neighbouring base corners and the apex; in the last
  // group the first 3 is the count and the second is corner 3.
  for (int v : {3, 0, 1, 4, 3, 1, 2, 4, 3, 2, 3, 4, 3, 3, 0, 4}) faces.append(v);
  mesh->setData(vertices, coords, faces);
  mesh->M_SetPlace(AcGePoint3d(100, 12, 0));
  mesh->setNametxt(L"景石");
  mesh->setMarktxt(L"置石");
  AcDbHardPointerId material;
  if (M_AddNonMat(L"景石", 0x00707880, material)) mesh->setMaterialId(material);
  return mesh;
}

// A tree at (x, 58) with a gradient crown and a shadow to the south-east.
AcdbPxaxgTree* tree(double x, const wchar_t* name, double radius, double height) {
  auto* tree = new AcdbPxaxgTree;
  tree->setBasePoint(AcGePoint3d(x, 58, 0));
  tree->setTreeRad(radius);
  tree->setHeight(height);
  tree->setNametxt(name);
  tree->setViewimageflg(0);
  tree->setColor1(0x0070D080);  // light green in the middle
  tree->setColor2(0x00206028);
  tree->setShdwcolor(0x00909090);
  tree->setShdwang(-M_PI / 4);
  tree->setShdwdist(0.25);
  tree->setCost(1500);
  AcDbHardPointerId material;
  if (M_AddNonMat(name, 0x00308040, material)) tree->setMaterialId(material);
  return tree;
}

// 香樟 shown by its picture over the crown.
AcDbEntity* camphor(AcDbObjectId picture) {
  AcdbPxaxgTree* t = tree(8, L"香樟", 6, 12);
  t->setTypetxt(L"常绿乔木");
  t->setHeigttxt(L"12m"), t->setCrownradtxt(L"12m"), t->setChestradtxt(L"30cm");
  t->setViewimageflg(1);
  t->setImageDefId(picture);
  t->M_SetImageClip();
  return t;
}

// 银杏 with two crossing billboards, 垂柳 with four.
AcDbEntity* ginkgo() { return tree(26, L"银杏", 5, 14); }
AcDbEntity* willow() {
  AcdbPxaxgTree* t = tree(44, L"垂柳", 5, 9);
  // tree() sets no billboard count, so the ginkgo keeps the class's own; the willow asks for four.
  t->setBillbdnum(4);
  t->setGradientnm(7);
  return t;
}

// 雪松, a crown outline of eight points, one billboard turned to the view.
AcDbEntity* cedar() {
  AcdbPxaxgTree* t = tree(62, L"雪松", 5, 16);
  AcGePoint2dArray crown;
  AcGeDoubleArray none;
  for (int i = 0; i < 8; ++i) {
    // Even points lie at the crown radius of 5 and odd ones at 3, making a star with arced edges.
    // The centre repeats the base point (62, 58), so moving the tree means changing both.
    const double a = M_PI * i / 4, r = i % 2 ? 3.0 : 5.0;
    crown.append(AcGePoint2d(62 + r * std::cos(a), 58 + r * std::sin(a)));
    none.append(0.2);
  }
  t->setPline(crown, none);
  t->setBillbdnum(0);
  t->setGradientnm(0);
  return t;
}

// 桂花 with face models: a crown of rings of quadrilaterals and a six-sided trunk, and its crown
// outline as an outline polyline.
AcDbEntity* osmanthus() {
  const double x = 80, y = 58;
  AcdbPxaxgTree* t = tree(x, L"桂花", 4.5, 7);
  AcGePoint3dArray crown, crownCoords, trunk, trunkCoords;
  AcGeIntArray crownFaces, trunkFaces;
  const int rings = 7, around = 12;
  for (int r = 0; r < rings; ++r)
    for (int k = 0; k < around; ++k) {
      // up runs from 0 at the lowest ring to pi at the highest, so z goes from 2 to 7, the tree's
      // height, and the radius reaches 4.5 at the middle ring. The end rings shrink to a point but
      // keep 12 vertices, so the index arithmetic below holds for every band.
      const double up = M_PI * r / (rings - 1), a = 2 * M_PI * k / around;
      crown.append(AcGePoint3d(x + 4.5 * std::sin(up) * std::cos(a),
                               y + 4.5 * std::sin(up) * std::sin(a), 4.5 - 2.5 * std::cos(up)));
      crownCoords.append(
          AcGePoint3d(static_cast<double>(k) / around, static_cast<double>(r) / (rings - 1), 0));
    }
  for (int r = 0; r + 1 < rings; ++r)
    for (int k = 0; k < around; ++k) {
      const int a = r * around + k, b = r * around + (k + 1) % around;
      for (int v : {4, a, b, b + around, a + around}) crownFaces.append(v);
    }
  for (int k = 0; k < 6; ++k) {
    const double a = M_PI * k / 3;
    // Each corner adds its foot and then its top, so corner k owns indices 2k and 2k + 1, which
    // the face loop relies on. The top at 2.2 reaches just into the crown, whose lowest point is
    // 2.
    for (double z : {0.0, 2.2}) {
      trunk.append(AcGePoint3d(x + 0.4 * std::cos(a), y + 0.4 * std::sin(a), z));
      trunkCoords.append(AcGePoint3d(k / 6.0, z / 2.2, 0));
    }
  }
  for (int k = 0; k < 6; ++k) {
    const int a = 2 * k, b = 2 * ((k + 1) % 6);
    for (int v : {4, a, b, b + 1, a + 1}) trunkFaces.append(v);
  }
  t->setMeshData1(crown, crownCoords, crownFaces);
  t->setMeshData2(trunk, trunkCoords, trunkFaces);
  AcDbHardPointerId bark;
  if (M_AddNonMat(L"树干", 0x00305070, bark)) t->setSecMaterialId(bark);
  AcDbPolyline outline;
  for (int k = 0; k < 10; ++k) {
    const double a = M_PI * k / 5;
    // Ten arcs of 36 degrees would form a plain circle with bulge tan(9 degrees), about 0.158;
    // 0.25 bows each further out for a scalloped edge. The tenth bulge takes effect through
    // setClosed.
    outline.addVertexAt(static_cast<unsigned int>(k),
                        AcGePoint2d(x + 4.5 * std::cos(a), y + 4.5 * std::sin(a)), 0.25, -1, -1);
  }
  outline.setClosed(true);
  AcDbVoidPtrArray curves;
  curves.append(&outline);
  t->setXTPlines(curves);
  t->setShowlineflg(1);
  return t;
}

}  // namespace

void addAll(AcDbDatabase& db, const wchar_t* picture, const wchar_t* treePicture) {
  sample_parts::append(db, roses(), 3);
  sample_parts::append(db, azaleas(), 6);
  sample_parts::append(db, rock(), 8);
  sample_parts::append(db, flowerStrip(sample_parts::definePicture(db, L"flowers", picture)), 3);
  sample_parts::append(db, camphor(sample_parts::definePicture(db, L"crown", treePicture)), 3);
  for (AcDbEntity* t : {ginkgo(), willow(), cedar(), osmanthus()}) sample_parts::append(db, t, 3);
}

}  // namespace planting_sample
