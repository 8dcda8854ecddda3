// AcDbObjectIterator: walks a list of object ids an entity owns (attributes, vertices).
#pragma once

#include <vector>

#include "host/db/objectid.h"

class AcDbObjectIterator {
 public:
  explicit AcDbObjectIterator(std::vector<AcDbObjectId> ids) : ids_(std::move(ids)) { start(); }

  // To the first live id (the last with atEnd).
  void start(bool atEnd = false);
  bool done() const { return pos_ < 0 || pos_ >= static_cast<long>(ids_.size()); }
  // To the next (or previous) id, passing erased ones unless skipDeleted is false.
  void step(bool backwards = false, bool skipDeleted = true);
  AcDbObjectId objectId() const {
    return done() ? AcDbObjectId::kNull : ids_[static_cast<std::size_t>(pos_)];
  }
  // To the id given; false (and done) when the list does not hold it.
  bool seek(AcDbObjectId id);

 private:
  void skipErased(bool backwards);
  std::vector<AcDbObjectId> ids_;
  long pos_ = 0;
};
