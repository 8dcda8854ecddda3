// One set of editing operations over the six kinds of run: the four pipe kinds share
// plandb::PipeRun, power and telecom lines plandb::PoleLine, with the same operation names.
#pragma once

#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/db/opened.h"
#include "host/ge/point3d.h"
#include "plandb/entities/pipes/pipe_run.h"
#include "plandb/entities/pipes/pole_line.h"

namespace pipeline {

// The kinds in the order a command tests them; each test takes derived classes too.
enum class RunClass { kNone = -1, kSupwt, kRain, kSewage, kDrain, kPower, kTelec };

RunClass runClassOf(const AcDbEntity* entity);

// Calls op with the run as its shared base; 0 for an entity of no run kind.
template <class Op>
int onRun(AcDbEntity* entity, Op&& op) {
  switch (runClassOf(entity)) {
    case RunClass::kSupwt:
    case RunClass::kRain:
    case RunClass::kSewage:
    case RunClass::kDrain: return op(*static_cast<plandb::PipeRun*>(entity));
    case RunClass::kPower:
    case RunClass::kTelec: return op(*static_cast<plandb::PoleLine*>(entity));
    case RunClass::kNone: break;
  }
  return 0;
}

// Opens the object of the id in the mode and calls onRun; 0 when it does not open.
template <class Op>
int withRun(AcDbObjectId id, AcDb::OpenMode mode, Op&& op) {
  Opened<AcDbEntity> entity(id, mode);
  if (!entity) return 0;
  return onRun(entity.get(), op);
}

// Each opens the run for write (M_GetLineLength for read) and answers 0 when it does not open,
// is of no run kind or the operation refuses.
// At well index: the picked run keeps the wells from it on, a new run in the current space the
// wells up to it. The copy is appended before the run is cut, so a failure changes nothing.
int M_BreakLineAt(AcDbObjectId id, int index);
int M_InsertWellAt(const AcGePoint3d& point, AcDbObjectId id);
int M_DeleteWellAt(AcDbObjectId id, int index);
// Adds nothing and answers 0 for no run.
int M_GetLineLength(AcDbObjectId id, double& length);
int M_SetSpanLength(AcDbObjectId id, int span, double length);
int M_SetSpanSlope(AcDbObjectId id, int span, int mode, double slope);
int M_ScaleLine(AcDbObjectId id, double value, int mode);

}  // namespace pipeline
