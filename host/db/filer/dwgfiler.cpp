/*
 * Turns the typed reads and writes of a filer into a few storage calls that a derived filer
 * supplies. Each value becomes one item: fixed-size values go through readFixed and writeFixed,
 * strings and byte runs through the sized calls, and ids through their own pair. All of them look
 * at the shared status first and do nothing once it holds a failure, so a caller can file a whole
 * run of values and test the status at the end. Reads decode into a local and assign only on
 * success. Items must be read in the order and with the types they were written.
 */
#include "host/db/filer/dwgfiler.h"

#include <cstring>
#include <cwchar>

#include "host/base/codepage.h"

// The tag's number is the index into the table, so the names must keep the order of the enum. The
// tags start at 1, and "None" fills slot 0; kSoftPointerId is 23, the last entry.
const char* acdbDwgItemTypeName(AcDbDwgItemType type) {
  static constexpr const char* kNames[] = {
      "None",
      "UInt8",
      "Int8",
      "Int16",
      "UInt16",
      "Int32",
      "UInt32",
      "Int64",
      "UInt64",
      "Boolean",
      "Double",
      "Point2d",
      "Point3d",
      "Vector2d",
      "Vector3d",
      "Scale3d",
      "String",
      "BinaryChunk",
      "Bytes",
      "Handle",
      "HardOwnershipId",
      "SoftOwnershipId",
      "HardPointerId",
      "SoftPointerId",
  };
  auto i = static_cast<std::size_t>(type);
  // A number beyond the table, as from a damaged tag, gives "Unknown" instead of a read past the
  // end.
  return i < std::size(kNames) ? kNames[i] : "Unknown";
}

AcDbDwgFiler::~AcDbDwgFiler() = default;

// Hands back getItem's result without calling fail(), so making such a failure sticky is up to the
// derived filer.
Acad::ErrorStatus AcDbDwgFiler::readFixed(AcDbDwgItemType type, void* value, std::size_t size) {
  if (status_ != Acad::eOk) return status_;
  return getItem(type, value, size);
}

Acad::ErrorStatus AcDbDwgFiler::writeFixed(AcDbDwgItemType type, const void* value,
                                           std::size_t size) {
  if (status_ != Acad::eOk) return status_;
  return putItem(type, value, size);
}

// Travels as one byte, and any value but 0 reads as true.
Acad::ErrorStatus AcDbDwgFiler::readBoolean(Adesk::Boolean* v) {
  Adesk::UInt8 byte = 0;
  Acad::ErrorStatus es = readFixed(AcDbDwgItemType::kBoolean, &byte, 1);
  if (es == Acad::eOk) *v = byte != 0;
  return es;
}

Acad::ErrorStatus AcDbDwgFiler::writeBoolean(Adesk::Boolean v) {
  Adesk::UInt8 byte = v ? 1 : 0;
  return writeFixed(AcDbDwgItemType::kBoolean, &byte, 1);
}

namespace {
// Reads n doubles of one item into the coordinates of a value.
template <std::size_t N>
struct Doubles {
  // A plain array has no padding, so sizeof is exactly the item's payload: 16 bytes for two
  // doubles, 24 for three.
  double d[N];
};
}  // namespace

Acad::ErrorStatus AcDbDwgFiler::readPoint2d(AcGePoint2d* v) {
  Doubles<2> d;
  Acad::ErrorStatus es = readFixed(AcDbDwgItemType::kPoint2d, &d, sizeof d);
  if (es == Acad::eOk) *v = AcGePoint2d(d.d[0], d.d[1]);
  return es;
}

Acad::ErrorStatus AcDbDwgFiler::readPoint3d(AcGePoint3d* v) {
  Doubles<3> d;
  Acad::ErrorStatus es = readFixed(AcDbDwgItemType::kPoint3d, &d, sizeof d);
  if (es == Acad::eOk) *v = AcGePoint3d(d.d[0], d.d[1], d.d[2]);
  return es;
}

