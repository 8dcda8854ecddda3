/*
 * Turns the user's tool bars into one settings text and back. Reading stops at the first malformed
 * place and keeps what came before it, so a damaged text gives a shorter list instead of an error.
 */
#include "mapdesk/frame/user_tool_bars.h"

#include <algorithm>
#include <cwchar>

#include "mapdesk/frame/frame_resources.h"

namespace {

bool hasBar(const std::vector<UserToolBar>& bars, int id) {
  return std::any_of(bars.begin(), bars.end(), [id](const UserToolBar& bar) { return bar.id == id; });
}

}  // namespace

CString UserToolBarsText(const std::vector<UserToolBar>& bars) {
  CString text;
  for (const UserToolBar& bar : bars) {
    if (!text.IsEmpty()) text += L";";
    text.AppendFormat(L"%d:", bar.id);
    for (std::size_t i = 0; i < bar.commands.size(); ++i)
      text.AppendFormat(i ? L",%d" : L"%d", bar.commands[i]);
  }
  return text;
}

std::vector<UserToolBar> UserToolBarsOf(const CString& text) {
  std::vector<UserToolBar> bars;
  const wchar_t* at = text.GetString();
  while (*at) {
    wchar_t* end = nullptr;
    UserToolBar bar;
    bar.id = static_cast<int>(std::wcstol(at, &end, 10));
    if (end == at || *end != L':') break;
    at = end + 1;
    while (*at && *at != L';') {
      const long command = std::wcstol(at, &end, 10);
      // In "59432:1,x;59433:2" the x ends the commands, the bar is kept with {1}, and the id read
      // at x then fails and ends the outer loop.
      if (end == at) break;
      bar.commands.push_back(static_cast<int>(command));
      at = *end == L',' ? end + 1 : end;
    }
    if (*at == L';') ++at;
    if (bar.id >= ID_FIRST_USER_TOOLBAR && bar.id <= ID_LAST_USER_TOOLBAR && !hasBar(bars, bar.id))
      bars.push_back(bar);
  }
  return bars;
}

// Fills gaps: with 59432 and 59434 taken it returns 59433.
int NextUserToolBarId(const std::vector<UserToolBar>& bars) {
  for (int id = ID_FIRST_USER_TOOLBAR; id <= ID_LAST_USER_TOOLBAR; ++id)
    if (!hasBar(bars, id)) return id;
  return 0;
}
