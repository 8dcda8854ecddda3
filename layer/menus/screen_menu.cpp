/*
 * Shows the menu tree one level at a time on a fixed set of buttons. slots_ says what each button
 * stands for: a row of the menu table or one of the SLOT_ marks. ShowRootLevel and ShowChildLevel
 * just rewrite slots_, so RefreshButtons has to follow before the change is seen. A click is
 * looked up in slots_ and either opens another level or sends the row's command. Side and
 * visibility are kept in the registry and restored by createWindow.
 */
#include "layer/menus/screen_menu.h"

#include "layer/menus/bar_registry.h"
#include "layer/menus/menu_table.h"
#include "plandb/helpers/command_input.h"

namespace layer {
namespace {

constexpr int kButtonHeight = 20;
constexpr COLORREF kScreenMenuSilver = RGB(192, 192, 192);

// A picture of the folder by resource name, shown as it is (silver is its transparent colour).
void setPicture(CButtonST& button, const CString& name) {
  button.SetBitmaps(LoadMenuIcon(name, kScreenMenuSilver), name);
}

// What one button shows.
struct ButtonFace {
  CString caption, help, command;
  bool disabled = true;
  int kind = 0;  // 0 a command (its icon), 1 a popup below the line, 2 a popup above it
  bool noPrompt = true;
};

// pastLine tells the two uses of a popup row apart: above the line it leads back up, below it
// opens a level.
ButtonFace faceOf(int slot, bool pastLine) {
  ButtonFace face;
  if (slot == SLOT_MAIN) {
    face.caption = L"主 菜 单";
    face.disabled = false;
    face.kind = 2;
  } else if (slot == SLOT_LINE) {
    face.caption = L"━━━━";
  } else if (slot >= 0 && slot < GetMenuRowCount()) {
    const MenuRow& row = MenuTable(slot);
    // A command that nothing loaded runs, or a popup of such commands only, is disabled.
    face = {row.label, row.help, row.command, !MenuRowRuns(slot), row.popup, row.popup == 1};
    if (row.popup == 1 && !pastLine) face.kind = 2;
  }
  return face;
}

// Two characters are spread with two ideographic spaces, three with single blanks.
CString spread(const CString& label) {
  if (label.GetLength() == 2) return CString(label.Left(1)) + L"\u3000\u3000" + label.Mid(1);
  if (label.GetLength() == 3)
    return CString(label.Left(1)) + L" " + label.Mid(1, 1) + L" " + label.Mid(2);
  return label;
}

}  // namespace

CString FitLabel(const CString& text, int width) {
  CString shown;
  int used = 0;
  // Wide characters count two units, so width 8 holds four of them. One that meets a single free
  // unit is left out, yet a narrow one after it may still fit: "abcdefg文x" gives "abcdefgx".
  for (int i = 0; i < text.GetLength() && used < width; ++i) {
    const wchar_t c = text[i];
    if (c < 256) {
      shown += c;
      used += 1;
    } else if (used < width - 1) {
      shown += c;
      used += 2;
    }
  }
  return shown;
}

CMydockBar::CMydockBar() : modules_([this] { RefreshButtons(); }) {}
CMydockBar::~CMydockBar() = default;

BOOL CMydockBar::createWindow() {
  CFrameWnd* frame = acedGetAcadFrame();
  if (!Create(frame, L"屏幕菜单", 0, WS_CHILD | WS_VISIBLE, CRect{})) return FALSE;
  EnableDocking(CBRS_ALIGN_ANY);
  const CRect side{0, 0, 90, 200}, across{0, 0, 200, 45};
  // Each case docks twice, once upright and once across, and the bar stays where the second call
  // puts it. The numbers match those DestroyWindow stores.
  switch (readBarValue(L"menubar", 0)) {
    case 1:
      frame->DockControlBar(this, CBRS_ALIGN_LEFT, &side);
      frame->DockControlBar(this, CBRS_ALIGN_TOP, &across);
      break;
    case 2:
      frame->DockControlBar(this, CBRS_ALIGN_LEFT, &side);
      frame->DockControlBar(this, CBRS_ALIGN_BOTTOM, &across);
      break;
    case 3:
      frame->DockControlBar(this, CBRS_ALIGN_TOP, &across);
      frame->DockControlBar(this, CBRS_ALIGN_LEFT, &side);
      break;
    default:
      frame->DockControlBar(this, CBRS_ALIGN_TOP, &across);
      frame->DockControlBar(this, CBRS_ALIGN_RIGHT, &side);
      break;
  }
  // Without a stored value the menu starts hidden; the new window is visible, so the toggle hides
  // it.
  if (readBarValue(L"menushow", 0) == 0) ToggleScreenMenu();
  // Set after the docking above, so that size changes during it do not reach SetFloatingRect in
  // SizeChanged.
  initialised_ = true;
  if (!IsFloating()) SetFloatingRect({0, 0, 90, 454});
  return TRUE;
}

BOOL CMydockBar::CreateControlBar() {
  CRect r;
  GetWindowRect(&r);
  for (int i = 0; i < SCREEN_BUTTON_COUNT; ++i) {
    // slots_ gets one entry per button, since RefreshButtons indexes both alike; ShowRootLevel
    // replaces these zeros before they are read.
    slots_.push_back(0);
    buttons_[i] = std::make_unique<CButtonST>();
    buttons_[i]->Create(L"", GetButtonRect(r.Width(), i), this, SCREEN_BUTTON_ID_BASE + i);
    setPicture(*buttons_[i], L"109");
    buttons_[i]->SetTooltipText(L"");
  }
  ShowRootLevel();
  RefreshButtons();
  return TRUE;
}

void CMydockBar::SizeChanged(const CRect& rect, BOOL floating) {
  for (int i = 0; i < SCREEN_BUTTON_COUNT; ++i)
    if (buttons_[i]) buttons_[i]->MoveWindow(GetButtonRect(rect.Width(), i));
  if (!floating && initialised_) SetFloatingRect({0, 0, 90, 454});
}

CRect CMydockBar::GetButtonRect(int width, int index) const {
  int top = 5, left = 5;
  const DWORD side = GetBarStyle();
  // Leaves 20 pixels free at the top of a bar docked at a side, or at the left of one docked
  // across.
  if (side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_RIGHT) top = 20;
  if (side == CBRS_ALIGN_TOP || side == CBRS_ALIGN_BOTTOM) left = 20;
  const int usable = width - left - 1;
  // At least one column, or a bar narrower than a button would divide by zero below. With
  // buttonWidth_ 80 and a width of 1000 docked at the top, usable is 979, giving 12 columns at a
  // pitch of 81; button 13 then lies at x 101, y 25.
  const int columns = std::max(1, usable / buttonWidth_);
  const int pitch = usable / columns;
  const int x = left + pitch * (index % columns), y = top + kButtonHeight * (index / columns);
  return {x, y, x + buttonWidth_, y + kButtonHeight};
}

void CMydockBar::ShowRootLevel() {
  std::vector<int> list{SLOT_MAIN, SLOT_LINE};
  for (int r = 0; r < GetMenuRowCount(); ++r)
    if (MenuTable(r).level == 0) list.push_back(r);
  // Buttons left over become empty, and rows beyond the last button are not shown.
  for (int i = 0; i < int(slots_.size()); ++i)
    slots_[i] = i < int(list.size()) ? list[i] : SLOT_EMPTY;
}

int CMydockBar::GetParentRow(int row) const {
  if (row < 0 || row >= GetMenuRowCount()) return 0;
  // Parents stand before their children, so the nearest earlier row of a lower level is the
  // parent. A top row has none and gives 0.
  for (int r = row; r >= 0; --r)
    if (MenuTable(r).level < MenuTable(row).level) return r;
  return 0;
}

void CMydockBar::ShowChildLevel(int row) {
  const int level = MenuTable(row).level;
  std::vector<int> list{SLOT_MAIN};
  // Above the line stands the way back. For a level 1 row 7 under row 3 the slots are main, 3, 7,
  // line and then the level 2 rows below 7; from level 2 on, the main entry alone leads back.
  if (level == 1) list.push_back(GetParentRow(row));
  if (level <= 1) list.push_back(row);
  list.push_back(SLOT_LINE);
  // Ends at the first row that is not below this one; deeper descendants are passed over.
  for (int r = row + 1; r < GetMenuRowCount() && MenuTable(r).level > level; ++r)
    if (MenuTable(r).level == level + 1) list.push_back(r);
  for (int i = 0; i < int(slots_.size()); ++i)
    slots_[i] = i < int(list.size()) ? list[i] : SLOT_EMPTY;
}

void CMydockBar::RefreshButtons() {
  // The callback given to modules_ exists from the constructor on, before CreateControlBar has
  // made the buttons.
  if (!buttons_[0]) return;
  GetDockingFrame()->focusCommandLine();
  bool pastLine = false;
  for (int i = 0; i < SCREEN_BUTTON_COUNT; ++i) {
    CButtonST& button = *buttons_[i];
    ButtonFace face = faceOf(slots_[i], pastLine);
    // Set after the face is taken, so it applies to the slots below the line.
    if (slots_[i] == SLOT_LINE) pastLine = true;
    const int amp = face.caption.Find(L'&');
    // The caption ends at its accelerator mark: "标注&0" shows as "标注".
    if (amp >= 0) face.caption = face.caption.Left(amp);
    const CString shown = FitLabel(face.caption, 8);
    // The tooltip gives the full caption, and just for captions that FitLabel shortened.
    const bool truncated = shown.CompareNoCase(face.caption) != 0;
    button.SetWindowText(spread(shown));
    if (face.kind == 0) {
      CString icon;
      icon.Format(L"PXA_%s_16", face.command.GetString());
      // Loaded here to learn whether the picture exists; commands without one get picture 109.
      if (LoadMenuIcon(icon, kScreenMenuSilver))
        setPicture(button, icon);
      else
        setPicture(button, L"109");
    } else {
      setPicture(button, face.kind == 1 ? L"107" : L"106");
    }
    if (face.disabled) {
      button.SetTooltipText(L"");
      button.ActivateTooltip(FALSE);
      button.SetStatusPrompt(L"");
      button.EnableWindow(FALSE);
      continue;
    }
    button.SetStatusPrompt(face.noPrompt ? CString(L" ") : face.help + L": " + face.command);
    button.SetTooltipText(truncated ? face.caption : CString());
    button.ActivateTooltip(truncated);
    button.EnableWindow(TRUE);
  }
}

void CMydockBar::OnScreenMenuButton(UINT id) {
  const int index = int(id) - SCREEN_BUTTON_ID_BASE;
  if (index < 0 || index >= int(slots_.size())) return;
  const int slot = slots_[index];
  buttons_[index]->ActivateTooltip(FALSE);
  if (slot == SLOT_MAIN) {
    ShowRootLevel();
    RefreshButtons();
    return;
  }
  // The line and empty slots are no table rows, so a click on them does nothing.
  if (slot < 0 || slot >= GetMenuRowCount()) return;
  if (MenuTable(slot).popup != 1) return SendMenuCommand(MenuTable(slot).command);
  ShowChildLevel(slot);
  RefreshButtons();
}

std::vector<CButtonST*> CMydockBar::barButtons() {
  std::vector<CButtonST*> list;
  for (auto& b : buttons_)
    if (b) list.push_back(b.get());
  return list;
}

void CMydockBar::OnBarCommand(UINT id) {
  // The two context menu entries are tested first, because any other id is taken for a button.
  if (id == ID_REFRESH_MENUS) return M_SetMsgToCmd(L"mnu");
  if (id == ID_RESET_VARIABLES) return M_SetMsgToCmd(L"resetvar");
  OnScreenMenuButton(id);
}

void CMydockBar::AddCustomMenuItems(CMenu& menu) {
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, ID_REFRESH_MENUS, L"刷新工具栏(&L)");
  menu.AppendMenu(MF_STRING, ID_RESET_VARIABLES, L"系统恢复(&F)");
}

void CMydockBar::ToggleScreenMenu() {
  if (!m_hWnd) return;
  const bool show = !IsVisible();
  GetDockingFrame()->ShowControlBar(this, show, FALSE);
  writeBarValue(L"menushow", show ? 1 : 0);
}

void CMydockBar::OnUserClose() {
  // Closing the bar by hand does not pass through ToggleScreenMenu, so the hidden state is stored
  // here.
  writeBarValue(L"menushow", 0);
  CAdUiDockControlBar::OnUserClose();
}

BOOL CMydockBar::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // The side has to be read before the base class destroys the window. A floating bar matches none
  // of the three and stores 0, which docks it at the right next time.
  const DWORD side = GetBarStyle();
  int stored = 0;
  if (side == CBRS_ALIGN_TOP) stored = 1;
  if (side == CBRS_ALIGN_BOTTOM) stored = 2;
  if (side == CBRS_ALIGN_LEFT) stored = 3;
  writeBarValue(L"menubar", stored);
  return CAdUiDockControlBar::DestroyWindow();
}

}  // namespace layer
