#include "host/db/transaction.h"

#include <algorithm>
#include <utility>

#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/object.h"

// --- AcTransaction -------------------------------------------------------------------------

Acad::ErrorStatus AcTransaction::getObject(AcDbObject*& object, AcDbObjectId id,
                                           AcDb::OpenMode mode, bool openErased) {
  return manager_->open(*this, object, id, mode, openErased);
}

const AcTransaction::Undo* AcTransaction::findUndo(AcDbObjectId id) const {
  for (const Undo& undo : undo_)
    if (undo.id == id) return &undo;
  return nullptr;
}

// --- AcDbTransactionManager ----------------------------------------------------------------

namespace {

// The fields of an object as the undo filer writes them.
std::vector<unsigned char> filedState(const AcDbObject* object) {
  std::vector<unsigned char> bytes;
  AcDbBufferFiler out(bytes, AcDb::kUndoFiler, object->database());
  object->dwgOutFields(&out);
  return bytes;
}

}  // namespace

AcDbTransactionManager::AcDbTransactionManager() = default;

// Whatever is still active is committed, so no object stays open.
AcDbTransactionManager::~AcDbTransactionManager() {
  while (!stack_.empty()) endTransaction();
}

AcTransaction* AcDbTransactionManager::startTransaction() {
  stack_.push_back(std::unique_ptr<AcTransaction>(new AcTransaction(this)));
  return stack_.back().get();
}

AcTransaction* AcDbTransactionManager::topTransaction() const {
  return stack_.empty() ? nullptr : stack_.back().get();
}

Acad::ErrorStatus AcDbTransactionManager::getObject(AcDbObject*& object, AcDbObjectId id,
                                                    AcDb::OpenMode mode, bool openErased) {
  object = nullptr;
  if (stack_.empty()) return Acad::eNoActiveTransactions;
  return open(*stack_.back(), object, id, mode, openErased);
}

Acad::ErrorStatus AcDbTransactionManager::open(AcTransaction& level, AcDbObject*& object,
                                               AcDbObjectId id, AcDb::OpenMode mode,
                                               bool openErased) {
  object = nullptr;
  if (id.isNull()) return Acad::eNullObjectId;
  if (Opened* opened = findOpened(id)) {
    if (opened->object->isErased() && !openErased) return Acad::eWasErased;
    if (mode == AcDb::kForWrite && !opened->object->isWriteEnabled()) {
      if (Acad::ErrorStatus es = opened->object->upgradeOpen(); es != Acad::eOk) return es;
    }
    object = opened->object;
  } else {
    if (Acad::ErrorStatus es = acdbOpenAcDbObject(object, id, mode, openErased); es != Acad::eOk)
      return es;
    opened_.push_back({id, object});
    level.openedHere_.push_back(id);
  }
  // The state before the first write of this level is what its abort puts back.
  if (mode == AcDb::kForWrite && !level.findUndo(id))
    level.undo_.push_back({id, filedState(object), object->ownerId(), object->isErased(), false});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::addNewlyCreatedDBRObject(AcDbObject* object, bool add) {
  if (stack_.empty()) return Acad::eNoActiveTransactions;
  if (!object || !object->isDBRO()) return Acad::eNotInDatabase;
  AcTransaction& level = *stack_.back();
  AcDbObjectId id = object->objectId();
  if (!add) {
    std::erase_if(opened_, [&](const Opened& o) { return o.id == id; });
    std::erase(level.openedHere_, id);
    std::erase_if(level.undo_, [&](const AcTransaction::Undo& u) { return u.id == id; });
    return Acad::eOk;
  }
  if (findOpened(id)) return Acad::eOk;
  opened_.push_back({id, object});
  level.openedHere_.push_back(id);
  level.undo_.push_back({id, {}, object->ownerId(), false, true});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::endTransaction() {
  if (stack_.empty()) return Acad::eNoActiveTransactions;
  std::unique_ptr<AcTransaction> level = std::move(stack_.back());
  stack_.pop_back();
  if (stack_.empty()) {
    closeOpened(level->openedHere_);
    return Acad::eOk;
  }
  // A committed inner level hands its objects and its undo to the level around it.
  AcTransaction& outer = *stack_.back();
  outer.openedHere_.insert(outer.openedHere_.end(), level->openedHere_.begin(),
                           level->openedHere_.end());
  for (AcTransaction::Undo& undo : level->undo_)
    if (!outer.findUndo(undo.id)) outer.undo_.push_back(std::move(undo));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::abortTransaction() {
  if (stack_.empty()) return Acad::eNoActiveTransactions;
  std::unique_ptr<AcTransaction> level = std::move(stack_.back());
  stack_.pop_back();
  for (auto undo = level->undo_.rbegin(); undo != level->undo_.rend(); ++undo) {
    Opened* opened = findOpened(undo->id);
    if (!opened || !opened->object->isWriteEnabled()) continue;
    AcDbObject* object = opened->object;
    if (undo->created) {
      object->erase();
      continue;
    }
    AcDbBufferFiler in(undo->state.data(), undo->state.size(), AcDb::kUndoFiler,
                       object->database());
    object->dwgInFields(&in);
    object->setOwnerId(undo->owner);
    if (object->isErased() != undo->erased) object->erase(undo->erased);
  }
  closeOpened(level->openedHere_);
  return Acad::eOk;
}

AcDbTransactionManager::Opened* AcDbTransactionManager::findOpened(AcDbObjectId id) {
  auto it = std::find_if(opened_.begin(), opened_.end(), [&](const Opened& o) { return o.id == id; });
  return it == opened_.end() ? nullptr : &*it;
}

void AcDbTransactionManager::closeOpened(const std::vector<AcDbObjectId>& ids) {
  for (AcDbObjectId id : ids) {
    Opened* opened = findOpened(id);
    if (!opened) continue;
    opened->object->close();
    opened_.erase(opened_.begin() + (opened - opened_.data()));
  }
}

// --- AcTransactionManager ------------------------------------------------------------------

namespace {
AcTransactionManager::GraphicsFlush gGraphicsFlush = nullptr;
}

Acad::ErrorStatus AcTransactionManager::queueForGraphicsFlush() {
  queued_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcTransactionManager::flushGraphics() {
  if (!queued_ || !enabled_) return Acad::eOk;
  queued_ = false;
  if (gGraphicsFlush) gGraphicsFlush();
  return Acad::eOk;
}

Acad::ErrorStatus AcTransactionManager::enableGraphicsFlush(bool enable) {
  enabled_ = enable;
  return Acad::eOk;
}

AcTransactionManager::GraphicsFlush AcTransactionManager::setGraphicsFlush(GraphicsFlush flush) {
  return std::exchange(gGraphicsFlush, flush);
}
