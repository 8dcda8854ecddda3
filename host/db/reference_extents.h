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
  // The same from the blocks measured so far, reading nothing but the reference: false also
  // for a reference with attributes or of a block not measured yet. Several threads may ask at
  // once, while none calls extentsOf.
  bool knownExtentsOf(const AcDbBlockReference* reference, AcDbExtents& extents) const;

 private:
  // What a reference needs of the block it names: the box of the block it shows (an external
  // reference shows its drawing's model space) and that block's origin.
  struct Block {
    AcDbExtents box;
    AcGePoint3d origin;
  };
  const Block& blockOf(AcDbObjectId block);
  static bool extentsFrom(const AcDbBlockReference* reference, const Block& block,
                          AcDbExtents& extents);
  std::unordered_map<AcDbStub*, Block> blocks_;  // by the block the references name
};
