/*
 * Takes paths apart, joins them and runs file operations on them. The text helpers work on the
 * string alone, while the file operations first pass through nativePath, which looks at the disk
 * to find the spelling that exists. That result holds only for the moment of the call, so it is
 * worked out anew for each operation. Failures come back as false or an empty result, since the
 * filesystem calls report through an error code. The temporary file and folder classes own what
 * they create and remove it when they end.
 */
#include "host/base/paths.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/file.h"

namespace fs = std::filesystem;

namespace {

bool isSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// A view may not be built from a null pointer, so null is read as the empty text.
std::wstring_view textOf(const wchar_t* path) {
  return path ? std::wstring_view(path) : std::wstring_view();
}

size_t lastSeparator(std::wstring_view p) { return p.find_last_of(L"/\\"); }

fs::path fsPath(const wchar_t* path) { return fs::path(nativePath(path)); }

CString fromFs(const fs::path& p) { return CString(utf8ToWideLenient(p.string())); }

// A variable set to nothing counts as unset, so the callers' fallbacks apply to both.
CString fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? CString(utf8ToWideLenient(value)) : CString();
}

}  // namespace

CString normalizePath(const wchar_t* path) {
  CString p(path);
  p.Replace(L'\\', L'/');
  return p;
}

namespace {

bool existsAsWritten(const std::string& path) {
  std::error_code ec;
  // The link itself is looked at, not its target, so a dangling link counts as existing and keeps
  // its name.
  return fs::exists(fs::symlink_status(path, ec));
}

// The entry of a folder whose name matches `part` ignoring case ("" when none); the first in
// name order when several do.
std::string entryIgnoringCase(const std::string& folder, const CString& part) {
  // The scan goes on after a match because folder order is unspecified; keeping the smallest name
  // makes the choice repeatable.
  std::string found;
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (part.CompareNoCase(utf8ToWideLenient(name).c_str()) == 0 && (found.empty() || name < found))
      found = name;
  }
  return found;
}

// Files made on Windows name their folders and files without regard to case: each part that does
// not exist as written takes the name of the entry that matches it ignoring case.
std::string resolveCase(const CString& path) {
  std::string written = wideToUtf8(path.str());
  // A path that exists as written is returned without listing a folder.
  if (written.empty() || existsAsWritten(written)) return written;
  std::string resolved = isAbsolutePath(path) ? "/" : "";
  bool searching = true;
  int at = 0;
  // For "/Docs/A.txt" with "/docs/a.txt" on disk, "/Docs" is missing and becomes "/docs", then
  // "/docs/A.txt" becomes "/docs/a.txt".
  for (CString part = path.Tokenize(L"/", at); at != -1; part = path.Tokenize(L"/", at)) {
    std::string name = wideToUtf8(part.str());
    std::string next =
        resolved.empty() || resolved.back() == '/' ? resolved + name : resolved + "/" + name;
    if (searching && !existsAsWritten(next)) {
      std::string match = entryIgnoringCase(resolved, part);
      // Nothing can lie below a missing entry, so the remaining parts are taken as written, as for
      // a file about to be created.
      if (match.empty())
        searching = false;
      else
        next =
            resolved.empty() || resolved.back() == '/' ? resolved + match : resolved + "/" + match;
    }
    resolved = next;
  }
  // Splitting into parts loses a trailing separator, so it is put back. The path is not empty
  // here, which the index relies on.
  if (path[path.GetLength() - 1] == L'/' && resolved.back() != '/') resolved += '/';
  return resolved;
}

}  // namespace

std::string nativePath(const wchar_t* path) { return resolveCase(normalizePath(path)); }

bool isAbsolutePath(const wchar_t* path) { return path && path[0] == L'/'; }

CString joinPath(const wchar_t* folder, const wchar_t* name) {
  // Only a leading `/` makes the name stand alone; a leading `\` is stripped below, so "a" and
  // "\b" give "a/b".
  if (!folder || !*folder || isAbsolutePath(name)) return normalizePath(name);
  CString head = withTrailingSeparator(folder);
  std::wstring_view tail = textOf(name);
  while (!tail.empty() && isSeparator(tail.front())) tail.remove_prefix(1);
  return head + normalizePath(std::wstring(tail).c_str());
}

