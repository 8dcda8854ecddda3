// Extents of many block references at once: a reference whose transform keeps the axes apart
// (no rotation, the world's z) takes its box from its block's box, measured once, which gives
// the same box as measuring the block's entities for each reference.
#pragma once

#include <unordered_map>

#include "host/db/extents.h"
#include "host/db/objectid.h"

class AcDbBlockReference;
struct AcDbStub;

class AcDbReferenceExtents {
 public:
  // The reference's extents; false when they must be measured entity by entity (another class
  // or a turned transform). The reference must be readable.
  bool extentsOf(const AcDbBlockReference* reference, AcDbExtents& extents);

 private:
  const AcDbExtents& blockBox(AcDbObjectId block);
  std::unordered_map<AcDbStub*, AcDbExtents> boxes_;
};
