/*
 * Turns a control's placement and a cell's DT_ flags into short phrases for display.
 */
#include "host/win/shown_layout.h"

#include "host/win/controls_grid.h"

CString shownPlacement(const WindowState& state) {
  const CRect& at = state.placement;
  if (!at.left && !at.top && !at.right && !at.bottom) return CString();
  CString text;
  text.Format(L" at %d,%d %dx%d", at.left, at.top, at.Width(), at.Height());
  return text;
}

CString shownCellFormat(UINT format) {
  static const struct {
    UINT flag;
    const wchar_t* word;
  } kWords[] = {{DT_CENTER, L"centre"},
                {DT_RIGHT, L"right"},
                {DT_VCENTER, L"middle"},
                {DT_SINGLELINE, L"single line"},
                {DT_END_ELLIPSIS, L"end ellipsis"}};
  // DT_LEFT is zero and has no bit to test, so left is inferred when neither other alignment is
  // set: DT_VCENTER alone gives "left, middle".
  CString text = format & (DT_CENTER | DT_RIGHT) ? L"" : L"left";
  for (const auto& w : kWords)
    if (format & w.flag) text += (text.IsEmpty() ? L"" : L", ") + CString(w.word);
  return text;
}
