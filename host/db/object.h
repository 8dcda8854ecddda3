// AcDbObject: an object of a drawing database, opened and closed, filed, erased, owned.
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "host/base/status.h"
#include "host/db/adesk.h"
#include "host/db/dbdefs.h"
#include "host/db/objectid.h"
#include "host/db/stub.h"
#include "host/rx/resbuf.h"
#include "host/rx/rxobject.h"

class AcDbDatabase;
class AcDbDictionary;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcDbIdMapping;

class AcDbObject : public AcRxObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbObject);

  AcDbObject();
  ~AcDbObject() override;
  AcDbObject(const AcDbObject&) = delete;
  AcDbObject& operator=(const AcDbObject&) = delete;

  // Objects come from pools of their size (host/db/object_pool.h); over-aligned ones from the
  // heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t align) {
    return ::operator new(size, align);
  }
  static void operator delete(void* memory, std::size_t, std::align_val_t align) {
    // Not the sized form: compilers without sized deallocation do not declare it.
    ::operator delete(memory, align);
  }

  // Identity. A new object is in no database until it is added; then it has an id and handle.
  AcDbObjectId objectId() const;
  AcDbHandle handle() const;
  void getAcDbHandle(AcDbHandle& handle) const { handle = this->handle(); }
  AcDbDatabase* database() const;
  bool isDBRO() const { return stub_ != nullptr; }  // database resident
  AcDbObjectId ownerId() const { return ownerId_; }
  Acad::ErrorStatus setOwnerId(AcDbObjectId owner);

  // Open state. A new object counts as open for write until it is added and closed.
  Acad::ErrorStatus close();
  // Closes without the notifications of a change (the changes stay).
  Acad::ErrorStatus cancel() { return close(); }
  Acad::ErrorStatus upgradeOpen();
  Acad::ErrorStatus downgradeOpen();
  // Lets an object open for notify (a reactor being told) change itself; wasWritable is true
  // when it was open for write already. downgradeToNotify ends it, recording the change.
  Acad::ErrorStatus upgradeFromNotify(Adesk::Boolean& wasWritable);
  Acad::ErrorStatus downgradeToNotify(Adesk::Boolean wasWritable);
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNotifyEnabled() const;
  bool isModified() const { return modified_; }
  AcDb::OpenMode openMode() const { return static_cast<AcDb::OpenMode>(mode_); }
  // eOk when the object may be read, written or notified; otherwise the status, reported to
  // the host's error report as well.
  Acad::ErrorStatus assertReadEnabled() const;
  Acad::ErrorStatus assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  Acad::ErrorStatus assertNotifyEnabled() const;
  // Read access for a change made while the object is open for read only: the fields are
  // recorded for undo as an open for write records them, and the last close counts the change
  // (DBMOD, reactors, display). Open for write it is assertWriteEnabled.
  Acad::ErrorStatus assertReadEnabledForChange();

  // Erasing marks the object; it stays until the drawing is saved without it.
  Acad::ErrorStatus erase(bool erasing = true);
  bool isErased() const;

  // Extension dictionary: a dictionary the object owns for other applications' data.
  AcDbObjectId extensionDictionary() const;
  Acad::ErrorStatus createExtensionDictionary();
  // Removes an empty extension dictionary.
  Acad::ErrorStatus releaseExtensionDictionary();

  // Xdata: a chain of groups, each application's part starting with its 1001 group. The copy
  // returned belongs to the caller (acutRelRb); null when there is none.
  resbuf* xData(const wchar_t* regappName = nullptr) const;
  // Replaces the xdata of every application in the chain (an application with only its 1001
  // group loses its xdata); other applications keep theirs. The applications must be
  // registered in the object's database.
  Acad::ErrorStatus setXData(const resbuf* xdata);

  // Persistent reactors: objects whose modified() runs when this object is closed after a change.
  Acad::ErrorStatus addPersistentReactor(AcDbObjectId reactor);
  Acad::ErrorStatus removePersistentReactor(AcDbObjectId reactor);
  bool hasPersistentReactor(AcDbObjectId reactor) const;
  std::vector<AcDbObjectId> getPersistentReactors() const;

  // Notifications a reactor object receives about an object it is attached to.
  virtual void modified(const AcDbObject* object);
  virtual void erased(const AcDbObject* object, bool erasing = true);
  virtual void goodbye(const AcDbObject* object);

  // Filing. Each class files its base class first, then its own items.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer);
  virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const;

  // A copy through the filer: same class and contents, no id, no owner.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  // Takes the contents of an object of its own class, as copyFrom does, but stays itself: its
  // id, handle, extension dictionary, reactors and extended data are kept, so what refers to it
  // still finds it (an edit that makes a curve anew in a new shape).
  Acad::ErrorStatus takeContentsOf(const AcDbObject* other);

  // True for objects kept for a class that no loaded module knows.
  virtual bool isAProxy() const { return false; }

  // The object's copy for a deep clone (within its database) or a wblock clone (into the map's
  // destination), its references translated through the map; not yet added to a database.
  Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& map,
                              Adesk::Boolean isPrimary = true) const {
    return subDeepClone(owner, clone, map, isPrimary);
  }
  Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& map,
                                Adesk::Boolean isPrimary = true) const {
    return subWblockClone(owner, clone, map, isPrimary);
  }

 protected:
  // The DXF group that carries the object's handle.
  virtual int dxfHandleCode() const { return 5; }
  // A member read behind assertReadEnabled (a closed object gives `fallback`).
  template <class T>
  T readField(const T& field, const T& fallback = T()) const {
    return assertReadEnabled() == Acad::eOk ? field : fallback;
  }
  // A member written behind assertWriteEnabled.
  template <class T, class V>
  Acad::ErrorStatus writeField(T& field, const V& value) {
    Acad::ErrorStatus es = assertWriteEnabled();
    if (es == Acad::eOk) field = value;
    return es;
  }

  // The copies that deepClone and wblockClone give. A class refuses to be copied by giving no
  // clone (a null result with eOk): the object is then left out; an error status stops it too
  // and is answered by the clone operation.
  virtual Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& map,
                                         Adesk::Boolean isPrimary) const;
  virtual Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone,
                                           AcDbIdMapping& map, Adesk::Boolean isPrimary) const;

  // Called when erase() changes the erased state; a refusal stops the erase.
  virtual Acad::ErrorStatus subErase(bool erasing);
  // Called by close() of an object that was opened for write.
  virtual void subClose() {}

 private:
  friend class AcDbDatabase;
  friend class AcDbBlockTableRecord;
  friend class AcDbDictionary;
  friend class AcDbDrawingFileReader;
  friend class AcDbDrawingFileWriter;
  friend class AcDbReadAnyway;
  friend Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*&, AcDbObjectId, AcDb::OpenMode, bool);

  // A copy starts on its own: no extension dictionary, no reactors.
  void forgetCopiedLinks();

  // What few objects have, kept apart so that a plain object stays small.
  struct Extras {
    AcDbObjectId extDict;
    resbuf* xdata = nullptr;
    std::vector<AcDbObjectId> reactors;
    ~Extras();
    bool empty() const { return extDict.isNull() && !xdata && reactors.empty(); }
  };
  // The side block, made on first use.
  Extras& extras();
  // Frees the side block once it holds nothing.
  void releaseEmptyExtras();
  const resbuf* xdataChain() const { return extras_ ? extras_->xdata : nullptr; }
  void sendModified();
  // A closed change: DBMOD, the block's index and the database's reactors, then the object's.
  void announceChange();
  Acad::ErrorStatus report(Acad::ErrorStatus es) const;

  // Ordered by size and packed, so that the object takes 32 bytes.
  AcDbStub* stub_ = nullptr;
  std::unique_ptr<Extras> extras_;
  AcDbShortId ownerId_;
  std::uint16_t readers_ = 0;
  std::int8_t mode_ = AcDb::kForWrite;
  bool modified_ : 1 = false;
  bool notifying_ : 1 = false;
};

