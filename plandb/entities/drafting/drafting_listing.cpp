/*
 * Prints listing rows to the command line, with labels padded on the left to 15 characters so that
 * the colons line up.
 */
#include "plandb/entities/drafting/drafting_listing.h"

#include "host/rx/print.h"
#include "plandb/helpers/filing/print_list.h"

namespace plandb::drafting {

void listLine(const wchar_t* label, const CString& value) {
  acutPrintf(L"%15s:  %s\n", label, value);
}

void listQuoted(const wchar_t* label, const CString& value) {
  acutPrintf(L"%15s:  \"%s\"\n", label, value);
}

void listInteger(const wchar_t* label, int value) { acutPrintf(L"%15s:  %d\n", label, value); }

void listReal(const wchar_t* label, double value, int decimals) {
  // The precision is an argument taken before the value: 2 decimals with 3.14159 print 3.14.
  acutPrintf(L"%15s:  %.*f\n", label, decimals, value);
}

void listPoint(const wchar_t* label, const AcGePoint3d& p) {
  acutPrintf(L"%15s:  X=%.4f Y=%.4f Z=%.4f\n", label, p.x, p.y, p.z);
}

void listCutRow(const CString& left, const CString& right) { M_PrintRow(left, right, 30); }

}  // namespace plandb::drafting
