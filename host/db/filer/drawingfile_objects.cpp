/*
 * Turns records into objects hung on their stubs, in two passes for the gathered ones. take copies
 * such a record into bytes_ and queues it; finish then runs a parallel pass, which settles what it
 * can alone, and a pass in file order for the rest. Other records go straight through newObject,
 * readFields and settle. The caller must call finish once more after its last take, or the final
 * batch stays unread.
 */
#include "host/db/filer/drawingfile_objects.h"

#include "host/base/parallel_for.h"
#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/stub.h"
#include "host/db/text.h"
#include "host/rx/rxclass.h"

namespace {

// Records are read together once this many bytes or records are gathered.
constexpr std::size_t kGatherBytes = std::size_t(32) << 20;
// The two limits meet at an average of 256 bytes a record. Records of 100 bytes stop at the count,
// 131072, with about 13 MB gathered; longer ones than 256 stop at the bytes.
constexpr std::size_t kGatherCount = std::size_t(1) << 17;
// Below this many records a thread is not worth starting.
constexpr std::size_t kLeastPerThread = 1024;

AcDbObject* newProxy(AcDbFiledClass filed, const unsigned char* record, std::size_t size,
                     bool tagged) {
  // Copied because the proxy keeps the record, while the caller's bytes may go after the call.
  std::vector<unsigned char> bytes(record, record + size);
  // The coding differs from record to record in compact files, so it is kept with this proxy's own
  // copy of the class entry.
  filed.taggedRecords = tagged;
  if (filed.isEntity) {
    auto* proxy = new AcDbProxyEnt;
    proxy->setOriginal(std::move(filed), std::move(bytes));
    return proxy;
  }
  auto* proxy = new AcDbProxyObject;
  proxy->setOriginal(std::move(filed), std::move(bytes));
  return proxy;
}

}  // namespace

// The match is exact: a class derived from one of these may do more in its reading, so it is read
// in order.
bool AcDbDrawingFileReader::Objects::readsOnAnyThread(const AcRxClass* cls) {
  return cls == AcDbLine::desc() || cls == AcDbCircle::desc() || cls == AcDbArc::desc() ||
         cls == AcDbPolyline::desc() || cls == AcDbText::desc() || cls == AcDbHatch::desc() ||
         cls == AcDbBlockReference::desc();
}

AcDbObject* AcDbDrawingFileReader::Objects::newObject(AcDbStub* stub, AcDbObjectId owner,
                                                      const AcDbReadClass& cls,
                                                      const unsigned char* record,
                                                      std::size_t size, bool tagged) {
  AcDbObject* object = cls.cls ? AcDbObject::cast(cls.cls->create()) : nullptr;
  if (!object) object = newProxy(cls.filed, record, size, tagged);
  // From here the object is reached through its stub, and a failed read leaves it there rather
  // than deleting it.
  stub->object = object;
  object->stub_ = stub;
  object->ownerId_ = owner;
  return object;
}

AcDbDrawingFileReader::Objects::Fields AcDbDrawingFileReader::Objects::readFields(
    AcDbObject* object, const unsigned char* record, std::size_t size, bool tagged,
    bool findOnly) const {
  Fields fields;
  // A proxy already holds its record whole, so there are no fields to read.
  if (object->isAProxy()) return {Acad::eOk, true, false};
  try {
    AcDbBufferFiler filer(
        record, size, AcDb::kFileFiler, db_,
        tagged ? AcDbBufferFiler::Coding::kTagged : AcDbBufferFiler::Coding::kCompact);
    filer.setFindOnly(findOnly);
    fields.es = object->dwgInFields(&filer);
    // A status of eOk is not enough: settle refuses a record with bytes left over. When the
    // reading throws, this stays false.
    fields.complete = filer.atEnd();
    fields.missedId = filer.missedId();
  } catch (...) { fields.es = Acad::eDwgObjectImproperlyRead; }
  return fields;
}

