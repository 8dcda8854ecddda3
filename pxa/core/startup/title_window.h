// The title window: bitmap 116 of the module on a window of its own size, centred on the screen,
// that closes itself a while after it opens. Shown for 400 ms as the splash while the module
// loads, and for five minutes by mytitle.
#pragma once

#include "host/win/bitmap.h"
#include "host/win/dialog.h"

namespace pxa {

// The window of template 102.
class title : public CDialog {
 public:
  // Loads bitmap 116 of the current resources.
  title();
  ~title() override;

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  void OnTimer(UINT_PTR id);

  // How long the window stays after its first timer tick, in milliseconds.
  UINT m_duration = 0;
  // 0 until the first tick has started the duration.
  BOOL m_armed = FALSE;
  CBitmap m_bitmap;
};

// The splash: the title window for 400 ms, the module's resources current.
void ShowSplash();

}  // namespace pxa
