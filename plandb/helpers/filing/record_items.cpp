#include "plandb/helpers/filing/record_items.h"

#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/handle.h"
#include "host/rx/resbuf.h"

namespace plandb::filing {

bool isLive(AcDbObjectId id) { return !id.isNull() && !id.isErased(); }

void writeHardId(AcDbDwgFiler* filer, AcDbObjectId id) {
  filer->writeHardPointerId(isLive(id) ? id : AcDbObjectId());
}

Adesk::UInt32 readCount(AcDbDwgFiler* filer) {
  Adesk::UInt32 n = 0;
  if (filer->readUInt32(&n) != Acad::eOk) return 0;
  return n;
}

bool hasItemsLeft(AcDbDwgFiler* filer) {
  const auto* buffer = dynamic_cast<const AcDbBufferFiler*>(filer);
  return buffer && !buffer->atEnd();
}

AcDbObjectId idOfHandleGroup(AcDbDxfFiler* filer, const resbuf& group) {
  AcDbDatabase* db = filer->database();
  AcDbHandle handle;
  AcDbObjectId id;
  if (!db || !group.resval.rstring || !AcDbHandle::fromText(group.resval.rstring, handle) ||
      handle.isNull() || db->getAcDbObjectId(id, false, handle) != Acad::eOk)
    return AcDbObjectId::kNull;
  return id;
}

}  // namespace plandb::filing
