/*
 * Moves a signed index over a list of ids; past either end, at -1 or at the list's size, the walk
 * is done.
 */
#include "host/db/objectiterator.h"

void AcDbObjectIterator::start(bool atEnd) {
  pos_ = atEnd ? static_cast<long>(ids_.size()) - 1 : 0;
  skipErased(atEnd);
}

void AcDbObjectIterator::step(bool backwards, bool skipDeleted) {
  // Once done, only start or seek can re-enter the list.
  if (done()) return;
  pos_ += backwards ? -1 : 1;
  if (skipDeleted) skipErased(backwards);
}

bool AcDbObjectIterator::seek(AcDbObjectId id) {
  for (pos_ = 0; !done(); ++pos_)
    if (ids_[static_cast<std::size_t>(pos_)] == id) return true;
  return false;
}

void AcDbObjectIterator::skipErased(bool backwards) {
  while (!done() && ids_[static_cast<std::size_t>(pos_)].isErased()) pos_ += backwards ? -1 : 1;
}
