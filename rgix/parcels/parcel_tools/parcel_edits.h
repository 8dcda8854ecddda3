// Writing a change into each of several parcels, each opened for writing only for its own change.
#pragma once

#include "host/db/opened.h"
#include "plandb/entities/land/land.h"

namespace rgix {

// Runs change(land, i) on each parcel in turn; those that cannot be opened are skipped.
template <class Change>
void changeEachLand(const AcDbObjectIdArray& ids, Change change) {
  for (int i = 0; i < ids.length(); ++i) {
    Opened<AcdbPxaLand> land(ids[i], AcDb::kForWrite);
    if (land) change(*land.get(), i);
  }
}

}  // namespace rgix
