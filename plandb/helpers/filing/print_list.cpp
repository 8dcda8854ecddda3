#include "plandb/helpers/filing/print_list.h"

#include "host/rx/print.h"

void M_PrintList(CString leftLabel, CString leftValue, CString rightLabel, CString rightValue) {
  CString left, right;
  left.Format(L"%10s:  %s%s", leftLabel, leftValue, L"                   ");
  if (!rightLabel.IsEmpty()) right.Format(L"%10s:  %s", rightLabel, rightValue);
  acutPrintf(L"\n%.40s %s", left, right);
}
