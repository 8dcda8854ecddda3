// Menu sources: the 8-bit menu files that name their group ("***MENUGROUP=NAME") and hold
// pull-down sections ("***POP1", ...), each a caption line "[caption]" followed by items
// "[label]macro", separators "[--]" and submenus from "[->label]" to an item "[<-label]macro".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/win/menu_file.h"

// A pull-down section: its name ("POP1") and its menu.
struct PxaMenuSection {
  std::wstring name;
  PxaMenu menu;
};

// Whether the bytes are a menu source: a line starts with "***MENUGROUP=".
bool pxaIsMenuSource(std::string_view bytes);
// The group's name and its pull-down sections in file order. The bytes are UTF-8, else the
// system code page. A submenu's items join the pull-down they stand in, its head left out.
bool pxaReadMenuSource(std::string_view bytes, std::wstring& group,
                       std::vector<PxaMenuSection>& sections);
