// Reading the drawing file: every size and count is checked against what is left, so a
// truncated, damaged or forged file is refused with a message rather than read. A file is
// read in pieces as it is decoded, its checksum taken on the way and checked at the end.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/compact_items.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/filer/drawingfile_objects.h"
#include "host/db/layout.h"
#include "host/db/proxy.h"
#include "host/db/symbolrecords.h"
#include "host/rx/rxclass.h"

// Walks bytes in memory; every take checks the bytes left.
class AcDbDrawingFileReader::Source {
 public:
  Source() = default;
  Source(const unsigned char* data, std::size_t size)
      : data_(data), end_(data + size), left_(size) {}
  virtual ~Source() = default;
  std::uint64_t left() const { return left_; }
  template <class T>
  bool get(T& value) {
    const unsigned char* p = take(sizeof value);
    if (p) std::memcpy(&value, p, sizeof value);
    return p != nullptr;
  }
  // A variable-length number (acdbPutVarUInt).
  bool getVarUInt(std::uint64_t& value) {
    // Read in place when the longest number fits in what is at hand.
    constexpr std::size_t kLongest = 10;
    if (static_cast<std::size_t>(end_ - data_) >= kLongest && left_ >= kLongest) {
      std::size_t pos = 0;
      if (!acdbGetVarUInt(data_, kLongest, pos, value)) return false;
      data_ += pos;
      left_ -= pos;
      return true;
    }
    unsigned char bytes[10];
    for (std::size_t n = 0; n < sizeof bytes; ++n) {
      const unsigned char* p = take(1);
      if (!p) return false;
      bytes[n] = *p;
      if (*p & 0x80) continue;
      std::size_t pos = 0;
      return acdbGetVarUInt(bytes, n + 1, pos, value);
    }
    return false;
  }
  // The next n bytes, valid until the next take; null when fewer are left or they do not read.
  const unsigned char* take(std::size_t n) {
    if (n > left_) return nullptr;
    if (static_cast<std::size_t>(end_ - data_) < n && !more(n)) return nullptr;
    const unsigned char* p = data_;
    data_ += n;
    left_ -= n;
    return p;
  }

 protected:
  // Makes at least n bytes ready at data_ (n at most left_).
  virtual bool more(std::size_t) { return false; }

  const unsigned char* data_ = nullptr;
  const unsigned char* end_ = nullptr;
  std::uint64_t left_ = 0;
};

namespace {
using Source = AcDbDrawingFileReader::Source;

// Reads up to n bytes; 0 at the end of the file or on an error.
std::size_t readUpTo(int fd, unsigned char* to, std::size_t n) {
  ssize_t got;
  do got = ::read(fd, to, n);
  while (got < 0 && errno == EINTR);
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}

// Reads exactly n bytes.
bool readAll(int fd, unsigned char* to, std::size_t n) {
  for (std::size_t got = 0; got < n; to += got, n -= got)
    if ((got = readUpTo(fd, to, n)) == 0) return false;
  return true;
}

// Reads a payload from a file a piece at a time, taking the checksum of each piece as it comes.
class FileSource : public Source {
 public:
  FileSource(int fd, std::uint64_t payloadSize) : fd_(fd), unread_(payloadSize) {
    left_ = payloadSize;
  }
  // Reads what is left unread, for the checksum; false when it does not read.
  bool drain() {
    data_ = end_ = nullptr;
    left_ = 0;
    if (buffer_.empty()) buffer_.resize(kPiece);
    while (unread_ > 0)
      if (readSome(buffer_.data(), buffer_.size()) == 0) return false;
    return true;
  }
  std::uint32_t checksum() const { return crc_; }

 protected:
  bool more(std::size_t n) override {
    std::size_t held = static_cast<std::size_t>(end_ - data_);
    if (buffer_.size() < std::max(n, kPiece)) {
      std::vector<unsigned char> bigger(std::max(n, kPiece));
      if (held) std::memcpy(bigger.data(), data_, held);
      buffer_.swap(bigger);
    } else if (held) {
      std::memmove(buffer_.data(), data_, held);
    }
    data_ = buffer_.data();
    end_ = data_ + held;
    while (held < n) {
      std::size_t got = readSome(buffer_.data() + held, buffer_.size() - held);
      if (got == 0) return false;
      held += got;
      end_ = data_ + held;
    }
    return true;
  }

 private:
  static constexpr std::size_t kPiece = std::size_t(1) << 20;

  // Reads up to `room` bytes of the payload into `to` and takes their checksum; 0 when none read.
  std::size_t readSome(unsigned char* to, std::size_t room) {
    std::size_t n =
        readUpTo(fd_, to, static_cast<std::size_t>(std::min<std::uint64_t>(room, unread_)));
    crc_ = AcDbDrawingFile::continueChecksum(crc_, to, n);
    unread_ -= n;
    return n;
  }

