/*
 * Keeps the scale denominator in the drawing as base-10 text, so that a scale set by one command
 * is the default of the next.
 */
#include "rgix/sheets/master_reference/sheet_scale.h"

#include <cwchar>

#include "host/base/cstring.h"
#include "plandb/helpers/drawing_settings.h"

namespace rgix {

int M_GetTuzeScale(int fallback) {
  CString text;
  return M_GetXrecord(L"TuzeScale", text) ? static_cast<int>(std::wcstol(text, nullptr, 10))
                                          : fallback;
}

void M_SetTuzeScale(int scale) {
  CString text;
  text.Format(L"%d", scale);
  M_SetXrecord(L"TuzeScale", text);
}

}  // namespace rgix