// Same payload as a 2D point but another tag, so a filer that checks tags can tell the two apart.
Acad::ErrorStatus AcDbDwgFiler::readVector2d(AcGeVector2d* v) {
  Doubles<2> d;
  Acad::ErrorStatus es = readFixed(AcDbDwgItemType::kVector2d, &d, sizeof d);
  if (es == Acad::eOk) *v = AcGeVector2d(d.d[0], d.d[1]);
  return es;
}

Acad::ErrorStatus AcDbDwgFiler::readVector3d(AcGeVector3d* v) {
  Doubles<3> d;
  Acad::ErrorStatus es = readFixed(AcDbDwgItemType::kVector3d, &d, sizeof d);
  if (es == Acad::eOk) *v = AcGeVector3d(d.d[0], d.d[1], d.d[2]);
  return es;
}

Acad::ErrorStatus AcDbDwgFiler::readScale3d(AcGeScale3d* v) {
  Doubles<3> d;
  Acad::ErrorStatus es = readFixed(AcDbDwgItemType::kScale3d, &d, sizeof d);
  if (es == Acad::eOk) *v = AcGeScale3d(d.d[0], d.d[1], d.d[2]);
  return es;
}

Acad::ErrorStatus AcDbDwgFiler::writePoint2d(const AcGePoint2d& v) {
  Doubles<2> d{{v.x, v.y}};
  return writeFixed(AcDbDwgItemType::kPoint2d, &d, sizeof d);
}

Acad::ErrorStatus AcDbDwgFiler::writePoint3d(const AcGePoint3d& v) {
  Doubles<3> d{{v.x, v.y, v.z}};
  return writeFixed(AcDbDwgItemType::kPoint3d, &d, sizeof d);
}

Acad::ErrorStatus AcDbDwgFiler::writeVector2d(const AcGeVector2d& v) {
  Doubles<2> d{{v.x, v.y}};
  return writeFixed(AcDbDwgItemType::kVector2d, &d, sizeof d);
}

Acad::ErrorStatus AcDbDwgFiler::writeVector3d(const AcGeVector3d& v) {
  Doubles<3> d{{v.x, v.y, v.z}};
  return writeFixed(AcDbDwgItemType::kVector3d, &d, sizeof d);
}

Acad::ErrorStatus AcDbDwgFiler::writeScale3d(const AcGeScale3d& v) {
  Doubles<3> d{{v.sx, v.sy, v.sz}};
  return writeFixed(AcDbDwgItemType::kScale3d, &d, sizeof d);
}

// Bytes that are not valid UTF-8 fail the filer for good, and the caller's string keeps its old
// text.
Acad::ErrorStatus AcDbDwgFiler::readString(std::wstring* v) {
  if (status_ != Acad::eOk) return status_;
  std::vector<unsigned char> bytes;
  if (Acad::ErrorStatus es = getSizedItem(AcDbDwgItemType::kString, bytes); es != Acad::eOk)
    return fail(es);
  std::wstring text;
  std::string_view utf8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!utf8ToWide(utf8, text)) return fail(Acad::eDwgObjectImproperlyRead);
  *v = std::move(text);
  return Acad::eOk;
}

