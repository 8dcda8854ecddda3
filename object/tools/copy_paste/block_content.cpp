/*
 * Collects the live entities and the origin of a named block definition.
 */
#include "object/tools/copy_paste/block_content.h"

#include "host/db/blocktable.h"
#include "host/db/opened.h"

namespace object {

int M_BlockContent(AcDbObjectId block, AcDbObjectIdArray& ids, AcGePoint3d& origin) {
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  if (!record) return 0;
  // Set before the refusals below, so the origin may change even when 0 is returned.
  origin = record->origin();
  if (record->isAnonymous()) return 0;
  int added = 0;
  for (AcDbObjectId id : record->entityIds()) {
    // A definition whose entities are all erased counts as empty.
    if (id.isErased()) continue;
    ids.append(id);
    ++added;
  }
  return added > 0 ? 1 : 0;
}

}  // namespace object
