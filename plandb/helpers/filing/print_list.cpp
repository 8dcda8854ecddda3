/*
 * Lays out a listing row by padding the left column with blanks and printing both columns after a
 * line break.
 */
#include "plandb/helpers/filing/print_list.h"

#include <algorithm>

#include "host/rx/print.h"

namespace {
constexpr int kListColumnPad = 19;
}

void M_PrintRow(const CString& left, const CString& right, int width) {
  // With width 40, a left text of 30 characters gets 10 blanks, one of 15 gets 19 rather than 25,
  // and one of 45 gets none.
  const int pad = std::clamp(width - left.GetLength(), 0, kListColumnPad);
  acutPrintf(L"\n%s%s %s", left, CString(L' ', pad), right);
}

void M_PrintList(CString leftLabel, CString leftValue, CString rightLabel, CString rightValue) {
  CString left, right;
  left.Format(L"%10s:  %s", leftLabel, leftValue);
  if (!rightLabel.IsEmpty()) right.Format(L"%10s:  %s", rightLabel, rightValue);
  M_PrintRow(left, right, 40);
}
