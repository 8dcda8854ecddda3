/*
 * Posts a button's caption as command-line input and formats numbers as captions.
 */
#include "rgix/lines/roads/button_text.h"

#include "host/ed/cmdline.h"

namespace rgix {

void M_SendBtnTextToCmd(CWnd* button) {
  if (!button) return;
  CString caption;
  button->GetWindowText(caption);
  if (caption.IsEmpty()) return;
  CString typed;
  typed.Format(L"%s\n", caption.GetString());
  pxaPostCommandText(typed.str());
}

CString M_DistanceCaption(double value) {
  CString text;
  text.Format(L"%.2f", value);
  // Zeros go before the point: 160.00 becomes "160." and then 160.
  text.TrimRight(L'0');
  text.TrimRight(L'.');
  return text;
}

}  // namespace rgix