bool AcDbDrawingFileReader::Objects::settle(AcDbObject*& object, const AcDbReadClass& cls,
                                            const unsigned char* record, std::size_t size,
                                            bool tagged, const Fields& fields,
                                            AcDbReadFailure& failure) {
  if (fields.es == Acad::eMakeMeProxy) {
    // A newer filing version than the class here knows: kept as it was written.
    AcDbStub* stub = object->stub_;
    // Taken before the delete, since the proxy needs the same owner and stub. The reference
    // parameter lets the caller see the replacement.
    const AcDbObjectId owner = object->ownerId_;
    delete object;
    object = newProxy(cls.filed, record, size, tagged);
    stub->object = object;
    object->stub_ = stub;
    object->ownerId_ = owner;
  } else if (fields.es != Acad::eOk || !fields.complete) {
    // Fields that read well but stop short of the record's end carry eOk, which would report a
    // failure without an error.
    const Acad::ErrorStatus es = fields.es == Acad::eOk ? Acad::eDwgObjectImproperlyRead : fields.es;
    failure.es = es;
    failure.why = L"The object " + AcDbHandle(object->stub_->handle).text() + L" (" +
                  cls.filed.name + L") does not read: " + Acad::errorStatusWords(es) + L".";
    return false;
  }
  object->mode_ = AcDb::kNotOpen;
  object->modified_ = false;
  return true;
}

bool AcDbDrawingFileReader::Objects::readNow(AcDbStub* stub, AcDbObjectId owner,
                                             const AcDbReadClass& cls,
                                             const unsigned char* record, std::size_t size,
                                             bool tagged, AcDbReadFailure& failure) {
  AcDbObject* object = newObject(stub, owner, cls, record, size, tagged);
  const Fields fields = readFields(object, record, size, tagged, false);
  return settle(object, cls, record, size, tagged, fields, failure);
}

bool AcDbDrawingFileReader::Objects::take(AcDbStub* stub, AcDbObjectId owner,
                                          const AcDbReadClass& cls, const unsigned char* record,
                                          std::size_t size, bool tagged,
                                          AcDbReadFailure& failure) {
  // The gathered records go first, and if one of them fails this record is not read at all.
  if (!gather_ || !cls.anyThread) {
    return finish(failure) && readNow(stub, owner, cls, record, size, tagged, failure);
  }
  // An offset, not a pointer, because bytes_ may move as it grows: records of 100 and 40 bytes get
  // offsets 0 and 100. The class entry is held by address, so it must stay in place until finish.
  gathered_.push_back(Gathered{stub, owner, &cls, bytes_.size(), size, tagged});
  bytes_.insert(bytes_.end(), record, record + size);
  if (bytes_.size() < kGatherBytes && gathered_.size() < kGatherCount) return true;
  return finish(failure);
}

// Runs on any thread: it touches only its own object and stub, and finds ids without making
// any.
void AcDbDrawingFileReader::Objects::readGathered(Gathered& item) const {
  const unsigned char* record = bytes_.data() + item.offset;
  try {
    item.object = newObject(item.stub, item.owner, *item.cls, record, item.size, item.tagged);
  } catch (...) {
    return;  // read again in order
  }
  const Fields fields = readFields(item.object, record, item.size, item.tagged, true);
  item.es = fields.es;
  item.complete = fields.complete;
  item.missedId = fields.missedId;
  // Anything else, a newer filing version included, waits for finish to deal with it in file
  // order.
  if (fields.es == Acad::eOk && fields.complete && !fields.missedId) {
    item.object->mode_ = AcDb::kNotOpen;
    item.object->modified_ = false;
    item.settled = true;
  }
}

bool AcDbDrawingFileReader::Objects::finish(AcDbReadFailure& failure) {
  if (gathered_.empty()) return true;
  // Each index belongs to one thread and neither vector changes size here, so the items need no
  // lock.
  pxaParallelFor(gathered_.size(), kLeastPerThread, [this](std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) readGathered(gathered_[i]);
  });
  // Stops at the first failure in file order, so the message does not depend on which thread ended
  // first.
  bool read = true;
  for (Gathered& item : gathered_) {
    if (!read) break;
    if (item.settled) continue;
    const unsigned char* record = bytes_.data() + item.offset;
    // Tested before the status, because a read that missed an id is not final, even if it failed.
    if (!item.object || item.missedId) {
      // Read again where the ids it names can be made, as if in order.
      delete item.object;
      // Cleared so that the stub does not point at the deleted object if making the new one
      // throws.
      item.stub->object = nullptr;
      read = readNow(item.stub, item.owner, *item.cls, record, item.size, item.tagged, failure);
      continue;
    }
    read = settle(item.object, *item.cls, record, item.size, item.tagged,
                  Fields{item.es, item.complete, item.missedId}, failure);
  }
  // Emptied after a failure too; the next batch starts again at offset 0.
  gathered_.clear();
  bytes_.clear();
  return read;
}
