/*
 * Runs nested transactions as a stack of levels over one shared table of open objects. An object
 * enters the table once, and the level that opened it lists it for closing; the first write access
 * at a level also stores a snapshot there. Committing an inner level passes both lists outward, so
 * objects close with the outermost commit or with the abort of the level that lists them. An abort
 * puts the snapshots back, newest first, before it closes anything, since fields can be read only
 * into an object still open for write.
 */
#include "host/db/transaction.h"

#include <algorithm>
#include <utility>

#include "host/db/database.h"
#include "host/db/hashmix.h"
#include "host/db/object.h"
#include "host/db/undo_history.h"

std::size_t AcDbObjectIdHash::operator()(AcDbObjectId id) const noexcept {
  return static_cast<std::size_t>(pxaHashMix(id.asOldId()));
}

// --- AcTransaction -------------------------------------------------------------------------

Acad::ErrorStatus AcTransaction::getObject(AcDbObject*& object, AcDbObjectId id,
                                           AcDb::OpenMode mode, bool openErased) {
  // The request is charged to this level even when a deeper one is active, so the object outlives
  // an abort of the deeper level.
  return manager_->open(*this, object, id, mode, openErased);
}

// The set and the vector must change together, because hasUndo looks only at the set. The id is
// copied before the record is moved away.
void AcTransaction::addUndo(Undo undo) {
  undone_.insert(undo.id);
  undo_.push_back(std::move(undo));
}

// --- AcDbTransactionManager ----------------------------------------------------------------

AcDbTransactionManager::AcDbTransactionManager() = default;

// Whatever is still active is committed, so no object stays open.
AcDbTransactionManager::~AcDbTransactionManager() {
  while (!stack_.empty()) endTransaction();
}

AcTransaction* AcDbTransactionManager::startTransaction() {
  // The constructor is private to the manager's friendship, which std::make_unique does not share.
  // The returned pointer is valid until this level is ended or aborted.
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
  // An object already open, through whichever level, is shared: the caller gets the same pointer,
  // upgraded to write if needed, and it is not listed for closing again.
  if (AcDbObject* opened = findOpened(id)) {
    if (opened->isErased() && !openErased) return Acad::eWasErased;
    if (mode == AcDb::kForWrite && !opened->isWriteEnabled()) {
      if (Acad::ErrorStatus es = opened->upgradeOpen(); es != Acad::eOk) return es;
    }
    object = opened;
  } else {
    if (Acad::ErrorStatus es = acdbOpenAcDbObject(object, id, mode, openErased); es != Acad::eOk)
      return es;
    opened_.emplace(id, object);
    level.openedHere_.push_back(id);
  }
  // The state before the first write of this level is what its abort puts back.
  if (mode == AcDb::kForWrite && !level.hasUndo(id))
    level.addUndo({id, acdbUndoFields(object), object->ownerId(), object->isErased(), false});
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::addNewlyCreatedDBRObject(AcDbObject* object, bool add) {
  if (stack_.empty()) return Acad::eNoActiveTransactions;
  if (!object || !object->isDBRO()) return Acad::eNotInDatabase;
  AcTransaction& level = *stack_.back();
  AcDbObjectId id = object->objectId();
  // Withdrawing drops the object from the table and from the innermost level's lists without
  // closing it; an abort then no longer touches it.
  if (!add) {
    opened_.erase(id);
    std::erase(level.openedHere_, id);
    if (level.undone_.erase(id))
      std::erase_if(level.undo_, [&](const AcTransaction::Undo& u) { return u.id == id; });
    return Acad::eOk;
  }
  if (findOpened(id)) return Acad::eOk;
  opened_.emplace(id, object);
  level.openedHere_.push_back(id);
  // The state stays empty because an abort erases a created object instead of reading fields back.
  level.addUndo({id, {}, object->ownerId(), false, true});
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
  // The older snapshot wins. If the outer level saw fields A and the inner one B, A is kept, so an
  // outer abort goes back past both writes.
  for (AcTransaction::Undo& undo : level->undo_)
    if (!outer.hasUndo(undo.id)) outer.addUndo(std::move(undo));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbTransactionManager::abortTransaction() {
  if (stack_.empty()) return Acad::eNoActiveTransactions;
  std::unique_ptr<AcTransaction> level = std::move(stack_.back());
  stack_.pop_back();
  for (auto undo = level->undo_.rbegin(); undo != level->undo_.rend(); ++undo) {
    AcDbObject* object = findOpened(undo->id);
    if (!object || !object->isWriteEnabled()) continue;
    if (undo->created) {
      object->erase();
      continue;
    }
    acdbPutBackUndoFields(object, undo->state);
    object->setOwnerId(undo->owner);
    if (object->isErased() != undo->erased) object->erase(undo->erased);
  }
  closeOpened(level->openedHere_);
  return Acad::eOk;
}

AcDbObject* AcDbTransactionManager::findOpened(AcDbObjectId id) const {
  auto it = opened_.find(id);
  return it == opened_.end() ? nullptr : it->second;
}

void AcDbTransactionManager::closeOpened(const std::vector<AcDbObjectId>& ids) {
  // The list belongs to a level already off the stack, so code run by a close cannot alter it. Ids
  // withdrawn earlier are missing from the table and are skipped.
  for (AcDbObjectId id : ids) {
    auto it = opened_.find(id);
    if (it == opened_.end()) continue;
    it->second->close();
    opened_.erase(id);  // found again: closing may have run code that opened others
  }
}

// --- AcTransactionManager ------------------------------------------------------------------

namespace {
// One function serves the managers of all documents, while the queued and enabled flags belong to
// each manager.
AcTransactionManager::GraphicsFlush gGraphicsFlush = nullptr;
}

Acad::ErrorStatus AcTransactionManager::queueForGraphicsFlush() {
  queued_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcTransactionManager::flushGraphics() {
  // A request made while flushing is off stays queued and runs at the first flush after it is
  // turned on.
  if (!queued_ || !enabled_) return Acad::eOk;
  // Cleared before the call, so that a request made during the flush is kept for the next one.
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
