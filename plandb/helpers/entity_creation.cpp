/*
 * Appends entities to model or paper space of the working database and erases them by id or by
 * entity name. The M_Append overloads all end in SpaceAppender::append, which finds the current
 * space, opens it and keeps it open between calls. Ownership turns on the result: after 1 the
 * database owns the entity, after 0 the caller still does.
 */
#include "plandb/helpers/entity_creation.h"

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/working_database.h"

namespace {

// Model space with TILEMODE on, or with a floating viewport active (CVPORT not 1).
AcDbObjectId currentSpace(AcDbDatabase* db) {
  return db->tilemode() || db->cvport() != 1 ? db->modelSpaceId() : db->paperSpaceId();
}

// The space opened for writing, the block table open for reading meanwhile.
Opened<AcDbBlockTableRecord> openSpace(AcDbDatabase* db, AcDbObjectId space) {
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
  Opened<AcDbBlockTable> tableGuard(table);
  return Opened<AcDbBlockTableRecord>(space, AcDb::kForWrite);
}

int appendTo(AcDbBlockTableRecord* space, AcDbEntity* entity, AcDbObjectId& id) {
  // A local id receives the result, so the caller's id changes only on success.
  AcDbObjectId appended;
  if (space->appendAcDbEntity(appended, entity) != Acad::eOk) return 0;
  id = appended;
  return 1;
}

}  // namespace

int SpaceAppender::append(AcDbEntity* entity, AcDbObjectId& id) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!entity || !db) return 0;
  // A space kept from an earlier call is dropped when the working database has changed. Within one
  // database the current space is looked up only on opening, so a switch between model and paper
  // takes effect after close().
  if (space_ && space_->database() != db) space_.close();
  if (!space_) space_ = openSpace(db, currentSpace(db));
  return space_ ? appendTo(space_.get(), entity, id) : 0;
}

int M_Append(AcDbEntity* entity, AcDbObjectId& id) {
  // The temporary appender closes the space on return, leaving it free for whatever opens it next.
  SpaceAppender space;
  return space.append(entity, id);
}

int M_Append(AcDbEntity* entity) {
  AcDbObjectId id;
  return M_Append(entity, id);
}

int M_Append(AcDbEntity* entity, ads_name name) {
  AcDbObjectId id;
  if (!M_Append(entity, id)) return 0;
  ads_name made = {0, 0};
  acdbGetAdsName(made, id);  // a null name when the host gives none
  name[0] = made[0];
  name[1] = made[1];
  return 1;
}

int M_AppendToPaper(AcDbEntity* entity, AcDbObjectId& id) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!entity || !db) return 0;
  Opened<AcDbBlockTableRecord> paper = openSpace(db, db->paperSpaceId());
  return paper ? appendTo(paper.get(), entity, id) : 0;
}

int M_DelEnt(AcDbObjectId id, CString className) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity) return 0;
  // The test uses the entity's exact class, so the name of a base class does not match.
  if (!className.IsEmpty() && className.CompareNoCase(entity->isA()->name()) != 0) return 0;
  return entity->erase() == Acad::eOk ? 1 : 0;
}

int M_DelEnt(const ads_name name, CString className) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return 0;
  return M_DelEnt(id, className);
}