  int fd_;
  std::vector<unsigned char> buffer_;
  std::uint64_t unread_;
  std::uint32_t crc_ = AcDbDrawingFile::checksum(nullptr, 0);
};

// Closes a file descriptor on every exit.
class FileCloser {
 public:
  explicit FileCloser(int fd) : fd_(fd) {}
  ~FileCloser() { ::close(fd_); }
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;

 private:
  int fd_;
};

// The smallest class-table entry: three empty strings, three numbers and a flag.
constexpr std::size_t kMinClassEntry = 3 * 5 + 3 * 5 + 2;
constexpr std::size_t kMinCompactClassEntry = 3 + 3 + 1;

}  // namespace

namespace {

// An object's frame up to format 2: handle, owner, class index and record size, fixed.
bool readFixedFrame(Source& in, std::uint64_t& handle, std::uint64_t& owner,
                    std::uint64_t& classIndex, std::uint64_t& recordSize) {
  std::uint32_t cls = 0, size = 0;
  const bool read = in.get(handle) && in.get(owner) && in.get(cls) && in.get(size);
  classIndex = cls;
  recordSize = size;
  return read;
}

// An object's frame from format 3 on: the step from the last handle, the owner, the class index,
// then the record's size with whether its items carry tags.
bool readCompactFrame(Source& in, std::uint64_t& previousHandle, std::uint64_t& handle,
                      std::uint64_t& owner, std::uint64_t& classIndex, std::uint64_t& recordSize,
                      bool& tagged) {
  std::uint64_t step = 0, sizeAndTags = 0;
  if (!in.getVarUInt(step) || !in.getVarUInt(owner) || !in.getVarUInt(classIndex) ||
      !in.getVarUInt(sizeAndTags))
    return false;
  if (step == 0 || step > AcDbStubTable::kMaxHandle - previousHandle) return false;
  handle = previousHandle += step;
  recordSize = sizeAndTags >> 1;
  tagged = (sizeAndTags & 1) != 0;
  return recordSize <= 0xFFFFFFFFu;
}

}  // namespace

Acad::ErrorStatus AcDbDrawingFileReader::refuse(Acad::ErrorStatus es, std::wstring why,
                                                std::wstring& error) {
  error = std::move(why);
  db_->clearAll();
  return es;
}

Acad::ErrorStatus AcDbDrawingFileReader::checkHeader(const unsigned char* head,
                                                     std::uint64_t fileSize,
                                                     std::uint64_t& payloadSize, std::uint32_t& crc,
                                                     std::wstring& error) {
  using namespace AcDbDrawingFile;
  if (fileSize < kHeaderSize || std::memcmp(head, kMagic, sizeof kMagic) != 0)
    return refuse(Acad::eInvalidDwgVersion, L"The file is not a drawing.", error);
  Source fields(head + sizeof kMagic, kHeaderSize - sizeof kMagic);
  std::uint32_t version = 0, reserved = 0, last = 0;
  fields.get(version);
  fields.get(reserved);
  fields.get(payloadSize);
  fields.get(crc);
  fields.get(last);
  version_ = version;
  if (version > kFormatVersion)
    return refuse(Acad::eUnknownDwgVersion,
                  L"The drawing was saved in a newer format (" + std::to_wstring(version) +
                      L") than this program reads.",
                  error);
  // Every format so far writes its reserved words as zero: anything else is damage.
  if (reserved != 0 || last != 0)
    return refuse(Acad::eDwgNotRecoverable,
                  L"The drawing file is damaged: its header does not read.", error);
  if (payloadSize > fileSize - kHeaderSize)
    return refuse(Acad::eDwgNotRecoverable, L"The drawing file is truncated.", error);
  if (payloadSize < fileSize - kHeaderSize)
    return refuse(Acad::eDwgNotRecoverable, L"The drawing file has bytes beyond its end.", error);
  return Acad::eOk;
}

namespace {

std::vector<AcDbDrawingReadHandler>& readHandlers() {
  static std::vector<AcDbDrawingReadHandler> handlers;
  return handlers;
}

}  // namespace

void acdbAddDrawingReadHandler(AcDbDrawingReadHandler handler) {
  auto& handlers = readHandlers();
  if (handler && std::find(handlers.begin(), handlers.end(), handler) == handlers.end())
    handlers.push_back(handler);
}

void acdbRemoveDrawingReadHandler(AcDbDrawingReadHandler handler) {
  std::erase(readHandlers(), handler);
}

void acdbRunDrawingReadHandlers(AcDbDatabase* db) {
  // A copy: a handler may remove itself.
  const std::vector<AcDbDrawingReadHandler> handlers = readHandlers();
  for (AcDbDrawingReadHandler handler : handlers) handler(db);
}

