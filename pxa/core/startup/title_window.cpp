#include "pxa/core/startup/title_window.h"

#include "host/win/control_bars.h"
#include "pxa/common/module_resources.h"

namespace pxa {
namespace {

constexpr UINT kTitleBitmap = 116;
constexpr UINT_PTR kTimer = 275;
constexpr UINT kFirstTick = 10;  // ms: the duration starts with the first tick
constexpr UINT kSplashDuration = 400;

// A pop-up with a thin border and no caption, system-modal and without controls; its size is
// the bitmap's.
const DialogTemplate kTitleTemplate(102, L"", {}, nullptr, DS_SYSMODAL);

}  // namespace

title::title() : CDialog(kTitleTemplate) { m_bitmap.LoadBitmap(kTitleBitmap); }

title::~title() { m_bitmap.DeleteObject(); }

// Centred on the primary screen (integer halves), one pixel wider and higher than the bitmap.
BOOL title::OnInitDialog() {
  BITMAP size;
  m_bitmap.GetBitmap(&size);
  const int left = (GetSystemMetrics(SM_CXSCREEN) - size.bmWidth) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - size.bmHeight) / 2;
  MoveWindow(CRect{left, top, left + size.bmWidth + 1, top + size.bmHeight + 1});
  ShowWindow(SW_SHOW);
  m_armed = FALSE;
  SetTimer(kTimer, kFirstTick);
  return TRUE;
}

const MessageMap& title::GetMessageMap() const {
  static const MessageMap map = {onTimer(&title::OnTimer)};
  return map;
}

// The first tick starts the duration; the next closes the window as if confirmed.
void title::OnTimer(UINT_PTR) {
  if (!m_armed) {
    SetTimer(kTimer, m_duration);
    m_armed = TRUE;
    return;
  }
  EndDialog(IDOK);
}

void ShowSplash() {
  ModuleResources resources;
  title window;
  window.m_duration = kSplashDuration;
  window.DoModal();
}

}  // namespace pxa
