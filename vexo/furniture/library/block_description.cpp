/*
 * Converts a block's description text to its fields and back, and works out a scale from flag
 * bits. Parsing looks for each key separately, so the fields may come in any order, while
 * formatting writes them in a fixed one.
 */
#include "vexo/furniture/library/block_description.h"

#include <cwchar>

namespace vexo {
namespace {

constexpr const wchar_t* kFlagKey = L"标志:";
constexpr const wchar_t* kLayerKey = L"图层:";
constexpr const wchar_t* kCommentKey = L"注释:";

CString fieldOf(const CString& text, const wchar_t* key) {
  const int at = text.Find(key);
  if (at < 0) return CString();
  const int start = at + static_cast<int>(std::wcslen(key));
  const int end = text.Find(L';', start);
  return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

}  // namespace

BlockDescription ParseBlockDescription(const CString& text) {
  if (text.IsEmpty()) return {};
  return {fieldOf(text, kFlagKey), fieldOf(text, kLayerKey), fieldOf(text, kCommentKey)};
}

CString FormatBlockDescription(const BlockDescription& d) {
  CString text;
  text.Format(L"%s%s;%s%s;%s%s;", kFlagKey, d.flag.IsEmpty() ? L"0" : d.flag.GetString(), kLayerKey,
              d.layer.GetString(), kCommentKey, d.comment.GetString());
  return text;
}

int NumericFlag(const CString& flag) {
  return static_cast<int>(std::wcstol(flag.GetString(), nullptr, 10));
}

double InsertionScale(int flags, int unitFactor, int scaleDenominator) {
  if (flags & kFreeScale) return 1.0;
  const int units = (flags & kMillimetre) ? unitFactor : 1;
  // Without kDrawingScale the 1000 cancels the divisor. With flags 12, a factor of 1000 and 1:500
  // the scale is 1000 * 500 / 1000 = 500.
  const int scale = (flags & kDrawingScale) ? scaleDenominator : 1000;
  return units * scale / 1000.0;
}

}  // namespace vexo
