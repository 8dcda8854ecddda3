// The user's private temporary folder, for files with fixed names that nobody else may plant or
// read: $XDG_RUNTIME_DIR/pxa6, else pxa6-<uid> in the temporary folder, made with mode 0700.
#pragma once

#include "host/base/cstring.h"

// The folder, made when missing; empty, with the reason in `why`, when it cannot be made or is a
// link, not a folder, another user's or open to others.
CString pxaUserTempFolder(CString* why = nullptr);
// A new empty file of mode 0600 in that folder whose name starts with the prefix; its path, empty
// (with the reason) when it cannot be made.
CString pxaMakeUserTempFile(const wchar_t* prefix, CString* why = nullptr);
