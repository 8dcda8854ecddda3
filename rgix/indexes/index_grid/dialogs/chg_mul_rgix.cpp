/*
 * Shows the drawing's parcels as rows of text in an editable grid and carries the edits back to
 * them. Opening reads the parcels into m_data, and makeGrid copies that into the grid. From then
 * on edits and imports change the grid, so gridToData has to bring them into m_data before an
 * export or an update uses it. The handle in column 0 ties a row to its parcel, not the row's
 * position. Without a parcel grid_ stays null.
 */
#include "rgix/indexes/index_grid/dialogs/chg_mul_rgix.h"

#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/win/message_box.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/working_database.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/common/parcel_zoom.h"
#include "rgix/indexes/index_editor/index_defaults.h"
#include "rgix/indexes/index_grid/index_grid.h"

namespace rgix {

const DialogTemplate ChgMulRgix::kTemplate{
    112,
    L"控制指标浏览修改",
    {
        {kFrame, ControlKind::Static, L"", 0, {}, {LayoutHint::kAuto, 100, 20}},
        {kExport, ControlKind::Button, L"EXCEL输出", 0, {}, {LayoutHint::kNewRow}},
        {kImport, ControlKind::Button, L"EXCEL导入"},
        {kZoom, ControlKind::Button, L"图中定位"},
        {IDOK, ControlKind::Button, L"更新"},
        {IDCANCEL, ControlKind::Button, L"关闭"},
    }};

ChgMulRgix::ChgMulRgix(CWnd* parent) : CDialog(kTemplate, parent) {}
ChgMulRgix::~ChgMulRgix() = default;

BOOL ChgMulRgix::OnInitDialog() {
  CDialog::OnInitDialog();
  m_heads.RemoveAll();
  M_GetGridCaptions(m_heads);
  AcDbObjectIdArray all;
  if (M_SelectAllLands(all, 0)) m_lands = all;
  m_data.RemoveAll();
  // A parcel that can't be opened gets no row, so m_lands can be longer than the list of rows and
  // the two can't be matched by index.
  for (AcDbObjectId id : m_lands) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (land) M_AppendLandRow(*land.get(), m_data);
  }
  if (m_heads.GetSize() > 0 && m_data.GetSize() > 0) makeGrid();
  return TRUE;
}

void ChgMulRgix::makeGrid() {
  CRect frame;
  GetDlgItem(kFrame)->GetWindowRect(&frame);
  grid_ = std::make_unique<CGridCtrl>();
  grid_->Create(frame, this, kGrid);
  grid_->SetEditable(TRUE);
  grid_->EnableDragAndDrop(TRUE);
  const int columns = m_heads.GetSize();
  const int rows = m_data.GetSize() / kGridColumnCount;
  // One row more for the captions: three parcels give 123 texts, 123 / 41 = 3 rows and a row count
  // of 4.
  grid_->SetRowCount(rows + 1);
  grid_->SetColumnCount(columns);
  grid_->SetFixedRowCount(1);
  grid_->SetFixedColumnCount(1);
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c < columns; ++c) grid_->SetItemFormat(r, c, kGridCellFormat);
  for (int c = 0; c < columns; ++c) grid_->SetItemText(0, c, m_heads[c]);
  FillGridFromArray(this, m_data);
  grid_->AutoSize();
}

BOOL ChgMulRgix::DestroyWindow() {
  grid_.reset();
  return CDialog::DestroyWindow();
}

const MessageMap& ChgMulRgix::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kExport, &ChgMulRgix::OnExport),
      onClicked(kImport, &ChgMulRgix::OnImport),
      onClicked(kZoom, &ChgMulRgix::OnZoom),
  };
  return map;
}

