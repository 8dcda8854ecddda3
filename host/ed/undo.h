// The editor's side of undo: each command run from the command line is one step of the current
// drawing's undo history; OOPS brings back what the last ERASE took.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/db/objectid.h"

class AcDbUndoHistory;

// Makes the command one undo step of the current drawing for the life of the guard. A command
// run inside another joins the outer one's step; a step that changed nothing is dropped.
class PxaUndoStep {
 public:
  explicit PxaUndoStep(const std::wstring& commandName);
  ~PxaUndoStep();
  PxaUndoStep(const PxaUndoStep&) = delete;
  PxaUndoStep& operator=(const PxaUndoStep&) = delete;

 private:
  std::uint64_t drawing_ = 0;  // the serial of the drawing the step began in (0: none)
};

// The current drawing's history.
AcDbUndoHistory* pxaUndoHistory();

// What ERASE erased last, for OOPS.
void pxaNoteErased(const std::vector<AcDbObjectId>& ids);
// Unerases what ERASE erased last (once); the number of objects brought back.
int pxaUneraseLastErased();