CString folderOf(const wchar_t* path) {
  std::wstring_view p = textOf(path);
  size_t at = lastSeparator(p);
  if (at == std::wstring_view::npos) return CString();
  // The separator is kept in the cut so that "/x" yields "/" rather than the empty text; "a/b"
  // becomes "a/" and then "a".
  return withoutTrailingSeparators(std::wstring(p.substr(0, at + 1)).c_str());
}

CString fileNameOf(const wchar_t* path) {
  std::wstring_view p = textOf(path);
  size_t at = lastSeparator(p);
  return CString(at == std::wstring_view::npos ? p : p.substr(at + 1));
}

CString extensionOf(const wchar_t* path) {
  CString name = fileNameOf(path);
  // Only the file name is searched, so a full stop in a folder's name is ignored. "a.tar.gz" gives
  // "gz", and ".profile" gives "profile".
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString withTrailingSeparator(const wchar_t* path) {
  CString p = normalizePath(path);
  if (!p.IsEmpty() && p[p.GetLength() - 1] != L'/') p += L'/';
  return p;
}

CString withoutTrailingSeparators(const wchar_t* path) {
  CString p = normalizePath(path);
  // This has to be noted before trimming, which turns "/" into the empty text.
  bool rooted = isAbsolutePath(p);
  p.TrimRight(L'/');
  if (p.IsEmpty() && rooted) p = L"/";
  return p;
}

bool fileExists(const wchar_t* path) {
  std::error_code ec;
  return path && *path && fs::is_regular_file(fsPath(path), ec);
}

bool folderExists(const wchar_t* path) {
  std::error_code ec;
  return path && *path && fs::is_directory(fsPath(path), ec);
}

bool makeFolders(const wchar_t* path) {
  if (!path || !*path) return false;
  std::error_code ec;
  fs::create_directories(fsPath(path), ec);
  // create_directories returns false for a folder that was already there, so the outcome is judged
  // by looking again.
  return folderExists(path);
}

bool removeFile(const wchar_t* path) {
  std::error_code ec;
  // fs::remove returns false when there was nothing to remove, so a missing file counts as a
  // failure.
  return path && *path && fs::remove(fsPath(path), ec) && !ec;
}

// The copy is written as every file is, whole or not at all, with the source's mode.
bool copyFile(const wchar_t* from, const wchar_t* to, bool overwrite) {
  if (!fileExists(from) || !to || !*to) return false;
  std::error_code ec;
  // The lookup ignores case, so an entry that differs from the target only in case also stops the
  // copy.
  if (!overwrite && fs::exists(fsPath(to), ec)) return false;
  return copyFileAtomically(from, to);
}

bool staysBelowFolder(const wchar_t* folder, const wchar_t* path) {
  std::error_code ec;
  const fs::path root = fs::weakly_canonical(fsPath(folder), ec);
  if (ec) return false;
  const fs::path target = fs::weakly_canonical(fsPath(path), ec);
  if (ec) return false;
  // Whole parts are compared, not characters: "/a/bc" shares the text of "/a/b" but is not below
  // it.
  auto [inRoot, inTarget] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
  // weakly_canonical keeps a trailing separator of the folder as an empty last part
  if (inRoot != root.end() && inRoot->empty() && std::next(inRoot) == root.end()) inRoot = root.end();
  // The folder must be used up and the path must have a real part left, so the folder itself, with
  // or without a trailing separator, is not below itself.
  return inRoot == root.end() && inTarget != target.end() && !inTarget->empty();
}

bool renameFile(const wchar_t* from, const wchar_t* to) {
  if (!from || !*from || !to || !*to) return false;
  std::error_code ec;
  fs::rename(fsPath(from), fsPath(to), ec);
  return !ec;
}

bool matchesWildcard(const wchar_t* name, const wchar_t* pattern) {
  std::wstring_view n = textOf(name), p = textOf(pattern);
  // Greedy match with one backtrack point for the last `*`.
  size_t i = 0, j = 0, starAt = std::wstring_view::npos, matchAt = 0;
  // Matching "abab" against "*ab" first uses up the pattern on the leading "ab". The star then
  // takes one character more at a time, until the pattern fits the last "ab".
  while (i < n.size()) {
    if (j < p.size() && (p[j] == L'?' || std::towlower(p[j]) == std::towlower(n[i]))) {
      ++i;
      ++j;
    } else if (j < p.size() && p[j] == L'*') {
      // The star takes no characters at first; both positions are remembered for a retry.
      starAt = j++;
      matchAt = i;
    } else if (starAt != std::wstring_view::npos) {
      // Going back only to the last star is enough, since what stood before it has already
      // matched.
      j = starAt + 1;
      i = ++matchAt;
    } else {
      return false;
    }
  }
  while (j < p.size() && p[j] == L'*') ++j;
  // The name is used up, so whatever is left of the pattern after trailing stars would need
  // characters that are not there.
  return j == p.size();
}

namespace {

void walk(const fs::path& folder, const wchar_t* pattern, bool recursive,
          std::vector<FolderEntry>& out) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    CString name = fromFs(it->path().filename());
    bool isFolder = it->is_directory(ec);
    // The pattern filters what is reported, not where the walk goes, so matches below a folder
    // with another name are found too.
    if (matchesWildcard(name, pattern)) out.push_back({fromFs(it->path()), name, isFolder});
    // A linked folder is listed but not entered; links that lead back up would otherwise keep the
    // recursion going.
    if (recursive && isFolder && !it->is_symlink(ec)) walk(it->path(), pattern, true, out);
  }
}

}  // namespace

