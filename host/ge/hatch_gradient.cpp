/*
 * Maps gradient numbers to names and checks given names, both against one upper-case table indexed
 * by gradient number.
 */
#include "host/ge/hatch_gradient.h"

#include <cwctype>

namespace {

constexpr const wchar_t* kGradientNames[kGradientNameCount] = {
    L"LINEAR",        L"CYLINDER",         L"INVCYLINDER", L"SPHERICAL", L"INVSPHERICAL",
    L"HEMISPHERICAL", L"INVHEMISPHERICAL", L"CURVED",      L"INVCURVED",
};

}  // namespace

const wchar_t* gradientName(int index) {
  return index >= 0 && index < kGradientNameCount ? kGradientNames[index] : kGradientNames[0];
}

bool isGradientName(const std::wstring& name) {
  for (const wchar_t* known : kGradientNames) {
    std::wstring upper;
    for (wchar_t c : name) upper.push_back(static_cast<wchar_t>(std::towupper(c)));
    // Only the given name is folded, so the table entries must stay in upper case.
    if (upper == known) return true;
  }
  return false;
}
