// Sub-entity paths: an entity reached through the chain of references that hold it (outermost
// first), with the piece of it meant.
#pragma once

#include <cstdint>

#include "host/db/objectid.h"

namespace AcDb {
enum SubentType {
  kNullSubentType = 0,
  kFaceSubentType = 1,
  kEdgeSubentType = 2,
  kVertexSubentType = 3,
  kClassSubentType = 5,
};
}  // namespace AcDb

class AcDbSubentId {
 public:
  AcDbSubentId() = default;
  AcDbSubentId(AcDb::SubentType type, std::intptr_t index) : type_(type), index_(index) {}
  AcDb::SubentType type() const { return type_; }
  std::intptr_t index() const { return index_; }
  friend bool operator==(const AcDbSubentId&, const AcDbSubentId&) = default;

 private:
  AcDb::SubentType type_ = AcDb::kNullSubentType;
  std::intptr_t index_ = 0;
};

class AcDbFullSubentPath {
 public:
  AcDbFullSubentPath() = default;
  AcDbFullSubentPath(const AcDbObjectIdArray& ids, AcDbSubentId subent)
      : ids_(ids), subent_(subent) {}
  const AcDbObjectIdArray& objectIds() const { return ids_; }
  AcDbObjectIdArray& objectIds() { return ids_; }
  const AcDbSubentId& subentId() const { return subent_; }
  friend bool operator==(const AcDbFullSubentPath& a, const AcDbFullSubentPath& b) {
    return a.ids_ == b.ids_ && a.subent_ == b.subent_;
  }

 private:
  AcDbObjectIdArray ids_;
  AcDbSubentId subent_;
};

// The empty path: the whole entity.
extern const AcDbFullSubentPath kNullSubent;
