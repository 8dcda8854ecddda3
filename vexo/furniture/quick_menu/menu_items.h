// The command items of a menu source's pull-down sections, and the quick menu file made from the
// ones the user ticks. Both files are 8-bit text in the system code page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/base/cstring.h"

namespace vexo {

// The quick menu's group and the menu command that puts its pull-down on the bar.
inline constexpr wchar_t kQuickMenuGroup[] = L"FastTool";
// A line keeps at most this many bytes; the rest of a longer line is lost.
inline constexpr std::size_t kMostMenuLineBytes = 499;

struct MenuItem {
  CString label;  // between "[" and "]"
  CString line;   // the whole line, "<-" removed
};

// The items of the pull-down ("***POP") sections: lines with a label in brackets, something after
// the "]", no "--", and a label that does not begin with "->".
std::vector<MenuItem> ReadMenuItems(std::string_view bytes);

// The quick menu file: "***MENUGROUP=" and the group, "***POP1", "[快速&F]", then the lines, each
// ended by a carriage return and a line feed, in the system code page.
std::string QuickMenuBytes(const CString& group, const std::vector<CString>& lines);

// The menu command that puts the group's first pull-down at the position of the menu bar.
CString QuickMenuCommand(int position, const CString& group);

}  // namespace vexo
