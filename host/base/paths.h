// Path helpers. They accept `\` and `/` alike and build paths with `/`; the file operations find
// names without regard to case when they do not exist as written.
#pragma once

#include <string>
#include <vector>

#include "host/base/cstring.h"

// `\` becomes `/`.
CString normalizePath(const wchar_t* path);
// The path as the operating system takes it: normalised, UTF-8, and each folder or file name that
// does not exist as written replaced by the existing one that matches it ignoring case.
std::string nativePath(const wchar_t* path);
// Folder and name with exactly one `/` between them; an absolute name stands alone.
CString joinPath(const wchar_t* folder, const wchar_t* name);
// The part before the last separator ("" when none; "/" for a file in the root).
CString folderOf(const wchar_t* path);
// The part after the last separator.
CString fileNameOf(const wchar_t* path);
// The file name's text after its last full stop, without the stop ("" when none).
CString extensionOf(const wchar_t* path);
// The path with one trailing `/` (an empty path stays empty).
CString withTrailingSeparator(const wchar_t* path);
// The path without trailing separators (the root stays "/").
CString withoutTrailingSeparators(const wchar_t* path);
// True when the path starts at the root `/` (a leading `\` names no root here).
bool isAbsolutePath(const wchar_t* path);

bool fileExists(const wchar_t* path);  // a regular file
bool folderExists(const wchar_t* path);
bool makeFolders(
    const wchar_t* path);  // creates missing folders; true when the folder exists after
bool removeFile(const wchar_t* path);
// Copies a file whole or not at all, with the source's mode; false also when the target exists
// and `overwrite` is not set.
bool copyFile(const wchar_t* from, const wchar_t* to, bool overwrite);
// Renames, replacing an existing target in one step.
bool renameFile(const wchar_t* from, const wchar_t* to);
// True when the path lies below the folder once the links of both are followed (the parts that
// do not exist yet taken as written): a name built inside a chosen folder leaves it neither by
// ".." nor through a link.
bool staysBelowFolder(const wchar_t* folder, const wchar_t* path);

// One entry of a folder walk.
struct FolderEntry {
  CString path;  // folder/name, with `/`
  CString name;
  bool isFolder = false;
};
// Entries of a folder whose names match a wildcard pattern (`*`, `?`, case ignored), sorted by
// path; with `recursive` the walk also descends into every subfolder.
std::vector<FolderEntry> listFolder(const wchar_t* folder, const wchar_t* pattern = L"*",
                                    bool recursive = false);
// Wildcard match of a name, case ignored.
bool matchesWildcard(const wchar_t* name, const wchar_t* pattern);

CString homeFolder();       // $HOME, or the account's home
CString configFolder();     // $XDG_CONFIG_HOME, or home/.config
CString temporaryFolder();  // $TMPDIR, or /tmp

// A new empty file with a unique name, removed again when this object ends unless kept.
class TemporaryFile {
 public:
  // Creates the file in `folder` (the temporary folder when empty), its name starting with
  // `prefix`.
  explicit TemporaryFile(const wchar_t* folder = L"", const wchar_t* prefix = L"pxa");
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  bool ok() const { return !path_.IsEmpty(); }
  const CString& path() const { return path_; }
  void keep() { keep_ = true; }  // the file outlives this object
 private:
  CString path_;
  bool keep_ = false;
};

// A new empty folder with a unique name, removed with all it holds when this object ends.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const wchar_t* prefix = L"pxa");
  // A private folder made in `parent` (empty: the temporary folder); not ok() when it cannot be.
  TemporaryFolder(const wchar_t* parent, const wchar_t* prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  bool ok() const { return !path_.IsEmpty(); }
  const CString& path() const { return path_; }

 private:
  CString path_;
};
