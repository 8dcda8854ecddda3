/*
 * Reads and writes the pieces that custom class records share: ids, counted lists and versions.
 * Failures travel in the filer's status, which the list loops test before each entry and the
 * version readers hand back. Checks on what is left in a record work only on a buffer filer, found
 * by dynamic_cast; other filers get the permissive answer. The entity DXF functions put the host
 * entity's data first, then marker and version, then the whole record.
 */
#include "plandb/helpers/filing/record_items.h"

#include <algorithm>

#include "host/db/database.h"
#include "host/db/dxfgroups.h"
#include "host/db/entity.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/handle.h"
#include "host/rx/resbuf.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/filing/dxf_record.h"

namespace plandb::filing {

bool isLive(AcDbObjectId id) { return !id.isNull() && id.isValid() && !id.isErased(); }

void writeHardId(AcDbDwgFiler* filer, AcDbObjectId id) {
  // A dead id is still filed, as null, so the number of pointers matches the count that
  // writeIdList put before them.
  filer->writeHardPointerId(isLive(id) ? id : AcDbObjectId());
}

Adesk::UInt32 readCount(AcDbDwgFiler* filer) {
  Adesk::UInt32 n = 0;
  if (filer->readUInt32(&n) != Acad::eOk) return 0;
  return n;
}

bool refuseRecord(AcDbDwgFiler* filer) {
  filer->setFilerStatus(Acad::eEndOfObject);
  // With true, readRecordOfVersion goes on to return the failed status; false with items left
  // would make the record a proxy instead.
  return true;
}

Adesk::UInt32 readItemCount(AcDbDwgFiler* filer) {
  const Adesk::UInt32 n = readCount(filer);
  // A failed read arrives here as 0, which fits, so the filer keeps the status of that failure.
  if (!countFits(filer, n, 1)) {
    filer->setFilerStatus(Acad::eEndOfObject);
    return 0;
  }
  return n;
}

void writeIdList(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids) {
  filer->writeUInt32(static_cast<Adesk::UInt32>(ids.length()));
  for (const AcDbObjectId& id : ids) writeHardId(filer, id);
}

void readIdList(AcDbDwgFiler* filer, AcDbObjectIdArray& ids) {
  ids.removeAll();
  const Adesk::UInt32 n = readCount(filer);
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbHardPointerId id;
    filer->readHardPointerId(&id);
    // Dead ids are read but dropped, so the list can end up shorter than the count.
    if (isLive(id)) ids.append(id);
  }
}

void writePointsAndBulges(AcDbDwgFiler* filer, const AcGePoint2dArray& points,
                          const AcGeDoubleArray& bulges) {
  // Arrays of unequal length are filed as an empty list, which keeps the loop below from indexing
  // past the shorter one.
  const int n = bulges.length() == points.length() ? points.length() : 0;
  filer->writeUInt32(static_cast<Adesk::UInt32>(n));
  for (int i = 0; i < n; ++i) {
    filer->writePoint2d(points[i]);
    filer->writeDouble(bulges[i]);
  }
}

void readPointsAndBulges(AcDbDwgFiler* filer, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  const Adesk::UInt32 n = readCount(filer);
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint2d p;
    double bulge = 0;
    filer->readPoint2d(&p);
    filer->readDouble(&bulge);
    // The arrays are not emptied first, unlike in readIdList; pairs already in them stay in front.
    points.append(p);
    bulges.append(bulge);
  }
}

bool hasItemsLeft(AcDbDwgFiler* filer) {
  const auto* buffer = dynamic_cast<const AcDbBufferFiler*>(filer);
  return buffer && !buffer->atEnd();
}

bool countFits(AcDbDwgFiler* filer, Adesk::UInt32 count, std::size_t numbersEach) {
  const auto* buffer = dynamic_cast<const AcDbBufferFiler*>(filer);
  // Dividing avoids the overflow that count times numbersEach could have. With 40 bytes left and 3
  // numbers each, 13 entries fit and 14 do not. The max keeps a numbersEach of 0 from dividing by
  // zero.
  return !buffer || count <= buffer->remaining() / std::max<std::size_t>(numbersEach, 1);
}

bool readDxfVersion(AcDbDxfFiler* filer, const wchar_t* className, int& version) {
  if (!filer->atSubclassData(className)) return false;
  resbuf item{};
  if (filer->readResBuf(&item) != Acad::eOk) return false;
  if (item.restype != AcDb::kDxfInt16) {
    AcDbDxfFiler::releaseValue(item);
    filer->pushBackItem();
    return false;
  }
  version = item.resval.rint;
  return true;
}

Acad::ErrorStatus writeEntityDxfVersion(AcDbDxfFiler* filer, const AcDbEntity& entity,
                                        int version) {
  // The qualified call runs the host entity's own method; a plain virtual call would go to the
  // class's override.
  const Acad::ErrorStatus es = entity.AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, entity.isA()->name());
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(version));
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return writeWholeRecord<AcDbEntity>(filer, entity);
}

Acad::ErrorStatus readEntityDxfVersion(AcDbDxfFiler* filer, AcDbEntity& entity, int current) {
  int version = 0;
  if (entity.AcDbEntity::dxfInFields(filer) != Acad::eOk ||
      !readDxfVersion(filer, entity.isA()->name(), version))
    return filer->filerStatus();
  // Tested before the record is read, so none of a newer version's items reach the entity.
  if (version > current) return kNewerVersion;
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  return readWholeRecord<AcDbEntity>(filer, entity);
}

AcDbObjectId idOfHandleGroup(AcDbDxfFiler* filer, const resbuf& group) {
  AcDbDatabase* db = filer->database();
  AcDbHandle handle;
  AcDbObjectId id;
  // The checks run in order, so the handle text is parsed only when it is not null. The false asks
  // the database not to create an id for a handle it does not know.
  if (!db || !group.resval.rstring || !AcDbHandle::fromText(group.resval.rstring, handle) ||
      handle.isNull() || db->getAcDbObjectId(id, false, handle) != Acad::eOk)
    return AcDbObjectId::kNull;
  return id;
}

}  // namespace plandb::filing
