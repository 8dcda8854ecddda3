/*
 * Fills model space with five courts, a run of steps and two car parks. Each helper creates an
 * entity, sets its defaults, geometry and materials, and hands it to append, which either gives it
 * to the database or deletes it, so the pointer must not be used afterwards. Materials are made by
 * name without a database argument, so the database passed in has to be the working drawing for
 * their ids to fit.
 */
#include "plandb/entities/site/courts/tests/sample/courts_sample.h"

#include <cmath>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/site/courts/courts.h"
#include "plandb/entities/site/park/park.h"
#include "plandb/entities/site/steps/steps.h"
#include "plandb/helpers/render_materials.h"

namespace courts_sample {

namespace {

// Red goes in the low byte: (170, 80, 60) gives 0x3C50AA. Each part must be 0 to 255, or it spills
// into the next one.
unsigned long rgb(int r, int g, int b) {
  return static_cast<unsigned long>(r) | static_cast<unsigned long>(g) << 8 |
         static_cast<unsigned long>(b) << 16;
}

// The material of the name, made in the working drawing (0x00BBGGRR); null without one.
AcDbHardPointerId material(const wchar_t* name, unsigned long colour) {
  // A failure yields a null id, and the entity is still appended. Calls that share a name also
  // pass the same colour, so their order does not matter.
  AcDbHardPointerId id;
  if (!M_AddNonMat(CString(name), colour, id)) return AcDbHardPointerId();
  return id;
}

// Takes ownership of the entity: once appended it belongs to the database and is only closed here.
void append(AcDbDatabase& db, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  if (space->appendAcDbEntity(entity) != Acad::eOk) {
    delete entity;
    return;
  }
  entity->close();
}

// The defaults are set first so that they cannot overwrite the values that follow. The angle is in
// radians; only the playing surface's material differs between courts.
void place(AcDbDatabase& db, plandb::Court* court, const AcGePoint3d& base, double angle,
           double cost, const wchar_t* surface, unsigned long colour) {
  court->setDatabaseDefaults(&db);
  court->setBasePoint(base);
  court->setAng(angle);
  court->setCost(cost);
  court->setMaterialId(material(L"场地-红色塑胶", rgb(170, 80, 60)));
  court->setGrassId(material(surface, colour));
  court->setWhiteLineId(material(L"场地-白线", rgb(250, 250, 250)));
  append(db, court);
}

// Steps climbing east, north with a landing, then west: two bends.
void addSteps(AcDbDatabase& db) {
  auto* steps = new AcdbPxaxgStep;
  steps->setDatabaseDefaults(&db);
  AcGePoint2dArray line;
  for (const AcGePoint2d& p :
       {AcGePoint2d(300, 0), AcGePoint2d(306, 0), AcGePoint2d(306, 14), AcGePoint2d(298, 14)})
    line.append(p);
  steps->setVertexs(line);
  steps->setElev(0.2);
  steps->setSidehgt(0.9);
  steps->setMaterialId(material(L"台阶-花岗岩", rgb(180, 175, 165)));
  steps->setSidestepId(material(L"台阶-挡墙", rgb(120, 110, 100)));
  append(db, steps);
}

// The corner is the lower left one and becomes pt2, which puts the entrance, pt4 to pt1, along the
// top edge.
void addPark(AcDbDatabase& db, const AcGePoint2d& corner, double length, double width,
             Adesk::UInt16 style) {
  auto* park = new AcdbPxaxgPark;
  park->setDatabaseDefaults(&db);
  park->setPt1(corner + AcGeVector2d(0, length));
  park->setPt2(corner);
  park->setPt3(corner + AcGeVector2d(width, 0));
  park->setPt4(corner + AcGeVector2d(width, length));
  park->setViewtype(style);
  park->setElev(0.1);
  park->setMaterialId(material(L"停车场-沥青", rgb(70, 70, 75)));
  park->setLineMatId(material(L"场地-白线", rgb(250, 250, 250)));
  append(db, park);
}

}  // namespace

void addAll(AcDbDatabase& db) {
  place(db, new AcdbPxaxgBkBall, {0, 0, 0.5}, 0.2, 360000, L"场地-蓝色硅PU", rgb(70, 120, 180));
  place(db, new AcdbPxaxgBdBall, {26, 0, 0.5}, M_PI / 2, 90000, L"场地-绿色硅PU", rgb(60, 140, 90));
  place(db, new AcdbPxaxgFtBall, {150, 0, 0.2}, 0.1, 8500000, L"场地-草坪", rgb(80, 150, 60));
  place(db, new AcdbPxaxgTnBall, {220, 20, 0.3}, 0, 300000, L"场地-蓝色硅PU", rgb(70, 120, 180));
  place(db, new AcdbPxaxgVlBall, {220, -20, 0.3}, 0.3, 150000, L"场地-绿色硅PU", rgb(60, 140, 90));
  addSteps(db);
  // The first park covers x from 315 to 317.5 and the second starts at 320, so they stay apart.
  addPark(db, {315, 0}, 5.3, 2.5, AcdbPxaxgPark::kMarkedEnds);
  addPark(db, {320, 0}, 16, 10, AcdbPxaxgPark::kClosed);
}

}  // namespace courts_sample
