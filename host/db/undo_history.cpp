/*
 * Records what each step changes and replays it in either direction. While a step is open, an
 * object's first write or its addition appends its earlier state to the last entry of steps_.
 * Undoing a step first captures the present states and header, then puts the old ones back and
 * moves the step to redo_; redoing applies the captured states and returns the step to steps_.
 * Both work only outside a step, and recording is off while states are replayed.
 */
#include "host/db/undo_history.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/object.h"
#include "host/db/stub.h"

// The buffer is emptied but keeps its capacity, so callers can reuse one for many objects. The
// filer type and compact coding must match those in acdbPutBackUndoFields, or the bytes would be
// misread.
void acdbUndoFieldsInto(const AcDbObject* object, std::vector<unsigned char>& bytes) {
  bytes.clear();
  AcDbBufferFiler out(bytes, AcDb::kUndoFiler, object->database(),
                      AcDbBufferFiler::Coding::kCompact);
  object->dwgOutFields(&out);
}

std::vector<unsigned char> acdbUndoFields(const AcDbObject* object) {
  std::vector<unsigned char> bytes;
  acdbUndoFieldsInto(object, bytes);
  return bytes;
}

void acdbPutBackUndoFields(AcDbObject* object, std::span<const unsigned char> fields) {
  AcDbBufferFiler in(fields.data(), fields.size(), AcDb::kUndoFiler, object->database(),
                     AcDbBufferFiler::Coding::kCompact);
  object->dwgInFields(&in);
}

AcDbUndoHistory* acdbUndoHistory(const AcDbDatabase* db) {
  if (!db) return nullptr;
  if (!db->undoHistory_)
    db->undoHistory_ = std::make_unique<AcDbUndoHistory>(const_cast<AcDbDatabase*>(db));
  return db->undoHistory_.get();
}

int acdbDbmod(const AcDbDatabase* db) { return db ? db->dbmod_ : 0; }

void acdbSetDbmod(const AcDbDatabase* db, int value) {
  if (db) db->dbmod_ = value;
}

// Destroys the history, so a pointer got earlier from acdbUndoHistory must not be used afterwards;
// the next call there makes a new, empty one.
void acdbForgetChanges(const AcDbDatabase* db) {
  if (!db) return;
  db->undoHistory_.reset();
  db->dbmod_ = 0;
}

bool AcDbUndoHistory::firstMeeting(AcDbObjectId id) {
  const std::uint32_t n = id.stub()->number();
  // Stub number 130 falls in word 2, bit 2, so the bitmap grows to three words. New words are
  // zero, which means not met.
  if (n / 64 >= met_.size()) met_.resize(n / 64 + 1);
  const std::uint64_t bit = std::uint64_t(1) << (n % 64);
  if (met_[n / 64] & bit) return false;
  met_[n / 64] |= bit;
  ++metCount_;
  // The step will be kept, which ends what REDO could bring back: that goes now, not after the
  // step has recorded its states beside it.
  redo_.clear();
  return true;
}

void AcDbUndoHistory::forgetMeetings() {
  if (metCount_ == 0) return;
  std::fill(met_.begin(), met_.end(), 0);
  metCount_ = 0;
}

void AcDbUndoHistory::beginStep(const std::wstring& name) {
  // Nested begins are still counted, so that each endStep finds its partner and only the last one
  // closes the step.
  if (depth_++ > 0) return;
  forgetMeetings();
  steps_.push_back(Step{name, {}, false, db_->header_});
}

void AcDbUndoHistory::endStep() {
  // An end without a begin is ignored, and the count never drops below zero.
  if (depth_ == 0 || --depth_ > 0) return;
  forgetMeetings();
  const bool headerChanged = !(open().header == db_->header_);
  if (open().before.empty() && !headerChanged) return steps_.pop_back();  // nothing to undo
  if (headerChanged) acdbSetDbmod(db_, 1);
  // Needed for a step that changed only the header: it met no object, so firstMeeting has not
  // cleared the list.
  redo_.clear();  // a change ends what REDO could bring back
  keepWithinBound();
}

void AcDbUndoHistory::setMostSteps(std::size_t most) {
  most_ = most;
  keepWithinBound();
}

void AcDbUndoHistory::keepWithinBound() {
  // With a bound of 3 and 5 steps, the 2 oldest go. Marks count as steps, and while a step is open
  // the trimming waits for its end.
  if (most_ == 0 || depth_ > 0 || steps_.size() <= most_) return;
  steps_.erase(steps_.begin(), steps_.end() - static_cast<std::ptrdiff_t>(most_));
}

void AcDbUndoHistory::objectOpenedForWrite(const AcDbObject* object) {
  if (!recording()) return;
  const AcDbObjectId id = object->objectId();
  // The object is marked as met before it is filed, so opening it for write again during the
  // filing ends here.
  if (!firstMeeting(id)) return;
  // Taken while in use, so that a write the filing makes is recorded in fields of its own.
  std::vector<unsigned char> fields = std::move(fields_);
  acdbUndoFieldsInto(object, fields);
  open().before.append({id, fields, object->ownerId(), object->isErased()});
  fields_ = std::move(fields);
}

