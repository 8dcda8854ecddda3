// write_site_property_sample FILE GRASS WATER: the drawing of the site-plan palette's scripts, made
// through the entities' setters. Each entity stands alone in its own 2000-unit square along x, so
// that a window picks it: 0 the rainwater run Y1, 1 the supply run J1, 2 the power line 城东线,
// 3 the telecom line 电讯一 (its profile hidden), 4 the green land 中心绿地, 5 the green land
// 北侧绿带, 6 the paving 入口广场, 7 the water surface 镜湖, 8 the tree 香樟, 9 the shrub 月季丛,
// 10 the combined run W1, 11 the sewage run S1. The drawing also holds the line types ByBlock,
// ByLayer, Continuous and DASHED, the materials 草坪 and 石材, and the pictures GRASS and WATER
// defined as "grass" and "water".
#include <cstdio>
#include <string>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/material.h"
#include "host/db/opened.h"
#include "host/db/rasterimage.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/landscape/green.h"
#include "plandb/entities/landscape/ground.h"
#include "plandb/entities/landscape/shrub.h"
#include "plandb/entities/landscape/tree.h"
#include "plandb/entities/landscape/water.h"
#include "plandb/entities/pipes/tests/sample/pipe_sample.h"
#include "plandb/entities/pipes/tests/sample/pole_lines_sample.h"
#include "property/tests/scripts/sample_drawing.h"

namespace {

using namespace property_sample;

constexpr double kSquare = 2000;

AcGePoint2dArray squareOf(double x, double y, double side) {
  return rectangle(x, y, x + side, y + side);
}

// Moves the entity so that its extents start 100 units into square `slot`, and appends it.
void place(AcDbDatabase& db, AcDbEntity* entity, int slot) {
  entity->setDatabaseDefaults(&db);
  if (!moveExtentsTo(entity, slot * kSquare + 100, 100))
    std::fprintf(stderr, "write_site_property_sample: no extents for square %d\n", slot);
  appendToModelSpace(db, entity);
}

void addLinetype(AcDbDatabase& db, const wchar_t* name) {
  Opened<AcDbLinetypeTable> table(db.linetypeTableId(), AcDb::kForWrite);
  auto* record = new AcDbLinetypeTableRecord;
  record->setName(name);
  AcDbObjectId id;
  table->add(id, record);
  record->close();
}

void definePicture(AcDbDatabase& db, const wchar_t* name, const std::wstring& path) {
  AcDbObjectId dictionaryId, id;
  AcDbRasterImageDef::createImageDictionary(&db, dictionaryId);
  Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
  auto* definition = new AcDbRasterImageDef;
  dictionary->setAt(name, definition, id);
  definition->setSourceFileName(path.c_str());
  definition->load();
  definition->close();
}

AcdbPxaxgGreen* greenLand(const wchar_t* name, double side) {
  auto* green = new AcdbPxaxgGreen;
  green->setPline(squareOf(0, 0, side), flat(4));
  green->setName(name);
  return green;
}

AcdbPxaxgGround* paving() {
  auto* ground = new AcdbPxaxgGround;
  ground->addPline(squareOf(0, 0, 300), flat(4));
  ground->setName(L"入口广场");
  return ground;
}

AcdbPxaxgWater* lake() {
  auto* water = new AcdbPxaxgWater;
  water->addPline(squareOf(0, 0, 500), flat(4));
  water->setName(L"镜湖");
  return water;
}

AcdbPxaxgTree* camphor() {
  auto* tree = new AcdbPxaxgTree;
  tree->setBasePoint(AcGePoint3d(5, 5, 0));
  tree->setPline(squareOf(0, 0, 10), flat(4));
  tree->setNametxt(L"香樟");
  tree->setHeight(8);
  tree->setTreeRad(5);
  return tree;
}

AcdbPxaxgShrub* roses() {
  auto* shrub = new AcdbPxaxgShrub;
  shrub->addPline(squareOf(0, 0, 60), flat(4));
  shrub->setName(L"月季丛");
  shrub->setViewsoildflg(0);
  return shrub;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: write_site_property_sample FILE GRASS WATER\n");
    return 2;
  }
  WorkingDrawing drawing;
  AcDbDatabase& db = drawing.db();
  addLinetype(db, L"DASHED");
  addMaterial(db, L"草坪");
  addMaterial(db, L"石材");
  definePicture(db, L"grass", utf8ToWideLenient(argv[2]));
  definePicture(db, L"water", utf8ToWideLenient(argv[3]));
  place(db, pipe_sample::rainRun(), 0);
  place(db, pipe_sample::supwtRun(), 1);
  place(db, pole_lines_sample::powerLine(), 2);
  AcdbPxaxgTelec* telecom = pole_lines_sample::telecomLine();
  telecom->setViewsectflg(0);  // its profile would stand beside the plan
  place(db, telecom, 3);
  place(db, greenLand(L"中心绿地", 400), 4);
  place(db, greenLand(L"北侧绿带", 200), 5);
  place(db, paving(), 6);
  place(db, lake(), 7);
  place(db, camphor(), 8);
  place(db, roses(), 9);
  place(db, pipe_sample::drainRun(), 10);
  place(db, pipe_sample::sewageRun(), 11);
  if (drawing.saveAs(argv[1]) != Acad::eOk) {
    std::fprintf(stderr, "write_site_property_sample: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
