// write_site_sample FILE: the drawing of the site-plan sets' day, made through the entities'
// setters: the sample courts, steps and parking lots, and north of them a terrain surface, a
// pergola, an extruded component, a mesh model and a path, with the materials they use.
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "plandb/entities/landscape/face_mesh.h"
#include "plandb/entities/landscape/pergola.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/entities/landscape/tilted_form.h"
#include "plandb/entities/site/courts/tests/sample/courts_sample.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/helpers/render_materials.h"
#include "property/tests/scripts/sample_drawing.h"

namespace {

using namespace property_sample;

void append(AcDbDatabase& db, AcDbEntity* entity) {
  entity->setDatabaseDefaults(&db);
  appendToModelSpace(db, entity);
}

AcDbHardPointerId material(const wchar_t* name, unsigned long colour) {
  AcDbHardPointerId id;
  M_AddNonMat(CString(name), colour, id);
  return id;
}

AcGePoint2dArray points2d(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : list) out.append(p);
  return out;
}

// A 40 m square of ground at (0, 150) on a 9 × 9 grid: a knoll 8 m high in the middle, level
// with the corners.
AcDbEntity* terrain() {
  auto* surface = new AcdbPxaxgDixin;
  AcGePoint3dArray grid;
  for (int row = 0; row < 9; ++row)
    for (int column = 0; column < 9; ++column) {
      const double dx = column * 5.0 - 20, dy = row * 5.0 - 20;
      grid.append(AcGePoint3d(20 + dx, 170 + dy, 8 - 0.01 * (dx * dx + dy * dy)));
    }
  surface->setData(grid);
  surface->setMaterialId(material(L"地形-草地", 0x0050A040));
  return surface;
}

AcDbEntity* pergola() {
  auto* frame = new AcdbPxaxgFrame;
  frame->setPline(points2d({{60, 160}, {90, 160}}), flat(2));
  frame->setWidth(3);
  frame->setDist(0.6);
  frame->setMaterialId(material(L"花架-防腐木", 0x003C6E9A));
  return frame;
}

AcDbEntity* form() {
  auto* component = new AcdbPxaxgForm;
  component->setPline(points2d({{110, 150}, {130, 150}, {130, 165}, {110, 165}}), flat(4));
  component->setHeight(6);
  component->setMaterialId(material(L"构件-清水混凝土", 0x00A0A0A0));
  return component;
}

// A stone block 6 by 4 by 2 at (160, 160), its six sides four-cornered faces.
AcDbEntity* mesh() {
  auto* model = new AcdbPxaxgMesh;
  AcGePoint3dArray corners, coords;
  for (double z : {0.0, 2.0})
    for (const AcGePoint2d& p :
         {AcGePoint2d(-3, -2), AcGePoint2d(3, -2), AcGePoint2d(3, 2), AcGePoint2d(-3, 2)}) {
      corners.append(AcGePoint3d(p.x, p.y, z));
      coords.append(AcGePoint3d(p.x / 6 + 0.5, p.y / 4 + 0.5, 0));
    }
  AcGeIntArray faces;
  const int sides[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                           {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const auto& side : sides) {
    faces.append(4);
    for (int corner : side) faces.append(corner);
  }
  model->setData(corners, coords, faces);
  model->M_SetPlace(AcGePoint3d(160, 160, 0));
  model->setNametxt(L"景石");
  model->setMaterialId(material(L"景石-灰岩", 0x00707880));
  return model;
}

AcDbEntity* path() {
  auto* way = new AcdbPxaxgWay;
  AcGePoint3dArray line;
  line.append(AcGePoint3d(190, 160, 0));
  line.append(AcGePoint3d(240, 160, 0));
  way->setPline(line, flat(2));
  way->setWidth(2);
  way->setName(L"林荫小径");
  way->setMaterialId(material(L"园路-透水砖", 0x005A7AB4));
  return way;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  WorkingDrawing drawing;
  AcDbDatabase& db = drawing.db();
  courts_sample::addAll(db);
  for (AcDbEntity* entity : {terrain(), pergola(), form(), mesh(), path()}) append(db, entity);
  return drawing.saveAs(argv[1]) == Acad::eOk ? 0 : 1;
}
