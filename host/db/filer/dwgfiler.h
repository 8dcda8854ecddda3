// AcDbDwgFiler: what an object files itself through; every item travels with its type.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/base/status.h"
#include "host/db/adesk.h"
#include "host/db/dbdefs.h"
#include "host/db/handle.h"
#include "host/db/objectid.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector2d.h"
#include "host/ge/vector3d.h"

class AcDbDatabase;

// The type tag each filed item carries.
enum class AcDbDwgItemType : std::uint8_t {
  // The numbers run on from 1 and are stored as tags, so a new type belongs at the end: one put in
  // between would shift the tags after it and give existing records another meaning. The table in
  // acdbDwgItemTypeName must grow with it.
  kUInt8 = 1,
  kInt8,
  kInt16,
  kUInt16,
  kInt32,
  kUInt32,
  kInt64,
  kUInt64,
  kBoolean,
  kDouble,
  kPoint2d,
  kPoint3d,
  kVector2d,
  kVector3d,
  kScale3d,
  kString,
  // Stored like kBytes, but read without knowing the length beforehand; kBytes is for data whose
  // size the reader already has.
  kBinaryChunk,
  kBytes,
  kHandle,
  kHardOwnershipId,
  kSoftOwnershipId,
  kHardPointerId,
  kSoftPointerId,
};

// The name of an item type ("UInt16", "HardPointerId").
const char* acdbDwgItemTypeName(AcDbDwgItemType type);

// Three scale factors (x, y, z), as block references file them.
struct AcGeScale3d {
  // The default of 1 on each axis leaves a size unchanged.
  double sx = 1, sy = 1, sz = 1;
  AcGeScale3d() = default;
  AcGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}
  // Compares the doubles exactly, with no tolerance.
  friend bool operator==(const AcGeScale3d&, const AcGeScale3d&) = default;
};

// The public typed calls are not virtual; they check the status and pass one item to the protected
// calls, which a derived filer implements for its own storage. After a failure the calls return
// that status without touching the storage, so an object can file all its fields and leave the
// check to the end.
class AcDbDwgFiler {
 public:
  virtual ~AcDbDwgFiler();

  // The first failure of the filer (sticky); eOk while all is well.
  Acad::ErrorStatus filerStatus() const { return status_; }
  // Replaces the status outright, even an earlier failure, whereas fail() keeps the first one.
  // Setting a failure here stops all later reads and writes.
  void setFilerStatus(Acad::ErrorStatus es) { status_ = es; }
  // Lets the calls go through again. It changes only the status, so where the next read starts
  // depends on what the failed one consumed.
  void resetFilerStatus() { status_ = Acad::eOk; }
  virtual AcDb::FilerType filerType() const = 0;
  // The database whose objects the filed ids name (null for a filer without one).
  virtual AcDbDatabase* database() const { return nullptr; }