std::vector<FolderEntry> listFolder(const wchar_t* folder, const wchar_t* pattern, bool recursive) {
  std::vector<FolderEntry> out;
  if (!folderExists(folder)) return out;
  walk(fsPath(withoutTrailingSeparators(folder)), pattern ? pattern : L"*", recursive, out);
  // Folder order is unspecified, so sorting gives callers a repeatable list.
  std::sort(out.begin(), out.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.path < b.path; });
  return out;
}

CString homeFolder() {
  CString home = fromEnvironment("HOME");
  if (!home.IsEmpty()) return home;
  const passwd* account = getpwuid(getuid());
  // getpwuid gives null for a user without an account entry, and the home is then empty.
  return account && account->pw_dir ? CString(utf8ToWideLenient(account->pw_dir)) : CString();
}

CString configFolder() {
  CString config = fromEnvironment("XDG_CONFIG_HOME");
  if (!config.IsEmpty()) return config;
  CString home = homeFolder();
  return home.IsEmpty() ? CString() : joinPath(home, L".config");
}

CString temporaryFolder() {
  CString tmp = fromEnvironment("TMPDIR");
  return tmp.IsEmpty() ? CString(L"/tmp") : withoutTrailingSeparators(tmp);
}

TemporaryFile::TemporaryFile(const wchar_t* folder, const wchar_t* prefix) {
  CString where = folder && *folder ? CString(folder) : temporaryFolder();
  std::string pattern = nativePath(joinPath(where, (CString(prefix) + L"XXXXXX")));
  // mkstemp creates the file and replaces the six X's in place, so the pattern holds the real name
  // afterwards.
  int fd = mkstemp(pattern.data());
  // The path stays empty, which is how ok() reports the failure.
  if (fd < 0) return;
  // Only the name is kept; users open the file again by its path.
  close(fd);
  path_ = utf8ToWideLenient(pattern);
}

TemporaryFile::~TemporaryFile() {
  if (!keep_ && ok()) removeFile(path_);
}

TemporaryFolder::TemporaryFolder(const wchar_t* prefix) : TemporaryFolder(L"", prefix) {}

TemporaryFolder::TemporaryFolder(const wchar_t* parent, const wchar_t* prefix) {
  const CString folder = parent && *parent ? CString(parent) : temporaryFolder();
  std::string pattern = nativePath(joinPath(folder, CString(prefix) + L"XXXXXX"));
  // mkdtemp fills in the name the same way and creates the folder with access for its owner alone.
  if (mkdtemp(pattern.data())) path_ = utf8ToWideLenient(pattern);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ec;
  // The error code form keeps a failed removal from throwing out of the destructor.
  if (ok()) fs::remove_all(fsPath(path_), ec);
}
