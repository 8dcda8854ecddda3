#include "host/win/color_chooser.h"

#include "host/win/dialog_runner.h"

bool chooseColor(ColorChoice& color) { return currentDialogRunner().chooseColor(color); }

CColorDialog::CColorDialog(COLORREF initial, DWORD, CWnd*) : color_(initial) {}

INT_PTR CColorDialog::DoModal() {
  ColorChoice choice;
  choice.isTrueColor = true;
  choice.trueColorOnly = true;
  choice.rgb = color_;
  if (!chooseColor(choice)) return IDCANCEL;
  color_ = choice.rgb;
  return IDOK;
}
