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

int appendTo(AcDbDatabase* db, AcDbObjectId space, AcDbEntity* entity, AcDbObjectId& id) {
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
  Opened<AcDbBlockTable> tableGuard(table);
  Opened<AcDbBlockTableRecord> record(space, AcDb::kForWrite);
  if (!record) return 0;
  AcDbObjectId appended;
  if (record->appendAcDbEntity(appended, entity) != Acad::eOk) return 0;
  id = appended;
  return 1;
}

}  // namespace

int M_Append(AcDbEntity* entity, AcDbObjectId& id) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!entity || !db) return 0;
  return appendTo(db, currentSpace(db), entity, id);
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
  return appendTo(db, db->paperSpaceId(), entity, id);
}

int M_DelEnt(AcDbObjectId id, CString className) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!entity) return 0;
  if (!className.IsEmpty() && className.CompareNoCase(entity->isA()->name()) != 0) return 0;
  return entity->erase() == Acad::eOk ? 1 : 0;
}

int M_DelEnt(const ads_name name, CString className) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return 0;
  return M_DelEnt(id, className);
}
