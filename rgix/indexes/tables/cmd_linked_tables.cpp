// LinkExcelTab draws a table linked to a workbook's sheet; UpdateTable refreshes linked tables
// from their workbooks or writes them into them; LinkSinTable only selects tables.
#include <memory>

#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/ed/prompts.h"
#include "host/office/workbook.h"
#include "host/rx/print.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/excel_file/excel_file.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/indexes/tables/dialogs/small_dialogs.h"
#include "rgix/indexes/tables/linked_tables.h"
#include "rgix/indexes/tables/sheet_tables.h"
#include "rgix/indexes/tables/table_selection.h"
#include "rgix/indexes/tables/tables_commands.h"

namespace rgix {
namespace {

constexpr const wchar_t* kWorkbookFilter =
    L"Microsoft Excel文件(*.xlsx)|*.xlsx|所有文件(*.*)|*.*||";

// Reads the chosen sheet through once: false, with why, when the workbook or the sheet is
// damaged. An empty sheet reads.
bool sheetReads(const CString& path, const CString& sheet, CString& why) {
  std::wstring error;
  const std::unique_ptr<WorkbookReader> workbook = openWorkbook(path, error);
  if (workbook) {
    // A negative index means the sheet was not found; it is tested before the cast to an unsigned
    // index.
    const int index = findSheet(*workbook, sheet.str());
    SheetCells cells;
    if (index >= 0 && workbook->readSheet(std::size_t(index), cells)) return true;
    // Tells a missing sheet from one that failed to read. When the workbook did not open at all,
    // the error from opening it stands.
    error = index < 0 ? L"找不到工作表" + sheet.str() : workbook->error();
  }
  why = M_FileReason(path, error.c_str());
  return false;
}

// The workbook and sheet the user picks, as a link's connection string; false on cancel or when
// the workbook has no sheet to read (the command then fails with the reason).
bool askConnection(CString& connection) {
  CFileDialog chooser(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                      kWorkbookFilter);
  if (chooser.DoModal() != IDOK) return false;
  const CString path = chooser.GetPathName();
  CExcelFileW excel;
  CStringArray names;
  if (!excel.GetSheetNames(path, names)) {
    M_ReportFailure(L"", excel.m_strLastError);
    return false;
  }
  CMyGetStr choice;
  choice.m_strList.Copy(names);
  if (choice.DoModal() != IDOK) return false;
  CString why;
  // Reading the sheet now reports a damaged workbook before the command asks for a point or
  // creates a link.
  if (!sheetReads(path, choice.m_strResult, why)) {
    M_ReportFailure(L"", why);
    return false;
  }
  // The link's form is path, exclamation mark, sheet, as in plan.xlsx!Sheet1.
  connection = path + L"!" + choice.m_strResult;
  return true;
}

}  // namespace

// Settles the workbook and sheet first, then the place and text height, and creates the data link
// after these. A cancelled file choice or point therefore leaves no link behind.
void LinkExcelTab() {
  CString connection;
  if (!askConnection(connection)) return;
  const CString layer = M_GetLayerText(L"TX-GID", 1);
  ads_point picked;
  if (acedGetPoint(nullptr, kInsertionPoint, picked) != RTNORM) return;
  AcDbObjectId style;
  M_MakePxaStyle(1, style);
  // The height that stands before M_GetTextHgt is called.
  double th = 3.5;
  M_GetTextHgt(th);
  AcDbObjectId linkId;
  if (!MakeExcelDataLink(connection, linkId)) {
    M_ReportFailure(L"", M_FileReason(connection, L"无法建立数据链接"));
    return;
  }

  // The pointer owns the table until the drawing takes it, so a failed append frees it on return.
  auto table = std::make_unique<AcDbTable>();
  table->setPosition(AcGePoint3d(picked[0], picked[1], picked[2]));
  // One cell is enough to carry the link, which is set at (0,0).
  table->setSize(1, 1);
  table->setDataLink(0, 0, linkId, true);
  // The counts are read after the link is set, so that cells it brings in are formatted too.
  for (int r = 0; r < table->numRows(); ++r)
    for (int c = 0; c < table->numColumns(); ++c) {
      table->setTextHeight(r, c, th);
      table->setTextStyle(r, c, style);
      table->setAlignment(r, c, AcDb::kMiddleCenter);
    }
  // Fitted after the text height and style are set, as the width of a text depends on both.
  FitTableColumns(0, table.get(), 50 * th);
  table->setDatabaseDefaults();
  table->setLayer(layer);
  table->generateLayout();
  AcDbObjectId tableId;
  if (!M_Append(table.get(), tableId)) return;
  // The drawing owns the table now, so it is closed and must not be deleted.
  table.release()->close();
}

void UpdateTable() {
  const AcDbObjectIdArray tables = SelectOfType(L"ACAD_TABLE", kPickTables);
  if (tables.isEmpty()) return;
  int answer = 0;
  if (!M_GetInt(kChooseUpdateDirection, 0, answer, 0)) return;
  // Answer 0 brings the workbook's data into the tables; any other number writes the tables into
  // their workbooks.
  const AcDb::UpdateDirection direction =
      answer == 0 ? AcDb::kUpdateDirectionSourceToData : AcDb::kUpdateDirectionDataToSource;
  int updated = 0;
  Acad::ErrorStatus last = Acad::eOk;
  for (AcDbObjectId id : tables) {
    Opened<AcDbTable> table(id, AcDb::kForWrite);
    // A table that cannot be opened counts as failed with its opening status, and the loop goes on
    // with the next one.
    last = table ? table->updateDataLink(direction, AcDb::kUpdateOptionSkipFormat) : table.status();
    if (last == Acad::eOk) ++updated;
  }
  // One updated table is enough for the success message, whose count leaves out those that failed.
  // If none was updated, the reason given is that of the last table tried.
  if (updated > 0) {
    acutPrintf(L"\n更新成功!共计更新了%d个表格。", updated);
    return;
  }
  M_ReportFailure(L"\n更新失败!", L"所选表格都无法通过数据链接更新(" + M_StatusReason(last) + L")");
}

void LinkSinTable() {
  for (AcDbObjectId id : SelectOfType(L"ACAD_TABLE", kPickTables))
    Opened<AcDbTable> table(id, AcDb::kForRead);
}

}  // namespace rgix
