// What the module's sample programs share to build their drawings: outlines and appending to
// model space.
#pragma once

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/material.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ge/matrix3d.h"
#include "plandb/helpers/tests/registered_classes.h"

namespace property_sample {

// A new drawing with the enabler's classes registered, the working drawing while it lives.
class WorkingDrawing {
 public:
  WorkingDrawing() {
    plandb::registerClassesOnce();
    acdbHostApplicationServices()->setWorkingDatabase(&db_);
  }
  ~WorkingDrawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  WorkingDrawing(const WorkingDrawing&) = delete;
  WorkingDrawing& operator=(const WorkingDrawing&) = delete;

  AcDbDatabase& db() { return db_; }
  // Saves the drawing under a path given in UTF-8.
  Acad::ErrorStatus saveAs(const char* path) { return db_.saveAs(utf8ToWideLenient(path).c_str()); }

 private:
  AcDbDatabase db_;
};

// The rectangle's corners counter-clockwise from (x0, y0).
inline AcGePoint2dArray rectangle(double x0, double y0, double x1, double y1) {
  AcGePoint2dArray points;
  points.append(AcGePoint2d(x0, y0));
  points.append(AcGePoint2d(x1, y0));
  points.append(AcGePoint2d(x1, y1));
  points.append(AcGePoint2d(x0, y1));
  return points;
}

// n zero bulges: straight segments.
inline AcGeDoubleArray flat(int n) {
  AcGeDoubleArray bulges;
  for (int i = 0; i < n; ++i) bulges.append(0.0);
  return bulges;
}

// Appends the entity to model space and closes it.
inline void appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  space->appendAcDbEntity(entity);
  entity->close();
}

// A new material of the drawing; a null id when its dictionary does not open.
inline AcDbObjectId addMaterial(AcDbDatabase& db, const wchar_t* name) {
  AcDbDictionary* dictionary = nullptr;
  AcDbObjectId id;
  if (db.getMaterialDictionary(dictionary, AcDb::kForWrite) != Acad::eOk) return id;
  Opened<AcDbDictionary> opened(dictionary);
  auto* material = new AcDbMaterial;
  material->setName(name);
  dictionary->setAt(name, material, id);
  material->close();
  return id;
}

// The record of that name in the drawing's table, added when the table lacks it.
template <class Table, class Record>
AcDbObjectId addRecord(AcDbDatabase& db, const wchar_t* name) {
  Table* table = nullptr;
  db.getSymbolTable(table, AcDb::kForWrite);
  Opened<Table> opened(table);
  AcDbObjectId id;
  if (table->getAt(name, id) == Acad::eOk) return id;
  auto* record = new Record;
  record->setName(name);
  table->add(id, record);
  record->close();
  return id;
}

// Moves the entity so that its extents start at (x, y); false when it has no extents.
inline bool moveExtentsTo(AcDbEntity* entity, double x, double y) {
  AcDbExtents extents;
  if (entity->getGeomExtents(extents) != Acad::eOk) return false;
  const AcGeVector3d shift(x - extents.minPoint().x, y - extents.minPoint().y, 0);
  entity->transformBy(AcGeMatrix3d::translation(shift));
  return true;
}

}  // namespace property_sample
