// The screen menu: a dock bar of 32 buttons that pages through the menu tree one level at a
// time; a popup's button shows its items, a command's button runs it. A button whose command no
// loaded module provides, or whose popup holds no such command, is disabled until one does.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "host/rx/rxapp.h"
#include "host/win/control_bars.h"

namespace layer {

constexpr int SCREEN_BUTTON_ID_BASE = 57200;
constexpr int SCREEN_BUTTON_COUNT = 32;
constexpr int SLOT_MAIN = -1, SLOT_LINE = -2, SLOT_EMPTY = -3;
constexpr UINT ID_REFRESH_MENUS = 43300, ID_RESET_VARIABLES = 43301;

// The label of a caption in width units: characters below 256 take one unit, others two.
CString FitLabel(const CString& text, int width);

class CMydockBar : public CAdUiDockControlBar {
 public:
  CMydockBar();
  ~CMydockBar() override;
  // Makes the window in the main frame, docks it and shows or hides it as last left.
  BOOL createWindow();
  BOOL DestroyWindow() override;

  void ToggleScreenMenu();
  void ShowRootLevel();
  void ShowChildLevel(int row);
  int GetParentRow(int row) const;
  void RefreshButtons();
  CRect GetButtonRect(int width, int index) const;
  void OnScreenMenuButton(UINT id);

  const std::vector<int>& slots() const { return slots_; }
  std::vector<CButtonST*> barButtons() override;
  void OnBarCommand(UINT id) override;
  void OnUserClose() override;
  void AddCustomMenuItems(CMenu& menu) override;

 protected:
  BOOL CreateControlBar() override;
  void SizeChanged(const CRect& rect, BOOL floating) override;

 private:
  std::array<std::unique_ptr<CButtonST>, SCREEN_BUTTON_COUNT> buttons_;
  std::vector<int> slots_;
  int buttonWidth_ = 72;
  bool initialised_ = false;
  PxaModulesWatch modules_;  // a module loaded or unloaded: the live buttons are shown anew
};

}  // namespace layer
