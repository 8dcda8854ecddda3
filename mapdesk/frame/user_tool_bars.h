// The user's own tool bars (ids 59432 to 59441): each a list of the menus' commands, kept with
// the frame's settings as "UserToolBars" ("ID:CMD,CMD;ID:CMD;...").
#pragma once

#include <vector>

#include "host/base/cstring.h"

struct UserToolBar {
  int id = 0;
  std::vector<int> commands;
  bool operator==(const UserToolBar&) const = default;
};

constexpr int kMostUserToolBars = 10;

CString UserToolBarsText(const std::vector<UserToolBar>& bars);
// Bars with an id outside 59432 to 59441, or given twice, are left out.
std::vector<UserToolBar> UserToolBarsOf(const CString& text);

// The first id no bar has; 0 when all ten are made.
int NextUserToolBarId(const std::vector<UserToolBar>& bars);
