/*
 * Builds the sample entities and puts them into a drawing. The make functions return new entities
 * that belong to no drawing, so the caller owns them until append hands them to model space.
 * addAll makes the materials first, sets them on the entities and then appends. Materials go to
 * the working drawing while entities go to the database passed in, so the two must be the same
 * database when addAll runs.
 */
#include "plandb/entities/site/path/tests/sample/paths_sample.h"

#include <cstdint>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/entities/site/wall/wall.h"
#include "plandb/entities/site/window/window.h"
#include "plandb/helpers/render_materials.h"

namespace paths_sample {

namespace {

// Red goes into the lowest byte: rgb(200, 170, 120) gives 0x0078AAC8. Each part must be 0 to 255,
// or it spills into its neighbour.
unsigned long rgb(int r, int g, int b) {
  return static_cast<unsigned long>(r) | static_cast<unsigned long>(g) << 8 |
         static_cast<unsigned long>(b) << 16;
}

// The material of the name, made in the working drawing (0x00BBGGRR); null without one.
AcDbObjectId material(const wchar_t* name, unsigned long colour) {
  AcDbHardPointerId id;
  if (!M_AddNonMat(CString(name), colour, id)) return AcDbObjectId();
  return id;
}

// Flat shading shows the entities in their own colours: a colour index, or 0 for the default.
void append(AcDbDatabase& db, AcDbEntity* entity, std::uint16_t colour = 0) {
  // The defaults include the colour, so they are set first; the other way round they would
  // overwrite the index chosen here.
  entity->setDatabaseDefaults(&db);
  if (colour) entity->setColorIndex(colour);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  // An entity that was not appended still belongs to this function and is deleted. Once appended
  // it belongs to the database and is only closed.
  if (space->appendAcDbEntity(entity) != Acad::eOk) {
    delete entity;
    return;
  }
  entity->close();
}

// The shift applies to x and y; elevations stay as given.
AcGePoint3dArray points(std::initializer_list<AcGePoint3d> list, double dx = 0, double dy = 0) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : list) out.append(AcGePoint3d(p.x + dx, p.y + dy, p.z));
  return out;
}

AcGeDoubleArray doubles(std::initializer_list<double> list) {
  AcGeDoubleArray out;
  for (double v : list) out.append(v);
  return out;
}

}  // namespace

AcdbPxaxgWay* makeRiversidePath(double dx, double dy) {
  auto* way = new AcdbPxaxgWay;
  // A bulge belongs to the segment that starts at its vertex, so 0.25 bends the one from (40, 0)
  // to (70, 20): an arc of 4 * atan(0.25), about 56 degrees, counter-clockwise. The last bulge has
  // no segment to bend.
  way->setPline(points({{0, 0, 2}, {40, 0, 2.5}, {70, 20, 3}, {100, 20, 3}}, dx, dy),
                doubles({0, 0.25, 0, 0}));
  way->setWidth(4);
  way->setName(L"滨河步道");
  way->setRemark(L"样例");
  way->setPatnm(L"AR-HBONE");
  way->setPatscale(0.25);
  way->setHatchColor(rgb(200, 170, 120));
  way->setViewcentlnflg(1);
  way->setPillarDist(10);
  way->setPillarWid(0.2);
  way->setBorderwid(0.3);
  way->setBorderhgt(0.4);
  way->setCost(150);
  // The bends need the line and width set above, and setArcPts does not turn their display on,
  // hence the separate switch.
  way->setArcPts(3);
  way->setViewarcflg(1);
  return way;
}

AcdbPxaxgWay* makeHillPath() {
  auto* way = new AcdbPxaxgWay;
  // The elevations climb from 12.3 to 15.8 and fall to 12.6, which gives the profile both slopes.
  // Starting at x 150 keeps it clear of the riverside path, which ends at x 100.
  way->setPline(points({{150, 0, 12.3}, {180, 0, 14}, {195, 10, 15.8}, {240, 10, 13.1},
                        {280, 30, 12.6}}),
                doubles({0, 0, 0, 0, 0}));
  way->setWidth(3);
  way->setName(L"登山道");
  way->setViewsectflg(1);
  return way;
}

AcdbPxaxgWall* makeWall(double dx, double dy) {
  auto* wall = new AcdbPxaxgWall;
  wall->setVertexs(points({{0, -20, 1}, {30, -20, 1}, {30, -40, 1.5}, {60, -40, 1.5}}, dx, dy));
  wall->setElev(-1);
  return wall;
}

AcdbPxaxgWindow* makeWindow(int which, double dx, double dy) {
  auto* window = new AcdbPxaxgWindow;
  // The wall's first vertex in makeWall. The two must change together, and be given the same dx
  // and dy, for the windows to stay in the wall.
  window->setBasePoint(AcGePoint3d(dx, -20 + dy, 1));
  window->setAng(0);
  // The first wall segment is 30 long, so distances of 6 and 18 leave both windows inside it and
  // apart from each other.
  window->setDist(which == 0 ? 6 : 18);
  window->setWidth(which == 0 ? 3 : 1.5);
  window->setElev(-1.6);
  window->setHeight(1.2);
  return window;
}

bool loadCentreLinetype(AcDbDatabase& db, const wchar_t* linetypeFile) {
  // The status is not looked at; the table decides below, so a DASHDOT that was already in the
  // drawing counts as well.
  db.loadLineTypeFile(L"DASHDOT", linetypeFile);
  AcDbLinetypeTable* table = nullptr;
  if (db.getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return false;
  Opened<AcDbLinetypeTable> opened(table);
  return table->has(L"DASHDOT");
}

void addAll(AcDbDatabase& db) {
  const AcDbObjectId paving = material(L"路面-红砖", rgb(170, 90, 70));
  const AcDbObjectId curb = material(L"挡边-花岗岩", rgb(180, 175, 165));
  AcdbPxaxgWay* riverside = makeRiversidePath();
  riverside->setMaterialId(paving);
  riverside->setBorderId(curb);
  riverside->setViewhatchflg(1);
  // append closes the entity, or deletes it on failure, so everything is set beforehand and the
  // pointer is not used afterwards.
  append(db, riverside, 30);
  append(db, makeHillPath());
  AcdbPxaxgWall* wall = makeWall();
  wall->setMaterialId(material(L"挡土墙-毛石", rgb(140, 130, 115)));
  append(db, wall, 8);
  const AcDbObjectId glass = material(L"玻璃-蓝", rgb(90, 140, 200));
  for (int which : {0, 1}) {
    AcdbPxaxgWindow* window = makeWindow(which);
    window->setMaterialId(glass);
    append(db, window, 5);
  }
}

}  // namespace paths_sample
