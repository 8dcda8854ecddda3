#include "plandb/entities/site/courts/tests/sample/courts_sample.h"

#include <cmath>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/site/courts/courts.h"
#include "plandb/helpers/render_materials.h"

namespace courts_sample {

namespace {

unsigned long rgb(int r, int g, int b) {
  return static_cast<unsigned long>(r) | static_cast<unsigned long>(g) << 8 |
         static_cast<unsigned long>(b) << 16;
}

// The material of the name, made in the working drawing (0x00BBGGRR); null without one.
AcDbHardPointerId material(const wchar_t* name, unsigned long colour) {
  AcDbHardPointerId id;
  if (!M_AddNonMat(CString(name), colour, id)) return AcDbHardPointerId();
  return id;
}

void place(AcDbDatabase& db, plandb::Court* court, const AcGePoint3d& base, double angle,
           double cost, const wchar_t* surface, unsigned long colour) {
  court->setDatabaseDefaults(&db);
  court->setBasePoint(base);
  court->setAng(angle);
  court->setCost(cost);
  court->setMaterialId(material(L"场地-红色塑胶", rgb(170, 80, 60)));
  court->setGrassId(material(surface, colour));
  court->setWhiteLineId(material(L"场地-白线", rgb(250, 250, 250)));
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  if (space->appendAcDbEntity(court) != Acad::eOk) {
    delete court;
    return;
  }
  court->close();
}

}  // namespace

void addAll(AcDbDatabase& db) {
  place(db, new AcdbPxaxgBkBall, {0, 0, 0.5}, 0.2, 360000, L"场地-蓝色硅PU", rgb(70, 120, 180));
  place(db, new AcdbPxaxgBdBall, {26, 0, 0.5}, M_PI / 2, 90000, L"场地-绿色硅PU", rgb(60, 140, 90));
  place(db, new AcdbPxaxgFtBall, {150, 0, 0.2}, 0.1, 8500000, L"场地-草坪", rgb(80, 150, 60));
  place(db, new AcdbPxaxgTnBall, {220, 20, 0.3}, 0, 300000, L"场地-蓝色硅PU", rgb(70, 120, 180));
  place(db, new AcdbPxaxgVlBall, {220, -20, 0.3}, 0.3, 150000, L"场地-绿色硅PU", rgb(60, 140, 90));
}

}  // namespace courts_sample