void AcDbUndoHistory::objectAdded(AcDbObjectId id) {
  // No fields, a null owner and erased set: undoing the step just erases the object. Later writes
  // to it in the same step record nothing, as it is already met.
  if (recording() && firstMeeting(id)) open().before.append({id, {}, {}, true});
}

void AcDbUndoHistory::mark() {
  if (depth_ > 0) return;
  steps_.push_back(Step{L"Mark", {}, true, db_->header_});
  keepWithinBound();
}

bool AcDbUndoHistory::hasMark() const {
  for (const Step& step : steps_)
    if (step.mark) return true;
  return false;
}

AcDbObjectState AcDbUndoHistory::stateNow(const AcDbObjectState& before) {
  AcDbObjectState state{before.id, {}, {}, true};
  AcDbObject* object = acdbObjectOf(before.id);
  // An object that cannot be found is recorded as erased and without fields.
  if (!object) return state;
  AcDbReadAnyway readable(object);
  acdbUndoFieldsInto(object, fields_);
  state.fieldsAsBefore = !fields_.empty() && std::ranges::equal(fields_, before.fields);
  if (!state.fieldsAsBefore) state.fields = fields_;
  state.owner = object->ownerId();
  state.erased = object->isErased();
  return state;
}

// Fields the object holds already are not read again: reading them would change nothing, and
// would make its pieces anew.
void AcDbUndoHistory::putBack(const AcDbObjectState& state) {
  AcDbObject* object = nullptr;
  // Erased objects are opened too, since a state may bring them back. One that cannot be opened is
  // skipped and the rest of the step still goes on.
  if (acdbOpenAcDbObject(object, state.id, AcDb::kForWrite, true) != Acad::eOk) return;
  if (!state.fields.empty()) {
    acdbUndoFieldsInto(object, fieldsNow_);
    if (!std::ranges::equal(fieldsNow_, state.fields)) acdbPutBackUndoFields(object, state.fields);
  }
  if (!state.owner.isNull()) object->setOwnerId(state.owner);
  if (object->isErased() != state.erased) object->erase(state.erased);
  object->close();
}

void AcDbUndoHistory::applyBackwards(const AcDbObjectStates& states) {
  // Putting states back opens objects for write, which must not be recorded as a new change even
  // if a step begins meanwhile.
  replaying_ = true;
  states.forEachBackwards([this](const AcDbObjectState& state) { putBack(state); });
  replaying_ = false;
  // The layouts swap the names of their spaces' blocks: "*Paper_Space" may be another block now.
  db_->findStandardRecords();
}

void AcDbUndoHistory::applyAfter(const AcDbObjectStates& after, const AcDbObjectStates& before) {
  replaying_ = true;
  AcDbObjectStates::Reader afterStates(after), beforeStates(before);
  AcDbObjectState state, was;
  // The two lists are read side by side, which works because undoLast appends one found state for
  // each earlier state, in the same order.
  while (afterStates.next(state) && beforeStates.next(was)) {
    if (state.fieldsAsBefore) state.fields = was.fields;
    putBack(state);
  }
  replaying_ = false;
  db_->findStandardRecords();
}

AcDbUndoHistory::Undone AcDbUndoHistory::undoLast() {
  Undone undone{std::move(steps_.back()), {}, db_->header_};
  steps_.pop_back();
  AcDbObjectStates::Reader before(undone.step.before);
  // The present states must be read before the old ones are put back, or redo would have nothing
  // to return to. The caller makes sure that steps_ is not empty.
  for (AcDbObjectState state; before.next(state);) undone.after.append(stateNow(state));
  applyBackwards(undone.step.before);
  db_->header_ = undone.step.header;
  return undone;
}

std::vector<std::wstring> AcDbUndoHistory::undo(std::size_t count) {
  std::vector<std::wstring> names;
  if (depth_ > 0 || steps_.empty()) return names;
  redo_.clear();
  // With steps A, mark, B, a count of 2 undoes B, drops the mark and undoes A. A count of 1 stops
  // after B and leaves the mark.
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
  // With steps A, mark, B, C, this undoes C and B, removes the mark and leaves A.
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
  // After undoing C and then B, redo_ holds C, B; taking from the back redoes B first, in the
  // original order. Each step returns to steps_ and can be undone again.
  while (!redo_.empty()) {
    Undone undone = std::move(redo_.back());
    redo_.pop_back();
    applyAfter(undone.after, undone.step.before);
    db_->header_ = undone.headerAfter;
    names.push_back(undone.step.name);
    steps_.push_back(std::move(undone.step));
  }
  return names;
}