// The pointer is replaced only on success and its old string is not freed; that remains with the
// caller.
Acad::ErrorStatus AcDbDwgFiler::readString(wchar_t** v) {
  std::wstring text;
  Acad::ErrorStatus es = readString(&text);
  if (es != Acad::eOk) return es;
  *v = new wchar_t[text.size() + 1];
  // The extra character is the terminating null that c_str() provides.
  std::wmemcpy(*v, text.c_str(), text.size() + 1);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writeString(const wchar_t* v) {
  if (status_ != Acad::eOk) return status_;
  // Strings travel as UTF-8.
  std::string utf8 = wideToUtf8(v ? v : L"");
  // The length counts UTF-8 bytes, not characters: a single "é" is filed with length 2.
  return putSizedItem(AcDbDwgItemType::kString, utf8.data(), utf8.size());
}

Acad::ErrorStatus AcDbDwgFiler::readBinaryChunk(std::vector<unsigned char>* v) {
  if (status_ != Acad::eOk) return status_;
  std::vector<unsigned char> bytes;
  if (Acad::ErrorStatus es = getSizedItem(AcDbDwgItemType::kBinaryChunk, bytes); es != Acad::eOk)
    return fail(es);
  *v = std::move(bytes);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writeBinaryChunk(const void* data, std::size_t size) {
  if (status_ != Acad::eOk) return status_;
  return putSizedItem(AcDbDwgItemType::kBinaryChunk, data, size);
}

// Unlike a binary chunk, whose length the item itself tells, the caller must know the size here; a
// different stored length is a failure and leaves the buffer untouched.
Acad::ErrorStatus AcDbDwgFiler::readBytes(void* buffer, std::size_t size) {
  if (status_ != Acad::eOk) return status_;
  std::vector<unsigned char> bytes;
  if (Acad::ErrorStatus es = getSizedItem(AcDbDwgItemType::kBytes, bytes); es != Acad::eOk)
    return fail(es);
  if (bytes.size() != size) return fail(Acad::eDwgObjectImproperlyRead);
  // With no bytes either pointer may be null, which memcpy does not allow even for a size of 0.
  if (size) std::memcpy(buffer, bytes.data(), size);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writeBytes(const void* data, std::size_t size) {
  if (status_ != Acad::eOk) return status_;
  return putSizedItem(AcDbDwgItemType::kBytes, data, size);
}

Acad::ErrorStatus AcDbDwgFiler::readAcDbHandle(AcDbHandle* v) {
  Adesk::UInt64 value = 0;
  Acad::ErrorStatus es = readFixed(AcDbDwgItemType::kHandle, &value, 8);
  if (es == Acad::eOk) *v = AcDbHandle(value);
  return es;
}

Acad::ErrorStatus AcDbDwgFiler::writeAcDbHandle(const AcDbHandle& v) {
  Adesk::UInt64 value = v.value();
  return writeFixed(AcDbDwgItemType::kHandle, &value, 8);
}

// The filer yields a plain id, which is wrapped in the caller's ownership or pointer type only
// once the read has succeeded.
template <class Id>
Acad::ErrorStatus AcDbDwgFiler::readIdOf(AcDbDwgItemType type, Id* id) {
  if (status_ != Acad::eOk) return status_;
  AcDbObjectId value;
  if (Acad::ErrorStatus es = getId(type, &value); es != Acad::eOk) return fail(es);
  *id = Id(value);
  return Acad::eOk;
}

// The template's body is in this file while the header's inline calls use it from elsewhere, so
// each id type needs its instantiation here or linking fails.
template Acad::ErrorStatus AcDbDwgFiler::readIdOf(AcDbDwgItemType, AcDbHardOwnershipId*);
template Acad::ErrorStatus AcDbDwgFiler::readIdOf(AcDbDwgItemType, AcDbSoftOwnershipId*);
template Acad::ErrorStatus AcDbDwgFiler::readIdOf(AcDbDwgItemType, AcDbHardPointerId*);
template Acad::ErrorStatus AcDbDwgFiler::readIdOf(AcDbDwgItemType, AcDbSoftPointerId*);

// The id comes by value, so nulling it never touches the caller's reference. Filers of other types
// get the id as it is, and without a database the test for foreign objects is skipped.
Acad::ErrorStatus AcDbDwgFiler::writeIdOf(AcDbDwgItemType type, AcDbObjectId id) {
  if (status_ != Acad::eOk) return status_;
  // A file keeps no erased objects and no objects of other drawings: such references go null.
  if (filerType() == AcDb::kFileFiler &&
      (id.isErased() || (!id.isNull() && database() && id.database() != database())))
    id.setNull();
  return putId(type, id);
}
