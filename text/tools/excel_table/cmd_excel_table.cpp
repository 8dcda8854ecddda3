// ReadExcel: a workbook and its sheet chosen, the corner picked, the sheet drawn as a table.
#include "host/ed/prompts.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "text/common/dialogs/get_sheet.h"
#include "text/tools/excel_table/excel_table.h"
#include "text/tools/excel_table/excel_table_commands.h"

namespace text {

// A workbook that cannot be read draws nothing and says nothing of its own.
void ReadExcel() {
  CString workbook;
  if (!M_GetExcelInFileName(workbook)) return;
  CGetSheet chooser;
  chooser.m_workbook = workbook;
  if (chooser.DoModal() != IDOK) return;
  ads_point picked;
  if (acedGetPoint(nullptr, L"\n插入点:", picked) != RTNORM) return;
  AcGePoint3d corner;
  M_ads_pt(picked, corner);  // to world coordinates
  double h = 3.5;
  M_GetTextHgt(h);  // 3.5 when unset
  const CString layer = M_GetLayerText(L"TX-GID", 1);
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  CStringArray cells;
  int columns = 0;
  if (!M_ReadFromExcel(workbook, chooser.m_sheet, cells, columns) || columns == 0) return;
  drawCellTable(cells, columns, corner, h, style, layer);
}

}  // namespace text
