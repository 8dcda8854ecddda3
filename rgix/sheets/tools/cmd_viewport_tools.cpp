// The viewport commands of plan sheets: show, lock, list, switch space, rescale, freeze layers.
#include "host/db/opened.h"
#include "host/db/viewport.h"
#include "host/ed/command.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "rgix/module_state.h"
#include "rgix/parcels/parcel_selection.h"
#include "rgix/sheets/tools/dialogs/set_tz_layer_dlg.h"
#include "rgix/sheets/tools/tools_commands.h"
#include "rgix/sheets/tools/viewport_tools.h"

namespace rgix {
namespace {

// The group 0 filter limits the pick to entities of type VIEWPORT. Callers go on only when the
// status is RTNORM.
int pickViewports(bool single, AcDbObjectIdArray& ids) {
  return pickEntities(L"\n选择视口对象:", single, acutBuildList(RTDXF0, L"VIEWPORT", 0), ids);
}

// Paper space, the choice (remembered) and the viewports; false when any of them is missing.
bool askChoiceAndViewports(const wchar_t* question, int& remembered, AcDbObjectIdArray& ids) {
  // Paper space comes first, as the viewports to pick lie there. The answer goes straight into the
  // caller's remembered value, so it is kept even when the pick afterwards is cancelled.
  if (!EnterPaperSpace()) return false;
  if (!M_GetInt(question, remembered, remembered, 0)) return false;
  return pickViewports(false, ids) == RTNORM;
}

}  // namespace

// Only the answer 1 shows the contents; any other number turns the viewports off.
void VportShow() {
  int& choice = moduleState().vportShowChoice;
  AcDbObjectIdArray ids;
  if (!askChoiceAndViewports(L"选择是否显示视口内容[是(1)/否(0)]", choice, ids)) return;
  // MAXACTVP limits how many viewports display their contents at once, so it is set before any is
  // turned on.
  M_SetSysVar(L"MAXACTVP", 64);
  for (AcDbObjectId id : ids) {
    Opened<AcDbViewport> viewport(id, AcDb::kForWrite);
    if (!viewport) continue;
    // Each viewport is turned off first, also when it is to be shown, so that turning it on again
    // below is a real change.
    viewport->setOff();
    if (choice != 1) continue;
    viewport->recordGraphicsModified();
    viewport->setOn();
  }
}

void LockVport() {
  int& choice = moduleState().lockVportChoice;
  AcDbObjectIdArray ids;
  if (!askChoiceAndViewports(L"选择对视口[锁定(1)/解锁(0)]", choice, ids)) return;
  for (AcDbObjectId id : ids) {
    Opened<AcDbViewport> viewport(id, AcDb::kForWrite);
    if (!viewport) continue;
    // Any number other than 1 unlocks.
    if (choice == 1)
      viewport->setLocked();
    else
      viewport->setUnlocked();
  }
}

void ListVport() {
  if (!EnterPaperSpace()) return;
  AcDbObjectIdArray ids;
  if (pickViewports(true, ids) != RTNORM || ids.length() != 1) return;
  Opened<AcDbViewport> viewport(ids[0], AcDb::kForRead);
  if (viewport) acutPrintf(L"%s", DescribeVport(viewport.get()).GetString());
}

void ChgVpSpace() {
  // Starts at 1, the model tab, so the command goes on only once another value has been read.
  int tilemode = 1;
  M_GetSysVar(L"TILEMODE", tilemode);
  if (tilemode == 1) {
    acutPrintf(L"\n命令不允许在模型选项卡中使用!");
    return;
  }
  int& choice = moduleState().vpSpaceChoice;
  if (!M_GetInt(L"选择进入[模型空间(0)/图纸空间(1)]", choice, choice, 0)) return;
  plandb::SavedModes modes;
  // 0 enters model space; any other number goes to paper space.
  if (choice == 0)
    EnterModelSpace();
  else
    acedCommand(RTSTR, L"_.PSPACE", RTNONE);
}

void ChgVportSc() {
  if (!EnterPaperSpace()) return;
  AcDbObjectIdArray ids;
  if (pickViewports(false, ids) != RTNORM) return;
  // The scale offered is that of the first viewport picked, though the answer is applied to all of
  // them. A scale of 0.5 shows as <0.5000>, and 0.0000 shows when that viewport cannot be opened.
  // The inner block closes the viewport before the scale or view is changed.
  double current = 0;
  {
    Opened<AcDbViewport> first(ids[0], AcDb::kForRead);
    if (first) current = first->customScale();
  }
  CString prompt;
  prompt.Format(L"\n输入比例[还原(B)]<%.4f>:", current);
  // Holds for the next input call only, so it must stand right before acedGetReal. It lets B come
  // back as RTKWORD; without it the letter would be refused as a number.
  acedInitGet(0, L"B b");
  double scale = 0;
  const int status = acedGetReal(prompt, &scale);
  // A plain Enter gives neither status, so the viewports stay as they are.
  if (status == RTNORM) {
    SetVportScale(ids, scale);
  } else if (status == RTKWORD) {
    wchar_t keyword[8] = {};
    acedGetInput(keyword);
    if (CString(keyword).CompareNoCase(L"B") == 0) RestoreVportView(ids);
  }
}

void VportLayOff() {
  AcDbObjectIdArray ids;
  if (pickViewports(true, ids) != RTNORM || ids.length() != 1) return;
  // The viewport is read and closed in the block below, so it is not held open while the dialog is
  // up. It is opened again, for writing, only after OK.
  AcDbObjectIdArray running;
  {
    Opened<AcDbViewport> viewport(ids[0], AcDb::kForRead);
    if (!viewport) return;
    AcDbObjectIdArray frozen;
    viewport->getFrozenLayerList(frozen);
    KeepCommonIds(frozen, running);
  }
  CSetTzLayerDlg dialog;
  dialog.m_onlyShowSelected = 0;
  dialog.m_layerIds = running;
  if (dialog.DoModal() != IDOK) return;
  Opened<AcDbViewport> viewport(ids[0], AcDb::kForWrite);
  if (viewport) viewport->freezeLayersInViewport(dialog.m_layerIds);
}

}  // namespace rgix
