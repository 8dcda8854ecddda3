// The clipboard dump "p$x$a$.$$$" in the user's private temporary folder: every format on the
// clipboard with its number, its registered name and its bytes, written and put back.
//
// The file: an int32 count, then per format its number (int32), its registered name (an archived
// string, empty for the predefined formats), the size of its data (uint32) and the data, all
// little-endian.
#pragma once

#include "host/base/cstring.h"

namespace object::clipboard {

inline constexpr const wchar_t* kDumpName = L"p$x$a$.$$$";

// The dump's path; empty, with the reason, when the private temporary folder cannot be had.
CString clipDumpPath(CString* why = nullptr);

// What a save or a restore came to.
struct ClipOutcome {
  bool done = false;  // false: nothing was written or changed (no file, no clipboard)
  CString failure;    // why the file was left short or read short; empty when whole
};

// Writes the clipboard's formats into the file, replacing it. A clipboard that cannot be opened
// leaves the file empty; a format whose data cannot be had is written with size 0.
ClipOutcome saveClipboard(const CString& path);
// Empties the clipboard and fills it from the file: a registered format under the number its name
// has now. Every size is checked against the bytes left before anything is allocated; a file that
// ends early keeps the formats put back so far and tells where it ended.
ClipOutcome loadClipboard(const CString& path);

}  // namespace object::clipboard
