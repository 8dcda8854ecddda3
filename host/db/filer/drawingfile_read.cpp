// Reading the drawing file: every size and count is checked against what is left, so a
// truncated, damaged or forged file is refused with a message rather than read.
#include <cerrno>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/proxy.h"
#include "host/db/symbolrecords.h"
#include "host/rx/rxclass.h"
#include "host/win/codepage.h"

namespace {
// Walks the payload; every take checks the bytes left.
class Cursor {
public:
  Cursor(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t left() const { return size_ - pos_; }
  template <class T>
  bool get(T& value) {
    if (left() < sizeof value) return false;
    std::memcpy(&value, data_ + pos_, sizeof value);
    pos_ += sizeof value;
    return true;
  }
  const unsigned char* take(std::size_t n) {
    if (left() < n) return nullptr;
    const unsigned char* p = data_ + pos_;
    pos_ += n;
    return p;
  }

private:
  const unsigned char* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

struct ReadClass {
  AcDbFiledClass filed;
  AcRxClass* cls = nullptr;  // null: the objects become proxies
};

// The smallest class-table entry: three empty strings, three numbers and a flag.
constexpr std::size_t kMinClassEntry = 3 * 5 + 3 * 5 + 2;

std::wstring statusText(Acad::ErrorStatus es) {
  std::wstring text;
  for (const char* p = Acad::errorStatusName(es); *p; ++p) text += static_cast<wchar_t>(*p);
  return text;
}

AcDbObject* proxyFor(const AcDbFiledClass& filed, const unsigned char* record, std::size_t size) {
  std::vector<unsigned char> bytes(record, record + size);
  if (filed.isEntity) {
    auto* proxy = new AcDbProxyEnt;
    proxy->setOriginal(filed, std::move(bytes));
    return proxy;
  }
  auto* proxy = new AcDbProxyObject;
  proxy->setOriginal(filed, std::move(bytes));
  return proxy;
}
}  // namespace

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
  // Not zeroed first: every byte is read over.
  std::unique_ptr<unsigned char[]> bytes;
  std::size_t size = 0;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (ok) {
    size = static_cast<std::size_t>(info.st_size);
    bytes.reset(new unsigned char[size]);
    std::size_t got = 0;
    while (ok && got < size) {
      ssize_t n = ::read(fd, bytes.get() + got, size - got);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) got += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  if (!ok) {
    error = L"The file " + std::wstring(fileName) + L" could not be read.";
    return Acad::eFileAccessErr;
  }
  return decode(bytes.get(), size, error);
}

Acad::ErrorStatus AcDbDrawingFileReader::decode(const unsigned char* data, std::size_t size,
                                                std::wstring& error) {
  auto refuse = [&](Acad::ErrorStatus es, std::wstring why) {
    error = std::move(why);
    db_->clearAll();
    return es;
  };
  using namespace AcDbDrawingFile;
  if (size < kHeaderSize || std::memcmp(data, kMagic, sizeof kMagic) != 0)
    return refuse(Acad::eInvalidDwgVersion, L"The file is not a drawing.");
  Cursor head(data + sizeof kMagic, kHeaderSize - sizeof kMagic);
  std::uint32_t version = 0, reserved = 0, crc = 0;
  std::uint64_t payloadSize = 0;
  head.get(version);
  head.get(reserved);
  head.get(payloadSize);
  head.get(crc);
  if (version > kFormatVersion)
    return refuse(Acad::eUnknownDwgVersion,
                  L"The drawing was saved in a newer format (" + std::to_wstring(version) +
                      L") than this program reads.");
  if (payloadSize > size - kHeaderSize)
    return refuse(Acad::eDwgNotRecoverable, L"The drawing file is truncated.");
  if (payloadSize < size - kHeaderSize)
    return refuse(Acad::eDwgNotRecoverable, L"The drawing file has bytes beyond its end.");
  const unsigned char* payload = data + kHeaderSize;
  if (checksum(payload, payloadSize) != crc)
    return refuse(Acad::eDwgCRCDoesNotMatch, L"The drawing file is damaged: its checksum does not match.");

  Cursor in(payload, payloadSize);
  auto section = [&](const unsigned char*& bytes, std::uint32_t& length) {
    return in.get(length) && (bytes = in.take(length)) != nullptr;
  };

  const unsigned char* bytes = nullptr;
  std::uint32_t length = 0;
  if (!section(bytes, length))
    return refuse(Acad::eDwgNotRecoverable, L"The drawing header is cut short.");
  {
    AcDbBufferFiler filer(bytes, length, AcDb::kFileFiler, db_);
    if (db_->dwgInHeader(&filer) != Acad::eOk || !filer.atEnd())
      return refuse(Acad::eDwgNotRecoverable, L"The drawing header does not read.");
  }

  if (!section(bytes, length))
    return refuse(Acad::eDwgNotRecoverable, L"The class table is cut short.");
  std::vector<ReadClass> classes;
  {
    AcDbBufferFiler filer(bytes, length, AcDb::kFileFiler, db_);
    Adesk::UInt32 count = 0;
    filer.readUInt32(&count);
    if (count > length / kMinClassEntry)
      return refuse(Acad::eDwgNotRecoverable, L"The class table counts more classes than it holds.");
    for (Adesk::UInt32 i = 0; i < count && filer.filerStatus() == Acad::eOk; ++i) {
      ReadClass c;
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
      classes.push_back(std::move(c));
    }
    if (filer.filerStatus() != Acad::eOk || !filer.atEnd())
      return refuse(Acad::eDwgNotRecoverable, L"The class table does not read.");
  }

  std::uint64_t count = 0;
  if (!in.get(count) || count > in.left() / kObjectFrameSize)
    return refuse(Acad::eDwgNotRecoverable, L"The drawing counts more objects than it holds.");
  db_->ids_.reserve(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint64_t handle = 0, owner = 0;
    std::uint32_t classIndex = 0, recordSize = 0;
    in.get(handle);
    in.get(owner);
    in.get(classIndex);
    in.get(recordSize);
    const unsigned char* record = in.take(recordSize);
    auto which = [handle] { return L"The object " + AcDbHandle(handle).text(); };
    if (!record) return refuse(Acad::eDwgNotRecoverable, which() + L" is cut short.");
    if (handle == 0 || handle > AcDbStubTable::kMaxHandle || owner > AcDbStubTable::kMaxHandle ||
        classIndex >= classes.size())
      return refuse(Acad::eDwgNotRecoverable, which() + L" has no valid handle or class.");
    AcDbObjectId id;
    db_->getAcDbObjectId(id, true, AcDbHandle(handle));
    AcDbStub* stub = id.stub();
    if (stub->object) return refuse(Acad::eDwgNotRecoverable, which() + L" appears twice.");
    const ReadClass& c = classes[classIndex];
    AcDbObject* object = c.cls ? AcDbObject::cast(c.cls->create()) : nullptr;
    if (!object) object = proxyFor(c.filed, record, recordSize);
    stub->object = object;
    object->stub_ = stub;
    if (owner) db_->getAcDbObjectId(object->ownerId_, true, AcDbHandle(owner));
    if (!object->isAProxy()) {
      Acad::ErrorStatus es = Acad::eOk;
      bool complete = false;
      try {
        AcDbBufferFiler filer(record, recordSize, AcDb::kFileFiler, db_);
        es = object->dwgInFields(&filer);
        complete = filer.atEnd();
      } catch (...) {
        es = Acad::eDwgObjectImproperlyRead;
      }
      if (es == Acad::eMakeMeProxy) {
        // A newer filing version than the class here knows: kept as it was written.
        AcDbObjectId ownerId = object->ownerId_;
        delete object;
        object = proxyFor(c.filed, record, recordSize);
        stub->object = object;
        object->stub_ = stub;
        object->ownerId_ = ownerId;
      } else if (es != Acad::eOk || !complete) {
        return refuse(es == Acad::eOk ? Acad::eDwgObjectImproperlyRead : es,
                      which() + L" (" + c.filed.name + L") does not read: " +
                          statusText(es == Acad::eOk ? Acad::eDwgObjectImproperlyRead : es) + L".");
      }
    }
    object->mode_ = AcDb::kNotOpen;
    object->modified_ = false;
  }
  if (in.left() != 0) return refuse(Acad::eDwgNotRecoverable, L"The drawing has bytes after its last object.");

  struct Needed { AcDbObjectId id; AcRxClass* cls; const wchar_t* what; };
  for (const Needed& n : {Needed{db_->blockTableId(), AcDbBlockTable::desc(), L"block table"},
                          Needed{db_->layerTableId(), AcDbLayerTable::desc(), L"layer table"},
                          Needed{db_->linetypeTableId(), AcDbLinetypeTable::desc(), L"linetype table"},
                          Needed{db_->textStyleTableId(), AcDbTextStyleTable::desc(), L"text style table"},
                          Needed{db_->regAppTableId(), AcDbRegAppTable::desc(), L"application table"},
                          Needed{db_->viewTableId(), AcDbViewTable::desc(), L"view table"},
                          Needed{db_->UCSTableId(), AcDbUCSTable::desc(), L"UCS table"},
                          Needed{db_->viewportTableId(), AcDbViewportTable::desc(), L"viewport table"},
                          Needed{db_->dimStyleTableId(), AcDbDimStyleTable::desc(), L"dimension style table"},
                          Needed{db_->namedObjectsDictionaryId(), AcDbDictionary::desc(), L"named-object dictionary"}}) {
    AcDbObject* obj = n.id.isNull() ? nullptr : n.id.stub()->object;
    if (!obj || !obj->isKindOf(n.cls))
      return refuse(Acad::eDwgNotRecoverable, std::wstring(L"The drawing has no ") + n.what + L".");
  }
  db_->findStandardRecords();
  if (db_->modelSpaceId().isNull())
    return refuse(Acad::eDwgNotRecoverable, L"The drawing has no model space.");
  db_->rebuildIndexes();
  return Acad::eOk;
}
