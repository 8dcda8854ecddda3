/*
 * Walks a folder tree and reports each folder entered and each drawing found through the caller's
 * SearchEvents, on the caller's thread. Every folder is read and sorted whole before its entries
 * are visited, so the order of reports does not depend on the file system. The stop token is
 * checked before each entry, and a stop unwinds all levels of the recursion.
 */
#include "object/tools/file_browser/file_search.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "host/base/paths.h"
#include "object/tools/file_browser/file_rows.h"

namespace object::file_browser {
namespace {

namespace fs = std::filesystem;

struct Entry {
  CString name;
  fs::path path;
  bool folder = false;  // a real folder, never a link to one
};

bool nameFirst(const Entry& a, const Entry& b) {
  const int order = a.name.CompareNoCase(b.name);
  // Names that differ only in letter case fall back to an exact comparison, so their order is
  // fixed too.
  return order != 0 ? order < 0 : a.name.Compare(b.name) < 0;
}

// The folder's entries in name order; false when the folder cannot be read.
bool readFolder(const fs::path& folder, std::vector<Entry>& entries) {
  std::error_code error;
  fs::directory_iterator it(folder, error);
  if (error) return false;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) break;
    const fs::directory_entry& entry = *it;
    const CString name(entry.path().filename().string().c_str());  // UTF-8 here
    if (name.IsEmpty() || name[0] == L'.') continue;
    std::error_code kind;
    // is_directory follows links, so the second test is needed to keep linked folders out of the
    // walk and avoid endless loops.
    const bool folder = entry.is_directory(kind) && !entry.is_symlink(kind);
    entries.push_back({name, entry.path(), folder});
  }
  std::sort(entries.begin(), entries.end(), nameFirst);
  return true;
}

class Search {
 public:
  Search(std::stop_token stop, const SearchEvents& events) : stop_(stop), events_(events) {}

  // False when the search was told to stop.
  bool walk(const CString& shown, std::vector<Entry>&& entries) {
    if (events_.folderEntered) events_.folderEntered(shown);
    for (const Entry& entry : entries) {
      if (stop_.stop_requested()) return false;
      if (!entry.folder && matchesWildcard(entry.name, L"*.dwg")) found(shown + entry.name, entry);
    }
    // A second pass, so that a folder's own drawings are all reported before any subfolder is
    // entered.
    for (const Entry& entry : entries) {
      if (stop_.stop_requested()) return false;
      if (!entry.folder) continue;
      std::vector<Entry> inner;
      // A folder that cannot be entered is passed over.
      if (readFolder(entry.path, inner) &&
          !walk(withTrailingSeparator(shown + entry.name), std::move(inner)))
        return false;
    }
    return true;
  }

 private:
  void found(const CString& path, const Entry& entry) {
    struct stat status {};
    // stat follows links, so a linked drawing gets its target's size and time, and a file that has
    // vanished since the listing is dropped.
    if (::stat(entry.path.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
      return;  // a link to a folder is no drawing
    DrawingFile file;
    file.path = path;
    file.size = std::uintmax_t(status.st_size);
    file.written = status.st_mtime;
    file.attributes = fileAttributesOf(path);
    if (events_.fileFound) events_.fileFound(file);
  }

  std::stop_token stop_;
  // Held by reference: the caller's events must outlive the walk.
  const SearchEvents& events_;
};

}  // namespace

SearchEnd searchDrawingFiles(const CString& folder, std::stop_token stop,
                             const SearchEvents& events) {
  const fs::path top(nativePath(folder));
  std::vector<Entry> entries;
  // Read before the walk begins, so an unreadable top folder is told apart from an empty one,
  // which finishes normally.
  if (!readFolder(top, entries)) return SearchEnd::notEntered;
  Search search(stop, events);
  return search.walk(withTrailingSeparator(normalizePath(folder)), std::move(entries))
             ? SearchEnd::finished
             : SearchEnd::stopped;
}

}  // namespace object::file_browser
