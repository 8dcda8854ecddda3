// Items of a custom class's drawing-file record that every class files alike.
#pragma once

#include "host/base/status.h"
#include "host/db/adesk.h"
#include "host/db/objectid.h"

class AcDbDwgFiler;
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
// True when the record being read holds items after the filer's position (false for a filer that
// cannot tell).
bool hasItemsLeft(AcDbDwgFiler* filer);
// The object of a DXF group that names it by handle; null when the filer's drawing has none.
AcDbObjectId idOfHandleGroup(AcDbDxfFiler* filer, const resbuf& group);

}  // namespace plandb::filing
