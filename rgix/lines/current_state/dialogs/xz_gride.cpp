/*
 * Shows the records of one kind in a grid and writes the same rows to a workbook. The caller fills
 * the title, headings, types, record ids and kind before the dialog is shown, since OnInitDialog
 * builds the columns and rows from them. The rows are computed once and kept in rows_, so the
 * output repeats what the grid shows without reading the drawing again. The default button runs
 * that output, and the cancel button closes the dialog.
 */
#include "rgix/lines/current_state/dialogs/xz_gride.h"

#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/failures.h"
#include "rgix/lines/current_state/current_state_tables.h"

namespace rgix {
namespace {

constexpr COLORREF kBackground = RGB(255, 240, 255);

// Rebuilds the table description from the dialog's members; the layer key stays empty because
// neither the rows nor the typed values use it.
XzTable tableOf(const CXZGride& dialog) {
  XzTable table;
  table.title = dialog.m_title;
  table.headings.Copy(dialog.m_headings);
  table.types.Copy(dialog.m_types);
  return table;
}

}  // namespace

const DialogTemplate CXZGride::kTemplate{
    132,
    L"",
    {
        {kList, ControlKind::ListCtrl, L"List1", LVS_SINGLESEL, {}, {LayoutHint::kAuto, 80, 16}},
        {IDOK, ControlKind::Button, L"EXCEL输出", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"关闭"},
    }};

BOOL CXZGride::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_title);
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kList, m_list);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                          LVS_EX_HEADERDRAGDROP);
  m_list.SetBkColor(kBackground);
  m_list.SetTextBkColor(kBackground);
  m_list.DeleteAllItems();
  while (m_list.GetColumnCount() > 0) m_list.DeleteColumn(0);
  // Columns are sized by heading length in widths of the digit 1 plus 15 pixels, so a heading of
  // four characters gets four digit widths and the margin.
  const int letter = m_list.GetStringWidth(L"1");
  for (int c = 0; c < m_headings.GetSize(); ++c)
    m_list.InsertColumn(c, m_headings[c], LVCFMT_LEFT, m_headings[c].GetLength() * letter + 15);
  rows_ = M_XzTableRows(m_kind, m_ids, tableOf(*this));
  for (const CStringArray& row : rows_) addRow(row);
  return TRUE;
}

void CXZGride::addRow(const CStringArray& cells) {
  // The first cell is read without a further check, so a row that does not fit the headings is
  // left out.
  if (cells.GetSize() != m_headings.GetSize()) return;
  const int item = m_list.GetItemCount();
  m_list.InsertItem(item, cells[0]);
  for (int c = 1; c < cells.GetSize(); ++c) m_list.SetItemText(item, c, cells[c]);
}

// The base class's OnOK is not called, because that would end the dialog after the output.
void CXZGride::OnOK() {
  CString path;
  if (!M_GetExcelOutFileName(path)) return;
  bool written = false;
  // The reason is prepared beforehand for the case where the table has no columns and
  // M_WriteToExcel is never called to supply one.
  CString why = M_FileReason(path, L"表格没有任何列");
  if (m_headings.GetSize() > 0 && m_types.GetSize() == m_headings.GetSize())
    written = M_WriteToExcel(path, L"Sheet1", m_headings, M_XzTypedRows(rows_, tableOf(*this)),
                             &why) != 0;
  if (written)
    MessageBox(L"输出成功!");
  else
    M_ReportFailureBox(L"输出失败!", why, L"错误", MB_OK, this);
}

}  // namespace rgix
