// AcDbObjectId: a small stable value naming one object of one database, and its pointer kinds.
#pragma once

#include <cstddef>
#include <functional>

#include "host/base/status.h"
#include "host/db/handle.h"
#include "host/ge/acarray.h"
#include "host/gi/objectid.h"
#include "host/rx/resbuf.h"

class AcDbDatabase;
class AcDbObject;
struct AcDbStub;

class AcDbObjectId {
 public:
  AcDbObjectId() = default;
  explicit AcDbObjectId(AcDbStub* stub) : stub_(stub) {}

  static const AcDbObjectId kNull;

  bool isNull() const { return stub_ == nullptr; }
  void setNull() { stub_ = nullptr; }
  // Names an object of a live database (erased or not).
  bool isValid() const;
  bool isErased() const;
  AcDbDatabase* database() const;
  AcDbHandle handle() const;
  // The id as a plain number, stable while the database lives (for hashing and ads names).
  std::size_t asOldId() const { return reinterpret_cast<std::size_t>(stub_); }
  // The id as the drawing contexts carry it.
  operator AcGiObjectId() const { return AcGiObjectId(asOldId()); }
  AcDbStub* stub() const { return stub_; }

  friend bool operator==(AcDbObjectId a, AcDbObjectId b) { return a.stub_ == b.stub_; }
  friend bool operator!=(AcDbObjectId a, AcDbObjectId b) { return a.stub_ != b.stub_; }
  friend bool operator<(AcDbObjectId a, AcDbObjectId b) { return a.stub_ < b.stub_; }
  friend bool operator>(AcDbObjectId a, AcDbObjectId b) { return a.stub_ > b.stub_; }

 private:
  AcDbStub* stub_ = nullptr;
};

// The kinds of reference an object files: pointers (hard keeps the target alive) and ownership.
class AcDbHardPointerId : public AcDbObjectId {
 public:
  AcDbHardPointerId() = default;
  AcDbHardPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbSoftPointerId : public AcDbObjectId {
 public:
  AcDbSoftPointerId() = default;
  AcDbSoftPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbHardOwnershipId : public AcDbObjectId {
 public:
  AcDbHardOwnershipId() = default;
  AcDbHardOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbSoftOwnershipId : public AcDbObjectId {
 public:
  AcDbSoftOwnershipId() = default;
  AcDbSoftOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};

typedef AcArray<AcDbObjectId> AcDbObjectIdArray;

// The entity name the editor hands out for an id: eNullObjectId for a null id.
Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id);
// The id behind an entity name; eInvalidAdsName when it names nothing in a live database.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);

template <>
struct std::hash<AcDbObjectId> {
  std::size_t operator()(AcDbObjectId id) const noexcept { return std::hash<void*>()(id.stub()); }
};