  // Typed reads: on failure the value is untouched and the status tells why.
  Acad::ErrorStatus readUInt8(Adesk::UInt8* v) { return readFixed(AcDbDwgItemType::kUInt8, v, 1); }
  // In these one-line calls the last argument is the value's width in bytes and must agree with
  // both the tag and the type pointed to.
  Acad::ErrorStatus readInt8(Adesk::Int8* v) { return readFixed(AcDbDwgItemType::kInt8, v, 1); }
  Acad::ErrorStatus readInt16(Adesk::Int16* v) { return readFixed(AcDbDwgItemType::kInt16, v, 2); }
  Acad::ErrorStatus readUInt16(Adesk::UInt16* v) {
    return readFixed(AcDbDwgItemType::kUInt16, v, 2);
  }
  Acad::ErrorStatus readInt32(Adesk::Int32* v) { return readFixed(AcDbDwgItemType::kInt32, v, 4); }
  Acad::ErrorStatus readUInt32(Adesk::UInt32* v) {
    return readFixed(AcDbDwgItemType::kUInt32, v, 4);
  }
  Acad::ErrorStatus readInt64(Adesk::Int64* v) { return readFixed(AcDbDwgItemType::kInt64, v, 8); }
  Acad::ErrorStatus readUInt64(Adesk::UInt64* v) {
    return readFixed(AcDbDwgItemType::kUInt64, v, 8);
  }
  Acad::ErrorStatus readBoolean(Adesk::Boolean* v);
  // Passing the pointer straight on compiles only while Adesk::Boolean is bool itself.
  Acad::ErrorStatus readBool(bool* v) { return readBoolean(v); }
  Acad::ErrorStatus readDouble(double* v) { return readFixed(AcDbDwgItemType::kDouble, v, 8); }
  // The coordinates form one item under one tag, so a point cannot be read back as two separate
  // doubles.
  Acad::ErrorStatus readPoint2d(AcGePoint2d* v);
  Acad::ErrorStatus readPoint3d(AcGePoint3d* v);
  Acad::ErrorStatus readVector2d(AcGeVector2d* v);
  Acad::ErrorStatus readVector3d(AcGeVector3d* v);
  Acad::ErrorStatus readScale3d(AcGeScale3d* v);
  Acad::ErrorStatus readString(std::wstring* v);
  // A new string (free it with delete[]).
  Acad::ErrorStatus readString(wchar_t** v);
  // Takes whatever length the item has and replaces the vector's old content.
  Acad::ErrorStatus readBinaryChunk(std::vector<unsigned char>* v);
  // Exactly `size` raw bytes, written by writeBytes with the same size.
  Acad::ErrorStatus readBytes(void* buffer, std::size_t size);
  Acad::ErrorStatus readAcDbHandle(AcDbHandle* v);
  // The four kinds of id differ in their tag, so one written as a hard owner has to be read as a
  // hard owner.
  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) {
    return readIdOf(AcDbDwgItemType::kHardOwnershipId, id);
  }
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) {
    return readIdOf(AcDbDwgItemType::kSoftOwnershipId, id);
  }
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) {
    return readIdOf(AcDbDwgItemType::kHardPointerId, id);
  }
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) {
    return readIdOf(AcDbDwgItemType::kSoftPointerId, id);
  }

  // The value is a parameter of its own, so its address can be handed to writeFixed, which needs
  // it only during the call.
  Acad::ErrorStatus writeUInt8(Adesk::UInt8 v) {
    return writeFixed(AcDbDwgItemType::kUInt8, &v, 1);
  }
  Acad::ErrorStatus writeInt8(Adesk::Int8 v) { return writeFixed(AcDbDwgItemType::kInt8, &v, 1); }
  Acad::ErrorStatus writeInt16(Adesk::Int16 v) {
    return writeFixed(AcDbDwgItemType::kInt16, &v, 2);
  }
  Acad::ErrorStatus writeUInt16(Adesk::UInt16 v) {
    return writeFixed(AcDbDwgItemType::kUInt16, &v, 2);
  }
  Acad::ErrorStatus writeInt32(Adesk::Int32 v) {
    return writeFixed(AcDbDwgItemType::kInt32, &v, 4);
  }
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) {
    return writeFixed(AcDbDwgItemType::kUInt32, &v, 4);
  }
  Acad::ErrorStatus writeInt64(Adesk::Int64 v) {
    return writeFixed(AcDbDwgItemType::kInt64, &v, 8);
  }
  Acad::ErrorStatus writeUInt64(Adesk::UInt64 v) {
    return writeFixed(AcDbDwgItemType::kUInt64, &v, 8);
  }
  // Filed as a byte of exactly 0 or 1, whatever the size of the type in memory.
  Acad::ErrorStatus writeBoolean(Adesk::Boolean v);
  Acad::ErrorStatus writeBool(bool v) { return writeBoolean(v); }
  Acad::ErrorStatus writeDouble(double v) { return writeFixed(AcDbDwgItemType::kDouble, &v, 8); }
  Acad::ErrorStatus writePoint2d(const AcGePoint2d& v);
  Acad::ErrorStatus writePoint3d(const AcGePoint3d& v);
  Acad::ErrorStatus writeVector2d(const AcGeVector2d& v);
  Acad::ErrorStatus writeVector3d(const AcGeVector3d& v);
  Acad::ErrorStatus writeScale3d(const AcGeScale3d& v);
  // A null string is written as the empty string.
  Acad::ErrorStatus writeString(const wchar_t* v);
  // Goes by the null-terminated pointer, so the text is filed up to its first null character.
  Acad::ErrorStatus writeString(const std::wstring& v) { return writeString(v.c_str()); }
  // The length is stored with the data, so a size of 0 is a valid item and reads back as an empty
  // vector.
  Acad::ErrorStatus writeBinaryChunk(const void* data, std::size_t size);
  // The reader must ask for this same size; after writing 16 bytes, a readBytes of 8 fails instead
  // of giving the first half.
  Acad::ErrorStatus writeBytes(const void* data, std::size_t size);
  Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& v);
  // In a filer of type kFileFiler, an id of an erased object or of another database is written as
  // null; this holds for all four id writers.
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) {
    return writeIdOf(AcDbDwgItemType::kHardOwnershipId, id);
  }
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) {
    return writeIdOf(AcDbDwgItemType::kSoftOwnershipId, id);
  }
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) {
    return writeIdOf(AcDbDwgItemType::kHardPointerId, id);
  }
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) {
    return writeIdOf(AcDbDwgItemType::kSoftPointerId, id);
  }

  // The same calls chosen by the argument's type.
  Acad::ErrorStatus readItem(Adesk::UInt8* v) { return readUInt8(v); }
  // The pointer's type picks the overload and with it the expected tag, so changing the type of a
  // field also changes what its read accepts.
  Acad::ErrorStatus readItem(Adesk::Int8* v) { return readInt8(v); }
  Acad::ErrorStatus readItem(Adesk::Int16* v) { return readInt16(v); }
  Acad::ErrorStatus readItem(Adesk::UInt16* v) { return readUInt16(v); }
  Acad::ErrorStatus readItem(Adesk::Int32* v) { return readInt32(v); }
  Acad::ErrorStatus readItem(Adesk::UInt32* v) { return readUInt32(v); }
  Acad::ErrorStatus readItem(Adesk::Int64* v) { return readInt64(v); }
  Acad::ErrorStatus readItem(Adesk::UInt64* v) { return readUInt64(v); }
  Acad::ErrorStatus readItem(bool* v) { return readBoolean(v); }
  Acad::ErrorStatus readItem(double* v) { return readDouble(v); }
  Acad::ErrorStatus readItem(AcGePoint2d* v) { return readPoint2d(v); }
  Acad::ErrorStatus readItem(AcGePoint3d* v) { return readPoint3d(v); }
  Acad::ErrorStatus readItem(AcGeVector2d* v) { return readVector2d(v); }
  Acad::ErrorStatus readItem(AcGeVector3d* v) { return readVector3d(v); }
  Acad::ErrorStatus readItem(AcGeScale3d* v) { return readScale3d(v); }
  Acad::ErrorStatus readItem(std::wstring* v) { return readString(v); }
  // As with readString, the caller owns the new array.
  Acad::ErrorStatus readItem(wchar_t** v) { return readString(v); }
  Acad::ErrorStatus readItem(AcDbHandle* v) { return readAcDbHandle(v); }
  Acad::ErrorStatus readItem(AcDbHardOwnershipId* v) { return readHardOwnershipId(v); }
  Acad::ErrorStatus readItem(AcDbSoftOwnershipId* v) { return readSoftOwnershipId(v); }
  Acad::ErrorStatus readItem(AcDbHardPointerId* v) { return readHardPointerId(v); }
  Acad::ErrorStatus readItem(AcDbSoftPointerId* v) { return readSoftPointerId(v); }
  // Two arguments mean raw bytes: no type is deduced from the buffer, and the size must match the
  // one written.
  Acad::ErrorStatus readItem(void* buffer, std::size_t size) { return readBytes(buffer, size); }

  // The static type of the argument decides tag and width: an Int16 field is filed in two bytes,
  // but the same number held in an Int32 takes four and no longer matches a reader expecting
  // kInt16. Cast where the expression's type differs from the filed one.
  Acad::ErrorStatus writeItem(Adesk::UInt8 v) { return writeUInt8(v); }
  Acad::ErrorStatus writeItem(Adesk::Int8 v) { return writeInt8(v); }
  Acad::ErrorStatus writeItem(Adesk::Int16 v) { return writeInt16(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt16 v) { return writeUInt16(v); }
  Acad::ErrorStatus writeItem(Adesk::Int32 v) { return writeInt32(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt32 v) { return writeUInt32(v); }
  Acad::ErrorStatus writeItem(Adesk::Int64 v) { return writeInt64(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt64 v) { return writeUInt64(v); }
  Acad::ErrorStatus writeItem(bool v) { return writeBoolean(v); }
  Acad::ErrorStatus writeItem(double v) { return writeDouble(v); }
  Acad::ErrorStatus writeItem(const AcGePoint2d& v) { return writePoint2d(v); }
  Acad::ErrorStatus writeItem(const AcGePoint3d& v) { return writePoint3d(v); }
  Acad::ErrorStatus writeItem(const AcGeVector2d& v) { return writeVector2d(v); }
  Acad::ErrorStatus writeItem(const AcGeVector3d& v) { return writeVector3d(v); }
  Acad::ErrorStatus writeItem(const AcGeScale3d& v) { return writeScale3d(v); }
  // A null pointer is allowed here as well and gives the empty string.
  Acad::ErrorStatus writeItem(const wchar_t* v) { return writeString(v); }
  Acad::ErrorStatus writeItem(const std::wstring& v) { return writeString(v); }
  Acad::ErrorStatus writeItem(const AcDbHandle& v) { return writeAcDbHandle(v); }
  Acad::ErrorStatus writeItem(const AcDbHardOwnershipId& v) { return writeHardOwnershipId(v); }
  Acad::ErrorStatus writeItem(const AcDbSoftOwnershipId& v) { return writeSoftOwnershipId(v); }
  Acad::ErrorStatus writeItem(const AcDbHardPointerId& v) { return writeHardPointerId(v); }
  Acad::ErrorStatus writeItem(const AcDbSoftPointerId& v) { return writeSoftPointerId(v); }
  Acad::ErrorStatus writeItem(const void* data, std::size_t size) { return writeBytes(data, size); }

 protected:
  // One item of a fixed size: its tag and its little-endian payload.
  virtual Acad::ErrorStatus putItem(AcDbDwgItemType type, const void* data, std::size_t size) = 0;
  // Reads the next item, which must carry `type`, into `data` of exactly `size` bytes.
  virtual Acad::ErrorStatus getItem(AcDbDwgItemType type, void* data, std::size_t size) = 0;
  // One item of a variable size (string, chunk, bytes): tag, length, payload.
  virtual Acad::ErrorStatus putSizedItem(AcDbDwgItemType type, const void* data,
                                         std::size_t size) = 0;
  // The length comes from the stored item, not from the caller; readBytes compares it with the
  // wanted size afterwards.
  virtual Acad::ErrorStatus getSizedItem(AcDbDwgItemType type, std::vector<unsigned char>& out) = 0;
  // An id: the filer decides how ids travel (by handle in a file, as they are in a copy).
  virtual Acad::ErrorStatus putId(AcDbDwgItemType type, AcDbObjectId id) = 0;
  // The result is used only when eOk is returned; any other status is recorded through fail().
  virtual Acad::ErrorStatus getId(AcDbDwgItemType type, AcDbObjectId* id) = 0;

  // Records the first failure and answers the current status.
  Acad::ErrorStatus fail(Acad::ErrorStatus es) {
    // A later error never hides the first one. The answer can therefore differ from the argument:
    // when the storage call has already recorded a failure, that one is returned.
    if (status_ == Acad::eOk) status_ = es;
    return status_;
  }

 private:
  // The common gate of the fixed-size reads: it returns the standing failure before the storage is
  // touched.
  Acad::ErrorStatus readFixed(AcDbDwgItemType type, void* value, std::size_t size);
  Acad::ErrorStatus writeFixed(AcDbDwgItemType type, const void* value, std::size_t size);
  // Defined in the source file and instantiated there for the four id types; another type would
  // compile here but fail to link.
  template <class Id>
  Acad::ErrorStatus readIdOf(AcDbDwgItemType type, Id* id);
  // Applies the rule for references that a file cannot keep, then passes the id to putId.
  Acad::ErrorStatus writeIdOf(AcDbDwgItemType type, AcDbObjectId id);

  // Private, so derived filers change it through fail() or the public setters.
  Acad::ErrorStatus status_ = Acad::eOk;
};
