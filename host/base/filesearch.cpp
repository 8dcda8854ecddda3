/*
 * Resolves file names against an ordered list of folders built from the environment, the folders
 * added at run time and the installation folder. The list is rebuilt on each search, so a changed
 * variable or added folder takes effect at once. pxaFindFileKept puts a cache in front of
 * pxaFindFile, keyed by everything that list depends on except the installation folder itself.
 */
#include "host/base/filesearch.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>

#include "host/base/codepage.h"
#include "host/base/paths.h"

namespace fs = std::filesystem;

namespace {

// A static inside the function is built on first call, so it is ready even for a static
// initialiser in another source file.
std::vector<std::wstring>& addedFolders() {
  static std::vector<std::wstring> folders;
  return folders;
}

PxaDrawingFolderSource gDrawingFolder = nullptr;

std::wstring environmentText(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? utf8ToWideLenient(value) : std::wstring();
}

// build/bin/cadhost of a source tree has the tree's dist/ two folders up. Looked for once: the
// program does not move while it runs, and every font a text asks for asks for this.
std::wstring distBesideProgram() {
  static const std::wstring dist = [] {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::wstring();
    // The three steps up drop the file name, bin and build: /src/build/bin/cadhost gives
    // /src/dist.
    fs::path folder = program.parent_path().parent_path().parent_path() / "dist";
    if (!fs::is_directory(folder, ec)) return std::wstring();
    return utf8ToWideLenient(folder.lexically_normal().string());
  }();
  return dist;
}

// The candidate as an absolute, normal path when it is a file.
bool existingFile(const std::wstring& candidate, std::wstring& found) {
  if (!fileExists(candidate.c_str())) return false;
  std::error_code ec;
  // A relative candidate is completed from the working folder.
  fs::path native = fs::absolute(fs::path(nativePath(candidate.c_str())), ec);
  if (ec) return false;
  found = utf8ToWideLenient(native.lexically_normal().string());
  return true;
}

}  // namespace

std::vector<std::wstring> pxaSplitPathList(const std::wstring& list, wchar_t separator) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  // A separator at the end makes start equal to the size for one last, empty round. "a::b:" gives
  // a and b.
  while (start <= list.size()) {
    size_t end = list.find(separator, start);
    if (end == std::wstring::npos) end = list.size();
    if (end > start) parts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::wstring pxaInstallFolder() {
  std::wstring folder = environmentText("PXA_DIST");
  if (folder.empty()) folder = distBesideProgram();
  return folder.empty() ? folder : withTrailingSeparator(folder.c_str()).str();
}

std::vector<std::wstring> pxaSupportFolders() {
  std::vector<std::wstring> folders = pxaSplitPathList(environmentText("PXA_SUPPORT_PATH"), L':');
  folders.insert(folders.end(), addedFolders().begin(), addedFolders().end());
  if (std::wstring install = pxaInstallFolder(); !install.empty())
    for (const std::wstring& folder : {install + L"support", install + L"sys64/cad2012"})
      if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
  return folders;
}

void pxaAddSupportFolder(const std::wstring& folder) {
  if (folder.empty()) return;
  for (const std::wstring& known : addedFolders())
    if (known == folder) return;
  addedFolders().push_back(folder);
}

void pxaSetDrawingFolderSource(PxaDrawingFolderSource source) { gDrawingFolder = source; }

bool pxaFindFile(const std::wstring& name, std::wstring& found) {
  if (name.empty()) return false;
  const std::wstring normal = normalizePath(name.c_str()).str();
  if (existingFile(normal, found)) return true;
  // An absolute name has been tried already and must not be joined to the search folders.
  if (isAbsolutePath(normal.c_str())) return false;
  // The drawing's folder goes first; without a source it is an empty string, which the loop below
  // skips.
  std::vector<std::wstring> folders{gDrawingFolder ? gDrawingFolder() : std::wstring()};
  for (const std::wstring& folder : pxaSupportFolders()) folders.push_back(folder);
  if (std::wstring install = pxaInstallFolder(); !install.empty()) folders.push_back(install);
  for (const std::wstring& folder : folders)
    if (!folder.empty() && existingFile(joinPath(folder.c_str(), normal.c_str()).str(), found))
      return true;
  return false;
}

bool pxaFindFileKept(const std::wstring& name, std::wstring& found) {
  static std::mutex guard;
  static std::map<std::wstring, std::wstring> known;  // empty when not found
  // The line feed keeps the parts apart, so that a name and a folder cannot run together into
  // another pair's key.
  std::wstring key = name + L'\n' + (gDrawingFolder ? gDrawingFolder() : std::wstring());
  for (const std::wstring& folder : pxaSupportFolders()) key += L'\n' + folder;
  // Held during the disk search as well, so two threads asking for the same name search once.
  std::lock_guard<std::mutex> lock(guard);
  auto it = known.find(key);
  if (it == known.end()) {
    std::wstring path;
    it = known.emplace(std::move(key), pxaFindFile(name, path) ? path : std::wstring()).first;
  }
  // Unlike pxaFindFile, which leaves `found` alone on failure, this empties it.
  found = it->second;
  return !found.empty();
}
