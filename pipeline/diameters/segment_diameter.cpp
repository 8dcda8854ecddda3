/*
 * Carries out the diameter change for all pipe kinds. A DiameterKind supplies the prompt, refusal
 * text, codes and class test; changeDiameters repeats the pick, and changeSegmentDiameter checks
 * it, shows the dialog and writes the result to the run.
 */
#include "pipeline/diameters/segment_diameter.h"

#include "host/db/opened.h"
#include "host/rx/print.h"
#include "pipeline/common/opened_run.h"
#include "pipeline/common/pipe_ids.h"
#include "pipeline/common/pipe_markers.h"
#include "pipeline/diameters/dialogs/chg_dia_dlg.h"
#include "pipeline/networks/pipe_kinds.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/command_input.h"

namespace pipeline {
const DiameterKind& drainDiameters() {
  static const DiameterKind kind{kPickDrainLabel, L"\n选择错误!需选择合流管径的标注文字。",
                                 kDrainKind, 3, &M_IsDrainId};
  return kind;
}
const DiameterKind& rainDiameters() {
  static const DiameterKind kind{kPickRainLabel, L"\n选择错误!需选择雨水管径的标注文字。",
                                 kRainKind, 3, &M_IsRainId};
  return kind;
}
const DiameterKind& sewageDiameters() {
  static const DiameterKind kind{kPickSewageLabel, L"\n选择错误!需选择污水管径的标注文字。",
                                 kSewageKind, 3, &M_IsSewageId};
  return kind;
}
// Supply runs keep the segment diameter under well-data code 4, the three gravity kinds under 3.
const DiameterKind& supplyDiameters() {
  static const DiameterKind kind{kPickSupplyLabel, L"\n请选择给水管径的标注文字。", kSupplyKind, 4,
                                 &M_IsSupwtId};
  return kind;
}

void changeSegmentDiameter(const DiameterKind& kind, AcDbObjectId id, int marker) {
  // The marker is checked before the id is opened. Marker 101 passes and means segment 1; 1000 is
  // already the symbol of well 0.
  if (marker < kFirstSegmentMarker || marker >= kFirstWellMarker || !kind.isKind(id)) {
    acutPrintf(L"%ls", kind.wrongPick);
    return;
  }
  const int segment = marker - kFirstSegmentMarker;
  OpenedRun<plandb::PipeRun> run(id, AcDb::kForWrite);
  if (!run) return;
  CChgDiaDlg dialog;
  dialog.m_kind = kind.kindCode;
  // The dialog edits its own copies of the diameter and the rows, so Cancel leaves the run as it
  // was.
  run->getWellData(kind.diameterCode, segment, dialog.m_diameter);
  run->dialist(dialog.m_rows);
  if (dialog.DoModal() == IDOK) run->setWellData(kind.diameterCode, segment, dialog.m_diameter);
}

// A refused pick only prints its text and returns, so the loop goes on to the next prompt.
void changeDiameters(const DiameterKind& kind) {
  AcDbObjectId id;
  int marker = 0;
  while (M_GetObjectAndGsMarker(kind.prompt, id, marker)) changeSegmentDiameter(kind, id, marker);
}

}  // namespace pipeline
