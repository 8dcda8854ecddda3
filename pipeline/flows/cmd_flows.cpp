/*
 * Binds the commands to shared pick loops, so that pipe kinds differ just in the pick, the
 * well-data code, the prompt or the dialog handed over.
 */
#include "pipeline/flows/dialogs/well_fields_dlg.h"
#include "pipeline/flows/flows_commands.h"
#include "pipeline/flows/well_flows.h"

namespace pipeline {
namespace {

// Kind 0 is for dialogs that have no m_kind, whose assignment is then not compiled. The pipe and
// well must be set before DoModal, because the dialog loads its values on opening.
template <class Dialog, int Kind = 0>
void editWell(AcDbObjectId id, int well) {
  Dialog dialog;
  if constexpr (Kind != 0) dialog.m_kind = Kind;
  dialog.m_pipeId = id;
  dialog.m_well = well;
  dialog.DoModal();
}

}  // namespace

void ChgDrainOwnFlux() { ownFluxAtPicks(drainWellPick(), flowsMemory().drain); }
void ChgSewgOwnFlux() { ownFluxAtPicks(sewageWellPick(), flowsMemory().sewage); }
void ChgRainArea() { rainAreaAtPicks(); }
void SupwtLineFlux() { lineFluxAtPicks(); }
void ChgDrainUpFlux() { askFieldAtPicks(drainWellPick(), 9, kNodeTransferFlow); }
void ChgSewgUpFlux() { askFieldAtPicks(sewageWellPick(), 9, kNodeTransferFlow); }
// Rain runs hold the transfer area in code 6; their code 9 is the mean runoff coefficient.
void ChgRainUpFlux() { askFieldAtPicks(rainWellPick(), 6, kNodeTransferArea); }
void ChgSupwtUpFlux() { askFieldAtPicks(supplyLabelPick(), 9, kSegmentTransferFlow); }
void SupwtFixFlux() { askFieldAtPicks(supplyLabelPick(), 8, kSegmentFixedFlow); }

void ChgDrainWellParm() { editWellsAtPicks(drainWellPick(), &editWell<CWellSegDlg, 3>); }
void ChgSewgWellParm() { editWellsAtPicks(sewageWellPick(), &editWell<CWellSegDlg, 2>); }
void ChgRainWellParm() { editWellsAtPicks(rainWellPick(), &editWell<CChgWellParmDlg>); }
void ChgSupwtWellParm() { editWellsAtPicks(supplyNodePick(), &editWell<CSupWellDlg>); }

}  // namespace pipeline
