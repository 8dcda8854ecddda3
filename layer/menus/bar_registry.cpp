/*
 * Keeps small bar settings as decimal text in the registry; text without a leading number reads as
 * 0, not as absent.
 */
#include "layer/menus/bar_registry.h"

#include <cwchar>

#include "plandb/helpers/registry_folders.h"

namespace layer {

int readBarValue(const wchar_t* name, int absent) {
  CString value;
  return M_GetPxaReg(name, value) ? int(std::wcstol(value, nullptr, 10)) : absent;
}

void writeBarValue(const wchar_t* name, int value) {
  CString text;
  text.Format(L"%d", value);
  M_SetPxaReg(name, text);
}

}  // namespace layer
