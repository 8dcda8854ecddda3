/*
 * Files items to a growing byte vector or from a fixed byte range, one object serving one
 * direction: out_ is set for writing, data_ for reading, and the wrong call fails. Tagged items
 * are a type byte and a raw payload, which lets a reader notice that it is out of step; compact
 * ones carry no tag and go through the compact_items functions. Strings and chunks add a length
 * before their bytes, and ids travel as 64-bit numbers through the same item calls. A reader must
 * therefore ask for the types in the order they were written.
 */
#include "host/db/filer/bufferfiler.h"

#include <cstring>

#include "host/db/database.h"
#include "host/db/filer/compact_items.h"

namespace {
// Ids and handles are filed from a 64-bit value, whatever the size of a pointer.
constexpr std::size_t kIdSize = 8;

// Fixed payload size of each item type; 0 for the sized ones.
std::size_t fixedSize(AcDbDwgItemType type) {
  switch (type) {
    case AcDbDwgItemType::kUInt8:
    case AcDbDwgItemType::kInt8:
    case AcDbDwgItemType::kBoolean: return 1;
    case AcDbDwgItemType::kInt16:
    case AcDbDwgItemType::kUInt16: return 2;
    case AcDbDwgItemType::kInt32:
    case AcDbDwgItemType::kUInt32: return 4;
    case AcDbDwgItemType::kInt64:
    case AcDbDwgItemType::kUInt64:
    case AcDbDwgItemType::kDouble:
    case AcDbDwgItemType::kHandle:
    case AcDbDwgItemType::kHardOwnershipId:
    case AcDbDwgItemType::kSoftOwnershipId:
    case AcDbDwgItemType::kHardPointerId:
    case AcDbDwgItemType::kSoftPointerId: return 8;
    case AcDbDwgItemType::kPoint2d:
    case AcDbDwgItemType::kVector2d: return 16;
    case AcDbDwgItemType::kPoint3d:
    case AcDbDwgItemType::kVector3d:
    case AcDbDwgItemType::kScale3d: return 24;
    default: return 0;
  }
}

// Tells the length-prefixed types from unknown ones, since fixedSize answers 0 for both.
bool isSized(AcDbDwgItemType type) {
  return type == AcDbDwgItemType::kString || type == AcDbDwgItemType::kBinaryChunk ||
         type == AcDbDwgItemType::kBytes;
}
}  // namespace

AcDbBufferFiler::AcDbBufferFiler(std::vector<unsigned char>& out, AcDb::FilerType type,
                                 AcDbDatabase* db, Coding coding)
    : out_(&out), type_(type), database_(db), coding_(coding) {}

AcDbBufferFiler::AcDbBufferFiler(const unsigned char* data, std::size_t size, AcDb::FilerType type,
                                 AcDbDatabase* db, Coding coding)
    : data_(data), size_(size), type_(type), database_(db), coding_(coding) {}

