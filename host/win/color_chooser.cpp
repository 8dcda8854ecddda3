/*
 * Turns colour requests into a ColorChoice, passes it to the current dialog runner and copies the
 * answer back on confirmation. Cancelling leaves the caller's colour untouched. The plain dialog
 * is fixed to true colours, while the host's dialog derives its modes from the tab flags.
 */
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

bool acedSetColorDialogTrueColor(AcCmColor& color, bool allowMetaColor, const AcCmColor&,
                                 int tabs) {
  ColorChoice choice;
  choice.allowMetaColors = allowMetaColor;
  // Tabs 1 gives indexOnly, 2, 4 or 6 gives trueColorOnly, and 3 leaves both kinds open.
  choice.trueColorOnly = !(tabs & kACITab);
  choice.indexOnly = !(tabs & (kTrueColorTab | kColorBookTab));
  choice.isTrueColor = choice.trueColorOnly || (color.isByColor() && !choice.indexOnly);
  choice.rgb = RGB(color.red(), color.green(), color.blue());
  const int index = color.colorIndex();
  const bool meta = index == AcCmEntityColor::kACIbyBlock || index == AcCmEntityColor::kACIbyLayer;
  // Index 257 becomes 7, as do 0 and 256 when meta colours are not allowed.
  choice.index = index > AcCmEntityColor::kACIbyLayer || (meta && !allowMetaColor) ? 7 : index;
  if (!chooseColor(choice)) return false;
  if (choice.isTrueColor)
    color.setRGB(GetRValue(choice.rgb), GetGValue(choice.rgb), GetBValue(choice.rgb));
  else
    color.setColorIndex(static_cast<std::int16_t>(choice.index));
  return true;
}
