// The font files installed on the machine, as fontconfig knows them.
#pragma once

#include <string>
#include <vector>

// The paths of the installed font files, once each, in fontconfig's order.
std::vector<std::string> acgiInstalledFontFiles();
