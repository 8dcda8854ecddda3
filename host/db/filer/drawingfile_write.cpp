// Writing the drawing file.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <map>
#include <unistd.h>
#include <zlib.h>

#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/proxy.h"
#include "host/rx/rxclass.h"
#include "host/win/codepage.h"

std::uint32_t AcDbDrawingFile::checksum(const unsigned char* data, std::size_t size) {
  uLong crc = crc32(0L, Z_NULL, 0);
  while (size > 0) {
    uInt chunk = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
    crc = crc32(crc, data, chunk);
    data += chunk;
    size -= chunk;
  }
  return static_cast<std::uint32_t>(crc);
}

namespace {
template <class T>
void put(std::vector<unsigned char>& out, T value) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof value);
}

template <class T>
void patch(std::vector<unsigned char>& out, std::size_t at, T value) {
  std::memcpy(&out[at], &value, sizeof value);
}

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

// A section: its length, then typed items.
template <class Fill>
Acad::ErrorStatus putSection(std::vector<unsigned char>& out, AcDbDatabase* db, Fill fill) {
  std::size_t at = out.size();
  put<std::uint32_t>(out, 0);
  AcDbBufferFiler filer(out, AcDb::kFileFiler, db);
  fill(filer);
  patch<std::uint32_t>(out, at, static_cast<std::uint32_t>(out.size() - at - 4));
  return filer.filerStatus();
}
}  // namespace

Acad::ErrorStatus AcDbDrawingFileWriter::encode(std::vector<unsigned char>& bytes,
                                                std::wstring& error) {
  std::vector<AcDbStub*> live;
  live.reserve(db_->ids_.size());
  db_->ids_.forEach([&](AcDbStub* stub) {
    if (stub->object && !stub->erased) live.push_back(stub);
  });
  auto byHandle = [](const AcDbStub* a, const AcDbStub* b) { return a->handle < b->handle; };
  // Ids are mostly made in handle order.
  if (!std::is_sorted(live.begin(), live.end(), byHandle)) std::sort(live.begin(), live.end(), byHandle);

  // Classes in the order of their first object, so the same drawing gives the same bytes.
  std::vector<AcDbFiledClass> classes;
  std::map<std::wstring, std::uint32_t> classIndex;
  std::vector<std::uint32_t> objectClass;
  objectClass.reserve(live.size());
  for (AcDbStub* stub : live) {
    AcDbFiledClass filed = classOf(stub->object);
    auto [it, added] = classIndex.try_emplace(filed.name, static_cast<std::uint32_t>(classes.size()));
    if (added) classes.push_back(std::move(filed));
    objectClass.push_back(it->second);
  }

  std::vector<unsigned char> payload;
  payload.reserve(live.size() * 160 + 4096);
  Acad::ErrorStatus es = putSection(payload, db_, [&](AcDbDwgFiler& f) { db_->dwgOutHeader(&f); });
  if (es == Acad::eOk)
    es = putSection(payload, db_, [&](AcDbDwgFiler& f) {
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

  put<std::uint64_t>(payload, live.size());
  for (std::size_t i = 0; i < live.size(); ++i) {
    AcDbStub* stub = live[i];
    AcDbObject* object = stub->object;
    AcDbObjectId owner = object->ownerId_;
    put<std::uint64_t>(payload, stub->handle);
    put<std::uint64_t>(payload, owner.isErased() ? 0 : owner.handle().value());
    put<std::uint32_t>(payload, objectClass[i]);
    std::size_t lengthAt = payload.size();
    put<std::uint32_t>(payload, 0);
    const AcDbFiledClass* proxyClass = nullptr;
    const std::vector<unsigned char>* record = nullptr;
    if (acdbProxyOriginal(object, proxyClass, record)) {
      payload.insert(payload.end(), record->begin(), record->end());
    } else {
      // The record is read from the object whatever its open state.
      AcDbReadAnyway reading(object);
      AcDbBufferFiler filer(payload, AcDb::kFileFiler, db_);
      es = object->dwgOutFields(&filer);
      if (es != Acad::eOk) {
        error = L"The object " + AcDbHandle(stub->handle).text() + L" (" + classes[objectClass[i]].name +
                L") could not be written.";
        return es;
      }
    }
    std::size_t length = payload.size() - lengthAt - 4;
    if (length > 0xFFFFFFFFu) {
      error = L"The object " + AcDbHandle(stub->handle).text() + L" is too large to be filed.";
      return Acad::eFilerError;
    }
    patch<std::uint32_t>(payload, lengthAt, static_cast<std::uint32_t>(length));
  }

  bytes.clear();
  bytes.reserve(AcDbDrawingFile::kHeaderSize + payload.size());
  bytes.insert(bytes.end(), std::begin(AcDbDrawingFile::kMagic), std::end(AcDbDrawingFile::kMagic));
  put<std::uint32_t>(bytes, AcDbDrawingFile::kFormatVersion);
  put<std::uint32_t>(bytes, 0);
  put<std::uint64_t>(bytes, payload.size());
  put<std::uint32_t>(bytes, AcDbDrawingFile::checksum(payload.data(), payload.size()));
  put<std::uint32_t>(bytes, 0);
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return Acad::eOk;
}

namespace {
// Closes a file descriptor on every exit.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() { if (fd >= 0) ::close(fd); }
};

std::wstring systemError() { return utf8ToWideLenient(std::strerror(errno)); }
}  // namespace

Acad::ErrorStatus AcDbDrawingFileWriter::write(const wchar_t* fileName, std::wstring& error) {
  std::vector<unsigned char> bytes;
  if (Acad::ErrorStatus es = encode(bytes, error); es != Acad::eOk) return es;

  // A temporary file beside the target, renamed over it once complete: a failed save never
  // destroys the drawing that was there.
  std::string target = wideToUtf8(fileName);
  std::string temp = target + ".XXXXXX";
  FileDescriptor file;
  file.fd = ::mkstemp(temp.data());
  if (file.fd < 0) {
    error = L"The drawing could not be saved as " + std::wstring(fileName) + L": " + systemError();
    return Acad::eFileAccessErr;
  }
  const unsigned char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(file.fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = L"The drawing could not be written to " + std::wstring(fileName) + L": " + systemError();
      ::unlink(temp.c_str());
      return Acad::eOutOfDisk;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  ::fchmod(file.fd, 0644);
  if (::fsync(file.fd) != 0 || ::close(file.fd) != 0) {
    file.fd = -1;
    error = L"The drawing could not be written to " + std::wstring(fileName) + L": " + systemError();
    ::unlink(temp.c_str());
    return Acad::eFileSystemErr;
  }
  file.fd = -1;
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = L"The drawing could not be saved as " + std::wstring(fileName) + L": " + systemError();
    ::unlink(temp.c_str());
    return Acad::eFileAccessErr;
  }
  return Acad::eOk;
}
