#include "rgix/indexes/index_editor/dialogs/kind_dlg.h"

#include "host/base/file_find.h"
#include "host/win/data_exchange.h"
#include "host/win/drawing_preview.h"
#include "plandb/helpers/registry_folders.h"
#include "rgix/indexes/index_editor/index_block_kinds.h"

namespace rgix {

const DialogTemplate CKindDlg::kTemplate{
    105,
    L"选择控制指标块类型",
    {
        {kFiles, ControlKind::ListBox, L"", LBS_SORT},
        {kPreview, ControlKind::Picture, L"", 0, {}, {LayoutHint::kSameRow}},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消(&C)"},
    }};

BOOL CKindDlg::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kFiles, files_);
  DDX_Control(&bind, kPreview, preview_);
  const IndexBlockKind& kind = indexBlockKind(m_kind);
  SetWindowText(kind.title);
  CFileFind find;
  BOOL more = find.FindFile(m_folder + kind.mask);
  while (more) {
    more = find.FindNextFile();
    if (find.IsDirectory() || find.GetFileName().Left(1) == L".") continue;
    files_.AddString(find.GetFileName());
  }
  SetTimer(kFirstPick, 300);
  return CDialog::OnInitDialog();
}

const MessageMap& CKindDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::SelChange, kFiles, &CKindDlg::OnSelChange),
      onTimer(&CKindDlg::OnTimer),
  };
  return map;
}

void CKindDlg::OnTimer(UINT_PTR id) {
  if (id != kFirstPick) return;
  files_.SetCurSel(0);
  OnSelChange();
  KillTimer(kFirstPick);
}

void CKindDlg::OnSelChange() {
  const int index = files_.GetCurSel();
  if (index < 0) return;
  CString name;
  files_.GetText(index, name);
  m_path = m_folder + name;
  pxaShowDrawingPreview(preview_, m_path);
}

int M_ChooseIndexBlockFile(int kind, CString& path) {
  CKindDlg dialog;
  M_GetPxaDataDir(dialog.m_folder);
  dialog.m_kind = kind;
  if (dialog.DoModal() != IDOK) return 0;
  path = dialog.m_path;
  return 1;
}

}  // namespace rgix