void ChgMulRgix::gridToData() {
  // Copies nothing unless the grid still has the shape of m_data, since other counts would put
  // texts in wrong places or past the end.
  if (!grid_ || m_heads.GetSize() == 0 || grid_->GetColumnCount() != m_heads.GetSize() ||
      grid_->GetRowCount() != m_data.GetSize() / kGridColumnCount + 1)
    return;
  const int columns = grid_->GetColumnCount();
  // Grid row 0 is the captions, so grid row 2, column 6 goes to (2 - 1) * 41 + 6 = 47.
  for (int r = 1; r < grid_->GetRowCount(); ++r)
    for (int c = 0; c < columns; ++c) m_data[(r - 1) * columns + c] = grid_->GetItemText(r, c);
}

void ChgMulRgix::OnOK() {
  gridToData();
  const int rows = m_data.GetSize() / kGridColumnCount;
  int written = 0;
  for (AcDbObjectId id : m_lands) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (!land) continue;
    const CString handle(land->handle().text());
    // Searches by handle because an import may have reordered the rows. The first match wins, and
    // a parcel without a matching row stays as it is.
    for (int r = 0; r < rows; ++r) {
      if (m_data[r * kGridColumnCount].CompareNoCase(handle) != 0) continue;
      M_WriteLandRow(*land.get(), m_data, r);
      ++written;
      break;
    }
  }
  if (written > 0)
    MessageBox(L"更新成功!", L"", MB_OK);
  else
    M_ReportFailureBox(L"更新失败!", L"表格中没有一行对应可以打开修改的地块", L"", MB_OK, this);
}

void ChgMulRgix::OnExport() {
  if (!grid_) return;
  CString path, folder;
  if (!M_GetExcelOutFileName(path)) return;
  // Takes in edits not yet written to the parcels, so the workbook gets what the grid shows.
  gridToData();
  M_GetPxaDataDir(folder);
  CExcelFileW excel;
  if (excel.WriteSheet(folder + L"EXCEL表格.xlt", path, m_heads, m_data, 1))
    MessageBox(L"输出成功!", L"", MB_OK);
  else
    M_ReportFailureBox(L"输出失败!", excel.m_strLastError, L"", MB_OK, this);
}

void ChgMulRgix::OnImport() {
  if (!grid_) return;
  CString path;
  if (!M_GetExcelInFileName(path)) return;
  CString why;
  if (importSheet(path, why))
    MessageBox(L"导入成功!", L"", MB_OK);
  else
    M_ReportFailureBox(L"导入失败!", why, L"", MB_OK, this);
}

// Takes the workbook's first sheet into the grid when it has the grid's size: 1 when taken, else
// 0 and why.
int ChgMulRgix::importSheet(const CString& path, CString& why) {
  CExcelFileW excel;
  CStringArray sheets, heads, cells;
  if (!excel.GetSheetNames(path, sheets) || !excel.ReadSheet(path, sheets[0], heads, cells)) {
    why = excel.m_strLastError;
    return 0;
  }
  const int columns = grid_->GetColumnCount();
  // An unchanged size lets gridToData go on accepting the grid. With three parcels the sheet needs
  // 41 headings and 123 cells; a fourth row makes 164 and is refused before the grid is touched.
  if (heads.GetSize() != columns || cells.GetSize() != (grid_->GetRowCount() - 1) * columns) {
    why = M_FileReason(path, L"第一个工作表的行列数与表格不符");
    return 0;
  }
  for (int c = 0; c < columns; ++c) grid_->SetItemText(0, c, heads[c]);
  FillGridFromArray(this, cells);
  return 1;
}

void ChgMulRgix::OnZoom() {
  if (!grid_) return;
  // The handle comes from the cell, so a reordered row still leads to its own parcel. An
  // unreadable handle, an unknown one and a failed zoom all end in the message below.
  const CString text = grid_->GetItemText(grid_->GetFocusCell().row, 0);
  AcDbObjectId id;
  AcDbHandle handle;
  AcDbDatabase* db = plandb::workingDatabase();
  if (!text.IsEmpty() && AcDbHandle::fromText(text, handle) && db &&
      db->getAcDbObjectId(id, false, handle) == Acad::eOk && M_ZoomToLand(id)) {
    M_SelectFirst(id);
    return;
  }
  MessageBox(L"没有找到所选地块!", L"", MB_OK);
}

}  // namespace rgix
