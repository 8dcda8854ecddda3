// RdWordGrid: a table of a Word document drawn at a picked point as rectangles and texts on the
// control-index layer.
#include "host/ed/prompts.h"
#include "host/win/file_choice.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/indexes/statistics/statistics_commands.h"
#include "rgix/indexes/statistics/word_grid.h"

namespace rgix {
namespace {

constexpr PxaFileChoice kWordDocument = {
    TRUE,
    L"Microsoft Word文件(*.docx;*.dotx;*.doc;*.dot;*.xml;*.htm;*.html;*.mht;*rtf)|*.docx;*.dotx;"
    L"*.doc;*.dot;*.xml;*.htm;*.html;*.mht;*rtf|所有文件(*.*)|*.*||",
    L"docx", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER, L"Word file"};

// The table to draw: 1 when the document has one, else the number the user gives.
int chooseTable(CWordFileW& word, int& table) {
  // A failed count returns 0, which the caller treats like a cancelled prompt. With one table the
  // number is already 1 and the user isn't asked.
  int count = 0;
  if (!word.GetTableCount(count)) return 0;
  table = 1;
  if (count == 1) return 1;
  CString prompt;
  prompt.Format(L"输入表格顺序号(1-%d)", count);
  return M_GetInt(prompt, 1, table, 0);
}

}  // namespace

// Collects the file, text height and insertion point first and opens the document only afterwards,
// so cancelling the file choice or the point leaves before the document is opened.
void RdWordGrid() {
  AcDbObjectId style;
  M_MakePxaStyle(0, style);
  CString path;
  if (!pxaChooseFile(kWordDocument, path)) return;
  double height = 3.5;
  M_GetTextHgt(height);
  // The height feeds the layout's scale, so zero or a negative answer falls back to 3.5. The
  // result of the prompt isn't tested: the variable's value decides.
  if (height <= 0) height = 3.5;
  const CString layer = M_GetLayerText(L"KZ-KZB", 1);
  ads_point picked;
  if (acedGetPoint(nullptr, L"\n插入位置点:", picked) != RTNORM) return;
  AcGePoint3d base;
  M_ads_pt(picked, base);
  CWordFileW word;
  int table = 1, rows = 0, columns = 0;
  std::vector<WordCell> cells;
  if (!word.Open(path)) return M_ReportFailure(L"", word.lastError);
  if (!chooseTable(word, table) || !word.ReadTable(1, table, cells, rows, columns)) return;
  // The layout must run before the loop, because every drawn cell needs the scale it returns.
  const double scale = M_LayoutWordCells(cells, rows, columns, height);
  // Cells not marked filled are skipped. Y grows upwards, so the bottom edge is top minus height:
  // left 10, top -5, width 30 and height 8 give the opposite corner 40, -13.
  for (const WordCell& cell : cells)
    if (cell.filled)
      DrawWordCell(layer, cell.cellText, base, scale, cell.left, cell.top,
                   cell.left + cell.cellWidth, cell.top - cell.cellHeight, cell.fontSize, style);
}

}  // namespace rgix
