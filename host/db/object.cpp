/*
 * Keeps the open state of database objects and turns finished changes into notifications.
 * acdbOpenAcDbObject sets mode_ and counts readers, and the assert methods check that mode before
 * a member is touched and mark the object modified. Closing or downgrading then passes the change
 * to the database and to the persistent reactors. Undo is told when write access begins, before a
 * field changes. Reactors, extension dictionary and xdata share one side block that exists only
 * while it holds something. Copying runs through the same filing methods as saving, using a memory
 * buffer.
 */
#include "host/db/object.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_set>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/resbuf_filing.h"
#include "host/db/object_pool.h"
#include "host/db/stub.h"
#include "host/db/undo_history.h"
#include "host/rx/rxclass.h"

// A new field that makes the object larger stops the build here; data that few objects carry
// belongs in Extras.
static_assert(sizeof(AcDbObject) == 32, "every object pays for each byte here");

PXA_RX_DEFINE_MEMBERS(AcDbObject, AcRxObject, 0, 0, 0, L"OBJECT", nullptr)

namespace {
void printReport(Acad::ErrorStatus, const wchar_t* message) {
  std::fprintf(stderr, "%ls\n", message);
}
AcDbErrorReportHook gReportHook = &printReport;

// Limit on simultaneous read opens: with 256 readers the next open for read gives eAtMaxReaders.
// It must stay within the 16 bits of readers_.
constexpr std::uint16_t kMaxReaders = 256;

// Flags of the base record telling which optional parts follow.
enum BaseParts : Adesk::UInt8 { kHasReactors = 1, kHasExtDict = 2, kHasXdata = 4 };
}  // namespace

AcDbErrorReportHook acdbSetErrorReportHook(AcDbErrorReportHook hook) {
  AcDbErrorReportHook old = gReportHook;
  // Null puts the default printer back, so report() can call the hook without testing it.
  gReportHook = hook ? hook : &printReport;
  return old;
}

void* AcDbObject::operator new(std::size_t size) { return acdbAllocateObject(size); }

void AcDbObject::operator delete(void* memory, std::size_t size) { acdbFreeObject(memory, size); }

AcDbObject::AcDbObject() = default;

namespace {

// Objects changed while open for read only, whose last close counts the change. Kept apart from
// the modified flag, which an object open for read may still carry from earlier work.
std::unordered_set<const AcDbObject*>& changedUnderRead() {
  static std::unordered_set<const AcDbObject*> objects;
  return objects;
}

}  // namespace

// The set is keyed by address, and a later object may be given the same memory; an entry left
// behind would make it look changed.
AcDbObject::~AcDbObject() { changedUnderRead().erase(this); }

AcDbObject::Extras::~Extras() { acutRelRb(xdata); }

AcDbObject::Extras& AcDbObject::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

void AcDbObject::releaseEmptyExtras() {
  if (extras_ && extras_->empty()) extras_.reset();
}

AcDbReadAnyway::AcDbReadAnyway(AcDbObject* object)
    : object_(object), wasClosed_(object->mode_ == AcDb::kNotOpen) {
  // Only a closed object is switched to read; one already open in some mode keeps its mode and
  // reader count.
  if (wasClosed_) object_->mode_ = AcDb::kForRead, ++object_->readers_;
}

AcDbReadAnyway::~AcDbReadAnyway() {
  // Restores the fields directly instead of calling close(), which would treat this as a last
  // reader leaving and could announce a change.
  if (wasClosed_) object_->mode_ = AcDb::kNotOpen, --object_->readers_;
}

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(stub_); }

AcDbHandle AcDbObject::handle() const { return stub_ ? AcDbHandle(stub_->handle) : AcDbHandle(); }

AcDbDatabase* AcDbObject::database() const { return stub_ ? stub_->database() : nullptr; }

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId owner) {
  // Passing false for recordModified keeps modified_ as it was, so a change of owner alone sends
  // no notification on close.
  if (Acad::ErrorStatus es = assertWriteEnabled(false, false); es != Acad::eOk) return es;
  ownerId_ = owner;
  return Acad::eOk;
}

