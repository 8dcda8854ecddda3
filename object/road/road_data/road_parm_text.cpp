/*
 * Joins a section kind and its strip widths into one text, rounding to two decimals first.
 */
#include "object/road/road_data/road_parm_text.h"

namespace object {

CString roadParmText(int kind, std::span<const double> widths) {
  CString text;
  text.Format(L"%d;", kind);
  for (size_t i = 0; i < widths.size(); ++i) {
    CString width;
    width.Format(L"%.2f", widths[i]);
    // One zero at most goes, so 3.00 keeps a decimal as 3.0.
    if (width.Right(1) == L"0") width = width.Left(width.GetLength() - 1);
    if (i > 0) text += L'+';
    text += width;
  }
  return text;
}

}  // namespace object
