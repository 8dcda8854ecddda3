// The flow and area inputs at wells and supply segments, one pick at a time.
#pragma once

#include "host/db/objectid.h"
#include "pipeline/flows/flows_memory.h"

namespace plandb {
class PipeRun;
}

namespace pipeline {

// What a pick must hit: a well (marker 1000 + i) or a supply label (100 + i) of the kind.
struct WellPick {
  const wchar_t* prompt;
  const wchar_t* wrongPick;
  int (*isKind)(AcDbObjectId);
  bool label;  // a segment label rather than a well
};

const WellPick& drainWellPick();
const WellPick& sewageWellPick();
const WellPick& rainWellPick();
const WellPick& supplyLabelPick();
const WellPick& supplyNodePick();

// The well or node index of an accepted pick; -1 after printing the kind's rejection.
int pickedIndex(const WellPick& pick, AcDbObjectId id, int marker);

// Asks for the field of each picked well with its value as default and writes the answer.
void askFieldAtPicks(const WellPick& pick, int code, const wchar_t* question);

// The own flow of combined-sewer or sewage wells: the mode (and for population its density and
// quota) once, then per pick.
void ownFluxAtPicks(const WellPick& pick, OwnFluxInput& input);

// One well's own flow by the remembered mode; "\n设置成功!" after a write.
void ownFluxAtWell(plandb::PipeRun& run, int well, OwnFluxInput& input);

// One supply segment's line flow by the remembered mode; false when the area mode was cancelled,
// which ends the command.
bool lineFluxAtNode(plandb::PipeRun& run, int node, LineFluxInput& input);

// The catchment area of rain wells: the area mode per pick, asked before the pick is checked.
void rainAreaAtPicks();

// The well dialog for each accepted pick, made by the caller with the well and the pipe set.
void editWellsAtPicks(const WellPick& pick, void (*edit)(AcDbObjectId, int));

// The line flow of supply segments.
void lineFluxAtPicks();

}  // namespace pipeline
