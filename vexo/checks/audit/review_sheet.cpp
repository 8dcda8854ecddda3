/*
 * Flattens the window's fields and findings into a list of addressed table cells, and separately
 * fills a template's first table from such a list. Building the cells touches no document, so the
 * layout can be checked without one. Writing knows nothing of findings and takes the rows and
 * columns as given. The proposed path is plain text work and creates nothing on disk.
 */
#include "vexo/checks/audit/review_sheet.h"

#include "plandb/helpers/word_file/word_file.h"

namespace vexo {
namespace {

// The rows of the drawing kinds' findings and of the text-and-table items.
constexpr int kFirstFindingsRow = 6;
// Follows the kinds' rows directly: six kinds from row 6 fill rows 6 to 11. Another kind would
// land on this row unless it moves too.
constexpr int kTextTableRow = 12;

// Keeps a typed field from adding a folder level: "..\x/y" becomes ".._x_y".
CString withoutSeparators(CString text) {
  text.Replace(L'\\', L'_');
  text.Replace(L'/', L'_');
  return text;
}

}  // namespace

CString KindSheetText(const CStringArray& findings) {
  CString text;
  for (int i = 0; i < findings.GetSize(); ++i) text.AppendFormat(L"%d、%s\n", i + 1, findings[i]);
  return text;
}

CString TextTableSheetText(const CStringArray& judgements, const CStringArray& titles) {
  CString text;
  if (judgements.GetSize() != titles.GetSize()) return text;
  int number = 0;
  for (int i = 0; i < judgements.GetSize(); ++i)
    if (!judgements[i].IsEmpty())
      text.AppendFormat(L"%d、%s：%s\n", ++number, titles[i], judgements[i]);
  return text;
}

SheetCells ReviewSheetCells(const ReviewSheetFields& fields, const ReviewFindings& findings) {
  SheetCells cells;
  auto cell = [&cells](int row, int column, const CString& text) {
    cells.rows.push_back(row);
    cells.columns.push_back(column);
    cells.texts.Add(text);
  };
  cell(1, 2, fields.project);
  cell(1, 4, fields.kind);
  cell(2, 2, fields.unit);
  cell(2, 4, fields.stage);
  cell(3, 2, fields.lead);
  cell(3, 4, fields.leadPhone);
  cell(3, 6, fields.finished);
  cell(4, 2, fields.reviewer);
  cell(4, 4, fields.reviewerPhone);
  cell(4, 6, fields.reviewed);
  // The kind's value is its row offset, so renumbering the kinds moves their rows. A kind without
  // findings still gets a cell, with empty text.
  for (int kind = 0; kind < kDrawingKindCount; ++kind)
    cell(kFirstFindingsRow + kind, 2, KindSheetText(findings.kinds[kind]));
  cell(kTextTableRow, 2, TextTableSheetText(findings.judgements, findings.titles));
  return cells;
}

CString ProposedSheetPath(CString folder, const CString& project, const CString& stage) {
  // An empty folder stays empty, which leaves a bare file name instead of a path from the root.
  if (!folder.IsEmpty() && folder.Right(1) != L"\\" && folder.Right(1) != L"/") folder += L"\\";
  CString path = folder + withoutSeparators(project) + withoutSeparators(stage) + L"校审单.docx";
  path.Replace(L"控制性详细规划", L"控规");
  return path;
}

int WriteReviewSheet(const CString& templatePath, const CString& outPath, const SheetCells& cells,
                     CString& why) {
  CWordFileW word(true);
  if (!word.Open(templatePath)) {
    why = word.lastError;
    return 0;
  }
  // Cleared so that a failed fill leaves an empty reason, which tells it apart from a failed open
  // or save.
  why.Empty();
  if (!word.SetTableCells(1, cells.rows, cells.columns, cells.texts)) return 0;
  word.UpdateFields();
  if (!word.SaveAs(outPath)) {
    why = word.lastError;
    return 0;
  }
  return 1;
}

}  // namespace vexo
