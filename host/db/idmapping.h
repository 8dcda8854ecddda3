// AcDbIdMapping: what a deep clone or wblock clone made of each object: source id to clone id,
// and the databases and kind of the clone.
#pragma once

#include <map>

#include "host/db/objectid.h"

class AcDbDatabase;

namespace AcDb {
// Why objects are cloned.
enum DeepCloneType {
  kDcCopy = 0,
  kDcExplode = 1,
  kDcBlock = 2,
  kDcXrefBind = 3,
  kDcSymTableMerge = 4,
  kDcInsert = 6,
  kDcWblock = 7,
  kDcObjects = 8,
  kDcXrefInsert = 9,
  kDcInsertCopy = 10,
  kDcWblkObjects = 11
};
// What a wblock clone does with a record whose name the target has already.
enum DuplicateRecordCloning { kDrcNotApplicable = 0, kDrcIgnore = 1, kDrcReplace = 2 };
}  // namespace AcDb

class AcDbIdPair {
 public:
  AcDbIdPair() = default;
  AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false)
      : key_(key), value_(value), cloned_(isCloned), primary_(isPrimary) {}
  AcDbObjectId key() const { return key_; }
  AcDbObjectId value() const { return value_; }
  bool isCloned() const { return cloned_; }
  bool isPrimary() const { return primary_; }
  void setValue(AcDbObjectId value) { value_ = value; }

 private:
  AcDbObjectId key_, value_;
  bool cloned_ = false, primary_ = false;
};

class AcDbIdMapping {
 public:
  AcDbIdMapping() = default;

  // Adds or replaces the pair of its key.
  void assign(const AcDbIdPair& pair) { pairs_[pair.key()] = pair; }
  // Fills the pair of `pair.key()`; false when the key has none.
  bool compute(AcDbIdPair& pair) const;
  bool del(AcDbObjectId key) { return pairs_.erase(key) != 0; }
  const std::map<AcDbObjectId, AcDbIdPair>& pairs() const { return pairs_; }

  AcDbDatabase* origDb() const { return orig_; }
  AcDbDatabase* destDb() const { return dest_; }
  void setDestDb(AcDbDatabase* db) { dest_ = db; }
  AcDb::DeepCloneType deepCloneContext() const { return context_; }
  AcDb::DuplicateRecordCloning duplicateRecordCloning() const { return drc_; }

  // Set by the database that clones.
  void begin(AcDbDatabase* orig, AcDbDatabase* dest, AcDb::DeepCloneType context,
             AcDb::DuplicateRecordCloning drc) {
    orig_ = orig;
    dest_ = dest;
    context_ = context;
    drc_ = drc;
  }

 private:
  std::map<AcDbObjectId, AcDbIdPair> pairs_;
  AcDbDatabase *orig_ = nullptr, *dest_ = nullptr;
  AcDb::DeepCloneType context_ = AcDb::kDcCopy;
  AcDb::DuplicateRecordCloning drc_ = AcDb::kDrcNotApplicable;
};
