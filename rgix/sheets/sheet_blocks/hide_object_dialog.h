// CSetHideObjDlg (dialog 161 "设置隐藏对象"): edits a plan-sheet block's hidden objects in the
// drawing itself. While it is open the view shows the block's window with the hidden objects made
// invisible; "对象冻结" and "对象解冻" send "M_hideObjParm", which picks in command context.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/win/dialog.h"

namespace rgix {

class CSetHideObjDlg : public CAcUiDialog {
 public:
  enum : int { kFreeze = 410, kThaw = 411 };
  static const DialogTemplate kTemplate;

  CSetHideObjDlg() : CAcUiDialog(kTemplate) {}

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;
  void OnCancel() override;
  void close() { OnCancel(); }

  // Objects of the list that open and are no plan-sheet blocks: visible (1) or not (0).
  void SetListedVisible(int show);
  void BeginEdit();
  void EndEdit();
  void FreezeObjects();
  void ThawObjects();
  void SaveView();

  AcDbObjectId m_vportId;
  AcDbObjectIdArray m_hideIds;
  AcGePoint3d m_minPt, m_maxPt;
  AcGePoint3d m_viewCorner1, m_viewCorner2;
  int m_operation = 0;  // 0 freeze, 1 thaw
  int m_apply = 0;      // 1 after OK: the list goes into the block
  CString m_docName;
  bool m_viewRead = false;  // SaveView found the view
};

// The current view set to the rectangle of two corners.
void ZoomToWindow(const AcGePoint3d& p1, const AcGePoint3d& p2);
// Opens the dialog for the block unless one is open.
void ShowSetHideObjDlg(AcDbObjectId vportId);
// Closes an open dialog (as Cancel) and lets it go.
void M_DestroySetHideObjDlg();
// The open dialog, or null.
CSetHideObjDlg* setHideObjDialog();
// The command M_hideObjParm: the last pressed button's picking.
void M_hideObjParm();

}  // namespace rgix
