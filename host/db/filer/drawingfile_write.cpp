// Writing the drawing file.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/compact_items.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/proxy.h"
#include "host/rx/rxclass.h"

// Starts from zlib's initial CRC, so the checksum of no bytes is the very seed that encodePayload
// later continues from.
std::uint32_t AcDbDrawingFile::checksum(const unsigned char* data, std::size_t size) {
  return continueChecksum(static_cast<std::uint32_t>(crc32(0L, Z_NULL, 0)), data, size);
}

// Feeding the pieces of a payload through here in order gives the same sum as one call over the
// whole, which lets the writer stream without holding the file in memory.
std::uint32_t AcDbDrawingFile::continueChecksum(std::uint32_t crc, const unsigned char* data,
                                                std::size_t size) {
  uLong sum = crc;
  while (size > 0) {
    // zlib takes its length as a uInt, which can be narrower than size_t, so long input goes in
    // steps of at most 1 GiB: 2.5 GiB is summed as 1, 1 and 0.5.
    uInt chunk = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
    sum = crc32(sum, data, chunk);
    data += chunk;
    size -= chunk;
  }
  return static_cast<std::uint32_t>(sum);
}

namespace {
// Objects are filed into a buffer handed on in pieces of about this size.
constexpr std::size_t kPieceBytes = 1 << 20;

// Appends the value's bytes as they lie in memory, with no tag. The template argument alone sets
// the field's width, so callers spell it out.
template <class T>
void put(std::vector<unsigned char>& out, T value) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof value);
}

// Overwrites bytes that must already be there. Copying with memcpy means the place need not be
// aligned for T.
template <class T>
void patch(unsigned char* out, T value) {
  std::memcpy(out, &value, sizeof value);
}

// A proxy answers with the class record it carries instead of its own run-time class, so the
// object is filed under its original class.
AcDbFiledClass classOf(const AcDbObject* object) {
  const AcDbFiledClass* proxyClass = nullptr;
  const std::vector<unsigned char>* record = nullptr;
  if (acdbProxyOriginal(object, proxyClass, record)) return *proxyClass;
  const AcRxClass* cls = object->isA();
  AcDbFiledClass filed;
  filed.name = cls->name();
  filed.dxfName = cls->dxfName();
  filed.appName = cls->appName();
  filed.dwgVersion = static_cast<Adesk::UInt32>(cls->dwgVersion());
  filed.maintenanceVersion = static_cast<Adesk::UInt32>(cls->maintenanceVersion());
  filed.proxyFlags = static_cast<Adesk::UInt32>(cls->proxyFlags());
  filed.isEntity = object->isKindOf(AcDbEntity::desc());
  return filed;
}

// The class table: classes in the order of their first object, so the same drawing gives the
// same bytes. A proxy shares the entry of a class of its name.
class ClassTable {
 public:
  // Looks first by class pointer, then by class name. Entries are only ever appended, so an index
  // once given stays good.
  std::uint32_t indexOf(const AcDbObject* object) {
    // For a proxy cls stays null, so the pointer cache is neither asked nor filled and the proxy
    // is matched by name alone.
    const AcRxClass* cls = object->isAProxy() ? nullptr : object->isA();
    if (cls) {
      auto known = byClass_.find(cls);
      if (known != byClass_.end()) return known->second;
    }
    AcDbFiledClass filed = classOf(object);
    // The size before the append is the index of the new entry: the third distinct name gets 2.
    // When the name is known, the first record stays and this one is dropped.
    auto [it, added] = byName_.try_emplace(filed.name, static_cast<std::uint32_t>(classes_.size()));
    if (added) classes_.push_back(std::move(filed));
    if (cls) byClass_.emplace(cls, it->second);
    return it->second;
  }
  const std::vector<AcDbFiledClass>& classes() const { return classes_; }

 private:
  std::vector<AcDbFiledClass> classes_;
  std::map<std::wstring, std::uint32_t> byName_;
  std::unordered_map<const AcRxClass*, std::uint32_t> byClass_;
};

// A section: its length, then typed items.
template <class Fill>
Acad::ErrorStatus putSection(std::vector<unsigned char>& out, AcDbDatabase* db, Fill fill) {
  // The place is kept as an offset because the filer appends to the same vector, and a
  // reallocation would leave a pointer dangling.
  std::size_t at = out.size();
  put<std::uint32_t>(out, 0);
  AcDbBufferFiler filer(out, AcDb::kFileFiler, db, AcDbBufferFiler::Coding::kCompact);
  fill(filer);
  // The length leaves out its own four bytes: a section starting at 0 with 40 bytes of items ends
  // at 44, and 44 - 0 - 4 gives 40.
  patch<std::uint32_t>(&out[at], static_cast<std::uint32_t>(out.size() - at - 4));
  return filer.filerStatus();
}

