/*
 * Edits one block's hidden-object list by changing the visibility of real entities in the drawing.
 * BeginEdit loads the list, hides its objects and zooms to the block's window. The buttons just
 * record an operation and queue a command, and M_hideObjParm then runs the picking that changes
 * m_hideIds. Closing by either button passes through DestroyWindow and EndEdit, which writes the
 * list after OK only, shows the listed objects again and restores the view.
 */
#include "rgix/sheets/sheet_blocks/hide_object_dialog.h"

#include <algorithm>
#include <cmath>

#include "host/db/opened.h"
#include "host/ed/document.h"
#include "host/ed/document_lock.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "rgix/common/kept_dialog.h"
#include "rgix/common/own_document.h"
#include "plandb/entities/sheet_block/pxa_vport.h"

namespace rgix {
namespace {

KeptDialog<CSetHideObjDlg>& keptDialog() {
  static KeptDialog<CSetHideObjDlg> kept;
  return kept;
}

std::vector<ControlTemplate> dialogControls() {
  auto button = [](int id, const wchar_t* text, LayoutHint::Place place) {
    return ControlTemplate{id, ControlKind::Button, text, 0, {}, {place}};
  };
  return {
      button(CSetHideObjDlg::kFreeze, L"对象冻结", LayoutHint::kNewRow),
      button(CSetHideObjDlg::kThaw, L"对象解冻", LayoutHint::kSameRow),
      button(IDOK, L"确定", LayoutHint::kNewRow),
      button(IDCANCEL, L"取消", LayoutHint::kSameRow),
  };
}

// The operation is a template argument, so each button gets a plain function for the message map.
// m_operation is set before the command is sent, because M_hideObjParm reads it to choose between
// freezing and thawing.
template <int Operation>
void onOperation(CDialog& dialog, Notification&) {
  auto& self = static_cast<CSetHideObjDlg&>(dialog);
  self.UpdateData(TRUE);
  self.m_operation = Operation;
  M_SetMsgToCmd(L"M_hideObjParm");
}

// The entities picked at the host's "Select objects:" prompt; empty when cancelled.
AcDbObjectIdArray pickObjects() {
  AcDbObjectIdArray ids;
  SelectionSetGuard ss;
  if (acedSSGet(nullptr, nullptr, nullptr, nullptr, ss.name()) == RTNORM)
    M_GetObjectIdsBySname(ss.name(), ids);
  return ids;
}

bool readVar(const wchar_t* name, resbuf& value) { return acedGetVar(name, &value) == RTNORM; }

}  // namespace

const DialogTemplate CSetHideObjDlg::kTemplate{161, L"设置隐藏对象", dialogControls()};

const MessageMap& CSetHideObjDlg::GetMessageMap() const {
  static const MessageMap map = {
      {Event::Clicked, kFreeze, &onOperation<0>},
      {Event::Clicked, kThaw, &onOperation<1>},
  };
  return map;
}

BOOL CSetHideObjDlg::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  // Reads m_vportId, so the id must be set before the dialog is initialised; ShowSetHideObjDlg
  // does it in its callback.
  BeginEdit();
  M_MoveWindow(this, 200, 90);
  return TRUE;
}

void CSetHideObjDlg::OnOK() {
  UpdateData(TRUE);
  // Must be set before DestroyWindow, since EndEdit runs inside it and reads this flag.
  m_apply = 1;
  DestroyWindow();
}

void CSetHideObjDlg::OnCancel() {
  m_apply = 0;
  DestroyWindow();
}

BOOL CSetHideObjDlg::DestroyWindow() {
  // Lets EndEdit run once per open window; a second close returns here without touching the
  // drawing.
  if (!isOpen()) return FALSE;
  EndEdit();
  return CAcUiDialog::DestroyWindow();
}

void CSetHideObjDlg::SetListedVisible(int show) {
  for (AcDbObjectId id : m_hideIds) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity && !AcdbPxaVport::cast(entity.get()))
      entity->setVisibility(show == 1 ? AcDb::kVisible : AcDb::kInvisible);
  }
}

void CSetHideObjDlg::BeginEdit() {
  AcApDocument* document = acDocManager->curDocument();
  if (!document) return;
  m_docName = document->fileName();
  // Drops ids left from an earlier opening. If the block does not open, the edit starts with an
  // empty list.
  m_hideIds.setLogicalLength(0);
  {
    Opened<AcdbPxaVport> block(m_vportId, AcDb::kForWrite);
    if (block) {
      block->hideObjIds(m_hideIds);
      block->minPt(m_minPt);
      block->maxPt(m_maxPt);
      block->setShowLine(1);
    }
  }
  SetListedVisible(0);
  // The view must be saved before the zoom, or closing would return to the block's window instead
  // of the user's view.
  SaveView();
  ZoomToWindow(m_minPt, m_maxPt);
  M_RefreshDisplay();
}

