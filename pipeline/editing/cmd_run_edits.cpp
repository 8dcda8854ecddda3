// The editing commands that work on selected runs.
#include <type_traits>

#include "host/rx/print.h"
#include "pipeline/editing/editing_commands.h"
#include "pipeline/editing/editing_memory.h"
#include "pipeline/editing/run_dispatch.h"
#include "pipeline/selection/pipe_selection.h"
#include "plandb/helpers/command_input.h"

namespace pipeline {
namespace {

// The one run of a single-pick selection, or the null id.
AcDbObjectId selectOneRun() {
  AcDbObjectIdArray ids;
  if (!M_SelectPipes(1, ids) || ids.length() != 1) return AcDbObjectId();
  return ids[0];
}

// Calls op on every selected run that opens for write; false when nothing was selected.
template <class Op>
bool forSelectedRuns(Op&& op) {
  AcDbObjectIdArray ids;
  if (!M_SelectPipes(0, ids)) return false;
  for (AcDbObjectId id : ids) withRun(id, AcDb::kForWrite, op);
  return true;
}

}  // namespace

void ChgPipeElev() {
  AcDbObjectIdArray ids;
  if (!M_SelectPipes(0, ids)) return;
  double distance = 0;
  if (!M_GetReal(kZDistance, 0, distance, 0)) return;
  for (AcDbObjectId id : ids)
    withRun(id, AcDb::kForWrite, [&](auto& run) { return run.addHeights(distance) == Acad::eOk; });
}

void PipeResv() {
  forSelectedRuns([](auto& run) {
    run.M_Reverse();
    return 1;
  });
}

void PipeLength() {
  AcDbObjectIdArray ids;
  if (!M_SelectPipes(0, ids)) return;
  double total = 0;
  for (AcDbObjectId id : ids) {
    double length = 0;
    M_GetLineLength(id, length);
    total += length;
  }
  acutPrintf(L"\n总长度为:%.3f米。", total);
}

void ChgPipeScale() {
  EditingMemory& memory = editingMemory();
  int mode = memory.scaleMode;
  if (!M_GetInt(kTextScaleMode, mode, mode, 0)) return;
  memory.scaleMode = mode;
  if (mode != 0 && mode != 1) return;
  double value = 0;
  if (mode == 1) {
    value = memory.scaleFactor;
    if (!M_GetReal(kTextScaleFactor, value, value, 0)) return;
    memory.scaleFactor = value;
    if (value <= 0 || value == 1) return;
  } else {
    value = memory.textHeight;
    if (!M_GetReal(kRunTextHeight, value, value, 0)) return;
    memory.textHeight = value;
    if (value <= 0) return;
  }
  AcDbObjectIdArray ids;
  if (!M_SelectPipes(0, ids)) return;
  for (AcDbObjectId id : ids) M_ScaleLine(id, value, mode);
}

// The second run's wells follow the first run's, the second run is erased; runs of different
// kinds, or one run picked twice (it does not open twice for write), stay as they are.
void PipeLink() {
  const AcDbObjectId firstId = selectOneRun();
  if (firstId.isNull()) return;
  const AcDbObjectId secondId = selectOneRun();
  if (secondId.isNull()) return;
  Opened<AcDbEntity> first(firstId, AcDb::kForWrite);
  Opened<AcDbEntity> second(secondId, AcDb::kForWrite);
  if (!first || !second) return;
  if (runClassOf(first.get()) != runClassOf(second.get())) return;
  onRun(first.get(), [&](auto& run) {
    using Run = std::remove_reference_t<decltype(run)>;
    AcGeDoubleArray wells;
    static_cast<Run*>(second.get())->getWells(wells);
    if (run.apendWells(wells) != Acad::eOk) return 0;
    second->erase();
    return 1;
  });
}

}  // namespace pipeline