// Builds a line of class name, handle in brackets when there is one, and the status words. It
// hands the status back so that callers can report and return in one statement.
Acad::ErrorStatus AcDbObject::report(Acad::ErrorStatus es) const {
  const AcRxClass* cls = isA();
  std::wstring message = cls ? cls->name() : L"AcDbObject";
  if (stub_) message += L" (" + AcDbHandle(stub_->handle).text() + L")";
  message += L": ";
  message += Acad::errorStatusWords(es);
  gReportHook(es, message.c_str());
  return es;
}

bool AcDbObject::isReadEnabled() const {
  return mode_ == AcDb::kForRead || mode_ == AcDb::kForWrite || mode_ == AcDb::kForNotify;
}
bool AcDbObject::isWriteEnabled() const { return mode_ == AcDb::kForWrite; }
bool AcDbObject::isNotifyEnabled() const { return mode_ == AcDb::kForNotify; }

Acad::ErrorStatus AcDbObject::assertReadEnabled() const {
  return isReadEnabled() ? Acad::eOk : report(Acad::eNotOpenForRead);
}

Acad::ErrorStatus AcDbObject::assertWriteEnabled(bool, bool recordModified) {
  if (!isWriteEnabled()) return report(Acad::eNotOpenForWrite);
  if (recordModified) modified_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::assertNotifyEnabled() const {
  // Every open mode passes here, notify included; only a closed object is refused.
  return mode_ != AcDb::kNotOpen ? Acad::eOk : report(Acad::eNotOpenForRead);
}

Acad::ErrorStatus AcDbObject::assertReadEnabledForChange() {
  if (mode_ == AcDb::kForWrite) return assertWriteEnabled();
  if (mode_ != AcDb::kForRead) return report(Acad::eNotOpenForRead);
  // insert() succeeds only the first time, so undo is told once however many changes follow before
  // the last close. With two readers, the first close takes readers_ from 2 to 1 and says nothing;
  // the second reaches 0 and announces the change.
  if (changedUnderRead().insert(this).second && stub_)
    acdbUndoHistory(database())->objectOpenedForWrite(this);
  return Acad::eOk;
}

void AcDbObject::announceChange() {
  stub_->database()->objectChanged(this);
  // Relies on the caller having set the mode to closed already: that is what makes the guard grant
  // read access while the reactors run.
  AcDbReadAnyway reading(this);  // reactors read the object they hear of
  sendModified();
}

// Ends one open. Readers are counted, so only the last one closes the object, while a write or
// notify open has a single holder and ends at once. An object not yet in a database can't be
// closed and keeps its mode.
Acad::ErrorStatus AcDbObject::close() {
  if (!stub_) return Acad::eNotInDatabase;
  switch (mode_) {
    case AcDb::kForRead:
      if (--readers_ == 0) {
        mode_ = AcDb::kNotOpen;
        if (changedUnderRead().erase(this)) announceChange();
      }
      return Acad::eOk;
    case AcDb::kForNotify: mode_ = AcDb::kNotOpen; return Acad::eOk;
    case AcDb::kForWrite:
      mode_ = AcDb::kNotOpen;
      if (modified_) {
        // Cleared before subClose() and the notifications, so this change is announced once and a
        // change made later is recorded afresh.
        modified_ = false;
        subClose();
        announceChange();
      }
      return Acad::eOk;
    default: return report(Acad::eNotOpenForRead);
  }
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
  if (mode_ == AcDb::kForWrite) return Acad::eWasOpenForWrite;
  if (mode_ != AcDb::kForRead) return Acad::eNotOpenForRead;
  // Another reader still relies on the contents staying put, so only a sole reader may go on to
  // write.
  if (readers_ > 1) return Acad::eWasOpenForRead;
  mode_ = AcDb::kForWrite;
  // A write open isn't counted in readers_; the count returns to 1 in downgradeOpen().
  readers_ = 0;
  if (stub_) acdbUndoHistory(database())->objectOpenedForWrite(this);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
  if (mode_ != AcDb::kForWrite) return Acad::eWasNotOpenForWrite;
  if (!stub_) return Acad::eNotInDatabase;
  // The mode changes before the notification, so reactors find the object readable without the
  // help of AcDbReadAnyway.
  mode_ = AcDb::kForRead;
  readers_ = 1;
  if (modified_) {
    modified_ = false;
    stub_->database()->objectChanged(this);
    sendModified();
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeFromNotify(Adesk::Boolean& wasWritable) {
  // The caller must keep this flag and pass it to downgradeToNotify(). When it is true both calls
  // leave the mode alone, and the original write open announces the change at its own close.
  wasWritable = mode_ == AcDb::kForWrite;
  if (wasWritable) return Acad::eOk;
  if (mode_ != AcDb::kForNotify) return Acad::eNotOpenForRead;
  mode_ = AcDb::kForWrite;
  if (stub_) acdbUndoHistory(database())->objectOpenedForWrite(this);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeToNotify(Adesk::Boolean wasWritable) {
  if (wasWritable) return Acad::eOk;
  if (mode_ != AcDb::kForWrite) return Acad::eWasNotOpenForWrite;
  if (!stub_) return Acad::eNotInDatabase;
  mode_ = AcDb::kForNotify;
  if (modified_) {
    modified_ = false;
    stub_->database()->objectChanged(this);
    sendModified();
  }
  return Acad::eOk;
}

namespace {
// Opens each reactor for notify and tells it; a copy of the list, since a reactor may detach
// itself while it is told.
template <class Tell>
void tellEach(std::vector<AcDbObjectId> reactors, Tell tell) {
  for (AcDbObjectId id : reactors) {
    AcDbObject* reactor = nullptr;
    // A reactor that can't be opened, for example because it is erased or already open, is skipped
    // and the others are still told.
    if (acdbOpenAcDbObject(reactor, id, AcDb::kForNotify) != Acad::eOk) continue;
    tell(reactor);
    reactor->close();
  }
}
}  // namespace

void AcDbObject::sendModified() {
  // notifying_ stops recursion: if a reactor's work leads back to a notification from this same
  // object, the inner call returns at once.
  if (!extras_ || extras_->reactors.empty() || notifying_) return;
  notifying_ = true;
  tellEach(extras_->reactors, [this](AcDbObject* reactor) { reactor->modified(this); });
  notifying_ = false;
}

void AcDbObject::modified(const AcDbObject*) {}
void AcDbObject::erased(const AcDbObject*, bool) {}
void AcDbObject::goodbye(const AcDbObject*) {}

Acad::ErrorStatus AcDbObject::subErase(bool) { return Acad::eOk; }

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (!stub_) return Acad::eNotInDatabase;
  // Repeating the current state succeeds without asking subErase() or telling anyone again.
  if (stub_->erased == erasing) return Acad::eOk;
  // The class may refuse here, before the mark is set, so a refusal leaves the erased state
  // untouched and nobody is notified.
  if (Acad::ErrorStatus es = subErase(erasing); es != Acad::eOk) return es;
  stub_->erased = erasing;
  stub_->database()->objectErased(this, erasing);
  // Reactors hear of the erase right away, while this object is still open for write; their
  // modified() call comes later, at close.
  if (extras_)
    tellEach(extras_->reactors, [&](AcDbObject* reactor) { reactor->erased(this, erasing); });
  return Acad::eOk;
}

bool AcDbObject::isErased() const { return stub_ && stub_->erased; }

AcDbObjectId AcDbObject::extensionDictionary() const {
  return extras_ ? extras_->extDict : AcDbObjectId::kNull;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (!stub_) return Acad::eNoDatabase;
  AcDbObjectId current = extensionDictionary();
  // An erased extension dictionary doesn't count as present, so a new one may take its place.
  if (!current.isNull() && !current.isErased()) return Acad::eAlreadyInDb;
  auto* dict = new AcDbDictionary;
  AcDbObjectId id;
  if (Acad::ErrorStatus es = stub_->database()->addAcDbObject(id, dict); es != Acad::eOk) {
    // The database didn't take the dictionary, so it is still ours to free.
    delete dict;
    return es;
  }
  // Must come before close(), because setting the owner needs the write open that a new object
  // starts with.
  dict->setOwnerId(objectId());
  dict->close();
  extras().extDict = id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  AcDbObjectId current = extensionDictionary();
  if (current.isNull()) return Acad::eOk;
  AcDbDictionary* dict = nullptr;
  if (Acad::ErrorStatus es = acdbOpenObject(dict, current, AcDb::kForWrite); es != Acad::eOk)
    return es;
  // Entries would lose their owner, so a dictionary that still has some is closed again and kept.
  if (dict->numEntries() > 0) {
    dict->close();
    return Acad::eContainerNotEmpty;
  }
  dict->erase();
  dict->close();
  // extras_ can be used without a test, since the non-null id above was read from it.
  extras_->extDict.setNull();
  releaseEmptyExtras();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::addPersistentReactor(AcDbObjectId reactor) {
  if (reactor.isNull()) return Acad::eNullObjectId;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // A reactor already in the list isn't added twice, so it is told once per change; the call still
  // gives eOk.
  if (!hasPersistentReactor(reactor)) extras().reactors.push_back(reactor);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId reactor) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (!extras_) return Acad::eKeyNotFound;
  std::vector<AcDbObjectId>& reactors = extras_->reactors;
  auto it = std::find(reactors.begin(), reactors.end(), reactor);
  if (it == reactors.end()) return Acad::eKeyNotFound;
  reactors.erase(it);
  releaseEmptyExtras();
  return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId reactor) const {
  if (!extras_) return false;
  const std::vector<AcDbObjectId>& reactors = extras_->reactors;
  return std::find(reactors.begin(), reactors.end(), reactor) != reactors.end();
}

std::vector<AcDbObjectId> AcDbObject::getPersistentReactors() const {
  return extras_ ? extras_->reactors : std::vector<AcDbObjectId>{};
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // Stands in for a missing side block, so filing a plain object doesn't allocate one.
  static const Extras kNone;
  const Extras& x = extras_ ? *extras_ : kNone;
  // An emptied reactor list is filed as none.
  Adesk::UInt8 parts = (x.reactors.empty() ? 0 : kHasReactors) |
                       (x.extDict.isNull() ? 0 : kHasExtDict) | (x.xdata ? kHasXdata : 0);
  // The byte tells the reader which parts follow. An object with reactors and xdata but no
  // extension dictionary files 1 | 4 = 5, then the reactor count, the ids and the chain.
  // dwgInFields() must read in this same order.
  filer->writeUInt8(parts);
  if (parts & kHasReactors) {
    filer->writeUInt32(static_cast<Adesk::UInt32>(x.reactors.size()));
    for (AcDbObjectId id : x.reactors) filer->writeSoftPointerId(id);
  }
  if (parts & kHasExtDict) filer->writeHardOwnershipId(x.extDict);
  if (parts & kHasXdata) acdbWriteResbufChain(filer, x.xdata);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  Adesk::UInt8 parts = 0;
  if (filer->readUInt8(&parts) != Acad::eOk) return filer->filerStatus();
  // Dropped only after the first read succeeded, so a filer that fails at once leaves the old
  // extras in place.
  extras_.reset();
  if (parts == 0) return filer->filerStatus();
  Extras& x = extras();
  if (parts & kHasReactors) {
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    // Testing the filer status on each pass ends the loop when the data runs out, whatever count
    // was read.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
      AcDbSoftPointerId id;
      if (filer->readSoftPointerId(&id) == Acad::eOk && !id.isNull()) x.reactors.push_back(id);
    }
  }
  if (parts & kHasExtDict) {
    AcDbHardOwnershipId id;
    if (filer->readHardOwnershipId(&id) == Acad::eOk) x.extDict = id;
  }
  if (parts & kHasXdata) acdbReadResbufChain(filer, x.xdata);
  // The parts read may have come to nothing, such as a list holding only null ids; the side block
  // is then freed again.
  releaseEmptyExtras();
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject* other) {
  auto* source = AcDbObject::cast(other);
  // The classes must match exactly, a derived class won't do, because the bytes one class files
  // are read back by the same class's dwgInFields().
  if (!source || source->isA() != isA()) return Acad::eWrongObjectType;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  std::vector<unsigned char> bytes;
  AcDbBufferFiler out(bytes, AcDb::kCopyFiler, source->database());
  if (Acad::ErrorStatus es = source->dwgOutFields(&out); es != Acad::eOk) return es;
  AcDbBufferFiler in(bytes.data(), bytes.size(), AcDb::kCopyFiler, source->database());
  if (Acad::ErrorStatus es = dwgInFields(&in); es != Acad::eOk) return es;
  // The filer brought over the source's reactors and extension dictionary along with its contents;
  // these are dropped, while copied xdata stays.
  forgetCopiedLinks();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::takeContentsOf(const AcDbObject* other) {
  if (!other || other->isA() != isA()) return Acad::eWrongObjectType;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Has to happen before dwgInFields(), which resets extras_ and would destroy them.
  std::unique_ptr<Extras> own = std::move(extras_);  // the other's copied links give way to these
  std::vector<unsigned char> bytes;
  AcDbBufferFiler out(bytes, AcDb::kCopyFiler, other->database());
  Acad::ErrorStatus es = other->dwgOutFields(&out);
  if (es == Acad::eOk) {
    AcDbBufferFiler in(bytes.data(), bytes.size(), AcDb::kCopyFiler, other->database());
    es = dwgInFields(&in);
  }
  // Runs on failure too, so the object's own links and xdata survive even when the contents
  // couldn't be read.
  extras_ = std::move(own);
  return es;
}

void AcDbObject::forgetCopiedLinks() {
  if (!extras_) return;
  extras_->extDict.setNull();
  extras_->reactors.clear();
  releaseEmptyExtras();
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased) {
  object = nullptr;
  if (id.isNull()) return Acad::eNullObjectId;
  AcDbStub* stub = id.stub();
  AcDbObject* obj = stub->object;
  if (!obj) return Acad::eUnknownHandle;
  // Checked before the mode, so an erased object is refused without its open state being changed.
  if (stub->erased && !openErased) return Acad::eWasErased;
  switch (mode) {
    case AcDb::kForRead:
      if (obj->mode_ == AcDb::kForWrite) return Acad::eWasOpenForWrite;
      if (obj->mode_ == AcDb::kForNotify) return Acad::eWasOpenForNotify;
      if (obj->readers_ >= kMaxReaders) return Acad::eAtMaxReaders;
      obj->mode_ = AcDb::kForRead;
      ++obj->readers_;
      break;
    case AcDb::kForWrite:
      if (obj->mode_ == AcDb::kForWrite) return Acad::eWasOpenForWrite;
      if (obj->mode_ == AcDb::kForRead) return Acad::eWasOpenForRead;
      if (obj->mode_ == AcDb::kForNotify) return Acad::eWasOpenForNotify;
      obj->mode_ = AcDb::kForWrite;
      // Undo is told at the open, while the fields still hold their old values.
      acdbUndoHistory(stub->database())->objectOpenedForWrite(obj);
      break;
    case AcDb::kForNotify:
      // Notify needs a closed object; one already open for notify is answered with
      // eWasOpenForRead, as a reader would be.
      if (obj->mode_ != AcDb::kNotOpen)
        return obj->mode_ == AcDb::kForWrite ? Acad::eWasOpenForWrite : Acad::eWasOpenForRead;
      obj->mode_ = AcDb::kForNotify;
      break;
    default: return Acad::eInvalidInput;
  }
  object = obj;
  return Acad::eOk;
}
