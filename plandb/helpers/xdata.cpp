#include "plandb/helpers/xdata.h"

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/working_database.h"

namespace {

constexpr int kApplicationGroup = 1001;
constexpr int kTextGroup = 1000;

// Registers the application in the working database; an existing one is left as it is.
void registerApplication(const CString& name) {
  AcDbDatabase* db = plandb::workingDatabase();
  AcDbRegAppTable* table = nullptr;
  if (!db || db->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk) return;
  Opened<AcDbRegAppTable> guard(table);
  if (table->has(name)) return;
  std::unique_ptr<AcDbRegAppTableRecord> record(new AcDbRegAppTableRecord);
  if (record->setName(name) != Acad::eOk || table->add(record.get()) != Acad::eOk) return;
  record.release()->close();
}

AcDbObjectId idOf(const ads_name name) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  return id;
}

}  // namespace

int M_AddXdata(AcDbEntity* entity, CString application, CString value) {
  if (!entity) return 0;
  registerApplication(application);
  ResbufChain chain(
      acutBuildList(kApplicationGroup, application.GetString(), kTextGroup, value.GetString(), 0));
  if (!chain) return 0;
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