// The file header for a payload.
std::vector<unsigned char> fileHeader(std::uint64_t payloadSize, std::uint32_t crc) {
  // After the magic come the version at +0, a zero at +4, the payload size at +8, its checksum at
  // +16 and a zero at +20, 24 bytes in all. The size of the result may not depend on the
  // arguments, since a placeholder is overwritten with it.
  std::vector<unsigned char> bytes(std::begin(AcDbDrawingFile::kMagic),
                                   std::end(AcDbDrawingFile::kMagic));
  put<std::uint32_t>(bytes, AcDbDrawingFile::kFormatVersion);
  put<std::uint32_t>(bytes, 0);
  put<std::uint64_t>(bytes, payloadSize);
  put<std::uint32_t>(bytes, crc);
  put<std::uint32_t>(bytes, 0);
  return bytes;
}
}  // namespace

// Files the header section, the class section, the object count and then one frame per live
// object. Size and checksum cover the payload only, not the file header. On failure the sink may
// already hold part of the payload, so the caller must discard it.
Acad::ErrorStatus AcDbDrawingFileWriter::encodePayload(const Sink& sink, std::uint64_t& size,
                                                       std::uint32_t& crc, std::wstring& error) {
  size = 0;
  crc = AcDbDrawingFile::checksum(nullptr, 0);
  std::vector<unsigned char> piece;
  // The spare quarter leaves room for the record that carries the piece past its limit, usually
  // without a reallocation.
  piece.reserve(kPieceBytes + kPieceBytes / 4);
  auto handOn = [&] {
    crc = AcDbDrawingFile::continueChecksum(crc, piece.data(), piece.size());
    size += piece.size();
    bool ok = sink(piece.data(), piece.size());
    piece.clear();
    return ok;
  };

  std::vector<AcDbStub*> live;
  live.reserve(db_->ids_.size());
  db_->ids_.forEach([&](AcDbStub* stub) {
    if (stub->object && !stub->erased) live.push_back(stub);
  });
  // Handles must ascend because each frame stores an unsigned step from the handle before it.
  auto byHandle = [](const AcDbStub* a, const AcDbStub* b) { return a->handle < b->handle; };
  // Ids are mostly made in handle order.
  if (!std::is_sorted(live.begin(), live.end(), byHandle))
    std::sort(live.begin(), live.end(), byHandle);

  // The class table stands before the objects in the file, so all objects are classed in a pass of
  // their own before anything is written.
  ClassTable table;
  std::vector<std::uint32_t> objectClass;
  objectClass.reserve(live.size());
  for (AcDbStub* stub : live) objectClass.push_back(table.indexOf(stub->object));
  const std::vector<AcDbFiledClass>& classes = table.classes();

  // Both sections stay in the piece until the object loop hands it on; their lengths are patched
  // in place, which needs their start still in the buffer.
  Acad::ErrorStatus es = putSection(piece, db_, [&](AcDbDwgFiler& f) { db_->dwgOutHeader(&f); });
  if (es == Acad::eOk)
    es = putSection(piece, db_, [&](AcDbDwgFiler& f) {
      f.writeUInt32(static_cast<Adesk::UInt32>(classes.size()));
      for (const AcDbFiledClass& c : classes) {
        f.writeString(c.name);
        f.writeString(c.dxfName);
        f.writeString(c.appName);
        f.writeUInt32(c.dwgVersion);
        f.writeUInt32(c.maintenanceVersion);
        f.writeUInt32(c.proxyFlags);
        f.writeBoolean(c.isEntity);
      }
    });
  if (es != Acad::eOk) {
    error = L"The drawing header could not be written.";
    return es;
  }

  put<std::uint64_t>(piece, live.size());
  std::vector<unsigned char> record;
  // One filer and one buffer serve all the records. The filer's status is sticky, but the first
  // failure ends the loop, so no record starts with a failed filer.
  AcDbBufferFiler recordFiler(record, AcDb::kFileFiler, db_, AcDbBufferFiler::Coding::kCompact);
  // Handles 16, 18 and 32 are filed as the steps 16, 2 and 14.
  std::uint64_t previousHandle = 0;
  for (std::size_t i = 0; i < live.size(); ++i) {
    AcDbStub* stub = live[i];
    AcDbObject* object = stub->object;
    AcDbObjectId owner = object->ownerId_;
    // The frame: the step from the last handle, the owner, the class, then the record's length
    // with whether its items carry tags.
    acdbPutVarUInt(piece, stub->handle - previousHandle);
    previousHandle = stub->handle;
    // An erased owner is filed as 0, since erased objects are left out of the file.
    acdbPutVarUInt(piece, owner.isErased() ? 0 : owner.handle().value());
    acdbPutVarUInt(piece, objectClass[i]);
    const AcDbFiledClass* proxyClass = nullptr;
    const std::vector<unsigned char>* original = nullptr;
    const std::vector<unsigned char>* filed = &record;
    bool tagged = false;
    // A proxy's record is copied byte for byte, with the flag telling which coding those bytes
    // use; other objects are filed afresh without tags.
    if (acdbProxyOriginal(object, proxyClass, original)) {
      filed = original;
      tagged = proxyClass->taggedRecords;
    } else {
      record.clear();
      // The record is read from the object whatever its open state.
      AcDbReadAnyway reading(object);
      es = object->dwgOutFields(&recordFiler);
      if (es != Acad::eOk) {
        error = L"The object " + AcDbHandle(stub->handle).text() + L" (" +
                classes[objectClass[i]].name + L") could not be written.";
        return es;
      }
    }
    if (filed->size() > 0xFFFFFFFFu) {
      error = L"The object " + AcDbHandle(stub->handle).text() + L" is too large to be filed.";
      return Acad::eFilerError;
    }
    // The lowest bit is the tag flag: a record of 100 bytes gives 200 untagged and 201 tagged.
    acdbPutVarUInt(piece, (std::uint64_t{filed->size()} << 1) | (tagged ? 1 : 0));
    piece.insert(piece.end(), filed->begin(), filed->end());
    // Tested only after a whole record, so a frame is never split between two calls of the sink,
    // and a piece may run past the limit.
    if (piece.size() >= kPieceBytes && !handOn()) return Acad::eOutOfDisk;
  }
  // Hands on what is left, which may be nothing when the last record has just filled a piece.
  return handOn() ? Acad::eOk : Acad::eOutOfDisk;
}

