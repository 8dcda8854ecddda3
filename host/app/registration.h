// cadhost registers itself as an installer would: the product key of its release below the
// machine names its folder, and below the current user where a user's roaming files go.
#pragma once

#include "host/base/cstring.h"

// The folder that holds the running cadhost, without a trailing separator.
CString pxaHostFolder();

// Writes under the machine's product key "ProductName", "Language", "AcadLocation" (the
// program's folder) and "ExtensionRootFolder", and under the user's "RoamableRootFolder" (the
// user's configuration folder of the system); a value already right is left alone. False when
// one could not be written.
bool pxaRegisterHost();
