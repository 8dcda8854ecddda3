/*
 * Puts a flat table, given as a title, heads and cells row after row, either into a file or into
 * the drawing. For files, M_GetTableOutFile asks for the path and derives the kind from its
 * extension, and M_OutTableByTemplate uses that kind to choose the Excel or Word writer.
 * M_DrawTableInDwg builds a host table in memory instead and hands it to the database only once it
 * is complete.
 */
#include "rgix/indexes/reports/table_output.h"

#include <algorithm>
#include <memory>

#include "host/db/objectid.h"
#include "host/db/table.h"
#include "host/rx/print.h"
#include "host/win/file_choice.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/word_file/word_file.h"
#include "rgix/common/data_folder.h"
#include "rgix/indexes/tables/sheet_tables.h"

namespace rgix {
namespace {

constexpr PxaFileChoice kTableOutChooser = {
    FALSE, L"Microsoft Excel 文件(*.xls)|*.xls|Microsoft Word文件(*.doc)|*.doc|所有文件(*.*)|*.*||",
    L"xls", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"table file"};
constexpr int kAllEdges = AcDb::kTopMask | AcDb::kRightMask | AcDb::kBottomMask | AcDb::kLeftMask;

void formatCell(AcDbTable& table, int row, int column, double height, AcDbObjectId style,
                const CString& text, AcDb::Visibility grid) {
  table.setTextHeight(row, column, height);
  table.setTextStyle(row, column, style);
  table.setAlignment(row, column, AcDb::kMiddleCenter);
  table.setTextString(row, column, text);
  table.setGridVisibility(row, column, kAllEdges, grid);
}

}  // namespace

int M_TableOutKind(const CString& path) {
  // A dot counts only after the last slash: in "C:\a.b\list" the dot is at 4 and the slash at 6,
  // so the extension is empty and the kind is kOtherFile.
  const int slash = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
  const int dot = path.ReverseFind(L'.');
  const CString extension = dot > slash ? path.Mid(dot + 1) : CString();
  if (extension.CompareNoCase(L"xls") == 0 || extension.CompareNoCase(L"xlsx") == 0)
    return kExcelFile;
  if (extension.CompareNoCase(L"doc") == 0 || extension.CompareNoCase(L"docx") == 0)
    return kWordFile;
  return kOtherFile;
}

int M_GetTableOutFile(CString& path, int& kind) {
  if (!pxaChooseFile(kTableOutChooser, path)) return 0;
  kind = M_TableOutKind(path);
  return 1;
}

CString M_UnknownTableOutKind(const CString& path) {
  return M_FileReason(path, L"文件名既不是工作簿(.xlsx)也不是文档(.docx)");
}

int M_OutTableByTemplate(CString path, int kind, CString title, CStringArray& heads,
                         CStringArray& cells) {
  CString folder;
  if (!M_GetPxaDataDir(folder)) {
    M_ReportFailure(L"\n输出失败!", plandb::installationProblem());
    return 0;
  }
  int written = 0;
  // Preset for a kind that enters neither branch: written stays 0 and the report below still has a
  // reason.
  CString why = M_UnknownTableOutKind(path);
  if (kind == kExcelFile) {
    CExcelFileW excel;
    written = excel.WriteSheet(folder + L"EXCEL表格.xlt", path, heads, cells, 0);
    why = excel.m_strLastError;
  } else if (kind == kWordFile) {
    CWordFileW word;
    written = word.WriteTable(folder + L"WORD表格.dot", path, title, heads, cells);
    why = word.lastError;
  }
  if (written != 1) {
    M_ReportFailure(L"\n输出失败!", why);
    return 0;
  }
  acutPrintf(L"\n输出成功!");
  return 1;
}

int M_DrawTableInDwg(CString layer, AcGePoint3d at, CString title, CStringArray& heads,
                     CStringArray& cells) {
  // Empty heads must stop here, since their count divides the cells below. Cells beyond the last
  // whole row are not drawn.
  if (title.IsEmpty() || heads.IsEmpty()) return 0;
  const int n = heads.GetSize();
  const int rows = cells.GetSize() / n;
  AcDbObjectId songti, heiti;
  M_MakeCurFontstyle(L"宋体", L"宋体", 1.0, songti);
  M_MakeCurFontstyle(L"黑体", L"黑体", 1.0, heiti);
  double h = 3.5;
  M_GetTextHgt(h);

  auto table = std::make_unique<AcDbTable>();
  table->setPosition(at);
  // Two extra rows hold the title (0) and the heads (1), so data row r goes to table row r + 2.
  table->setSize(rows + 2, n);
  table->setRowHeight(2 * h);
  // Every cell of the title row is formatted, though only the first has text, so that no grid line
  // shows in the merged row.
  for (int c = 0; c < n; ++c)
    formatCell(*table, 0, c, 1.5 * h, heiti, c == 0 ? title : CString(), AcDb::kInvisible);
  table->mergeCells(0, 0, 0, n - 1);
  for (int c = 0; c < n; ++c) formatCell(*table, 1, c, h, songti, heads[c], AcDb::kVisible);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < n; ++c)
      formatCell(*table, r + 2, c, h, songti, cells[r * n + c], AcDb::kVisible);
  FitTableColumns(1, table.get(), 30 * h);
  table->generateLayout();
  // Must follow the call that sets all rows to 2 * h, which would overwrite it. With h = 3.5 the
  // title row is 14 high, the others 7.
  table->setRowHeight(0, 4 * h);
  table->setDatabaseDefaults();
  table->setLayer(layer);

  AcDbObjectId id;
  const int drawn = M_Append(table.get(), id);
  // Once appended, the table belongs to the database and is only closed. Otherwise the unique_ptr
  // still owns it and deletes it.
  if (drawn) table.release()->close();
  M_SetDefpointsOff();
  return drawn ? 1 : 0;
}

}  // namespace rgix
