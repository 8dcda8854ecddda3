// The drawing file search: a folder tree walked depth first for "*.dwg" files, the drawings of a
// folder before those of its subfolders. It never changes the current folder, follows no link to
// a folder and stops at its next entry when asked.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <stop_token>

#include "host/base/cstring.h"

namespace object::file_browser {

// A drawing file as the list shows it.
struct DrawingFile {
  CString path;
  std::uintmax_t size = 0;
  std::time_t written = 0;  // last write
  unsigned attributes = 0;  // FileAttribute bits
};

struct SearchEvents {
  std::function<void(const CString& folder)> folderEntered;  // with its separator at the end
  std::function<void(const DrawingFile& file)> fileFound;
};

enum class SearchEnd { finished, stopped, notEntered };

// Searches the folder and its subfolders. Entries whose names begin with "." are left out; the
// entries of one folder come in name order, letter case aside. notEntered when the folder itself
// cannot be read (nothing is reported then).
SearchEnd searchDrawingFiles(const CString& folder, std::stop_token stop,
                             const SearchEvents& events);

}  // namespace object::file_browser
