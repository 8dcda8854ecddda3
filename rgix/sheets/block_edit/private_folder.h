// A folder of the user's own in the system's temporary folder, for files at fixed names that
// another user must not be able to place or link beforehand.
#pragma once

#include "host/base/cstring.h"

namespace rgix {

// The folder "pxa-<user id>" in the temporary folder (TMPDIR, else /tmp), made with access for
// the user alone when missing. 1 with its path; 0 with the reason when it is a link, not a
// folder, owned by another user or open to others.
int M_GetPrivateTempFolder(CString& folder, CString& why);

}  // namespace rgix
