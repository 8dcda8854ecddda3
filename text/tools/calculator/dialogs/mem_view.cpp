/*
 * Runs a window that takes a block from the C heap at each timer tick, writes its address into a
 * read-only box and frees it again. OnInitDialog starts the timer and DestroyWindow stops it,
 * while cancelling ends in CloseMemView.
 */
#include "text/tools/calculator/dialogs/mem_view.h"

#include <cstdint>
#include <cstdlib>

#include "host/base/format.h"
#include "plandb/helpers/registration.h"
#include "text/tools/calculator/calculator_windows.h"

namespace text {
namespace {

constexpr std::size_t kProbeBytes = 597;

}  // namespace

const DialogTemplate CMemView::kTemplate{128,
                                         L"",
                                         {
                                             {IDC_STATIC, ControlKind::Static, L"地址:"},
                                             {kAddress, ControlKind::Edit, L"", ES_READONLY},
                                         }};

// Keeps the low 32 bits, so the text has eight digits even for a 64-bit address: 0x12345ABCDEF0 is
// shown as 0X5ABCDEF0.
CString memoryViewText(const void* address) {
  if (!address) return L"内存不够!";
  return CString(formatWide(L"0X%08X", unsigned(std::uintptr_t(address) & 0xFFFFFFFFu)));
}

const MessageMap& CMemView::GetMessageMap() const {
  static const MessageMap map = {onTimer(&CMemView::OnTimer)};
  return map;
}

BOOL CMemView::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  SetTimer(kTimer, 1000);
  return TRUE;
}

BOOL CMemView::DestroyWindow() {
  // The timer belongs to the window, so there is one to stop only while the window exists.
  if (isOpen()) KillTimer(kTimer);
  return CDialog::DestroyWindow();
}

void CMemView::OnTimer(UINT_PTR id) {
  if (id != kTimer) return;
  void* block = std::malloc(kProbeBytes);
  SetDlgItemText(kAddress, memoryViewText(block));
  std::free(block);
}

void CMemView::OnCancel() {
  CDialog::OnCancel();
  CloseMemView();
}

}  // namespace text
