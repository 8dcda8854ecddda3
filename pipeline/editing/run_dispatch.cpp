/*
 * Carries out the editing operations on a run given by its id. Each function passes a generic
 * lambda to withRun, which opens the object, finds its kind through runClassOf and calls the
 * lambda with the run as PipeRun or PoleLine. Each lambda is compiled for both bases, so an
 * operation used here must exist in both under the same name.
 */
#include "pipeline/editing/run_dispatch.h"

#include <memory>

#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "plandb/helpers/entity_creation.h"

namespace pipeline {
namespace {

template <class Run>
int breakAt(Run& run, int index) {
  std::unique_ptr<Run> copy(static_cast<Run*>(run.clone()));
  if (!copy || !copy->M_Break(index, 1)) return 0;
  AcDbObjectId copyId;
  if (!M_Append(copy.get(), copyId)) return 0;
  // Takes over the released copy, keeping it open so that it can still be erased below.
  Opened<AcDbEntity> appended(copy.release());
  if (run.M_Break(index, 0)) return 1;
  // The original could not be cut, so the new piece is removed again; otherwise it would lie over
  // the uncut run.
  appended->erase();
  return 0;
}

}  // namespace

RunClass runClassOf(const AcDbEntity* entity) {
  if (AcdbPxaxgSupwt::cast(entity)) return RunClass::kSupwt;
  if (AcdbPxaxgRain::cast(entity)) return RunClass::kRain;
  if (AcdbPxaxgSewage::cast(entity)) return RunClass::kSewage;
  if (AcdbPxaxgDrain::cast(entity)) return RunClass::kDrain;
  if (AcdbPxaxgPower::cast(entity)) return RunClass::kPower;
  if (AcdbPxaxgTelec::cast(entity)) return RunClass::kTelec;
  return RunClass::kNone;
}

int M_BreakLineAt(AcDbObjectId id, int index) {
  return withRun(id, AcDb::kForWrite, [&](auto& run) { return breakAt(run, index); });
}

int M_InsertWellAt(const AcGePoint3d& point, AcDbObjectId id) {
  return withRun(id, AcDb::kForWrite, [&](auto& run) { return run.insertPt(point) == 1; });
}

int M_DeleteWellAt(AcDbObjectId id, int index) {
  return withRun(id, AcDb::kForWrite, [&](auto& run) { return run.delPoint(index) == 1; });
}

int M_GetLineLength(AcDbObjectId id, double& length) {
  return withRun(id, AcDb::kForRead, [&](auto& run) {
    double own = 0;
    run.M_GetLength(own);
    // Written only for a run, so a caller should set length beforehand, as PipeLength does with 0.
    length = own;
    return 1;
  });
}

int M_SetSpanLength(AcDbObjectId id, int span, double length) {
  return withRun(id, AcDb::kForWrite, [&](auto& run) { return run.setPipeLen(span, length) == 1; });
}

int M_SetSpanSlope(AcDbObjectId id, int span, int mode, double slope) {
  return withRun(id, AcDb::kForWrite,
                 [&](auto& run) { return run.setPipePodu(span, mode, slope) == 1; });
}

int M_ScaleLine(AcDbObjectId id, double value, int mode) {
  return withRun(id, AcDb::kForWrite, [&](auto& run) {
    // setScale takes the mode first, the reverse of this function's own order; the value is a text
    // height in mode 0 and a factor in mode 1.
    run.setScale(mode, value);
    return 1;
  });
}

}  // namespace pipeline
