/*
 * Joins strings into quoted enumerations by choosing the separator ahead of each item; empty input
 * gives an empty string, without even the full stop of the name list.
 */
#include "vexo/checks/audit/finding_lists.h"

namespace vexo {

CString AuditNameList(const std::vector<CString>& names) {
  CString list;
  const size_t count = names.size();
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) list += (i + 1 == count) ? L"和" : L"、";
    list += L"\"" + names[i] + L"\"";
  }
  if (count > 0) list += L"。";
  return list;
}

CString AuditTextList(const std::vector<CString>& texts) {
  CString list;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) list += L"、";
    list += L"\"" + texts[i] + L"\"";
  }
  return list;
}

}  // namespace vexo
