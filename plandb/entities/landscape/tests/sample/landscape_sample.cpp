#include "plandb/entities/landscape/tests/sample/landscape_sample.h"

#include <algorithm>
#include <string>

#include "host/db/blocktable.h"
#include "host/db/dictionary.h"
#include "host/db/opened.h"
#include "host/db/rasterimage.h"
#include "plandb/entities/landscape/green.h"
#include "plandb/entities/landscape/ground.h"
#include "plandb/entities/landscape/pergola.h"

namespace landscape_sample {

namespace {

AcGePoint2dArray points(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : list) out.append(p);
  return out;
}

AcGeDoubleArray bulges(std::initializer_list<double> list) {
  AcGeDoubleArray out;
  for (double d : list) out.append(d);
  return out;
}

AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray out;
  for (int i = 0; i < n; ++i) out.append(0.0);
  return out;
}

void append(AcDbDatabase& db, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  entity->setDatabaseDefaults(&db);
  if (space->appendAcDbEntity(entity) != Acad::eOk) {
    delete entity;
    return;
  }
  entity->close();
}

AcDbObjectId grassPicture(AcDbDatabase& db, const wchar_t* file) {
  AcDbObjectId dictionaryId, id;
  AcDbRasterImageDef::createImageDictionary(&db, dictionaryId);
  Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
  auto* definition = new AcDbRasterImageDef;
  if (dictionary->setAt(L"grass", definition, id) != Acad::eOk) {
    delete definition;
    return AcDbObjectId::kNull;
  }
  std::wstring path = file;
  std::replace(path.begin(), path.end(), L'/', L'\\');
  definition->setSourceFileName(path.c_str());
  definition->load();
  definition->close();
  return id;
}

AcDbEntity* pergola() {
  auto* frame = new AcdbPxaxgFrame;
  frame->setPline(points({{0, 0}, {40, 0}}), bulges({0.35, 0}));
  frame->setWidth(3);
  frame->setDist(0.6);
  frame->setViewSingleFlg(0);
  frame->setViewSpolarFlg(0);
  frame->setColorIndex(30);
  return frame;
}

AcDbEntity* lawn(AcDbObjectId picture) {
  auto* green = new AcdbPxaxgGreen;
  green->setPline(points({{0, 20}, {40, 20}, {40, 45}, {10, 50}, {0, 40}}),
                  bulges({0, 0, 0.2, 0, 0}));
  green->setName(L"中心草坪");
  green->setImageDefId(picture);
  green->M_SetImageClip();
  green->setColorIndex(3);
  return green;
}

AcDbEntity* bandedBelt() {
  auto* green = new AcdbPxaxgGreen;
  green->setPline(points({{50, 20}, {90, 20}, {90, 50}, {50, 50}}), bulges({0, 0.25, 0, 0}));
  green->setName(L"北侧绿带");
  green->setViewimageflg(0);
  green->setViewFlatflg(0);
  green->setPatnm(L"GRASS");
  green->setPatscale(3);
  green->setRed1(120), green->setGreen1(200), green->setBlue1(90);
  green->setRed2(40), green->setGreen2(120), green->setBlue2(40);
  green->setGradientnm(1);
  green->setElev(0.3);
  green->setCost(0.012);
  green->setColorIndex(94);
  return green;
}

AcDbEntity* paving() {
  auto* ground = new AcdbPxaxgGround;
  ground->addPline(points({{50, -30}, {100, -30}, {100, 5}, {50, 5}}), zeros(4));
  ground->addPline(points({{58, -22}, {68, -22}, {68, -12}, {58, -12}}), zeros(4));
  ground->addPline(points({{80, -20}, {92, -20}, {92, -4}, {80, -4}}), bulges({0.4, 0, 0.4, 0}));
  ground->setName(L"入口广场");
  ground->setPatnm(L"AR-HBONE");
  ground->setPatscale(2);
  ground->setHatchColor1(0xC8D2DC);
  ground->setHatchColor2(0x8C96A0);
  ground->setViewimageflg(0);
  ground->setCost(180);
  ground->setColorIndex(8);
  return ground;
}

}  // namespace

void addAll(AcDbDatabase& db, const wchar_t* picture) {
  append(db, pergola());
  append(db, lawn(grassPicture(db, picture)));
  append(db, bandedBelt());
  append(db, paving());
}

}  // namespace landscape_sample