Acad::ErrorStatus AcDbDrawingFileReader::read(const wchar_t* fileName, std::wstring& error) {
  std::string path = wideToUtf8(fileName);
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) {
    bool missing = errno == ENOENT;
    error = (missing ? L"The file " + std::wstring(fileName) + L" was not found."
                     : L"The file " + std::wstring(fileName) + L" could not be opened: " +
                           utf8ToWideLenient(std::strerror(errno)));
    return missing ? Acad::eFileNotFound : Acad::eFileAccessErr;
  }
  FileCloser closer(fd);
  auto unreadable = [&] {
    return refuse(Acad::eFileAccessErr,
                  L"The file " + std::wstring(fileName) + L" could not be read.", error);
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return unreadable();
  auto fileSize = static_cast<std::uint64_t>(info.st_size);
  unsigned char head[AcDbDrawingFile::kHeaderSize] = {};
  if (!readAll(fd, head, static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, sizeof head))))
    return unreadable();
  std::uint64_t payloadSize = 0;
  std::uint32_t crc = 0;
  if (Acad::ErrorStatus es = checkHeader(head, fileSize, payloadSize, crc, error); es != Acad::eOk)
    return es;

  FileSource payload(fd, payloadSize);
  Acad::ErrorStatus es = decodePayload(payload, error);
  // Damage shows as a wrong checksum, whatever the decoding stumbled on first.
  if (!payload.drain()) return unreadable();
  if (payload.checksum() != crc)
    return refuse(Acad::eDwgCRCDoesNotMatch,
                  L"The drawing file is damaged: its checksum does not match.", error);
  return es;
}

Acad::ErrorStatus AcDbDrawingFileReader::decode(const unsigned char* data, std::size_t size,
                                                std::wstring& error) {
  std::uint64_t payloadSize = 0;
  std::uint32_t crc = 0;
  if (Acad::ErrorStatus es = checkHeader(data, size, payloadSize, crc, error); es != Acad::eOk)
    return es;
  const unsigned char* payload = data + AcDbDrawingFile::kHeaderSize;
  if (AcDbDrawingFile::checksum(payload, payloadSize) != crc)
    return refuse(Acad::eDwgCRCDoesNotMatch,
                  L"The drawing file is damaged: its checksum does not match.", error);
  Source in(payload, payloadSize);
  return decodePayload(in, error);
}

