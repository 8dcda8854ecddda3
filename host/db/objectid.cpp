#include "host/db/objectid.h"

#include "host/db/database.h"
#include "host/db/stub.h"

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::isValid() const { return stub_ && stub_->database(); }
bool AcDbObjectId::isErased() const { return stub_ && stub_->erased; }
AcDbDatabase* AcDbObjectId::database() const { return stub_ ? stub_->database() : nullptr; }
AcDbHandle AcDbObjectId::handle() const { return stub_ ? AcDbHandle(stub_->handle) : AcDbHandle(); }

// An entity name holds the database's serial number and the object's handle, so a stale or
// forged name is refused instead of followed.
Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id) {
  if (id.isNull()) return Acad::eNullObjectId;
  name[0] = static_cast<long>(acdbSerialOfDatabase(id.database()));
  name[1] = static_cast<long>(id.handle().value());
  return Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
  AcDbDatabase* db = acdbDatabaseOfSerial(static_cast<std::uint64_t>(name[0]));
  if (!db || name[1] == 0) return Acad::eInvalidAdsName;
  AcDbObjectId found;
  if (db->getAcDbObjectId(found, false, AcDbHandle(static_cast<std::uint64_t>(name[1]))) !=
      Acad::eOk)
    return Acad::eInvalidAdsName;
  id = found;
  return Acad::eOk;
}
