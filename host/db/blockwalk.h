// The blocks that a walk through block references (drawing, extents, picks, copies) is inside.
// A damaged drawing may hold a block inside itself, directly or through other blocks; such a
// walk would never end, or grow as a power of the references on the way.
#pragma once

#include <vector>

#include "host/db/objectid.h"

// Enters a block for the scope of one step of a walk. A block the walk is inside already is not
// entered again: the walk goes no deeper there.
class AcDbBlockWalkStep {
 public:
  explicit AcDbBlockWalkStep(AcDbObjectId block);
  ~AcDbBlockWalkStep();
  AcDbBlockWalkStep(const AcDbBlockWalkStep&) = delete;
  AcDbBlockWalkStep& operator=(const AcDbBlockWalkStep&) = delete;
  bool entered() const { return entered_; }

 private:
  bool entered_ = false;
};

// The blocks of the database that hold a reference to themselves, directly or through other
// blocks, in the block table's order.
std::vector<AcDbObjectId> acdbBlocksHoldingThemselves(AcDbObjectId blockTable);
