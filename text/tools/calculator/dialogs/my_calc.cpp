/*
 * Takes the typed expression from its box, has calculateExpression work it out, shows the answer
 * and copies a successful one to the clipboard. The button and Enter both arrive at OnCalculate,
 * which reads the box directly and does not go through expression_. Cancelling ends in
 * CloseMyCalc, so the shared calculatorMemory instance also learns that the window is gone.
 */
#include "text/tools/calculator/dialogs/my_calc.h"

#include <cstring>

#include "host/win/clipboard.h"
#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/registration.h"
#include "text/tools/calculator/calculation.h"
#include "text/tools/calculator/calculator_windows.h"
#include "text/tools/calculator/fun_calc.h"

namespace text {
namespace {

// The text as Unicode text on the clipboard, the window its owner; the clipboard is left as it
// was when no block can be had.
void putOnClipboard(CWnd& owner, const CString& text) {
  // Counts the terminating zero, which CF_UNICODETEXT requires: "14.00" takes 6 characters, 12
  // bytes with a two-byte wchar_t.
  const std::size_t bytes = (std::size_t(text.GetLength()) + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, bytes);
  if (!block) return;
  std::memcpy(GlobalLock(block), text.GetString(), bytes);
  GlobalUnlock(block);
  // The block is still ours here, so a clipboard that cannot be opened means freeing it.
  if (!OpenClipboard(owner.GetSafeHwnd())) {
    GlobalFree(block);
    return;
  }
  EmptyClipboard();
  // Once SetClipboardData succeeds the system owns the block and it must not be freed; after a
  // failure it is still ours.
  if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
  CloseClipboard();
}

}  // namespace

const DialogTemplate CMyCalc::kTemplate{113,
                                        L"计算器",
                                        {
                                            {IDC_STATIC, ControlKind::Static, L"输入表达式:"},
                                            {kExpression, ControlKind::Edit, L"", ES_LOWERCASE},
                                            {kCalculate, ControlKind::Button, L"计算"},
                                            {IDC_STATIC, ControlKind::Static, L"结果:"},
                                            {kResult, ControlKind::Edit, L"", ES_READONLY},
                                            {kClear, ControlKind::Button, L"清零"},
                                            {kHelp, ControlKind::Button, L"帮助"},
                                        }};

const MessageMap& CMyCalc::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kCalculate, &CMyCalc::OnCalculate),
      onClicked(kClear, &CMyCalc::OnClear),
      onClicked(kHelp, &CMyCalc::OnHelp),
      onMessage(WM_ACAD_KEEPFOCUS, &CMyCalc::OnACADKeepFocus),
  };
  return map;
}

void CMyCalc::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kExpression, expression_);
  // The same limit at which CFunCalc cuts its input.
  DDV_MaxChars(pDX, expression_, CFunCalc::kMaxInput);
}

BOOL CMyCalc::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  return TRUE;
}

void CMyCalc::OnCalculate() {
  CString expression;
  GetDlgItemText(kExpression, expression);
  const Calculation calculation = calculateExpression(expression);
  SetDlgItemText(kResult, calculation.shown);
  if (calculation.succeeded) putOnClipboard(*this, calculation.shown);
}

void CMyCalc::OnClear() {
  SetDlgItemText(kExpression, L"");
  SetDlgItemText(kResult, L"");
  // Emptied before UpdateData(FALSE), which copies expression_ into the box and would otherwise
  // bring back any text held there.
  expression_.Empty();
  UpdateData(FALSE);
}

void CMyCalc::OnHelp() { MessageBox(kCalculatorHelp, kCalculatorHelpCaption, MB_OK); }

void CMyCalc::OnCancel() {
  CDialog::OnCancel();
  CloseMyCalc();
}

}  // namespace text
