/*
 * Stores and reads short texts as xdata, each under an application name. Writing goes through
 * `addXdataItems`, which registers the names and then sets one chain of application and text
 * pairs; reading goes through `objectXdata`, which walks the chain the object returns. The calls
 * that take an `ads_name` open the entity themselves, for the length of the call.
 */
#include "plandb/helpers/xdata.h"

#include <vector>

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/working_database.h"

namespace {

constexpr int kApplicationGroup = 1001;
constexpr int kTextGroup = 1000;

// Registers the applications in the working database; existing ones are left as they are. The
// table is opened for write only when some are missing.
void registerApplications(std::span<const plandb::XdataItem> items) {
  AcDbDatabase* db = plandb::workingDatabase();
  AcDbRegAppTable* table = nullptr;
  if (!db) return;
  std::vector<CString> missing;
  if (db->getRegAppTable(table, AcDb::kForRead) == Acad::eOk) {
    // `reading` closes the table at the end of this block; a table still open for read would
    // refuse the opening for write below.
    Opened<AcDbRegAppTable> reading(table);
    for (const plandb::XdataItem& item : items)
      if (!table->has(item.application)) missing.push_back(item.application);
  } else {
    for (const plandb::XdataItem& item : items) missing.push_back(item.application);
  }
  if (missing.empty() || db->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk) return;
  Opened<AcDbRegAppTable> guard(table);
  for (const CString& name : missing) {
    // Asked again because a name given twice stands twice in `missing`, and because the list holds
    // every name when the table could not be read.
    if (table->has(name)) continue;
    std::unique_ptr<AcDbRegAppTableRecord> record(new AcDbRegAppTableRecord);
    if (record->setName(name) != Acad::eOk || table->add(record.get()) != Acad::eOk) continue;
    // Once added, the record belongs to the database, so it is closed and not deleted; a record
    // that was refused is deleted by its pointer.
    record.release()->close();
  }
}

AcDbObjectId idOf(const ads_name name) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  return id;
}

}  // namespace

int M_AddXdata(AcDbEntity* entity, CString application, CString value) {
  const plandb::XdataItem item{application, value};
  return plandb::addXdataItems(entity, {&item, 1});
}

int plandb::addXdataItems(AcDbEntity* entity, std::span<const XdataItem> items) {
  if (!entity || items.empty()) return 0;
  // One chain for all: the entity copies its whole xdata on every change.
  ResbufChain chain;
  resbuf* last = nullptr;
  // Xdata of an application that is not registered is refused, so this comes before `setXData`.
  registerApplications(items);
  for (const XdataItem& item : items) {
    resbuf* part = acutBuildList(kApplicationGroup, item.application.GetString(), kTextGroup,
                                 item.value.GetString(), 0);
    if (!part) return 0;
    if (last)
      last->rbnext = part;
    else
      chain.reset(part);
    // Each part is two items long, so its second is the tail: A=x, B=y gives 1001 A, 1000 x, 1001
    // B, 1000 y.
    last = part->rbnext;
  }
  return entity->setXData(chain.get()) == Acad::eOk ? 1 : 0;
}

int M_AddEntXdata(const ads_name name, CString application, CString value) {
  Opened<AcDbEntity> entity(idOf(name), AcDb::kForWrite);
  return entity ? M_AddXdata(entity.get(), application, value) : 0;
}

int M_GetXdata(const AcDbEntity* entity, CString application, CString& value) {
  return plandb::objectXdata(entity, application, value);
}

int plandb::objectXdata(const AcDbObject* object, CString application, CString& value) {
  if (!object) return 0;
  ResbufChain chain(object->xData(application));
  int found = 0;
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext)
    if (rb->restype == kTextGroup && rb->resval.rstring) {
      value = rb->resval.rstring;
      found = 1;
    }
  return found;
}

int M_GetEntXdata(const ads_name name, CString application, CString& value) {
  Opened<AcDbEntity> entity(idOf(name), AcDb::kForRead);
  return entity ? M_GetXdata(entity.get(), application, value) : 0;
}

int M_GetEntHandIdText(const ads_name name, CString& text) {
  Opened<AcDbEntity> entity(idOf(name), AcDb::kForRead);
  if (!entity) return 0;
  const AcDbHandle handle = entity->handle();
  if (handle.isNull()) return 0;
  text = handle.text().c_str();
  return 1;
}
