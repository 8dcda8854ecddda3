// The read-only attribute of a file, renaming that never replaces a file, and deleting to the
// user's trash.
#pragma once

#include "host/base/cstring.h"

// True when the file exists and its owner may not write it.
bool fileIsReadOnly(const wchar_t* path);
// Sets or clears the read-only attribute (the owner's, group's and others' write permissions),
// keeping the other permissions; false when the file's permissions cannot be read or changed.
bool setFileReadOnly(const wchar_t* path, bool readOnly);
// Renames a file; false when the source is missing, the target exists or the rename fails.
bool renameFileKeepingTarget(const wchar_t* from, const wchar_t* to);

// The user's trash folder: $XDG_DATA_HOME/Trash, or home/.local/share/Trash.
CString trashFolder();
// Moves a file into the user's trash the freedesktop way: the file goes to files/ under a name
// that is free there, and info/<that name>.trashinfo records where it came from and when.
// False, with the file left in place, when either cannot be written.
bool moveFileToTrash(const wchar_t* path);
