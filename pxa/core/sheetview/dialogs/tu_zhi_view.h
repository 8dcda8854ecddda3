// CTuZhiView ("图纸查看"): the modeless sheet-view window. Each button keeps its operation code and
// posts mkTuZhiView, which does the work in command context.
#pragma once

#include "host/win/dialog.h"

namespace pxa {

class CTuZhiView : public CAcUiDialog {
 public:
  static const DialogTemplate kTemplate;
  CTuZhiView();

  int m_operation = -1;  // the code of the last button pressed

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override {}  // Enter does nothing
  void OnCancel() override;
  void close() { DestroyWindow(); }

 private:
  template <int Code>
  void OnButton();
  LRESULT OnACADKeepFocus(WPARAM, LPARAM) { return TRUE; }
};

// The open window, or null.
CTuZhiView* tuZhiView();
// Creates and shows the window unless it is open.
void ShowTuZhiView();
// Destroys the window when it is open and forgets it.
void CloseTuZhiView();
// Keeps the code in the window and posts mkTuZhiView.
void PostSheetViewCommand(int code);

}  // namespace pxa
