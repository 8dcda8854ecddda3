#include "plandb/entities/landscape/tests/sample/planting_sample.h"

#include <cmath>
#include <cstdint>

#include "plandb/entities/landscape/face_mesh.h"
#include "plandb/entities/landscape/shrub.h"
#include "plandb/entities/landscape/tests/sample/sample_parts.h"
#include "plandb/helpers/render_materials.h"

namespace planting_sample {

namespace {

using sample_parts::bulges;
using sample_parts::points;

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
  for (const AcGePoint3d& p : {AcGePoint3d(-5, -5, 0), AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0),
                               AcGePoint3d(-5, 5, 0), AcGePoint3d(0, 0, 6)}) {
    vertices.append(p);
    coords.append(AcGePoint3d(p.x / 10 + 0.5, p.y / 10 + 0.5, 0));
  }
  for (int v : {3, 0, 1, 4, 3, 1, 2, 4, 3, 2, 3, 4, 3, 3, 0, 4}) faces.append(v);
  mesh->setData(vertices, coords, faces);
  mesh->M_SetPlace(AcGePoint3d(100, 12, 0));
  mesh->setNametxt(L"景石");
  mesh->setMarktxt(L"置石");
  AcDbHardPointerId material;
  if (M_AddNonMat(L"景石", 0x00707880, material)) mesh->setMaterialId(material);
  return mesh;
}

}  // namespace

void addAll(AcDbDatabase& db, const wchar_t* picture) {
  sample_parts::append(db, roses(), 3);
  sample_parts::append(db, azaleas(), 6);
  sample_parts::append(db, rock(), 8);
  sample_parts::append(db, flowerStrip(sample_parts::definePicture(db, L"flowers", picture)), 3);
}

}  // namespace planting_sample
