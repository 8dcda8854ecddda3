#include "host/db/undo_history.h"

#include <memory>
#include <unordered_map>
#include <utility>

#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/object.h"

std::vector<unsigned char> acdbUndoFields(const AcDbObject* object) {
  std::vector<unsigned char> bytes;
  AcDbBufferFiler out(bytes, AcDb::kUndoFiler, object->database());
  object->dwgOutFields(&out);
  return bytes;
}

void acdbPutBackUndoFields(AcDbObject* object, const std::vector<unsigned char>& fields) {
  AcDbBufferFiler in(fields.data(), fields.size(), AcDb::kUndoFiler, object->database());
  object->dwgInFields(&in);
}

namespace {

struct Changes {
  std::unique_ptr<AcDbUndoHistory> history;
  int dbmod = 0;
};

// Kept beside the databases, by address; a database drops its entry when it goes.
std::unordered_map<const AcDbDatabase*, Changes>& changesOf() {
  static std::unordered_map<const AcDbDatabase*, Changes> changes;
  return changes;
}

}  // namespace

AcDbUndoHistory* acdbUndoHistory(const AcDbDatabase* db) {
  Changes& changes = changesOf()[db];
  if (!changes.history)
    changes.history = std::make_unique<AcDbUndoHistory>(const_cast<AcDbDatabase*>(db));
  return changes.history.get();
}

int acdbDbmod(const AcDbDatabase* db) {
  auto it = changesOf().find(db);
  return it == changesOf().end() ? 0 : it->second.dbmod;
}

void acdbSetDbmod(const AcDbDatabase* db, int value) { changesOf()[db].dbmod = value; }

void acdbForgetChanges(const AcDbDatabase* db) { changesOf().erase(db); }

namespace {

AcDbObjectState stateOf(AcDbObjectId id) {
  AcDbObjectState state{id, {}, {}, true};
  AcDbObject* object = acdbObjectOf(id);
  if (!object) return state;
  AcDbReadAnyway readable(object);
  state.fields = acdbUndoFields(object);
  state.owner = object->ownerId();
  state.erased = object->isErased();
  return state;
}

void putBack(const AcDbObjectState& state) {
  AcDbObject* object = nullptr;
  if (acdbOpenAcDbObject(object, state.id, AcDb::kForWrite, true) != Acad::eOk) return;
  if (!state.fields.empty()) acdbPutBackUndoFields(object, state.fields);
  if (!state.owner.isNull()) object->setOwnerId(state.owner);
  if (object->isErased() != state.erased) object->erase(state.erased);
  object->close();
}

}  // namespace

void AcDbUndoHistory::beginStep(const std::wstring& name) {
  if (depth_++ > 0) return;
  steps_.push_back(Step{name, {}, {}, false, db_->header_});
}

void AcDbUndoHistory::endStep() {
  if (depth_ == 0 || --depth_ > 0) return;
  const bool headerChanged = !(open().header == db_->header_);
  if (open().before.empty() && !headerChanged) return steps_.pop_back();  // nothing to undo
  if (headerChanged) acdbSetDbmod(db_, 1);
  redo_.clear();  // a change ends what REDO could bring back
  keepWithinBound();
}

void AcDbUndoHistory::setMostSteps(std::size_t most) {
  most_ = most;
  keepWithinBound();
}

void AcDbUndoHistory::keepWithinBound() {
  if (most_ == 0 || depth_ > 0 || steps_.size() <= most_) return;
  steps_.erase(steps_.begin(), steps_.end() - static_cast<std::ptrdiff_t>(most_));
}

void AcDbUndoHistory::objectOpenedForWrite(const AcDbObject* object) {
  if (!recording()) return;
  Step& step = open();
  AcDbObjectId id = object->objectId();
  if (!step.recorded.insert(id).second) return;
  step.before.push_back(
      AcDbObjectState{id, acdbUndoFields(object), object->ownerId(), object->isErased()});
}

void AcDbUndoHistory::objectAdded(AcDbObjectId id) {
  if (!recording()) return;
  Step& step = open();
  if (step.recorded.insert(id).second) step.before.push_back(AcDbObjectState{id, {}, {}, true});
}

void AcDbUndoHistory::mark() {
  if (depth_ > 0) return;
  steps_.push_back(Step{L"Mark", {}, {}, true, db_->header_});
  keepWithinBound();
}

bool AcDbUndoHistory::hasMark() const {
  for (const Step& step : steps_)
    if (step.mark) return true;
  return false;
}

void AcDbUndoHistory::apply(const std::vector<AcDbObjectState>& states) {
  replaying_ = true;
  for (const AcDbObjectState& state : states) putBack(state);
  replaying_ = false;
  // The layouts swap the names of their spaces' blocks: "*Paper_Space" may be another block now.
  db_->findStandardRecords();
}

AcDbUndoHistory::Undone AcDbUndoHistory::undoLast() {
  Undone undone{std::move(steps_.back()), {}, db_->header_};
  steps_.pop_back();
  std::vector<AcDbObjectState> backwards(undone.step.before.rbegin(), undone.step.before.rend());
  for (const AcDbObjectState& before : undone.step.before)
    undone.after.push_back(stateOf(before.id));
  apply(backwards);
  db_->header_ = undone.step.header;
  return undone;
}

std::vector<std::wstring> AcDbUndoHistory::undo(std::size_t count) {
  std::vector<std::wstring> names;
  if (depth_ > 0 || steps_.empty()) return names;
  redo_.clear();
  while (count > 0 && !steps_.empty()) {
    if (steps_.back().mark) {  // a mark passed over goes
      steps_.pop_back();
      continue;
    }
    --count;
    redo_.push_back(undoLast());
    names.push_back(redo_.back().step.name);
  }
  return names;
}

std::vector<std::wstring> AcDbUndoHistory::undoToMark(bool& reachedMark) {
  std::vector<std::wstring> names;
  reachedMark = false;
  if (depth_ > 0 || steps_.empty()) return names;
  redo_.clear();
  while (!steps_.empty()) {
    if (steps_.back().mark) {
      steps_.pop_back();
      reachedMark = true;
      break;
    }
    redo_.push_back(undoLast());
    names.push_back(redo_.back().step.name);
  }
  return names;
}

std::vector<std::wstring> AcDbUndoHistory::redo() {
  std::vector<std::wstring> names;
  if (depth_ > 0) return names;
  while (!redo_.empty()) {
    Undone undone = std::move(redo_.back());
    redo_.pop_back();
    apply(undone.after);
    db_->header_ = undone.headerAfter;
    names.push_back(undone.step.name);
    steps_.push_back(std::move(undone.step));
  }
  return names;
}
