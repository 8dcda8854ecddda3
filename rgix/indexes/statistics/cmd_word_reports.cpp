// The Word reports of control-index blocks, each a document made from the data folder's
// template: outrgixf, the control-index summary with one row per parcel; outallf, the land-use
// summary and the construction land balance by class.
#include <vector>

#include "host/rx/print.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/word_file/word_file.h"
#include "rgix/indexes/statistics/cell_maps.h"
#include "rgix/indexes/statistics/index_rows.h"
#include "rgix/indexes/statistics/land_classes.h"
#include "rgix/indexes/statistics/land_statistics.h"
#include "rgix/indexes/statistics/report_files.h"
#include "rgix/indexes/statistics/statistics_commands.h"

namespace rgix {
namespace {

// The summary's columns, in order: also the tags read from every block.
constexpr const wchar_t* kSummaryCaptions[] = {
    L"地块编码", L"用地性质", L"性质名称", L"总面积", L"用地面积", L"容积率", L"建筑密度",
    L"绿地率",   L"建筑限高", L"总户数",   L"总人数", L"机动车位", L"出入口", L"配套公建"};

}  // namespace

void outrgixf() {
  CString templatePath, path;
  if (!M_FindReportTemplate(L"指标总表.dot", templatePath) ||
      !GetReportFileName(L"指标总表", kWordReport, path))
    return;
  CStringArray tags, cells;
  for (const wchar_t* caption : kSummaryCaptions) tags.Add(caption);
  int columns = 0;
  if (!M_CollectIndexRows(tags, cells, columns)) return;
  if (columns == 0) return M_ReportFailure(L"", kNoBlockReads);
  // Data rows from row 2: the template's one data row becomes the last of them.
  std::vector<int> rows, cellColumns;
  for (int j = 0; j < cells.GetSize(); ++j) {
    rows.push_back(j / columns + 2);
    cellColumns.push_back(j % columns + 1);
  }
  const int dataRows = cells.GetSize() / columns;
  CWordFileW word;
  if (!word.Open(templatePath)) return M_ReportFailure(L"", word.lastError);
  if (dataRows > 1) word.InsertRows(1, 2, dataRows - 1);
  if (!word.SetTableCells(1, rows, cellColumns, cells))
    return M_ReportFailure(L"", M_FileReason(templatePath, L"模板中没有可填写的表格"));
  word.UpdateFields();
  M_ReportWordSaved(word.SaveAs(path), word.lastError);
}

void outallf() {
  CString templatePath, path;
  if (!M_FindReportTemplate(L"用地平衡表.dot", templatePath) ||
      !GetReportFileName(L"用地平衡表", kWordReport, path))
    return;
  std::vector<CString> inputCodes;
  std::vector<double> areas;
  CStringArray codes, names, areaTexts, shareTexts;
  if (!M_SumIndexBlocksByLevel(2, inputCodes, areas) ||
      !M_SumLandByClass(inputCodes, areas, codes, names, areaTexts, shareTexts))
    return;
  CWordFileW word;
  if (!word.Open(templatePath)) return M_ReportFailure(L"", word.lastError);
  int written = 0;
  for (auto [table, map] : {std::pair{1, &MapLandSummaryCells}, {2, &MapLandBalanceCells}}) {
    std::vector<int> rows, columns;
    CStringArray texts;
    map(codes, areaTexts, shareTexts, rows, columns, texts);
    if (word.SetTableCells(table, rows, columns, texts)) written = 1;
  }
  if (!written) return M_ReportFailure(L"", M_FileReason(templatePath, L"模板中没有可填写的表格"));
  M_ReportWordSaved(word.SaveAs(path), word.lastError);
}

}  // namespace rgix
