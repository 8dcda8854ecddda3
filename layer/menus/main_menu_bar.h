// The main menu bar: a tool bar whose titles are the top popups of the menu tree, each dropping
// down its popup; CPxaDockBar is the invisible carrier that owns it.
#pragma once
#include <memory>
#include <vector>

#include "host/win/control_bars.h"

namespace layer {

constexpr COLORREF kIconAreaColour = RGB(236, 235, 220);

class CPxaMenuBar : public CToolBar {
 public:
  // The titles (without accelerators below 940 pixels of screen) and the tool bar's window.
  BOOL CreateMenuBarTitles(CFrameWnd* parent, DWORD style, UINT id);
  const std::vector<CString>& titles() const { return titles_; }
  bool vertical() const { return vertical_; }
  // The size of one title button of the menu control.
  CSize titleButtonSize() const;

  CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
  CSize CalcDynamicLayout(int length, DWORD mode) override;
  const CMenu* barMenu() const override { return &root_; }
  void OnBarCommand(UINT id) override { OnMenuCommand(id); }
  void OnMenuSelect(const CMenu::Item& item) override;
  void OnMenuCommand(UINT id);

 private:
  CSize layout(DWORD mode);
  std::vector<CString> titles_;
  CMenu root_;
  int barHeight_ = 24;
  int screenWidth_ = 0, screenHeight_ = 0;
  bool vertical_ = false;
};

class CPxaDockBar {
 public:
  CPxaDockBar();
  ~CPxaDockBar();
  // Makes the menu bar, docks it at its stored side and hides it when it was left hidden.
  BOOL Create();
  BOOL DestroyWindow();  // stores the dock side and deletes the menu bar
  void Toggle();
  CPxaMenuBar* menuBar() const { return menuBar_.get(); }

 private:
  std::unique_ptr<CPxaMenuBar> menuBar_;
};

}  // namespace layer
