// The plan-sheet block commands: each makes a CPxaVport for one operation.
#include "plandb/helpers/command_input.h"
#include "rgix/sheets/sheet_blocks/pxa_vport_maker.h"
#include "rgix/sheets/sheet_blocks/sheet_blocks_commands.h"
#include "rgix/sheets/sheet_blocks/sheet_blocks_memory.h"

namespace rgix {

void SetTzHideLay() {
  CPxaVport maker;
  maker.SetTzHideLay();
}

// Shares MakePxaVport with MakePxaVportM; only the argument differs, 1 here and 0 there.
void MakePxaVportA() {
  CPxaVport maker;
  maker.MakePxaVport(1);
}

void UpdatTzRgix() {
  CPxaVport maker;
  maker.UpdatTzRgix();
}

void ChgPxaVportSc() {
  CPxaVport maker;
  maker.ChgPxaVportSc();
}

void PxaVportToBlk() {
  CPxaVport maker;
  maker.PxaVportToBlk();
}

void MakePxaVportM() {
  CPxaVport maker;
  maker.MakePxaVport(0);
}

void PxaVportShow() {
  CPxaVport maker;
  maker.PxaVportShow();
}

// Asks which way to choose what is hidden. The answer is remembered before either way starts, so
// it becomes the next default even if the user then backs out; a cancelled prompt changes nothing.
void AddHideSubEnt() {
  int choice = sheetBlocksMemory().hideSubEntChoice;
  if (!M_GetInt(kChooseHidePick, choice, choice, 0)) return;
  sheetBlocksMemory().hideSubEntChoice = choice;
  CPxaVport maker;
  // Any number but 1 leads to picking.
  if (choice == 1)
    maker.ShowHideObjDlg();
  else
    maker.PickHideSubEnts();
}

}  // namespace rgix
