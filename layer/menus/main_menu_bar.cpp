/*
 * Turns the top level of the menu table into a tool bar of titles with popups and keeps its side
 * and visibility in the registry. Create builds the titles, makes the window, fills root_ and then
 * docks the bar where it was left. A chosen item comes back as an id, which OnMenuCommand maps to
 * a table row whose command it sends. The menu table must be loaded before Create, since titles
 * and popups are copied from it then.
 */
#include "layer/menus/main_menu_bar.h"

#include "host/ed/document.h"
#include "host/rx/print.h"
#include "layer/menus/bar_registry.h"
#include "layer/menus/menu_table.h"
#include "layer/menus/menus_memory.h"

namespace layer {
namespace {

constexpr UINT kToolBarId = 59392;

// The menu control draws a title 6 pixels a unit (two a Chinese character) and 12 more, 22 high;
// the accelerator's "&" is not drawn.
CSize titleSize(const CString& title) {
  // Example: "文件(&F)" counts 2 + 2 + 1 + 1 + 1 = 7 units, so it is 6 * 7 + 12 = 54 wide.
  int units = 0;
  for (int i = 0; i < title.GetLength(); ++i)
    if (title[i] != L'&') units += title[i] < 256 ? 1 : 2;
  return {6 * units + 12, 22};
}

}  // namespace

BOOL CPxaMenuBar::CreateMenuBarTitles(CFrameWnd* parent, DWORD style, UINT id) {
  titles_.clear();
  screenWidth_ = GetSystemMetrics(SM_CXSCREEN);
  screenHeight_ = GetSystemMetrics(SM_CYSCREEN);
  for (int r = 0; r < GetMenuRowCount(); ++r) {
    const MenuRow& row = MenuTable(r);
    if (row.popup != 1 || row.level != 0) continue;
    // On a narrow screen the last two characters go: "工具&T" becomes "工具".
    titles_.push_back(screenWidth_ < 940 ? row.label.Left(row.label.GetLength() - 2) : row.label);
  }
  if (!Create(parent, style, id)) return FALSE;
  root_.CreatePopupMenu();
  int title = 0;
  for (int r = 0; r < GetMenuRowCount(); ++r) {
    if (MenuTable(r).level != 0) continue;
    CMenu popup;
    popup.CreatePopupMenu();
    int consumed = 0;
    // consumed is not needed here, as the level test above passes over the rows below each popup.
    BuildPopupMenu(popup, kIconAreaColour, GetMenuRowCount(), r, consumed);
    // Titles and popups are paired by order alone, so the level 0 rows have to be popups, as the
    // first loop demands.
    root_.AppendMenu(MF_POPUP, &popup, titles_.at(size_t(title++)));
  }
  return TRUE;
}

CSize CPxaMenuBar::titleButtonSize() const {
  // The first title sets the size of all buttons.
  return titles_.empty() ? CSize{} : titleSize(titles_.front());
}

CSize CPxaMenuBar::layout(DWORD mode) {
  if (titles_.empty()) return {};
  if (vertical_) mode &= ~LM_HORZ;
  const bool horizontal = (mode & (LM_HORZ | LM_HORZDOCK)) != 0;
  const CSize button = titleButtonSize();
  const int count = int(titles_.size());
  // With five titles of 36 by 22 the bar is 42 by 134 when vertical and 204 by 28 when horizontal.
  if (!horizontal) return {button.cx + 6, button.cy * count + 24};
  return {button.cx * count + 24, button.cy + 6};
}

CSize CPxaMenuBar::CalcFixedLayout(BOOL, BOOL horizontal) {
  return layout(horizontal ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK);
}

CSize CPxaMenuBar::CalcDynamicLayout(int, DWORD mode) {
  const DWORD side = GetBarStyle();
  // Has to be set before layout, which ignores LM_HORZ for a bar docked left or right.
  vertical_ = side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_RIGHT;
  return layout(mode);
}

void CPxaMenuBar::OnMenuSelect(const CMenu::Item& item) {
  CString prompt;
  if (!item.help.IsEmpty())
    prompt.Format(L"%s: %s", item.help.GetString(), item.command.GetString());
  GetDockingFrame()->SetMessageText(prompt);
}

void CPxaMenuBar::OnMenuCommand(UINT id) {
  // Undoes the MENU_ID_BASE + row numbering of BuildPopupMenu; ids outside the table are ignored.
  const int row = int(id) - MENU_ID_BASE;
  if (row < 0 || row >= GetMenuRowCount()) return;
  if (!acDocManager->curDocument()) return;
  SendMenuCommand(MenuTable(row).command);
}

CPxaDockBar::CPxaDockBar() = default;
CPxaDockBar::~CPxaDockBar() = default;

BOOL CPxaDockBar::Create() {
  CFrameWnd* frame = acedGetAcadFrame();
  menuBar_ = std::make_unique<CPxaMenuBar>();
  if (!menuBar_->CreateMenuBarTitles(frame, WS_CHILD | WS_VISIBLE, kToolBarId)) return FALSE;
  menuBar_->EnableDocking(CBRS_ALIGN_ANY);
  menuBar_->SetWindowText(L"Tavron");
  DWORD side = CBRS_ALIGN_TOP;
  // The numbers are those DestroyWindow stores; 0, an absent value or an unknown one docks at the
  // top.
  switch (readBarValue(L"menubar1", 0)) {
    case 1: side = CBRS_ALIGN_BOTTOM; break;
    case 2: side = CBRS_ALIGN_LEFT; break;
    case 3: side = CBRS_ALIGN_RIGHT; break;
    default: break;
  }
  const CRect rect{0, 0, GetSystemMetrics(SM_CXSCREEN), 24};
  frame->DockControlBar(menuBar_.get(), side, &rect);
  // The bar is visible at this point, so the toggle hides it.
  if (readBarValue(L"menushow1", 1) == 0) Toggle();
  return TRUE;
}

void CPxaDockBar::Toggle() {
  if (!menuBar_ || !menuBar_->GetSafeHwnd()) return;
  CFrameWnd* frame = menuBar_->GetDockingFrame();
  const bool show = !menuBar_->IsVisible();
  frame->ShowControlBar(menuBar_.get(), show, FALSE);
  CRect r;
  menuBar_->GetWindowRect(&r);
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  // A bar with less than two pixels on the screen could not be reached, so it is docked at the top
  // again. On a screen 1920 wide, a left edge of 1919 is enough for that.
  if (show && (r.right < 2 || r.left > w - 2 || r.bottom < 2 || r.top > h - 2)) {
    const CRect top{0, 0, w, 24};
    frame->DockControlBar(menuBar_.get(), CBRS_ALIGN_TOP, &top);
  }
  if (!show) {
    // The first hiding since the load names the TAVRON command, later ones the Ctrl+F12 key.
    acutPrintf(menusMemory().menuBarHidden ? L"\n请按下 Ctrl+F12 键呼出澄岳主菜单!"
                                           : L"\n请运行\"TAVRON\"命令呼出澄岳主菜单!");
    menusMemory().menuBarHidden = true;
  }
  writeBarValue(L"menushow1", show ? 1 : 0);
}

BOOL CPxaDockBar::DestroyWindow() {
  if (!menuBar_) return FALSE;
  int stored = 0;
  switch (menuBar_->GetBarStyle()) {
    case CBRS_ALIGN_BOTTOM: stored = 1; break;
    case CBRS_ALIGN_LEFT: stored = 2; break;
    case CBRS_ALIGN_RIGHT: stored = 3; break;
    default: break;
  }
  writeBarValue(L"menubar1", stored);
  menuBar_.reset();
  return TRUE;
}

}  // namespace layer
