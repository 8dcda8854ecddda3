// The fonts folder that programs read from the value "Fonts" of the current user's shell-folders
// key: at the host's first start a folder of the host's own, holding links to the installed font
// files under their file names.
#pragma once

#include "host/base/cstring.h"

inline constexpr const wchar_t* kShellFoldersKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// When the value is missing or names no folder: fills `folder` with links to the installed font
// files (a name taken once, existing entries kept) and writes the value. False when the folder
// or the value cannot be written.
bool pxaSeedFontsFolder(const CString& folder);
// The same with the host's own folder, below its configuration folder.
bool pxaSeedFontsFolder();
