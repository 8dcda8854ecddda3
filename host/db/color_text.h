// Colours as the command line and listings name them.
#pragma once

#include <string>

#include "host/gi/color.h"

// The name of colour index 1 to 7 ("red", "yellow", "green", "cyan", "blue", "magenta", "white");
// null for the others.
const wchar_t* pxaColorName(int index);
// "BYLAYER", "BYBLOCK", "NONE", "1 (red)", "30", "255,128,0".
std::wstring pxaColorText(const AcCmEntityColor& color);
