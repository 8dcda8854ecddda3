/*
 * Keeps the path of blocks a walk is inside as a stack in one shared static vector, and finds
 * blocks that reach themselves through references. A step pushes its block when built and pops it
 * when destroyed, so steps must end in the reverse order of their start, as nested scopes do. The
 * search for loops leaves that stack alone: it first gathers which block refers to which, then
 * follows those links from each block.
 */
#include "host/db/blockwalk.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"

namespace {
// One thread draws and edits, as in the host.
std::vector<AcDbObjectId>& blocksEntered() {
  static std::vector<AcDbObjectId> path;
  return path;
}
}  // namespace

AcDbBlockWalkStep::AcDbBlockWalkStep(AcDbObjectId block) {
  std::vector<AcDbObjectId>& path = blocksEntered();
  if (std::find(path.begin(), path.end(), block) != path.end()) return;
  path.push_back(block);
  entered_ = true;
}

AcDbBlockWalkStep::~AcDbBlockWalkStep() {
  // A refused step pushed nothing, so a pop here would drop an outer step's block.
  if (entered_) blocksEntered().pop_back();
}

std::vector<AcDbObjectId> acdbBlocksHoldingThemselves(AcDbObjectId blockTable) {
  std::vector<AcDbObjectId> blocks;
  if (Opened<AcDbBlockTable> table(blockTable, AcDb::kForRead); table) blocks = table->recordIds();
  // Which blocks each block refers to.
  std::unordered_map<AcDbObjectId, std::vector<AcDbObjectId>> refersTo;
  for (AcDbObjectId block : blocks) {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    if (!record) continue;
    std::unordered_set<AcDbObjectId> seen;
    for (AcDbObjectId id : record->entityIds()) {
      if (id.isErased()) continue;
      Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
      if (reference && seen.insert(reference->blockTableRecord()).second)
        refersTo[block].push_back(reference->blockTableRecord());
    }
  }
  std::vector<AcDbObjectId> found;
  for (AcDbObjectId block : blocks) {
    std::vector<AcDbObjectId> next = refersTo[block];
    std::unordered_set<AcDbObjectId> reached(next.begin(), next.end());
    // A block gets into its own reached set once a path leads back to it: with A holding B and B
    // holding A, the walk from A takes B, finds A and stops.
    while (!next.empty() && !reached.count(block)) {
      AcDbObjectId at = next.back();
      next.pop_back();
      for (AcDbObjectId inner : refersTo[at])
        if (reached.insert(inner).second) next.push_back(inner);
    }
    if (reached.count(block)) found.push_back(block);
  }
  return found;
}
