#include "plandb/entities/pipes/drawing/dim_template.h"

#include "plandb/entities/pipes/drawing/plan_texts.h"

namespace plandb::pipes {

namespace {

// A token character read as a digit; anything else counts as 0.
int digit(wchar_t c) { return c >= L'0' && c <= L'9' ? c - L'0' : 0; }

// The first of the two forms that occurs; -1 when neither does.
int findEither(const CString& text, const wchar_t* upper, const wchar_t* lower, CString& found) {
  found = upper;
  int at = text.Find(upper);
  if (at >= 0) return at;
  found = lower;
  return text.Find(lower);
}

double lengthIn(int unit, double length) { return unit == 1 ? length * 1000 : length; }

double slopeIn(int unit, double slope) {
  if (unit == 1) return slope * 100;
  if (unit == 2) return slope * 1000;
  return slope;
}

// "[Xud]" with the value scaled by u and written with d decimals, every occurrence of the first
// token found; nothing when that one is not closed in fifth place.
void replaceScaled(CString& text, const wchar_t* upper, const wchar_t* lower, double value,
                   double (*scaled)(int, double)) {
  CString form;
  const int at = findEither(text, upper, lower, form);
  if (at < 0 || text.GetAt(at + 4) != L']') return;
  const int unit = digit(text.GetAt(at + 2));
  const int decimals = digit(text.GetAt(at + 3));
  text.Replace(text.Mid(at, 5).GetString(), fixedText(scaled(unit, value), decimals).GetString());
}

void replaceWhole(CString& text, const wchar_t* upper, const wchar_t* lower, double value) {
  CString form;
  if (findEither(text, upper, lower, form) < 0) return;
  text.Replace(form.GetString(), fixedText(value, 0).GetString());
}

}  // namespace

CString fillDimTemplate(CString text, const SegmentNumbers& numbers) {
  replaceScaled(text, L"[L", L"[l", numbers.length, lengthIn);
  replaceScaled(text, L"[I", L"[i", numbers.slope, slopeIn);
  replaceWhole(text, L"[N]", L"[n]", numbers.diameter);
  replaceWhole(text, L"[E]", L"[e]", numbers.outDia);
  replaceWhole(text, L"[T]", L"[t]", numbers.thickness);
  return text;
}

}  // namespace plandb::pipes
