// The editing commands that work on picked wells and spans, and the well insertion.
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "pipeline/editing/editing_commands.h"
#include "pipeline/editing/editing_memory.h"
#include "pipeline/editing/run_dispatch.h"
#include "pipeline/selection/pipe_selection.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/points.h"

namespace pipeline {
namespace {

// Selection markers: a span carries 100 + its index, a pipe's well symbol 1000 + its index.
constexpr int kSpanMarker = 100;
constexpr int kWellMarker = 1000;

struct PickLoop {
  const wchar_t* prompt;
  int firstMarker;  // picks with a lower marker are passed over
  const wchar_t* done;
  const wchar_t* failed;
};

// Picks until nothing is picked; each pick at or above the loop's marker is handed to the edit
// with its index (marker - first marker), which answers 1 when done.
template <class Edit>
void pickLoop(const PickLoop& loop, Edit&& edit) {
  AcDbObjectId id;
  int marker = 0;
  while (M_GetObjectAndGsMarker(loop.prompt, id, marker)) {
    if (marker < loop.firstMarker) continue;
    acutPrintf(edit(id, marker - loop.firstMarker) ? loop.done : loop.failed);
  }
}

}  // namespace

void PipeBreak() {
  pickLoop({kPickWellToBreak, kWellMarker, L"\n断开成功!", L"\n断开失败!"}, &M_BreakLineAt);
}

void PipeDelWell() {
  pickLoop({kPickWellToDelete, kWellMarker, L"\n删除节点成功!", L"\n删除节点失败!"},
           &M_DeleteWellAt);
}

void PipeInsWell() {
  AcDbObjectIdArray ids;
  if (!M_SelectPipes(1, ids)) return;
  plandb::SavedModes modes;
  M_SetOsMode(32);
  ads_point picked = {0, 0, 0};
  if (acedGetPoint(nullptr, kWellInsertPoint, picked) != RTNORM) return;
  ads_point world = {0, 0, 0};
  M_Trans(picked, 1, 0, world);
  acutPrintf(M_InsertWellAt(AcGePoint3d(world[0], world[1], 0), ids[0])
                 ? L"\n插入节点成功!"
                 : L"\n插入节点失败，请检查点是否在线上!");
}

void ChgPipeLength() {
  EditingMemory& memory = editingMemory();
  double length = memory.spanLength;
  if (!M_GetReal(kSpanLength, length, length, 0)) return;
  memory.spanLength = length;
  if (length < 1) return;
  pickLoop({kPickSpanLabel, kSpanMarker, L"\n修改管线长度成功!", L"\n修改管线长度失败!"},
           [&](AcDbObjectId id, int span) { return M_SetSpanLength(id, span, length); });
}

void ChgPipePodu() {
  EditingMemory& memory = editingMemory();
  int mode = memory.slopeMode;
  if (!M_GetInt(kSpanSlopeMode, mode, mode, 0)) return;
  memory.slopeMode = mode;
  if (mode < 0 || mode > 2) return;
  double slope = memory.slope;
  if (!M_GetReal(kSpanSlope, slope, slope, 0)) return;
  memory.slope = slope;
  if (slope <= 0) return;
  pickLoop({kPickSpanLabel, kSpanMarker, L"\n修改管线坡度成功!", L"\n修改管线坡度失败!"},
           [&](AcDbObjectId id, int span) { return M_SetSpanSlope(id, span, mode, slope); });
}

}  // namespace pipeline
