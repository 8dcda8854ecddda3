/*
 * Lists the picked road lines in a grid and writes that grid to an Excel or a Word file. The
 * caller sets m_roadIds before DoModal, since OnInitDialog reads the roads, sorts them and fills
 * the list. Both exports take their rows back from the list through shownRows, so they put out the
 * texts as displayed.
 */
#include "rgix/lines/road_info/dialogs/road_out.h"

#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/word_file/word_file.h"
#include "rgix/indexes/statistics/report_files.h"
#include "rgix/lines/road_info/road_rows.h"

namespace rgix {
namespace {

// Each column's width in characters of "1".
constexpr int kColumnWidths[kRoadColumns] = {4, 14, 10, 10, 20, 10, 12, 12, 30, 15};

}  // namespace

const DialogTemplate CRoadOut::kTemplate{
    143,
    L"道路信息表格输出",
    {
        {kList, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kAuto, 120, 16}},
        {IDOK, ControlKind::Button, L"EXCEL输出", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {kWordOut, ControlKind::Button, L"WORD输出"},
        {IDCANCEL, ControlKind::Button, L"关闭"},
    }};

const MessageMap& CRoadOut::GetMessageMap() const {
  // Only the Word button needs an entry; the Excel button has the id IDOK and arrives at OnOK.
  static const MessageMap map = {onClicked(kWordOut, &CRoadOut::OnWordOut)};
  return map;
}

BOOL CRoadOut::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  // The list must be bound before the calls below use it.
  DDX_Control(&bind, kList, m_list);
  m_list.DeleteAllItems();
  // Column 0 is deleted until that fails, as the remaining columns move down each time.
  while (m_list.DeleteColumn(0)) {}
  const int unit = m_list.GetStringWidth(L"1");
  for (int column = 0; column < kRoadColumns; ++column)
    InsertColumn(kRoadColumnHeads[column], column, kColumnWidths[column] * unit + 15,
                 LVCFMT_CENTER);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                          LVS_EX_HEADERDRAGDROP);
  FillRows();
  return CDialog::OnInitDialog();
}

void CRoadOut::InsertColumn(const wchar_t* text, int index, int width, int format) {
  m_list.InsertColumn(index, text, format, width);
}

// Column 0 creates the row and the others only fill it, so column 0 has to be set first.
void CRoadOut::SetCell(const CString& text, int row, int column) {
  if (column == 0)
    m_list.InsertItem(row, text);
  else
    m_list.SetItemText(row, column, text);
}

void CRoadOut::AddRow(const CStringArray& texts) {
  // Taken before the loop, because setting column 0 raises the item count.
  const int row = m_list.GetItemCount();
  for (int column = 0; column < texts.GetSize(); ++column) SetCell(texts[column], row, column);
}

void CRoadOut::FillRows() {
  std::vector<CStringArray> rows;
  for (int i = 0; i < m_roadIds.length(); ++i) {
    CStringArray cells;
    // A line that yields no road row is left out of the grid.
    if (M_ReadRoadRow(m_roadIds[i], cells)) rows.push_back(cells);
  }
  M_SortRoadRows(rows);
  for (const CStringArray& row : rows) AddRow(row);
}

std::vector<CStringArray> CRoadOut::shownRows() const {
  std::vector<CStringArray> rows(m_list.GetItemCount());
  for (std::size_t row = 0; row < rows.size(); ++row)
    for (int column = 0; column < kRoadColumns; ++column)
      rows[row].Add(m_list.GetItemText(int(row), column));
  return rows;
}

// Cancelling the file name ends quietly. Otherwise the first reason found, unusable rows or none
// at all, stops the write and is shown in the failure box.
void CRoadOut::OnOK() {
  CString path;
  if (!M_GetExcelOutFileName(path)) return;
  CStringArray columns;
  std::vector<TableRow> rows;
  CString why;
  if (!M_RoadTableRows(shownRows(), columns, rows, why))
    why = M_FileReason(path, why);
  else if (rows.empty())
    why = M_FileReason(path, L"没有可输出的行");
  const bool written = why.IsEmpty() && M_WriteToExcel(path, L"Sheet1", columns, rows, &why) == 1;
  if (written)
    MessageBox(L"输出成功!", L"", MB_OK);
  else
    M_ReportFailureBox(L"输出失败!", why, L"", MB_OK, this);
}

// The template is looked up before the user is asked for a file name, and without either nothing
// is written.
void CRoadOut::OnWordOut() {
  CString templatePath, path;
  if (!M_FindReportTemplate(L"规划道路.dot", templatePath) ||
      !GetReportFileName(L"规划道路控制表", kWordReport, path))
    return;
  const std::vector<CStringArray> rows = shownRows();
  std::vector<int> tableRows, tableColumns;
  CStringArray texts;
  M_RoadWordCells(rows, tableRows, tableColumns, texts);
  CWordFileW word;
  if (!word.Open(templatePath)) return M_ReportFailure(L"", word.lastError);
  // One row fewer than the roads is added, so five roads add four rows, and one road or none adds
  // nothing.
  if (rows.size() > 1) word.InsertRows(1, 2, int(rows.size()) - 1);
  // Set beforehand as the reason for cells that cannot be filled; once saving is tried, the Word
  // file's own error replaces it.
  CString why = M_FileReason(templatePath, L"模板中没有可填写的表格");
  bool written = word.SetTableCells(1, tableRows, tableColumns, texts) != 0;
  if (written) {
    word.UpdateFields();
    written = word.SaveAs(path) != 0;
    why = word.lastError;
  }
  if (written)
    MessageBox(L"输出成功!", L"", MB_OK);
  else
    M_ReportFailureBox(L"输出失败!", why, L"", MB_OK, this);
}

}  // namespace rgix
