// Menu files: the menus of the window's menu bar, read from text files so that modules add their
// own menus by adding a file (see dist/support/host.mnu for the form).
#pragma once

#include <string>
#include <vector>

struct PxaMenuItem {
  std::wstring caption;  // empty for a separator
  std::wstring macro;
};

struct PxaMenu {
  std::wstring caption;
  std::vector<PxaMenuItem> items;
};

// Adds the menus of one file's text to menus (a caption met again adds to that menu). A line
// that is none of the forms gives an error naming it; the lines before it are kept.
bool pxaReadMenuText(const std::wstring& text, const std::wstring& name,
                     std::vector<PxaMenu>& menus, std::wstring& error);
// Reads every .mnu file of the folder in name order; errors are collected, one a file.
std::vector<PxaMenu> pxaReadMenuFolder(const std::string& folder,
                                       std::vector<std::wstring>& errors);

// The command-line lines a macro stands for ("^C^C_UNDO;1" -> "_UNDO", "1"), and whether it
// cancels what runs first.
std::vector<std::wstring> pxaMacroLines(const std::wstring& macro, bool& cancelsFirst);
// Whether the macro's first line runs now (a macro that only cancels counts too): the window
// greys an item whose macro does not.
bool pxaMacroRunsNow(const std::wstring& macro);
