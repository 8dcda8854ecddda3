// CDataOutGisDlg's list commands: ticking rows, the shortcut menu and the double click.
#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "host/win/menu.h"

namespace gisexport {

// With selectedOnly set, rows outside the selection keep the tick they had. Selection and tick are
// separate states of a row, so the four commands below differ only in the two arguments.
void CDataOutGisDlg::checkRows(bool selectedOnly, BOOL check) {
  for (int row = 0; row < m_layerList.GetItemCount(); ++row) {
    if (selectedOnly && !(m_layerList.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)) continue;
    m_layerList.SetCheck(row, check);
  }
}

void CDataOutGisDlg::OnCheckAll() { checkRows(false, TRUE); }
void CDataOutGisDlg::OnUncheckAll() { checkRows(false, FALSE); }
void CDataOutGisDlg::OnCheckSelected() { checkRows(true, TRUE); }
void CDataOutGisDlg::OnUncheckSelected() { checkRows(true, FALSE); }

void CDataOutGisDlg::OnListRClick(Notification& notification) {
  CMenu menu;
  menu.LoadMenu(kMenu);
  // Submenu positions count from zero, so 2 is the third one.
  if (CMenu* popup = menu.GetSubMenu(2)) popup->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, this);
  notification.result = 0;
}

void CDataOutGisDlg::OnListDblClk(Notification& notification) {
  const int row = notification.item;
  // A double click outside the rows can arrive with item -1, so the range is tested before the
  // tick is turned over.
  if (row >= 0 && row < m_layerList.GetItemCount())
    m_layerList.SetCheck(row, !m_layerList.GetCheck(row));
  notification.result = 0;
}

}  // namespace gisexport
