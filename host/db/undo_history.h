// The drawing's undo history and DBMOD: what each step (a command, or a group of them) changed,
// recorded as the objects' fields before the step first wrote them, through the undo filer, and
// the header variables (CLAYER, TEXTSTYLE, ...) as they were when it began. Objects record
// themselves when they are opened for write and when they are added, so every command, the
// host's and the modules', undoes the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/object_states.h"
#include "host/db/objectid.h"
#include "host/db/transaction.h"

class AcDbObject;

// The fields of an object as the undo filer writes them (compact: no type tags, numbers in their
// fewest bytes), into `bytes` in place of what they held.
void acdbUndoFieldsInto(const AcDbObject* object, std::vector<unsigned char>& bytes);
std::vector<unsigned char> acdbUndoFields(const AcDbObject* object);
// Reads fields the undo filer wrote back into an object open for write.
void acdbPutBackUndoFields(AcDbObject* object, std::span<const unsigned char> fields);

class AcDbUndoHistory;

// A database's undo history, made on first use.
AcDbUndoHistory* acdbUndoHistory(const AcDbDatabase* db);
// DBMOD: 1 once an object of the database was added, changed or erased since it was made, read
// or saved; 0 after that.
int acdbDbmod(const AcDbDatabase* db);
void acdbSetDbmod(const AcDbDatabase* db, int value);
// Drops the database's history and DBMOD (the database is going).
void acdbForgetChanges(const AcDbDatabase* db);

class AcDbUndoHistory {
 public:
  explicit AcDbUndoHistory(AcDbDatabase* db) : db_(db) {}

  // Steps nest: only the outermost begin and end make a step; what happens in between is one
  // step named by the outermost begin. Nothing is recorded outside a step, and a step that
  // changed nothing is not kept.
  void beginStep(const std::wstring& name);
  void endStep();
  bool inStep() const { return depth_ > 0; }

  // Recording, called by the database's objects.
  void objectOpenedForWrite(const AcDbObject* object);
  void objectAdded(AcDbObjectId id);

  // A mark after the latest step, which Back stops at (none inside a step).
  void mark();
  // Undoes up to `count` steps, the latest first, and gives their names. A mark passed over is
  // taken away.
  std::vector<std::wstring> undo(std::size_t count);
  // Undoes the steps after the latest mark and takes the mark away or, without one, undoes all.
  // `reachedMark` tells which it was.
  std::vector<std::wstring> undoToMark(bool& reachedMark);
  bool hasMark() const;
  // Steps that can be undone (marks included).
  std::size_t size() const { return steps_.size(); }
  // The most steps kept (0: no bound); the oldest go first, also at once when more are kept.
  void setMostSteps(std::size_t most);
  std::size_t mostSteps() const { return most_; }
  // Redoes what the last undo took back, when nothing changed since; the steps' names.
  std::vector<std::wstring> redo();
  bool canRedo() const { return !redo_.empty(); }

 private:
  struct Step {
    std::wstring name;
    AcDbObjectStates before;  // in the order of first writes
    bool mark = false;
    AcDbDatabase::Header header;  // the header variables when the step began
  };
  struct Undone {
    Step step;
    // The states the undo found, one for each of the step's; fields the undo found unchanged are
    // not kept again (fieldsAsBefore).
    AcDbObjectStates after;
    AcDbDatabase::Header headerAfter;
  };

  bool recording() const { return depth_ > 0 && !replaying_; }
  Step& open() { return steps_.back(); }
  // True the first time the open step meets the object.
  bool firstMeeting(AcDbObjectId id);
  // Forgets which objects the open step met.
  void forgetMeetings();
  // The object's state now; its fields marked as before's when they are those of `before`.
  AcDbObjectState stateNow(const AcDbObjectState& before);
  // Puts the object back into the state.
  void putBack(const AcDbObjectState& state);
  // Puts back the step's states, the latest first.
  void applyBackwards(const AcDbObjectStates& states);
  // Puts back the states an undo found, in order, taking the fields marked as before's from the
  // step's states.
  void applyAfter(const AcDbObjectStates& after, const AcDbObjectStates& before);
  Undone undoLast();
  // Drops the oldest steps beyond the bound, outside a step.
  void keepWithinBound();

  AcDbDatabase* db_;
  std::vector<Step> steps_;
  std::vector<Undone> redo_;  // what the last undo took back, the latest step first
  // The objects the open step met, one bit per stub number, and how many.
  std::vector<std::uint64_t> met_;
  std::size_t metCount_ = 0;
  std::vector<unsigned char> fields_, fieldsNow_;  // reused for each object's fields
  int depth_ = 0;
  bool replaying_ = false;
  std::size_t most_ = 0;
};