Acad::ErrorStatus AcDbDrawingFileWriter::encode(std::vector<unsigned char>& bytes,
                                                std::wstring& error) {
  // Room for the header is kept at the front, so the payload lands at its final offset and the
  // header is copied over the zeros afterwards.
  bytes.assign(AcDbDrawingFile::kHeaderSize, 0);
  std::uint64_t size = 0;
  std::uint32_t crc = 0;
  Acad::ErrorStatus es = encodePayload(
      [&](const unsigned char* data, std::size_t n) {
        bytes.insert(bytes.end(), data, data + n);
        return true;
      },
      size, crc, error);
  if (es != Acad::eOk) return es;
  std::vector<unsigned char> header = fileHeader(size, crc);
  std::copy(header.begin(), header.end(), bytes.begin());
  return Acad::eOk;
}

namespace {
// Reads errno, so it has to be called before another system call can change it.
std::wstring systemError() { return utf8ToWideLenient(std::strerror(errno)); }
}  // namespace

Acad::ErrorStatus AcDbDrawingFileWriter::write(const wchar_t* fileName, std::wstring& error) {
  // A temporary file beside the target, renamed over it once complete: a failed save never
  // destroys the drawing that was there.
  FileReplacement file(fileName);
  std::wstring notSaved = L"The drawing could not be saved as " + std::wstring(fileName) + L": ";
  if (!file.ok()) {
    error = notSaved + file.error();
    return Acad::eFileAccessErr;
  }
  std::wstring notWritten =
      L"The drawing could not be written to " + std::wstring(fileName) + L": ";
  // The header goes last, once the payload's size and checksum are known.
  std::vector<unsigned char> header = fileHeader(0, 0);
  if (!file.write(header.data(), header.size())) {
    error = notWritten + file.error();
    return Acad::eOutOfDisk;
  }
  std::uint64_t size = 0;
  std::uint32_t crc = 0;
  // encodePayload reports a refusing sink only as eOutOfDisk; the reason for the user is put into
  // the error text here.
  auto toFile = [&](const unsigned char* data, std::size_t n) {
    if (file.write(data, n)) return true;
    error = notWritten + file.error();
    return false;
  };
  if (Acad::ErrorStatus es = encodePayload(toFile, size, crc, error); es != Acad::eOk) return es;
  header = fileHeader(size, crc);
  // Writes over the placeholder at offset 0 without moving the file position. A short write counts
  // as a failure too.
  if (::pwrite(file.fd(), header.data(), header.size(), 0) != static_cast<ssize_t>(header.size())) {
    error = notWritten + systemError();
    return Acad::eOutOfDisk;
  }
  if (!file.commit()) {
    error = notSaved + file.error();
    return Acad::eFileAccessErr;
  }
  return Acad::eOk;
}
