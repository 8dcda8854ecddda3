// Items of a custom class's drawing-file record that every class files alike.
#pragma once

#include <cstddef>

#include "host/base/status.h"
#include "host/db/adesk.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

class AcDbDwgFiler;
class AcDbEntity;
class AcDbDxfFiler;
struct resbuf;

namespace plandb::filing {

// The answer to a record of a newer version than this build knows: the host keeps it as a proxy.
constexpr Acad::ErrorStatus kNewerVersion = Acad::eMakeMeProxy;

// True for an id whose object is there and not erased.
bool isLive(AcDbObjectId id);
// Writes the id as a hard pointer, or a null one when its object is erased.
void writeHardId(AcDbDwgFiler* filer, AcDbObjectId id);
// Reads a 32-bit count; 0 when the read fails.
Adesk::UInt32 readCount(AcDbDwgFiler* filer);
// Reads a 32-bit count of the items that follow. Every item takes a byte at least, so a count
// above the bytes the record still holds fails the filer and gives 0: nothing is allocated for
// it. A filer that cannot tell what is left gives the count as read.
Adesk::UInt32 readItemCount(AcDbDwgFiler* filer);
// A count, then one hard pointer per id (null for an erased object).
void writeIdList(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids);
// Empties the list and reads it back, keeping the live ids in order.
void readIdList(AcDbDwgFiler* filer, AcDbObjectIdArray& ids);
// A count (0 when the bulges do not pair with the points), then each point and its bulge.
void writePointsAndBulges(AcDbDwgFiler* filer, const AcGePoint2dArray& points,
                          const AcGeDoubleArray& bulges);
// Appends the pairs as they are read, so a count beyond the record allocates nothing and fails
// the filer at the record's end.
void readPointsAndBulges(AcDbDwgFiler* filer, AcGePoint2dArray& points, AcGeDoubleArray& bulges);
// Marks the record being read as cut short (the filer fails, so the record is refused whole);
// true, for a record reader to return.
bool refuseRecord(AcDbDwgFiler* filer);
// True when the record being read holds items after the filer's position (false for a filer that
// cannot tell).
bool hasItemsLeft(AcDbDwgFiler* filer);
// True when `count` entries of at least `numbersEach` numbers each can still be in the record
// being read (every number takes a byte at least); a filer that cannot tell says true.
bool countFits(AcDbDwgFiler* filer, Adesk::UInt32 count, std::size_t numbersEach);
// Reads the version that follows the host entity's data, then the record of a version not above
// `current` with read(version), which answers false for a version it does not know. Newer
// versions answer 301, and so do unknown older ones whose record still holds items: the host
// keeps them as proxies instead of losing their items at the next save.
template <class Read>
Acad::ErrorStatus readRecordOfVersion(AcDbDwgFiler* filer, Adesk::UInt16 current, Read read);
// After the host entity's DXF data: true with the version when the class's subclass marker and
// its group 70 follow; false otherwise (a group other than 70 is pushed back).
bool readDxfVersion(AcDbDxfFiler* filer, const wchar_t* className, int& version);
// The host entity's DXF data, then the class's subclass marker and its version (group 70), then
// its whole record; the host entity's status when its data fails, else the filer's.
Acad::ErrorStatus writeEntityDxfVersion(AcDbDxfFiler* filer, const AcDbEntity& entity, int version);
// The host entity's DXF data, then the class's marker and version: 301 for a version above
// `current`, else the filer's status once the whole record that follows is read.
Acad::ErrorStatus readEntityDxfVersion(AcDbDxfFiler* filer, AcDbEntity& entity, int current);
// The object of a DXF group that names it by handle; null when the filer's drawing has none.
AcDbObjectId idOfHandleGroup(AcDbDxfFiler* filer, const resbuf& group);

template <class Read>
Acad::ErrorStatus readRecordOfVersion(AcDbDwgFiler* filer, Adesk::UInt16 current, Read read) {
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > current) return kNewerVersion;
  if (!read(version) && hasItemsLeft(filer)) return kNewerVersion;
  return filer->filerStatus();
}

}  // namespace plandb::filing
