// PRESSKEY, MENUPICK and BARPRESS: what the user does with the keyboard and the main frame's
// bars, done from a script or the terminal. The status prompt and the tooltip shown on the way
// are printed; a popup picked by MENUPICK stays dropped down, its items listed. MENUPICK without a
// bar title picks from the window's own menu bar, whose items run their macros. A row the window
// greys (its command not loaded) is refused, as the window refuses it.
#include <string>
#include <vector>

#include "host/commands/window/window_commands.h"
#include "host/ed/cmdline.h"
#include "host/ed/live_command.h"
#include "host/ed/message_filter.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "host/win/control_bars.h"
#include "host/win/host_menus.h"

namespace {

bool ask(const wchar_t* prompt, std::wstring& answer) {
  wchar_t text[512] = {};
  if (acedGetString(1, prompt, text) != RTNORM) return false;
  answer = text;
  return !answer.empty();
}

// A caption as the user reads it: no accelerator marks, nothing from its tab on, no "...".
std::wstring shownCaption(const CString& caption) {
  std::wstring out;
  const std::wstring text = caption.str();
  for (size_t i = 0; i < text.size() && text[i] != L'\t'; ++i) {
    if (text[i] == L'&') {
      // The marked letter is the accelerator; one in brackets after the caption, "(&M)", goes
      // with its brackets.
      if (!out.empty() && out.back() == L'(' && i + 2 < text.size() && text[i + 2] == L')') {
        out.pop_back();
        i += 2;
      } else {
        ++i;
      }
      continue;
    }
    out += text[i];
  }
  if (out.ends_with(L"...")) out.resize(out.size() - 3);
  return out;
}

// Blanks and ideographic spaces do not count when a button's text is matched.
std::wstring packed(const std::wstring& text) {
  std::wstring out;
  for (wchar_t c : text)
    if (c != L' ' && c != L'\u3000') out += c;
  return out;
}

// A greyed row, or one whose command no loaded module provides (the window greys it too), is
// refused with its name: the pick fails.
bool refusedAsGreyed(const std::wstring& caption, bool greyed, bool runsNow,
                     const std::wstring& command) {
  if (greyed)
    acutPrintf(L"\nThe menu item \"%ls\" is greyed.", caption.c_str());
  else if (!runsNow)
    acutPrintf(L"\nThe menu item \"%ls\" is greyed: no loaded module provides %ls.",
               caption.c_str(), command.c_str());
  else
    return false;
  pxaFailCommand();
  return true;
}

// The window's own menu bar: a path of a popup's caption and an item's; the item's macro runs as
// the menu would run it, a popup alone lists its items.
void pickHostMenu(const std::wstring& path) {
  const size_t slash = path.find(L'/');
  const std::wstring head = path.substr(0, slash);
  const PxaPopupMenu* popup = nullptr;
  for (const PxaPopupMenu* menu : pxaHostMenus().menuBar())
    if (!popup && shownCaption(menu->name()) == head) popup = menu;
  const PxaMenuItem* chosen = nullptr;
  if (popup && slash != std::wstring::npos)
    for (const PxaMenuItem& item : popup->items())
      if (!chosen && !item.caption.empty() &&
          shownCaption(CString(item.caption.c_str())) == path.substr(slash + 1))
        chosen = &item;
  if (!popup || (slash != std::wstring::npos && !chosen)) {
    acutPrintf(L"\nNo menu item \"%ls\".", path.c_str());
    return pxaFailCommand();
  }
  if (!chosen) {
    std::wstring line;
    for (const PxaMenuItem& item : popup->items())
      if (!item.caption.empty())
        line += (line.empty() ? L"" : L" | ") + shownCaption(CString(item.caption.c_str()));
    acutPrintf(L"\n%ls: %ls", path.c_str(), line.c_str());
    return;
  }
  bool cancelsFirst = false;
  const std::vector<std::wstring> lines = pxaMacroLines(chosen->macro, cancelsFirst);
  if (refusedAsGreyed(shownCaption(CString(chosen->caption.c_str())), false,
                      pxaMacroRunsNow(chosen->macro), lines.empty() ? L"" : lines.front()))
    return;
  std::wstring text;
  for (const std::wstring& line : lines) text += line + L"\n";
  if (!text.empty()) pxaPostCommandText(text);
}

// The shown bar of that title; null, told, when there is none or it is hidden.
CControlBar* findShownBar(const std::wstring& title) {
  CControlBar* bar = acedGetAcadFrame()->findBar(CString(title.c_str()));
  if (!bar) acutPrintf(L"\nNo bar \"%ls\".", title.c_str());
  if (bar && !bar->IsVisible()) {
    acutPrintf(L"\nThe bar \"%ls\" is hidden.", title.c_str());
    return nullptr;
  }
  return bar;
}

CControlBar* askBar() {
  std::wstring title;
  return ask(L"\nEnter bar title: ", title) ? findShownBar(title) : nullptr;
}

// Prints what the status bar shows, then puts it back.
void showStatus() {
  CFrameWnd* frame = acedGetAcadFrame();
  if (!packed(frame->statusText().str()).empty())
    acutPrintf(L"\nstatus: %ls", frame->statusText().GetString());
  frame->restoreStatusBar();
}

void listMenu(const std::wstring& path, const CMenu& popup) {
  std::wstring line;
  for (const CMenu::Item& item : popup.items())
    if (!(item.flags & MF_SEPARATOR))
      line += (line.empty() ? L"" : L" | ") + shownCaption(item.text);
  acutPrintf(L"\n%ls: %ls", path.c_str(), line.c_str());
}

void listButtons(CControlBar& bar) {
  std::wstring line;
  for (CButtonST* b : bar.barButtons())
    if (b->IsWindowEnabled() && !b->GetWindowText().IsEmpty())
      line += (line.empty() ? L"" : L" | ") + b->GetWindowText().str();
  acutPrintf(L"\n%ls: %ls", bar.GetWindowText().GetString(), line.c_str());
}

CButtonST* findButton(CControlBar& bar, const std::wstring& which) {
  std::vector<CButtonST*> buttons = bar.barButtons();
  wchar_t* end = nullptr;
  const long number = std::wcstol(which.c_str(), &end, 10);
  if (end && *end == 0)
    return number >= 1 && number <= long(buttons.size()) ? buttons[number - 1] : nullptr;
  for (CButtonST* b : buttons)
    if (!b->GetWindowText().IsEmpty() && packed(b->GetWindowText().str()) == packed(which))
      return b;
  return nullptr;
}

}  // namespace

