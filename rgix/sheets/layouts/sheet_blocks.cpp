/*
 * Collects the attribute ids of a block reference and tells whether an attribute tag marks the
 * parcel number, either as the table's first field or as kParcelCodeTag, with letter case ignored.
 */
#include "rgix/sheets/layouts/sheet_blocks.h"

#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "plandb/helpers/layers.h"

namespace rgix {

AcDbObjectIdArray attributesOf(const AcDbBlockReference& reference) {
  AcDbObjectIdArray ids;
  std::unique_ptr<AcDbObjectIterator> it(reference.attributeIterator());
  for (; !it->done(); it->step()) ids.append(it->objectId());
  return ids;
}

bool isNumberTag(const CString& tag, const CString& firstField) {
  return tag.CompareNoCase(firstField) == 0 || tag.CompareNoCase(kParcelCodeTag) == 0;
}

}  // namespace rgix
