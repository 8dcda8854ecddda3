/*
 * Ties a host selection set's name to an ownership flag that the other methods check before they
 * touch the set.
 */
#include "text/common/sel_set.h"

namespace text {

int CSelSet::Select(const wchar_t* mode, const void* pt1, const void* pt2, const resbuf* filter) {
  // Must come first: acedSSGet overwrites name_, after which the old set could not be freed.
  Free();
  const int rc = acedSSGet(mode, pt1, pt2, filter, name_);
  owned_ = rc == RTNORM;
  return rc;
}

void CSelSet::Free() {
  if (owned_) acedSSFree(name_);
  owned_ = false;
  name_[0] = name_[1] = 0;
}

AcDbObjectIdArray CSelSet::ids() const {
  return owned_ ? pxaSelectionSetIds(name_) : AcDbObjectIdArray();
}

int CSelSet::length() const {
  Adesk::Int32 count = 0;
  if (owned_) acedSSLength(name_, &count);
  return static_cast<int>(count);
}

}  // namespace text
