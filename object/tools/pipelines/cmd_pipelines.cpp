// The eight pipeline commands, DrainOther and PowerOther with their further kinds, the length
// statistics and the drainage table.
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "object/tools/dialog_commands/dialog_commands.h"
#include "object/tools/pipelines/dialogs/water_dlg.h"
#include "object/tools/pipelines/drainage_drawings.h"
#include "object/tools/pipelines/pipe_drawing.h"
#include "object/tools/pipelines/pipe_statistics.h"
#include "object/tools/pipelines/pipelines_commands.h"
#include "object/tools/pipelines/pipelines_memory.h"
#include "plandb/helpers/command_input.h"

namespace object {

// The argument is the kind's row in kPipeKindTable, so these calls and the order of the rows must
// change together.
void geisuiln() { DrawPipeline(0); }
void yushuiln() { DrawPipeline(1); }
void wushuiln() { DrawPipeline(2); }
void yuwuln() { DrawPipeline(3); }
void powerln() { DrawPipeline(4); }
void telln() { DrawPipeline(5); }
void ranqiln() { DrawPipeline(6); }
void reliln() { DrawPipeline(7); }

void DrainOther() {
  // A reference into the shared memory, passed both as the default offered and as the result, so
  // the next run offers the last answer.
  int& option = pipelinesMemory().drainOption;
  if (!M_GetInt(kDrainDrawing, option, option, 0)) return;
  switch (option) {
    case 0: return DrawPipeline(11);
    case 1: return DrawZoneBoundary(0);
    case 2: return DrawZoneBoundary(1);
    case 3: return PlaceWells();
    case 4: return DrawElevationLabels();
    default: return;
  }
}

void PowerOther() {
  int& option = pipelinesMemory().powerOption;
  if (!M_GetInt(kPowerDrawing, option, option, 0)) return;
  // Options 0 to 2 map straight onto kinds 8 to 10, so answer 1 draws kind 9; an answer outside 0
  // to 3 does nothing.
  if (option >= 0 && option <= 2) return DrawPipeline(8 + option);
  if (option == 3) DrawZoneBoundary(2);
}

void TongjiGSLen() {
  std::vector<PipeLengthRow> rows = pipeLengthRows();
  // The AND and OR groups opened here are closed after the loop, so a polyline passes when its
  // layer matches one of the rows.
  resbuf* filter = acutBuildList(-4, L"<AND", RTDXF0, L"LWPOLYLINE", -4, L"<OR", 0);
  resbuf* tail = filter;
  while (tail->rbnext) tail = tail->rbnext;
  for (const PipeLengthRow& row : rows) {
    tail->rbnext = acutBuildList(8, row.layer.GetString(), 0);
    tail = tail->rbnext;
  }
  tail->rbnext = acutBuildList(-4, L"OR>", -4, L"AND>", 0);
  // filter still points at the head, so the guard takes over the whole chain, appended nodes
  // included.
  ResbufChain owned(filter);
  const wchar_t* prompts[2] = {kSelectPipesToMeasure, L""};
  SelectionSetGuard picked;
  if (acedSSGet(L":$", prompts, nullptr, owned.get(), picked.name()) != RTNORM) return;
  addPipeLengths(pxaSelectionSetIds(picked.name()), rows);
  // The report goes through %s so that a percent sign in it is not read as a format.
  acutPrintf(L"%s", pipeLengthReport(rows).GetString());
}

void waterdlg() { M_RunDialogCommand<water>(); }

}  // namespace object
