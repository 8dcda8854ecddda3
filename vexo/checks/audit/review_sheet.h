// The review sheet (校审单): the cells of its first table from the window's fields and the kept
// findings, the name proposed for it, and the document written from the data folder's template.
#pragma once

#include <array>
#include <vector>

#include "host/base/cstring.h"
#include "host/win/arrays.h"
#include "vexo/checks/audit/drawing_kinds.h"

namespace vexo {

// The project's particulars as the window holds them.
struct ReviewSheetFields {
  CString project, kind, unit, stage, lead, leadPhone, finished, reviewer, reviewerPhone, reviewed;
};

// The findings kept by the window: one list per drawing kind, and the text-and-table judgements
// with their titles.
struct ReviewFindings {
  std::array<CStringArray, kDrawingKindCount> kinds;
  CStringArray judgements, titles;
};

// Three parallel lists: the row, the column (both from 1) and the text of each cell.
struct SheetCells {
  std::vector<int> rows, columns;
  CStringArray texts;
};
SheetCells ReviewSheetCells(const ReviewSheetFields& fields, const ReviewFindings& findings);

// The findings of one kind: "%d、%s\n" each, numbered from 1.
CString KindSheetText(const CStringArray& findings);
// The judged text-and-table items, "%d、%s：%s\n", numbered over the judged ones; empty when the
// two lists differ in length.
CString TextTableSheetText(const CStringArray& judgements, const CStringArray& titles);

// The drawing's folder (a separator added when it has none at its end) with project, stage and
// "校审单.docx"; separators typed into the two fields become "_", and "控制性详细规划" becomes
// "控规" in the whole path.
CString ProposedSheetPath(CString folder, const CString& project, const CString& stage);

// Makes the document from the template, fills table 1 and saves it: 1 when saved; 0 with `why`
// ("FILE: reason") when the template does not open or the save failed, 0 with `why` empty when
// no cell could be written (nothing is saved then).
int WriteReviewSheet(const CString& templatePath, const CString& outPath, const SheetCells& cells,
                     CString& why);

}  // namespace vexo
