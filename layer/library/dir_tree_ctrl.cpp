/*
 * Shows folders in a tree control one level at a time. A folder that has sub-folders first gets a
 * single child with empty text, which makes it expandable; ExpandFolder replaces that child with
 * what the disk holds at that moment. Paths are not stored with the items but rebuilt from their
 * texts, so a top item carries its whole path and the items below it just their folder name.
 * Selecting a path walks the same texts downwards, reading the folders on its way again.
 */
#include "layer/library/dir_tree_ctrl.h"

#include <filesystem>

#include "host/base/codepage.h"

namespace layer {
namespace {

// The root "/" keeps its slash.
CString withoutTrailingSlash(CString path) {
  while (path.GetLength() > 1 && path.Right(1) == L"/") path = path.Left(path.GetLength() - 1);
  return path;
}

// Puts one slash between the two: "/" and "a" give "/a", "/a" and "b" give "/a/b". With an empty
// name it just makes sure of the trailing slash, which ShowFolderTree uses for root_.
CString joined(const CString& folder, const CString& name) {
  return folder.Right(1) == L"/" ? folder + name : folder + L"/" + name;
}

// An empty path is taken as "/". The error_code form makes an unreadable path count as absent
// instead of throwing.
bool folderExists(const CString& path) {
  std::error_code ec;
  return std::filesystem::is_directory(
      wideToUtf8((path.IsEmpty() ? CString(L"/") : path).GetString()), ec);
}

bool startsWithNoCase(const CString& text, const CString& start) {
  return text.GetLength() >= start.GetLength() &&
         text.Left(start.GetLength()).CompareNoCase(start) == 0;
}

}  // namespace

BOOL CDirTreeCtrl::ShowFolderTree(const FolderLevel& level) {
  DeleteAllItems();
  if (level.root.IsEmpty()) {
    ListDrives();
    root_.Empty();
    return TRUE;
  }
  // Set before the test for existence, so root() names the folder asked for even when the tree
  // stays empty.
  root_ = joined(withoutTrailingSlash(level.root), L"");
  if (!level.exists) return FALSE;
  // AddFolderItem looks at the disk again, so a folder removed since the worker read it ends here
  // with FALSE.
  HTREEITEM top = AddFolderItem(TVI_ROOT, level.root);
  if (!top) return FALSE;
  addChildren(top, level.subfolders);
  Expand(top, TVE_EXPAND);
  return TRUE;
}

void CDirTreeCtrl::ListDrives() {
  DeleteAllItems();
  HTREEITEM drive = AddFolderItem(TVI_ROOT, L"/");
  if (drive && HasSubfolder(L"/")) InsertItem(L"", drive);
}

void CDirTreeCtrl::addChildren(HTREEITEM item,
                               const std::vector<std::pair<CString, bool>>& folders) {
  for (const auto& [path, hasChildren] : folders) {
    HTREEITEM child = AddFolderItem(item, path);
    // The empty child stands for sub-folders not read yet.
    if (child && hasChildren) InsertItem(L"", child);
  }
}

void CDirTreeCtrl::FillSubfolders(HTREEITEM item, const CString& folder) {
  std::vector<std::pair<CString, bool>> folders;
  for (const CString& path : SubfoldersOf(folder)) folders.emplace_back(path, HasSubfolder(path));
  addChildren(item, folders);
}

// Returns null when the folder is gone, so callers test the item before giving it children.
HTREEITEM CDirTreeCtrl::AddFolderItem(HTREEITEM parent, const CString& path) {
  if (!folderExists(path)) return nullptr;
  const CString text = parent == TVI_ROOT ? withoutTrailingSlash(path) : FolderItemText(path);
  return InsertItem(text, parent, TVI_LAST);
}

CString CDirTreeCtrl::FolderItemText(const CString& path) {
  const CString trimmed = withoutTrailingSlash(path);
  // Without a slash ReverseFind gives -1 and Mid(0) keeps the whole text; "/a/b/" gives "b".
  return trimmed.Mid(trimmed.ReverseFind(L'/') + 1);
}

CString CDirTreeCtrl::ItemPathOf(HTREEITEM item) const {
  if (!item) return L"";
  HTREEITEM parent = GetParentItem(item);
  // Recurses up to the top item: "/a" with "b" and "c" below it gives "/a/b/c".
  return parent ? joined(ItemPathOf(parent), GetItemText(item)) : GetItemText(item);
}

HTREEITEM CDirTreeCtrl::FindChildByText(HTREEITEM parent, const CString& text) const {
  for (HTREEITEM child = GetChildItem(parent); child; child = GetNextSiblingItem(child))
    if (GetItemText(child).CompareNoCase(text) == 0) return child;
  return nullptr;
}

HTREEITEM CDirTreeCtrl::MatchTopLevel(const CString& path) const {
  if (!folderExists(path)) return nullptr;
  for (HTREEITEM top = GetRootItem(); top; top = GetNextSiblingItem(top))
    if (startsWithNoCase(path, GetItemText(top))) return top;
  return nullptr;
}

void CDirTreeCtrl::deleteChildren(HTREEITEM item) {
  while (HTREEITEM child = GetChildItem(item)) DeleteItem(child);
}

void CDirTreeCtrl::ExpandFolder(HTREEITEM item) {
  // Takes away the empty child or the rows of an earlier reading, which would otherwise stand
  // beside the new ones.
  deleteChildren(item);
  FillSubfolders(item, ItemPathOf(item));
  Expand(item, TVE_EXPAND);
}

void CDirTreeCtrl::CollapseFolder(HTREEITEM item) {
  deleteChildren(item);
  // Added again so that the closed folder can still be expanded.
  InsertItem(L"", item);
  Expand(item, TVE_COLLAPSE);
}

BOOL CDirTreeCtrl::SelectFolderPath(const CString& path) {
  const CString wanted = withoutTrailingSlash(path);
  // A path equal to a top item's text is selected at once, without reading folders again.
  for (HTREEITEM top = GetRootItem(); top; top = GetNextSiblingItem(top))
    if (GetItemText(top).CompareNoCase(wanted) == 0) return SelectItem(top);
  HTREEITEM found = MatchTopLevel(wanted);
  if (!found) return FALSE;
  // With top item "/a" and path "/a/b/c" this leaves "/b/c"; Tokenize skips the leading slash and
  // gives "b", then "c".
  CString rest = wanted.Mid(GetItemText(found).GetLength());
  int start = 0;
  for (CString part = rest.Tokenize(L"/", start); !part.IsEmpty();
       part = rest.Tokenize(L"/", start)) {
    HTREEITEM child = FindChildByText(found, part);
    // A part not in the tree ends the walk, and the deepest folder found so far is selected.
    if (!child) break;
    // Must come before the next search, since the next part is looked for among the children read
    // here.
    ExpandFolder(child);
    found = child;
  }
  return SelectItem(found);
}

}  // namespace layer
