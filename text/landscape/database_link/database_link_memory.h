// What the database link remembers from the module's load to its unload: the password of the
// last connection, in memory only (never printed, listed or stored).
#pragma once

#include "host/base/cstring.h"
#include "text/module_state.h"

namespace text {

struct DatabaseLinkMemory {
  CString password;
};

inline DatabaseLinkMemory& databaseLinkMemory() { return remembered<DatabaseLinkMemory>(); }

}  // namespace text
