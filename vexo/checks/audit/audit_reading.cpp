/*
 * Builds selection filters, runs them over the whole drawing and reads numbers from texts. A
 * filter from AuditFilterOnLayer can go straight to AuditSelectAll, which hands back ids, so its
 * callers have no selection set to release.
 */
#include "vexo/checks/audit/audit_reading.h"

#include <cwchar>
#include <cwctype>
#include <string>

#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/layers.h"

namespace vexo {

AcDbObjectIdArray AuditSelectAll(const resbuf* filter) {
  SelectionSetGuard selection;
  if (acedSSGet(L"X", nullptr, nullptr, filter, selection.name()) != RTNORM) return {};
  return pxaSelectionSetIds(selection.name());
}

ResbufChain AuditFilterOnLayer(const wchar_t* types, const CString& layer,
                               const wchar_t* blockName) {
  // Filter strings are wildcard patterns: unescaped, a layer named A#1 would also match A11.
  const std::wstring escapedLayer = pxaEscapeWildcards(layer.GetString());
  if (!blockName) return ResbufChain(acutBuildList(RTDXF0, types, 8, escapedLayer.c_str(), 0));
  const std::wstring escapedBlock = pxaEscapeWildcards(blockName);
  return ResbufChain(
      acutBuildList(RTDXF0, types, 8, escapedLayer.c_str(), 2, escapedBlock.c_str(), 0));
}

CString AuditLayerOf(const wchar_t* key) { return M_GetLayerText(key, 0); }

double AuditLeadingNumber(const CString& text) {
  const wchar_t* p = text.GetString();
  while (*p == L' ') ++p;
  // Only a plain decimal number: sign, digits, a point and an exponent.
  std::wstring number;
  const wchar_t* q = p;
  if (*q == L'+' || *q == L'-') number += *q++;
  bool digits = false;
  while (std::iswdigit(*q)) number += *q++, digits = true;
  if (*q == L'.') {
    number += *q++;
    while (std::iswdigit(*q)) number += *q++, digits = true;
  }
  // A lone sign or point is no number: "-." gives 0.
  if (!digits) return 0;
  if (*q == L'e' || *q == L'E') {
    // Kept apart until a digit follows, so "12em" reads as 12 and "1.5e2m" as 150.
    std::wstring exponent(1, *q++);
    if (*q == L'+' || *q == L'-') exponent += *q++;
    if (std::iswdigit(*q)) {
      while (std::iswdigit(*q)) exponent += *q++;
      number += exponent;
    }
  }
  return std::wcstod(number.c_str(), nullptr);
}

}  // namespace vexo