Acad::ErrorStatus AcDbDrawingFileReader::decodePayload(Source& in, std::wstring& error) {
  using AcDbDrawingFile::kObjectFrameSize;
  auto refuse = [&](Acad::ErrorStatus es, std::wstring why) {
    return this->refuse(es, std::move(why), error);
  };
  auto section = [&](const unsigned char*& bytes, std::uint32_t& length) {
    return in.get(length) && (bytes = in.take(length)) != nullptr;
  };

  const bool compact = version_ >= AcDbDrawingFile::kFirstCompactVersion;
  const auto coding =
      compact ? AcDbBufferFiler::Coding::kCompact : AcDbBufferFiler::Coding::kTagged;
  const unsigned char* bytes = nullptr;
  std::uint32_t length = 0;
  if (!section(bytes, length))
    return refuse(Acad::eDwgNotRecoverable, L"The drawing header is cut short.");
  {
    AcDbBufferFiler filer(bytes, length, AcDb::kFileFiler, db_, coding);
    if (db_->dwgInHeader(&filer, version_ >= 2) != Acad::eOk || !filer.atEnd())
      return refuse(Acad::eDwgNotRecoverable, L"The drawing header does not read.");
  }

  if (!section(bytes, length))
    return refuse(Acad::eDwgNotRecoverable, L"The class table is cut short.");
  std::vector<AcDbReadClass> classes;
  {
    AcDbBufferFiler filer(bytes, length, AcDb::kFileFiler, db_, coding);
    Adesk::UInt32 count = 0;
    filer.readUInt32(&count);
    if (count > length / (compact ? kMinCompactClassEntry : kMinClassEntry))
      return refuse(Acad::eDwgNotRecoverable,
                    L"The class table counts more classes than it holds.");
    for (Adesk::UInt32 i = 0; i < count && filer.filerStatus() == Acad::eOk; ++i) {
      AcDbReadClass c;
      filer.readString(&c.filed.name);
      filer.readString(&c.filed.dxfName);
      filer.readString(&c.filed.appName);
      filer.readUInt32(&c.filed.dwgVersion);
      filer.readUInt32(&c.filed.maintenanceVersion);
      filer.readUInt32(&c.filed.proxyFlags);
      filer.readBoolean(&c.filed.isEntity);
      c.cls = acrxFindClass(c.filed.name.c_str());
      // A class known here by name but of the other kind cannot take the record.
      if (c.cls && (!c.cls->isDerivedFrom(AcDbObject::desc()) ||
                    c.cls->isDerivedFrom(AcDbEntity::desc()) != c.filed.isEntity))
        c.cls = nullptr;
      if (c.cls && c.cls->isDerivedFrom(AcDbProxyObject::desc())) c.cls = nullptr;
      if (c.cls && c.cls->isDerivedFrom(AcDbProxyEnt::desc())) c.cls = nullptr;
      c.anyThread = Objects::readsOnAnyThread(c.cls);
      classes.push_back(std::move(c));
    }
    if (filer.filerStatus() != Acad::eOk || !filer.atEnd())
      return refuse(Acad::eDwgNotRecoverable, L"The class table does not read.");
  }

  std::uint64_t count = 0;
  const std::size_t leastFrame =
      compact ? AcDbDrawingFile::kLeastCompactFrameSize : kObjectFrameSize;
  if (!in.get(count) || count > in.left() / leastFrame)
    return refuse(Acad::eDwgNotRecoverable, L"The drawing counts more objects than it holds.");
  db_->ids_.reserve(count);
  // Handles come in rising order in compact files, each once: their records may be gathered.
  Objects objects(db_, compact);
  AcDbReadFailure failure;
  // A damaged frame is told only once the objects before it have been read, as they come first.
  auto refuseAfterGathered = [&](Acad::ErrorStatus es, std::wstring why) {
    if (!objects.finish(failure)) return refuse(failure.es, std::move(failure.why));
    return refuse(es, std::move(why));
  };
  std::uint64_t previousHandle = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint64_t handle = 0, owner = 0, classIndex = 0, recordSize = 0;
    bool tagged = !compact;
    const bool framed = compact ? readCompactFrame(in, previousHandle, handle, owner, classIndex,
                                                   recordSize, tagged)
                                : readFixedFrame(in, handle, owner, classIndex, recordSize);
    const unsigned char* record = framed ? in.take(recordSize) : nullptr;
    auto which = [handle] { return L"The object " + AcDbHandle(handle).text(); };
    if (!record) return refuseAfterGathered(Acad::eDwgNotRecoverable, which() + L" is cut short.");
    if (handle == 0 || handle > AcDbStubTable::kMaxHandle || owner > AcDbStubTable::kMaxHandle ||
        classIndex >= classes.size())
      return refuseAfterGathered(Acad::eDwgNotRecoverable,
                                 which() + L" has no valid handle or class.");
    AcDbObjectId id, ownerId;
    db_->getAcDbObjectId(id, true, AcDbHandle(handle));
    AcDbStub* stub = id.stub();
    if (stub->object)
      return refuseAfterGathered(Acad::eDwgNotRecoverable, which() + L" appears twice.");
    if (owner) db_->getAcDbObjectId(ownerId, true, AcDbHandle(owner));
    if (!objects.take(stub, ownerId, classes[classIndex], record, recordSize, tagged, failure))
      return refuse(failure.es, std::move(failure.why));
  }
  if (!objects.finish(failure)) return refuse(failure.es, std::move(failure.why));
  if (in.left() != 0)
    return refuse(Acad::eDwgNotRecoverable, L"The drawing has bytes after its last object.");

  struct Needed {
    AcDbObjectId id;
    AcRxClass* cls;
    const wchar_t* what;
  };
  for (const Needed& n :
       {Needed{db_->blockTableId(), AcDbBlockTable::desc(), L"block table"},
        Needed{db_->layerTableId(), AcDbLayerTable::desc(), L"layer table"},
        Needed{db_->linetypeTableId(), AcDbLinetypeTable::desc(), L"linetype table"},
        Needed{db_->textStyleTableId(), AcDbTextStyleTable::desc(), L"text style table"},
        Needed{db_->regAppTableId(), AcDbRegAppTable::desc(), L"application table"},
        Needed{db_->viewTableId(), AcDbViewTable::desc(), L"view table"},
        Needed{db_->UCSTableId(), AcDbUCSTable::desc(), L"UCS table"},
        Needed{db_->viewportTableId(), AcDbViewportTable::desc(), L"viewport table"},
        Needed{db_->dimStyleTableId(), AcDbDimStyleTable::desc(), L"dimension style table"},
        Needed{db_->namedObjectsDictionaryId(), AcDbDictionary::desc(),
               L"named-object dictionary"}}) {
    AcDbObject* obj = n.id.isNull() ? nullptr : n.id.stub()->object;
    if (!obj || !obj->isKindOf(n.cls))
      return refuse(Acad::eDwgNotRecoverable, std::wstring(L"The drawing has no ") + n.what + L".");
  }
  db_->findStandardRecords();
  if (db_->modelSpaceId().isNull())
    return refuse(Acad::eDwgNotRecoverable, L"The drawing has no model space.");
  acdbAddMissingLayouts(db_);  // files of the first formats have none
  modelKeptObjects();
  db_->rebuildIndexes();
  return Acad::eOk;
}
