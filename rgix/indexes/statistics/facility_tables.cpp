/*
 * Turns the attributes of selected index blocks into one facility table and writes it to Word or
 * Excel. OutFacilityTable drives the work: it settles the template and output path, collects the
 * blocks as a flat list of cells, and keeps the parcels whose code belongs to the kind. The Word
 * path maps those rows to numbered cells and fills a template, while the Excel path builds a typed
 * table with a total row. Both take their texts from wordText, so areas are rounded alike. The
 * column definitions of the kind steer both paths.
 */
#include "rgix/indexes/statistics/facility_tables.h"

#include <cwchar>

#include "host/rx/print.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/word_file/word_file.h"
#include "rgix/indexes/statistics/index_rows.h"
#include "rgix/indexes/statistics/report_files.h"

namespace rgix {
namespace {

// The tags of a block row, in the order of FacilityRow after the land-use code.
constexpr const wchar_t* kBlockTags[] = {L"地块编码", L"用地性质", L"用地面积", L"单位名称",
                                         L"单位类型", L"单位规模", L"备注"};
// Must equal the number of entries in kBlockTags: it is the stride by which the flat cell list is
// cut into rows.
constexpr int kBlockColumns = 7;

// Reads the leading number of the text, so an empty or non-numeric area counts as 0; 15000 gives
// 1.5.
double hectares(const CString& squareMetres) {
  return std::wcstod(squareMetres.GetString(), nullptr) / 10000;
}

CString twoDecimals(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

// The text of a row's value as the Word table shows it.
CString wordText(const FacilityRow& row, FacilityValue value, int serial) {
  switch (value) {
    case FacilityValue::Serial: {
      CString text;
      text.Format(L"%d", serial);
      return text;
    }
    case FacilityValue::Parcel: return row.parcel;
    case FacilityValue::Area: return twoDecimals(hectares(row.area));
    case FacilityValue::Name: return row.name;
    case FacilityValue::Type: return row.type;
    case FacilityValue::Scale: return row.scale;
    case FacilityValue::Remark: return row.remark;
    case FacilityValue::Nothing: break;
  }
  return CString();
}

// The typed Excel value: numbers for the serial and the area, NULL for no value, " " for an
// empty text.
CellValue excelValue(const FacilityRow& row, FacilityValue value, int serial) {
  switch (value) {
    case FacilityValue::Serial: return CellValue::ofNumber(serial);
    // The area passes through the two-decimal text so that Excel holds the same figure as Word:
    // 12345 square metres is 1.2345 hectares and becomes 1.23 in both.
    case FacilityValue::Area: return plandb::numberCell(wordText(row, value, serial));
    case FacilityValue::Nothing: return CellValue();
    default: {
      const CString text = wordText(row, value, serial);
      return CellValue::ofText(text.IsEmpty() ? L" " : text.str());
    }
  }
}

}  // namespace

// Walks the list seven cells at a time and ignores an incomplete last group. Cell i + 1, the
// land-use code, only decides the match and isn't kept in the row. The break stops at the first
// matching code, so a parcel can't be added twice.
std::vector<FacilityRow> M_FilterFacilityRows(int kind, const CStringArray& cells) {
  std::vector<FacilityRow> rows;
  for (int i = 0; i + kBlockColumns <= cells.GetSize(); i += kBlockColumns) {
    for (const wchar_t* code : M_FacilityTable(kind).codes) {
      if (cells[i + 1].CompareNoCase(code) != 0) continue;
      rows.push_back(
          {cells[i], cells[i + 2], cells[i + 3], cells[i + 4], cells[i + 5], cells[i + 6]});
      break;
    }
  }
  return rows;
}

void M_MapFacilityCells(int kind, const std::vector<FacilityRow>& rows, std::vector<int>& rowsOut,
                        std::vector<int>& columnsOut, CStringArray& texts) {
  const FacilityTableDef& table = M_FacilityTable(kind);
  for (int f = 0; f < int(rows.size()); ++f)
    for (int c = 0; c < int(table.columns.size()); ++c) {
      const FacilityColumn& column = table.columns[c];
      if (!column.inWord || column.value == FacilityValue::Nothing) continue;
      // Table row 1 is left for the headings, so the first facility goes to row 2 with serial 1.
      // The column number comes from the position in the definition, so skipped columns still
      // count.
      rowsOut.push_back(f + 2);
      columnsOut.push_back(c + 1);
      texts.Add(wordText(rows[f], column.value, f + 1));
    }
}

Table M_MakeFacilityTable(int kind, const std::vector<FacilityRow>& rows) {
  const FacilityTableDef& def = M_FacilityTable(kind);
  Table table{def.tableName, {}, {}};
  for (const FacilityColumn& column : def.columns) table.columns.push_back(column.name);
  double total = 0;
  for (int f = 0; f < int(rows.size()); ++f) {
    // The total adds unrounded hectares and is rounded once at the end, so it can differ from the
    // sum of the displayed rows: two parcels of 12340 show 1.23 each, but total 2.468, shown as
    // 2.47.
    total += hectares(rows[f].area);
    // This reference is valid only until the next emplace_back on table.rows, which may move the
    // rows, so each row is filled completely first.
    TableRow& values = table.rows.emplace_back();
    for (const FacilityColumn& column : def.columns)
      values.push_back(excelValue(rows[f], column.value, f + 1));
  }
  // The total row also gets one cell per column, empty where there is neither name nor area, to
  // stay aligned with the headings.
  TableRow& totals = table.rows.emplace_back();
  for (const FacilityColumn& column : def.columns)
    totals.push_back(column.value == FacilityValue::Name   ? CellValue::ofText(L"总计")
                     : column.value == FacilityValue::Area ? plandb::numberCell(twoDecimals(total))
                                                           : CellValue());
  return table;
}

WordOutcome WriteFacilityWord(const CString& templatePath, const CString& outPath,
                              const std::vector<FacilityRow>& rows, int kind, CString& why) {
  std::vector<int> rowNumbers, columns;
  CStringArray texts;
  M_MapFacilityCells(kind, rows, rowNumbers, columns, texts);
  CWordFileW word;
  if (!word.Open(templatePath)) {
    why = word.lastError;
    return WordOutcome::NothingWritten;
  }
  // The template brings one data row, so n facilities need n - 1 more: five rows insert four and
  // fill rows 2 to 6. This has to precede SetTableCells, whose row numbers assume the enlarged
  // table.
  if (rows.size() > 1) word.InsertRows(1, 2, int(rows.size()) - 1);
  if (!word.SetTableCells(1, rowNumbers, columns, texts)) {
    why = M_FileReason(templatePath, L"模板中没有可填写的表格");
    return WordOutcome::NothingWritten;
  }
  word.UpdateFields();
  if (word.SaveAs(outPath)) return WordOutcome::Saved;
  why = word.lastError;
  // Kept apart from NothingWritten because the caller reports the two differently: a failed save
  // goes through M_ReportWordSaved, an earlier failure through M_ReportFailure.
  return WordOutcome::SaveFailed;
}

int WriteFacilityExcel(const FacilityTableDef& def, const CString& outPath,
                       const std::vector<FacilityRow>& rows, int kind, CString& why) {
  const Table table = M_MakeFacilityTable(kind, rows);
  CStringArray columns;
  for (const std::wstring& column : table.columns) columns.Add(CString(column.c_str()));
  return M_WriteToExcel(outPath, def.tableName, columns, table.rows, &why);
}

int OutFacilityTable(int kind, int output) {
  const FacilityTableDef& def = M_FacilityTable(kind);
  CString templatePath, path;
  // The template is looked up for Excel output too, and a missing one ends the command before any
  // file name or selection is asked for.
  if (!M_FindReportTemplate(CString(def.templateName) + L".dot", templatePath) ||
      !GetReportFileName(def.templateName, output, path))
    return 0;
  CStringArray tags, cells;
  for (const wchar_t* tag : kBlockTags) tags.Add(tag);
  int columns = 0;
  // The width test also catches a selection in which no block could be read, since the column
  // count is then 0.
  if (!M_CollectIndexRows(tags, cells, columns) || columns != kBlockColumns) return 0;
  const std::vector<FacilityRow> rows = M_FilterFacilityRows(kind, cells);
  if (rows.empty()) return 0;
  CString why;
  if (output == kWordReport) {
    const WordOutcome outcome = WriteFacilityWord(templatePath, path, rows, kind, why);
    if (outcome == WordOutcome::NothingWritten)
      M_ReportFailure(L"", why);
    else
      M_ReportWordSaved(outcome == WordOutcome::Saved, why);
    return outcome == WordOutcome::Saved ? 1 : 0;
  }
  const int written = WriteFacilityExcel(def, path, rows, kind, why);
  if (written)
    acutPrintf(L"\n输出成功!");
  else
    M_ReportFailure(L"\n输出失败!", why);
  return written;
}

}  // namespace rgix