// Makes an object readable for the scope of a block whatever its open state, for the
// database's own bookkeeping (saving, indexing); restores the state on exit.
class AcDbReadAnyway {
 public:
  explicit AcDbReadAnyway(AcDbObject* object);
  ~AcDbReadAnyway();
  AcDbReadAnyway(const AcDbReadAnyway&) = delete;
  AcDbReadAnyway& operator=(const AcDbReadAnyway&) = delete;

 private:
  AcDbObject* object_;
  bool wasClosed_;
};

// Opens the object of an id: eNullObjectId, eWasErased (unless openErased), eWasOpenForWrite,
// eWasOpenForRead, eWasOpenForNotify, eAtMaxReaders.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);

// Opens the object of an id as a T; eNotThatKindOfClass (and nothing left open) for another kind.
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false) {
  object = nullptr;
  AcDbObject* obj = nullptr;
  Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, mode, openErased);
  if (es != Acad::eOk) return es;
  object = T::cast(obj);
  if (!object) {
    obj->close();
    return Acad::eNotThatKindOfClass;
  }
  return Acad::eOk;
}

// The host's error report: where broken open protocols (writing an object opened for read)
// are told. The default prints one line to standard error. Returns the previous hook.
typedef void (*AcDbErrorReportHook)(Acad::ErrorStatus es, const wchar_t* message);
AcDbErrorReportHook acdbSetErrorReportHook(AcDbErrorReportHook hook);
