// What the classes' DXF filing shares: reading an object's groups in a loop, points, angles,
// and names resolved to table records.
#pragma once

#include <cmath>

#include "host/db/database.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/symboltable.h"
#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"

// Reads the object's remaining groups, handing each to `take`; what the filer allocated for a
// group is released after it. Stops at the first status `take` answers that is not eOk.
template <class Take>
Acad::ErrorStatus readDxfGroups(AcDbDxfFiler* filer, Take take) {
  for (;;) {
    resbuf group{};
    Acad::ErrorStatus es = filer->readResBuf(&group);
    if (es == Acad::eEndOfObject) return Acad::eOk;
    if (es != Acad::eOk) return es;
    es = take(group);
    AcDbDxfFiler::releaseValue(group);
    if (es != Acad::eOk) return es;
  }
}

inline AcGePoint3d dxfPointOf(const resbuf& group) {
  return AcGePoint3d(group.resval.rpoint[0], group.resval.rpoint[1], group.resval.rpoint[2]);
}
inline AcGeVector3d dxfVectorOf(const resbuf& group) {
  return AcGeVector3d(group.resval.rpoint[0], group.resval.rpoint[1], group.resval.rpoint[2]);
}
inline const wchar_t* dxfTextOf(const resbuf& group) {
  return group.resval.rstring ? group.resval.rstring : L"";
}
// DXF keeps angles in degrees.
inline double dxfRadians(double degrees) { return degrees * M_PI / 180.0; }
inline double dxfDegrees(double radians) { return radians * 180.0 / M_PI; }
// True for a normal that is not the world's Z axis (only then is group 210 written).
inline bool dxfIsTilted(const AcGeVector3d& normal) {
  return normal.x != 0 || normal.y != 0 || normal.z != 1;
}

// The id of a named record of one of the database's tables; null when it is not there.
template <class Table>
AcDbObjectId dxfRecordNamed(AcDbDatabase* db, const wchar_t* name) {
  AcDbObjectId id;
  Table* table = nullptr;
  if (!db || !name || !*name || db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name, id);
  table->close();
  return id;
}
