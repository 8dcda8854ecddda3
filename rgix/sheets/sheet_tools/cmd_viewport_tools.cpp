// The viewport commands of plan sheets: show, lock, list, switch space, rescale, freeze layers.
#include "host/db/opened.h"
#include "host/db/viewport.h"
#include "host/ed/command.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registry_folders.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/sheet_tools/dialogs/set_tz_layer_dlg.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"
#include "rgix/sheets/sheet_tools/sheet_tools_memory.h"
#include "rgix/sheets/sheet_tools/viewport_tools.h"

namespace rgix {
namespace {

int pickViewports(bool single, AcDbObjectIdArray& ids) {
  return pickEntities(kPickViewports, single, acutBuildList(RTDXF0, L"VIEWPORT", 0), ids);
}

// Paper space, the choice (remembered) and the viewports; false when any of them is missing.
bool askChoiceAndViewports(CLayout& layout, const wchar_t* question, int& remembered,
                           AcDbObjectIdArray& ids) {
  // Paper space comes first because the viewports are picked there. A cancel at a later step does
  // not switch back, and an answered choice stays remembered even when the picking fails.
  if (!layout.EnterPaperSpace()) return false;
  if (!M_GetInt(question, remembered, remembered, 0)) return false;
  return pickViewports(false, ids) == RTNORM;
}

}  // namespace

void CLayout::VportShow() {
  int& choice = sheetToolsMemory().vportShowChoice;
  AcDbObjectIdArray ids;
  if (!askChoiceAndViewports(*this, kShowViewports, choice, ids)) return;
  // MAXACTVP limits how many viewports can be active at once, so it is raised before any of them
  // is turned on.
  M_SetSysVar(L"MAXACTVP", 64);
  for (AcDbObjectId id : ids) {
    Opened<AcDbViewport> viewport(id, AcDb::kForWrite);
    if (!viewport) continue;
    // Each viewport is turned off whatever the choice. Only 1 turns it on again, after marking its
    // graphics as changed; any other number leaves it off.
    viewport->setOff();
    if (choice != 1) continue;
    viewport->recordGraphicsModified();
    viewport->setOn();
  }
}

void CLayout::LockVport() {
  int& choice = sheetToolsMemory().lockVportChoice;
  AcDbObjectIdArray ids;
  if (!askChoiceAndViewports(*this, kLockViewports, choice, ids)) return;
  for (AcDbObjectId id : ids) {
    Opened<AcDbViewport> viewport(id, AcDb::kForWrite);
    if (!viewport) continue;
    // Only 1 locks; any other number unlocks.
    if (choice == 1)
      viewport->setLocked();
    else
      viewport->setUnlocked();
  }
}

void CLayout::ListVport() {
  if (!EnterPaperSpace()) return;
  AcDbObjectIdArray ids;
  if (pickViewports(true, ids) != RTNORM || ids.length() != 1) return;
  Opened<AcDbViewport> viewport(ids[0], AcDb::kForRead);
  if (viewport) acutPrintf(L"%s", DescribeVport(viewport.get()).GetString());
}

void CLayout::LayoutTuze() {
  int& choice = sheetToolsMemory().frameChoice;
  if (!M_GetInt(kChooseSheetFrame, choice, choice, 0)) return;
  CString data;
  M_GetPxaDataDir(data);
  // 0 and 1 insert a frame drawing from the data folder, with the file's name as the block name. 2
  // lets the user choose the file, 3 copies the page instead, and other numbers do nothing.
  if (choice == 0 || choice == 1) {
    const CString name = choice == 0 ? L"图则-现状" : L"图则-规划";
    InsertFrame(name, data + name + L".dwg");
  } else if (choice == 2) {
    CFileDialog chooser(TRUE, L"*.dwg", data + L"*.dwg", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                        L"DWG文件(*.DWG)|*.DWG|所有文件(*.*)|*.*||");
    if (chooser.DoModal() == IDOK) InsertFrame(chooser.GetFileTitle(), chooser.GetPathName());
  } else if (choice == 3) {
    CopyPageToSpace();
  }
}

void CLayout::ChgVpSpace() {
  // Starting from 1 makes the command refuse to run if the variable's value does not arrive.
  int tilemode = 1;
  M_GetSysVar(L"TILEMODE", tilemode);
  if (tilemode == 1) {
    acutPrintf(L"\n命令不允许在模型选项卡中使用!");
    return;
  }
  int& choice = sheetToolsMemory().vpSpaceChoice;
  if (!M_GetInt(kChooseSpace, choice, choice, 0)) return;
  plandb::SavedModes modes;
  if (choice == 0)
    EnterModelSpace();
  else
    acedCommand(RTSTR, L"_.PSPACE", RTNONE);
}

void CLayout::ChgVportSc() {
  if (!EnterPaperSpace()) return;
  AcDbObjectIdArray ids;
  if (pickViewports(false, ids) != RTNORM) return;
  // The scale of the first viewport stands for the whole selection in the prompt. The inner block
  // ends the read access before the viewports are changed below.
  double current = 0;
  {
    Opened<AcDbViewport> first(ids[0], AcDb::kForRead);
    if (first) current = first->customScale();
  }
  CString prompt;
  prompt.Format(L"\n输入比例[还原(B)]<%.4f>:", current);
  // The keyword list holds only for the next input call, so it is set directly before acedGetReal.
  // Enter is allowed and returns neither status handled below, so the viewports keep their scales.
  acedInitGet(0, L"B b");
  double scale = 0;
  const int status = acedGetReal(prompt, &scale);
  if (status == RTNORM) {
    SetVportScale(ids, scale);
  } else if (status == RTKWORD) {
    wchar_t keyword[8] = {};
    acedGetInput(keyword);
    if (CString(keyword).CompareNoCase(L"B") == 0) RestoreVportView(ids);
  }
}

// The layers already frozen in the viewport are the dialog's starting selection. The viewport is
// open for reading only while that list is taken, is closed while the dialog runs, and is opened
// again for writing after OK, so a cancel changes nothing.
void CLayout::VportLayOff() {
  AcDbObjectIdArray ids;
  if (pickViewports(true, ids) != RTNORM || ids.length() != 1) return;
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

// The command handlers: each runs one operation on a CLayout made for it.
void VportShow() {
  CLayout layout;
  layout.VportShow();
}

void LockVport() {
  CLayout layout;
  layout.LockVport();
}

void ListVport() {
  CLayout layout;
  layout.ListVport();
}

void layoutTuze() {
  CLayout layout;
  layout.LayoutTuze();
}

void ChgVpSpace() {
  CLayout layout;
  layout.ChgVpSpace();
}

void ChgVportSc() {
  CLayout layout;
  layout.ChgVportSc();
}

void VportLayOff() {
  CLayout layout;
  layout.VportLayOff();
}

// Lets code without a CLayout of its own, such as GetSheetWindow, read the main box. A zero result
// means that there is no box and the arrays must not be used.
int GetTuzeMainBox(double lowerLeft[2], double upperRight[2]) {
  CLayout layout;
  return layout.GetMainBox(lowerLeft, upperRight);
}

}  // namespace rgix
