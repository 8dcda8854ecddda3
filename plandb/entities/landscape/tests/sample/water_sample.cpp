/*
 * Builds a lake and a pond and appends both to model space. In each, the first outline added is
 * the shore and the later ones are islands. setMaterials asks for the same two named materials for
 * both entities and passes no database, so the working one has to be set before addAll runs.
 */
#include "plandb/entities/landscape/tests/sample/water_sample.h"

#include "plandb/entities/landscape/tests/sample/sample_parts.h"
#include "plandb/entities/landscape/water.h"
#include "plandb/helpers/render_materials.h"

namespace water_sample {

namespace {

using sample_parts::append;
using sample_parts::bulges;
using sample_parts::points;

void setMaterials(AcdbPxaxgWater& water) {
  AcDbHardPointerId surface, border;
  // The two ids are set independently: failure of one still lets the other through.
  if (M_AddNonMat(L"湖水", 0x00C08030, surface)) water.setMaterialId(surface);
  if (M_AddNonMat(L"驳岸", 0x00A0A8B0, border)) water.setBorderId(border);
}

AcDbEntity* lake(AcDbObjectId picture) {
  auto* water = new AcdbPxaxgWater;
  water->addPline(points({{0, 0}, {60, 0}, {70, 20}, {60, 45}, {10, 50}, {-5, 25}}),
                  bulges({0, 0.3, 0, 0.25, 0, 0.2}));
  water->addPline(points({{15, 15}, {25, 12}, {28, 22}, {18, 26}}), bulges({0.4, 0, 0.3, 0}));
  water->addPline(points({{40, 28}, {52, 26}, {50, 36}}), bulges({0, 0.5, 0}));
  water->setName(L"镜湖");
  water->setType(1);
  water->setCost(350);
  water->setRemark(L"中心水面");
  water->setImageDefId(picture);
  water->M_SetImageClip();
  setMaterials(*water);
  return water;
}

AcDbEntity* pond() {
  auto* water = new AcdbPxaxgWater;
  // Bulge 0.35 swells the two 40-long sides by 7, to x 137 and x 83, which still leaves a gap to
  // the lake, whose east end is near 70.
  water->addPline(points({{90, 0}, {130, 0}, {130, 40}, {90, 40}}), bulges({0, 0.35, 0, 0.35}));
  water->addPline(points({{104, 14}, {116, 14}, {116, 26}, {104, 26}}), bulges({0, 0, 0, 0}));
  water->setName(L"荷塘");
  water->setType(2);
  water->setViewimageflg(0);
  water->setViewsoildflg(1);
  water->setGradientnm(3);
  water->setRed1(190), water->setGreen1(225), water->setBlue1(250);
  water->setRed2(40), water->setGreen2(110), water->setBlue2(190);
  water->setPatnm(L"DASH");
  water->setPatscale(2);
  water->setOffdist(2);
  water->setLineWid(0.4);
  water->setElev(-0.5);
  water->setCost(280);
  setMaterials(*water);
  return water;
}

}  // namespace

void addAll(AcDbDatabase& db, const wchar_t* picture) {
  append(db, lake(sample_parts::definePicture(db, L"water", picture)), 5);
  append(db, pond(), 4);
}

}  // namespace water_sample
