/*
 * Keeps the registered key filters and feeds them simulated key presses. pxaPressKey turns a name
 * into a key code, then offers the message to the filters until one takes it, with the Ctrl state
 * visible through GetKeyState meanwhile.
 */
#include "host/ed/message_filter.h"

#include <algorithm>
#include <cwctype>
#include <vector>

namespace {

std::vector<AcedFilterWinMsgFn>& filters() {
  // Created on first use, so registration works even during static initialisation.
  static std::vector<AcedFilterWinMsgFn> list;
  return list;
}

bool gCtrlDown = false;

// The key code of a name, or 0.
int keyCode(const std::wstring& name) {
  if (name.size() == 1 && std::iswalnum(name[0])) return int(std::towupper(name[0]));
  if (name == L"Esc") return VK_ESCAPE;
  if (name.size() >= 2 && std::towupper(name[0]) == L'F') {
    int n = 0;
    for (size_t i = 1; i < name.size(); ++i) {
      if (!std::iswdigit(name[i])) return 0;
      n = n * 10 + (name[i] - L'0');
    }
    // "F1" gives 0x70 and "F12" gives 0x70 + 11 = 0x7B; "F13" falls through to 0.
    if (n >= 1 && n <= 12) return VK_F1 + n - 1;
  }
  return 0;
}

}  // namespace

bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter) {
  if (!filter || std::ranges::find(filters(), filter) != filters().end()) return false;
  filters().push_back(filter);
  return true;
}

bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter) { return std::erase(filters(), filter) > 0; }

short GetKeyState(int key) { return key == VK_CONTROL && gCtrlDown ? short(-128) : 0; }

bool pxaPressKey(const std::wstring& name, bool& known) {
  const std::wstring ctrl = L"Ctrl+";
  const bool withCtrl = name.starts_with(ctrl);
  const int code = keyCode(withCtrl ? name.substr(ctrl.size()) : name);
  known = code != 0;
  if (!known) return false;
  gCtrlDown = withCtrl;
  MSG message{WM_KEYDOWN, std::uintptr_t(code), 0};
  bool taken = false;
  // Iterates over a reversed copy, so a filter may add or remove filters while it runs.
  const std::vector<AcedFilterWinMsgFn> list(filters().rbegin(), filters().rend());
  for (AcedFilterWinMsgFn filter : list)
    if (filter(&message)) {
      taken = true;
      break;
    }
  gCtrlDown = false;
  return taken;
}
