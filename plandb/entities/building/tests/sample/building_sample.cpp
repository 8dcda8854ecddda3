/*
 * Builds three sample buildings in memory and appends them to a drawing's model space. Each
 * builder creates one entity, gives it an outline with one bulge per vertex, then adds floors,
 * openings, name and colours, and hands back a raw pointer that the caller must place or delete.
 * The small array helpers above the builders turn literal lists into host arrays. The closing
 * function makes the text style first, builds all three entities, then appends and closes them one
 * after another.
 */
#include "plandb/entities/building/tests/sample/building_sample.h"

#include <initializer_list>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/helpers/render_materials.h"
#include "plandb/helpers/text_styles.h"

namespace building_sample {

namespace {

// Grey: the outlines read in plan, and the walls take the light in shaded views.
constexpr Adesk::UInt16 kBuildingColour = 8;

AcGePoint2dArray points(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray out;
  for (const AcGePoint2d& p : list) out.append(p);
  return out;
}

AcGeDoubleArray bulges(std::initializer_list<double> list) {
  AcGeDoubleArray out;
  for (double b : list) out.append(b);
  return out;
}

AcGeDoubleArray floors(int count, double height) {
  AcGeDoubleArray out;
  for (int i = 0; i < count; ++i) out.append(height);
  return out;
}

// The material of the name, made in the working drawing (0x00BBGGRR); null without one.
AcDbHardPointerId material(const wchar_t* name, unsigned long colour) {
  // A failed call answers a fresh null id, so whatever the call may have left in id never reaches
  // a building.
  AcDbHardPointerId id;
  if (!M_AddNonMat(CString(name), colour, id)) return AcDbHardPointerId();
  return id;
}

void setMaterials(plandb::BuildingEntity& b) {
  b.setMaterialId(material(L"墙面-米黄", rgb(236, 222, 190)));
  b.setWinMatId(material(L"玻璃-蓝灰", rgb(96, 140, 180)));
  b.setBalMatId(material(L"栏杆-灰", rgb(150, 150, 150)));
  b.setRoofMatId(material(L"屋面-深灰", rgb(110, 110, 110)));
}

}  // namespace

AcDbPxaBuild* courtyardBuilding() {
  auto* b = new AcDbPxaBuild;
  const AcGePoint2dArray outline = points({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
  b->addPline(outline, bulges({0, 0, 0, 0}));
  b->addPline(points({{15, 6}, {25, 6}, {25, 14}, {15, 14}}), bulges({0, 0, 0, 0}));
  b->setTxthgt(2.0);
  b->setTxtpoint(outline);
  b->setFloorhgts(floors(6, 3.0));
  // Six windows on each long wall and three on each short one, on every floor.
  for (int segment = 0; segment < 4; ++segment) {
    // Even segments are the walls 40 long and odd ones the walls 20 long. Six bays on 40 and three
    // on 20 give the same bay of about 6.667, so the spacing matches round the corners.
    // Subtracting 1.2, half of 2.4, centres each opening: the first runs from 2.133 to 4.533 in a
    // bay ending at 6.667.
    const int count = segment % 2 ? 3 : 6;
    const double bay = segment % 2 ? 20.0 / 3 : 40.0 / 6;
    for (int w = 0; w < count; ++w)
      b->M_AddHoleParm(1, 0, segment, w * bay + bay / 2 - 1.2, 2.4, 1.6, 0.9);
  }
  b->addMulBalconyplines(points({{5, -1.5}, {11, -1.5}, {11, 0}, {5, 0}}), bulges({0, 0, 0, 0}));
  b->addRoofPline(points({{30, 14}, {36, 14}, {36, 18}, {30, 18}}), bulges({0, 0, 0, 0}), 3.0);
  b->setBudName(CString(L"1号楼"));
  b->setBudtype(0);
  b->setTotalHomes(48);
  b->setTotalParks(20);
  b->setCost(3500);
  b->setHatchColor1(rgb(200, 220, 255));
  b->setHatchColor2(rgb(120, 160, 230));
  b->setShdwcolor(rgb(170, 170, 170));
  b->setRemark(CString(L"样例"));
  b->setColorIndex(kBuildingColour);
  setMaterials(*b);
  return b;
}

AcDbPxaBuild* curvedBuilding() {
  auto* b = new AcDbPxaBuild;
  // The north wall bows out northwards.
  const AcGePoint2dArray outline = points({{55, 0}, {85, 0}, {85, 16}, {55, 16}});
  // The third bulge belongs to the segment from (85, 16) to (55, 16). A positive bulge turns
  // counter-clockwise, so on a westward segment the arc lies to the north; its rise is 0.3 x 30 /
  // 2 = 4.5, which puts the crown at y = 20.5.
  b->addPline(outline, bulges({0, 0, 0.3, 0}));
  b->setTxthgt(2.0);
  b->setTxtpoint(outline);
  b->setFloorhgts(floors(3, 3.3));
  b->setParkhgt(2.2);
  b->setDefaultHoles();
  b->M_AddHoleParm(1, 0, 2, 4.0, 3.0, 1.8, 0.9);
  // A gable roof: the ridge 3 above the eaves, running east to west.
  AcGePoint3dArray roof{{55, 0, 0}, {85, 0, 0}, {85, 16, 0}, {55, 16, 0}, {58, 8, 3}, {82, 8, 3}};
  AcGePoint2dArray plan;
  for (const AcGePoint3d& p : roof) plan.append(AcGePoint2d(p.x, p.y));
  // Each face is a corner count followed by that many indices into the roof points: 4 (0, 1, 5, 4)
  // is the south slope, 4 (2, 3, 4, 5) the north one, and the two triples close the east and west
  // ends. All four run counter-clockwise in plan.
  b->addSlopeFaces(roof, plan, AcGeIntArray{4, 0, 1, 5, 4, 4, 2, 3, 4, 5, 3, 1, 2, 5, 3, 3, 0, 4});
  b->setBudName(CString(L"2号楼"));
  b->setBudtype(1);
  b->setHatchColor1(rgb(255, 220, 180));
  b->setShdwcolor(rgb(170, 170, 170));
  b->setColorIndex(kBuildingColour);
  setMaterials(*b);
  return b;
}

AcdbPxaxgBuild* sitePlanBuilding() {
  auto* b = new AcdbPxaxgBuild;
  const AcGePoint2dArray outline = points({{0, 35}, {24, 35}, {24, 47}, {0, 47}});
  b->addPline(outline, bulges({0, 0, 0, 0}));
  b->setTxthgt(2.0);
  b->setTxtpoint(outline);
  b->setFloorhgts(floors(4, 3.0));
  b->setDefaultHoles();
  b->setBudName(CString(L"3号楼"));
  b->setBudtype(2);
  b->setHatchColor1(rgb(210, 240, 200));
  b->setShdwcolor(rgb(170, 170, 170));
  b->setColorIndex(kBuildingColour);
  return b;
}

void addAll(AcDbDatabase& db) {
  M_MakePxaStyle(0);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (AcDbEntity* e : std::initializer_list<AcDbEntity*>{courtyardBuilding(), curvedBuilding(),
                                                          sitePlanBuilding()}) {
    AcDbObjectId id;
    space->appendAcDbEntity(id, e);
    // Once appended, the entity belongs to the drawing, so it is closed here and not deleted.
    e->close();
  }
}

}  // namespace building_sample