void CSetHideObjDlg::EndEdit() {
  if (!ActivateOwnDocument(m_docName) || !acDocManager->curDocument()) {
    // Nothing can be put back: say what stays invisible.
    if (!m_hideIds.isEmpty()) acutPrintf(L"\n%d个隐藏对象仍不可见!", m_hideIds.length());
    return;
  }
  // Writing to the drawing from a dialog needs a document lock. Without one neither the list nor
  // the visibility is changed, but the view is still restored.
  if (PxaDocumentLock lock; lock.locked()) {
    {
      Opened<AcdbPxaVport> block(m_vportId, AcDb::kForWrite);
      if (block) {
        if (m_apply == 1) block->setHideObjIds(m_hideIds);
        block->setShowLine(0);
      }
    }
    // Invisibility serves the editing only, so the objects are shown again after OK and Cancel
    // alike.
    SetListedVisible(1);
  }
  if (m_viewRead) ZoomToWindow(m_viewCorner1, m_viewCorner2);
  M_RefreshDisplay();
}

void CSetHideObjDlg::FreezeObjects() {
  for (AcDbObjectId id : pickObjects()) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    // Skipping listed ids keeps the list free of repeats, which ThawObjects needs because it
    // removes one entry per picked object.
    if (!entity || AcdbPxaVport::cast(entity.get()) || m_hideIds.contains(id)) continue;
    entity->setVisibility(AcDb::kInvisible);
    m_hideIds.append(id);
  }
}

void CSetHideObjDlg::ThawObjects() {
  // Invisible objects cannot be picked, so the whole list is shown first and what remains is
  // hidden again at the end. With {A, B, C} listed and B picked, A and C disappear and B stays
  // visible. A cancelled pick hides all three again.
  SetListedVisible(1);
  const AcDbObjectIdArray picked = pickObjects();
  for (AcDbObjectId id : picked) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity || AcdbPxaVport::cast(entity.get())) continue;
    const int at = m_hideIds.find(id);
    if (at >= 0) m_hideIds.removeAt(at);
  }
  SetListedVisible(0);
}

void CSetHideObjDlg::SaveView() {
  resbuf screen{}, centre{}, size{};
  // Returns before the corners are set if a variable cannot be read or the screen height is zero,
  // which would otherwise be a divisor.
  if (!readVar(L"SCREENSIZE", screen) || !readVar(L"VIEWCTR", centre) ||
      !readVar(L"VIEWSIZE", size) || screen.resval.rpoint[1] <= 0)
    return;
  const double height = size.resval.rreal;
  // VIEWSIZE gives only the height in drawing units, so the width follows from the pixel ratio:
  // height 200 on 1000 by 500 pixels gives 400.
  const double width = height * screen.resval.rpoint[0] / screen.resval.rpoint[1];
  const double x = centre.resval.rpoint[0], y = centre.resval.rpoint[1];
  m_viewCorner1.set(x - width / 2, y - height / 2, 0);
  m_viewCorner2.set(x + width / 2, y + height / 2, 0);
  m_viewRead = true;
}

void ZoomToWindow(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  // Absolute differences let the corners come in any order. A window 400 wide and 100 high on a
  // view of 1000 by 500 pixels needs height max(100, 400 * 500 / 1000) = 200 to show its full
  // width.
  const double w = std::fabs(p2.x - p1.x), h = std::fabs(p2.y - p1.y);
  PxaView& view = pxaCurrentView();
  view.setCentre((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
  // The rectangle's height, or more when the window is wider than the screen allows.
  view.setHeight(std::max(h, w * view.pixelHeight() / view.pixelWidth()));
}

void ShowSetHideObjDlg(AcDbObjectId vportId) {
  keptDialog().show([&](CSetHideObjDlg& dialog) { dialog.m_vportId = vportId; });
}

void M_DestroySetHideObjDlg() { keptDialog().destroy(); }

CSetHideObjDlg* setHideObjDialog() { return keptDialog().open(); }

void M_hideObjParm() {
  CSetHideObjDlg* dialog = setHideObjDialog();
  // The user may have switched drawings since the dialog opened, so its own document is activated
  // before anything is picked.
  if (!dialog || !ActivateOwnDocument(dialog->m_docName)) return;
  if (dialog->m_operation == 0) dialog->FreezeObjects();
  if (dialog->m_operation == 1) dialog->ThawObjects();
}

}  // namespace rgix
