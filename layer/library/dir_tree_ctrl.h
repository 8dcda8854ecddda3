// CDirTreeCtrl: the library bar's tree of the folders below the current folder. A folder's
// children are read again each time it is expanded.
#pragma once

#include "host/win/controls_tree.h"
#include "layer/library/folder_files.h"

namespace layer {

class CDirTreeCtrl : public CTreeCtrl {
 public:
  // Shows the level a worker read: its root as the top item with its sub-folders, expanded; a
  // root that does not exist leaves the tree empty. False then.
  BOOL ShowFolderTree(const FolderLevel& level);
  // The folder roots of this system (its one root, "/") when no root is given.
  void ListDrives();
  void FillSubfolders(HTREEITEM item, const CString& folder);
  HTREEITEM AddFolderItem(HTREEITEM parent, const CString& path);
  static CString FolderItemText(const CString& path);
  // The folder of an item: the texts from the top item down joined by "/".
  CString ItemPathOf(HTREEITEM item) const;
  // Selects the item of the path, expanding (and reading again) the folders on the way.
  BOOL SelectFolderPath(const CString& path);
  HTREEITEM FindChildByText(HTREEITEM parent, const CString& text) const;
  HTREEITEM MatchTopLevel(const CString& path) const;
  // Expanding reads the folder's children again; collapsing leaves one empty child.
  void ExpandFolder(HTREEITEM item);
  void CollapseFolder(HTREEITEM item);
  const CString& root() const { return root_; }

 private:
  void addChildren(HTREEITEM item, const std::vector<std::pair<CString, bool>>& folders);
  void deleteChildren(HTREEITEM item);
  CString root_;  // with a trailing "/", empty when showing the roots
};

}  // namespace layer