Acad::ErrorStatus AcDbBufferFiler::expectTag(AcDbDwgItemType type) {
  // Checked first because a writer has no range: its size_ and pos_ are both 0 and would report an
  // end of object instead.
  if (!data_) return fail(Acad::eIsWriting);
  if (pos_ >= size_) return fail(Acad::eEndOfObject);
  // A reader out of step with the writer stops here rather than reading garbage.
  if (data_[pos_] != static_cast<unsigned char>(type)) return fail(Acad::eDwgObjectImproperlyRead);
  ++pos_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBufferFiler::putItem(AcDbDwgItemType type, const void* data,
                                           std::size_t size) {
  if (!out_) return fail(Acad::eIsReading);
  if (compact()) {
    acdbPutCompactItem(*out_, type, data, size);
    return Acad::eOk;
  }
  auto* bytes = static_cast<const unsigned char*>(data);
  out_->push_back(static_cast<unsigned char>(type));
  // Raw bytes in the machine's own order, which getItem copies straight back.
  out_->insert(out_->end(), bytes, bytes + size);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBufferFiler::getItem(AcDbDwgItemType type, void* data, std::size_t size) {
  // Without a tag to compare, a wrong type is noticed only if the bytes run out or the value does
  // not fit.
  if (compact()) {
    if (!data_) return fail(Acad::eIsWriting);
    if (pos_ >= size_) return fail(Acad::eEndOfObject);
    return acdbGetCompactItem(data_, size_, pos_, type, data, size)
               ? Acad::eOk
               : fail(Acad::eDwgObjectImproperlyRead);
  }
  if (Acad::ErrorStatus es = expectTag(type); es != Acad::eOk) return es;
  // Subtracting what is consumed cannot wrap, as pos_ stays within size_, whereas pos_ + size
  // could for a huge size.
  if (size_ - pos_ < size) return fail(Acad::eEndOfObject);
  std::memcpy(data, data_ + pos_, size);
  pos_ += size;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBufferFiler::putSizedItem(AcDbDwgItemType type, const void* data,
                                                std::size_t size) {
  // The length is kept in 32 bits, so a longer block is refused before anything is written.
  if (size > 0xFFFFFFFFu) return fail(Acad::eInvalidInput);
  // A compact reader falls through to putItem, which refuses it before out_ is used below.
  if (compact() && out_) {
    acdbPutVarUInt(*out_, size);
    auto* bytes = static_cast<const unsigned char*>(data);
    out_->insert(out_->end(), bytes, bytes + size);
    return Acad::eOk;
  }
  auto length = static_cast<std::uint32_t>(size);
  // In tagged form the item's own tag precedes a four-byte length, so 5 bytes of data take 1 + 4 +
  // 5 = 10.
  if (Acad::ErrorStatus es = putItem(type, &length, 4); es != Acad::eOk) return es;
  auto* bytes = static_cast<const unsigned char*>(data);
  out_->insert(out_->end(), bytes, bytes + size);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBufferFiler::getSizedItem(AcDbDwgItemType type,
                                                std::vector<unsigned char>& out) {
  std::uint32_t length = 0;
  // Compact lengths have no tag, so they are read as a plain 32-bit number; a larger one fails in
  // getItem.
  if (Acad::ErrorStatus es = getItem(compact() ? AcDbDwgItemType::kUInt32 : type, &length, 4);
      es != Acad::eOk)
    return es;
  // Tested before the vector is filled, so a corrupt length cannot cause a large allocation.
  if (size_ - pos_ < length) return fail(Acad::eEndOfObject);
  out.assign(data_ + pos_, data_ + pos_ + length);
  pos_ += length;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBufferFiler::putId(AcDbDwgItemType type, AcDbObjectId id) {
  // A handle still means something in another session; the old id is a pointer value, good only
  // while the database it points into lives.
  std::uint64_t value = byHandle() ? id.handle().value() : static_cast<std::uint64_t>(id.asOldId());
  return putItem(type, &value, kIdSize);
}

Acad::ErrorStatus AcDbBufferFiler::getId(AcDbDwgItemType type, AcDbObjectId* id) {
  std::uint64_t value = 0;
  if (Acad::ErrorStatus es = getItem(type, &value, kIdSize); es != Acad::eOk) return es;
  // Zero is the null id in both forms and needs no database.
  if (value == 0) {
    *id = AcDbObjectId::kNull;
    return Acad::eOk;
  }
  if (!byHandle()) {
    *id = AcDbObjectId(reinterpret_cast<AcDbStub*>(static_cast<std::uintptr_t>(value)));
    return Acad::eOk;
  }
  if (!database_) return fail(Acad::eNoDatabase);
  if (findOnly_) {
    // An unknown handle is no error here: the id becomes null and missedId_ stays set, so the
    // caller can ask once after many reads.
    if (database_->getAcDbObjectId(*id, false, AcDbHandle(value)) != Acad::eOk) {
      *id = AcDbObjectId::kNull;
      missedId_ = true;
    }
    return Acad::eOk;
  }
  // A reference ahead of its object makes the id now; the object comes later in the file.
  if (database_->getAcDbObjectId(*id, true, AcDbHandle(value)) != Acad::eOk)
    return fail(Acad::eBrokenHandle);
  return Acad::eOk;
}

// Understands tagged bytes only, as compact ones have no tags to walk by.
std::vector<AcDbDwgItemType> AcDbBufferFiler::itemTypes(const std::vector<unsigned char>& bytes) {
  std::vector<AcDbDwgItemType> types;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    auto type = static_cast<AcDbDwgItemType>(bytes[pos++]);
    std::size_t size = fixedSize(type);
    if (isSized(type)) {
      if (bytes.size() - pos < 4) break;
      std::uint32_t length;
      std::memcpy(&length, &bytes[pos], 4);
      // Skips the length and its data together: a length of 5 gives 9.
      size = 4 + static_cast<std::size_t>(length);
    } else if (size == 0) {
      break;
    }
    // An item cut short by the end of the buffer is left out of the answer.
    if (bytes.size() - pos < size) break;
    types.push_back(type);
    pos += size;
  }
  return types;
}