namespace hostcmd {

void pressKeyCommand() {
  std::wstring key;
  if (!ask(L"\nEnter key: ", key)) return;
  bool known = false;
  pxaPressKey(key, known);
  if (!known) {
    acutPrintf(L"\nNo key \"%ls\".", key.c_str());
    pxaFailCommand();
  }
}

void menuPickCommand() {
  wchar_t title[512] = {};
  if (acedGetString(1, L"\nEnter bar title <menu bar>: ", title) != RTNORM) return pxaFailCommand();
  std::wstring path;
  if (title[0] == 0) {
    if (!ask(L"\nEnter menu path: ", path)) return pxaFailCommand();
    return pickHostMenu(path);
  }
  CControlBar* bar = findShownBar(title);
  const CMenu* menu = bar ? bar->barMenu() : nullptr;
  if (bar && !menu) acutPrintf(L"\nThe bar has no menu.");
  if (!menu || !ask(L"\nEnter menu path: ", path)) return pxaFailCommand();
  CFrameWnd* frame = acedGetAcadFrame();
  frame->closeMenu();
  const CMenu::Item* chosen = nullptr;
  std::vector<int> positions;
  for (size_t start = 0; menu && start <= path.size();) {
    size_t slash = path.find(L'/', start);
    if (slash == std::wstring::npos) slash = path.size();
    const std::wstring step = path.substr(start, slash - start);
    chosen = nullptr;
    const std::vector<CMenu::Item>& items = menu->items();
    for (size_t i = 0; i < items.size() && !chosen; ++i)
      if (!(items[i].flags & MF_SEPARATOR) && shownCaption(items[i].text) == step) {
        chosen = &items[i];
        positions.push_back(int(i));
      }
    if (!chosen) break;
    menu = chosen->popup.get();
    start = slash + 1;
  }
  if (!chosen) {
    acutPrintf(L"\nNo menu item \"%ls\".", path.c_str());
    return pxaFailCommand();
  }
  if (chosen->popup) {  // a popup drops down and shows its items
    listMenu(path, *chosen->popup);
    return frame->dropDownMenu(*bar, positions);
  }
  if (refusedAsGreyed(shownCaption(chosen->text), chosen->flags & (MF_GRAYED | MF_DISABLED),
                      pxaSendsLiveCommand(chosen->command.str()), chosen->command.str()))
    return;
  bar->OnMenuSelect(*chosen);
  showStatus();
  bar->OnBarCommand(chosen->id);
}

void barPressCommand() {
  CControlBar* bar = askBar();
  std::wstring which;
  if (!bar || !ask(L"\nEnter button number or text: ", which)) return pxaFailCommand();
  CButtonST* button = findButton(*bar, which);
  if (!button) {
    acutPrintf(L"\nNo button \"%ls\".", which.c_str());
    return pxaFailCommand();
  }
  if (!button->IsWindowEnabled()) {
    acutPrintf(L"\nThe button is disabled.");
    return;
  }
  acedGetAcadFrame()->SetMessageText(button->statusPrompt());
  showStatus();
  if (button->tooltipActive()) acutPrintf(L"\ntooltip: %ls", button->tooltip().GetString());
  bar->OnBarCommand(UINT(button->GetDlgCtrlID()));
  listButtons(*bar);
}

}  // namespace hostcmd
