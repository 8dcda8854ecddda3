#include "plandb/helpers/filing/record_items.h"

#include "host/db/filer/dwgfiler.h"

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

}  // namespace plandb::filing
