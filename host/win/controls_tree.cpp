/*
 * Keeps a tree control's nodes in memory and answers its calls without a real window. Each node
 * owns its children through unique_ptr and an HTREEITEM is the node's plain address, so a handle
 * survives inserts and sorts around it and dies with its node. Calls that need the control's state
 * cast the window handle to TreeState and give a failure value when the cast fails, while calls on
 * a single node's fields work on the handle alone. Row positions and hit tests both come from the
 * list of shown items, rebuilt on each call, so no layout has to be refreshed when the tree
 * changes.
 */
#include "host/win/controls_tree.h"

#include <algorithm>
#include <functional>

// Small negative numbers cast to pointers, used as marks and not as nodes. InsertItem, DeleteItem,
// GetChildItem and SortChildren compare with the marks they accept before following a pointer.
const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(std::intptr_t(-0x10000));
const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(std::intptr_t(-0x0FFFF));
const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(std::intptr_t(-0x0FFFE));
const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(std::intptr_t(-0x0FFFD));

namespace {

// Null for a null handle as well as for the state of another kind of control.
TreeState* tree(WindowState* s) { return dynamic_cast<TreeState*>(s); }

// Visits depth first, each node before its children, and leaves out the starting node itself. A
// visitor that returns true ends the whole walk, as the true is passed up through every level.
bool walk(const TreeNode& node, const std::function<bool(const TreeNode&)>& visit) {
  for (const auto& child : node.children)
    if (visit(*child) || walk(*child, visit)) return true;
  return false;
}

// Linear search of the parent's list; the item must have a parent, which the hidden root lacks.
int indexInParent(HTREEITEM item) {
  auto& siblings = item->parent->children;
  for (int i = 0; i < int(siblings.size()); ++i)
    if (siblings[i].get() == item) return i;
  return -1;
}

}  // namespace

bool TreeState::contains(HTREEITEM item) const {
  if (!item) return false;
  // Compares addresses without reading through item, so a marker can be tested here. The hidden
  // root is not visited and counts as not contained. The cost grows with the size of the tree.
  return walk(root, [item](const TreeNode& n) { return &n == item; });
}

HTREEITEM TreeState::findPath(const CString& path) const {
  const TreeNode* node = &root;
  int start = 0;
  // One level per round: for "a/b" the first round takes "a" and moves start to 2, the second
  // finds no slash, takes "b" and returns that node. The test is <= so that a path ending in "/"
  // still looks for a child with empty text. Among siblings with equal text the first one wins.
  while (start <= path.GetLength()) {
    int slash = path.Find(L'/', start);
    CString part = slash < 0 ? path.Mid(start) : path.Mid(start, slash - start);
    const TreeNode* next = nullptr;
    for (const auto& child : node->children)
      if (child->text == part) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    node = next;
    if (slash < 0) return const_cast<TreeNode*>(node);
    start = slash + 1;
  }
  return nullptr;
}

CString TreeState::pathOf(HTREEITEM item) const {
  CString path;
  // Climbs from the item and puts each ancestor's text in front, stopping below the hidden root; a
  // null item gives an empty path.
  for (const TreeNode* n = item; n && n != &root; n = n->parent)
    path = path.IsEmpty() ? n->text : n->text + L"/" + path;
  return path;
}

// Declares s in the calling function and returns from that function on failure, so it has to stand
// as a statement of its own before s is used.
#define TREE_OR(fail)          \
  TreeState* s = tree(m_hWnd); \
  if (!s) return fail

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(text, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM after) {
  TREE_OR(nullptr);
  TreeNode* owner = (parent == TVI_ROOT || parent == nullptr) ? &s->root : parent;
  // A parent that is not in this tree is refused before anything is made.
  if (owner != &s->root && !s->contains(owner)) return nullptr;
  auto node = std::make_unique<TreeNode>();
  node->text = text;
  node->image = image;
  node->selectedImage = selectedImage;
  node->parent = owner;
  auto& siblings = owner->children;
  auto at = siblings.end();
  if (after == TVI_FIRST) {
    at = siblings.begin();
  } else if (after == TVI_SORT) {
    // Goes before the first sibling with a greater text, so equal texts keep their order of
    // insertion. This gives a sorted list only if the siblings were sorted already: "c" into "b",
    // "d" lands before "d".
    at = std::find_if(siblings.begin(), siblings.end(),
                      [&](const auto& c) { return CString(text) < c->text; });
  } else if (after != TVI_LAST && after != nullptr) {
    at = std::find_if(siblings.begin(), siblings.end(),
                      [&](const auto& c) { return c.get() == after; });
    // The item to insert after must be a child of this same owner. Otherwise the new node is freed
    // on return and the tree stays as it was.
    if (at == siblings.end()) return nullptr;
    ++at;
  }
  // Taken before the move, which leaves node empty.
  HTREEITEM made = node.get();
  siblings.insert(at, std::move(node));
  return made;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  TREE_OR(FALSE);
  if (item == TVI_ROOT) return DeleteAllItems();
  if (!s->contains(item)) return FALSE;
  // True when n is the item or lies below it, found by climbing the parent links. It has to run
  // before the erase, while those links still exist; otherwise the selection or drop target could
  // point into the freed subtree.
  auto inside = [item](HTREEITEM n) {
    for (; n; n = n->parent)
      if (n == item) return true;
    return false;
  };
  if (inside(s->selected)) s->selected = nullptr;
  if (inside(s->dropHighlight)) s->dropHighlight = nullptr;
  auto& siblings = item->parent->children;
  // Erasing the owning pointer destroys the node with all its descendants, so their handles end
  // here too.
  siblings.erase(siblings.begin() + indexInParent(item));
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
  TREE_OR(FALSE);
  s->root.children.clear();
  s->selected = s->dropHighlight = nullptr;
  return TRUE;
}

UINT CTreeCtrl::GetCount() const {
  TREE_OR(0);
  UINT n = 0;
  walk(s->root, [&n](const TreeNode&) {
    ++n;
    // Returning false keeps the walk going to the last node.
    return false;
  });
  return n;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
  TREE_OR(nullptr);
  return s->root.children.empty() ? nullptr : s->root.children.front().get();
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
  TREE_OR(nullptr);
  // Null and TVI_ROOT both mean the top level; any other item must be a live node, as it is
  // followed without a search.
  TreeNode* owner = (item == TVI_ROOT || item == nullptr) ? &s->root : item;
  return owner->children.empty() ? nullptr : owner->children.front().get();
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  if (!item || !item->parent) return nullptr;
  int i = indexInParent(item);
  auto& siblings = item->parent->children;
  return i + 1 < int(siblings.size()) ? siblings[i + 1].get() : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
  if (!item || !item->parent) return nullptr;
  int i = indexInParent(item);
  return i > 0 ? item->parent->children[i - 1].get() : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
  TREE_OR(nullptr);
  // Top-level items answer null, so the hidden root is never handed out as a parent.
  if (!item || item->parent == &s->root) return nullptr;
  return item->parent;
}

// The item is ignored for the root and caret codes; an unlisted code answers null.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
  switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_CARET: return GetSelectedItem();
    default: return nullptr;
  }
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const { return item ? item->text : CString(); }

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
  if (!item) return FALSE;
  item->text = text;
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const { return item ? item->data : 0; }

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  if (!item) return FALSE;
  item->data = data;
  return TRUE;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  // The flag alone is enough, so a node can offer its child button before its children are filled
  // in.
  return item && (!item->children.empty() || item->hasChildrenFlag);
}

BOOL CTreeCtrl::SetItemHasChildren(HTREEITEM item, BOOL has) {
  if (!item) return FALSE;
  item->hasChildrenFlag = has != FALSE;
  return TRUE;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
  TREE_OR(FALSE);
  // Null passes and clears the selection; a handle from outside this tree leaves the old selection
  // in place.
  if (item && !s->contains(item)) return FALSE;
  s->selected = item;
  return TRUE;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
  TREE_OR(nullptr);
  return s->selected;
}

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM item) {
  TREE_OR(FALSE);
  if (item && !s->contains(item)) return FALSE;
  s->dropHighlight = item;
  return TRUE;
}

HTREEITEM CTreeCtrl::GetDropHilightItem() const {
  TREE_OR(nullptr);
  return s->dropHighlight;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
  if (!item) return FALSE;
  // Toggle flips the flag; of the other codes only TVE_EXPAND opens, and the rest close. The flag
  // may be set on a node without children and then applies to those added later.
  item->expanded = code == TVE_TOGGLE ? !item->expanded : code == TVE_EXPAND;
  return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
  TREE_OR(0);
  // Checked first because the next lines read the item. The flags are put together on each call,
  // since selection and drop target are kept in the tree's state and not in the node.
  if (!s->contains(item)) return 0;
  UINT state = 0;
  if (item->expanded) state |= TVIS_EXPANDED;
  if (item == s->selected) state |= TVIS_SELECTED;
  if (item == s->dropHighlight) state |= TVIS_DROPHILITED;
  return state & mask;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
  TREE_OR(FALSE);
  TreeNode* owner = (item == TVI_ROOT || item == nullptr) ? &s->root : item;
  // Sorts the direct children only and keeps equal texts in their order. Just the owning pointers
  // move, so handles stay good.
  std::stable_sort(owner->children.begin(), owner->children.end(),
                   [](const auto& a, const auto& b) { return a->text < b->text; });
  return TRUE;
}

COLORREF CTreeCtrl::SetBkColor(COLORREF color) {
  TREE_OR(0);
  COLORREF old = s->backColor;
  s->backColor = color;
  return old;
}

std::vector<HTREEITEM> TreeState::shownItems() const {
  std::vector<HTREEITEM> shown;
  std::function<void(const TreeNode&)> add = [&](const TreeNode& node) {
    for (const auto& child : node.children) {
      shown.push_back(child.get());
      // A collapsed node is listed but its subtree is skipped; expanded flags deeper down are kept
      // and count again once it opens.
      if (child->expanded) add(*child);
    }
  };
  add(root);
  return shown;
}

bool TreeState::itemRect(HTREEITEM item, CRect& rect, bool textOnly) const {
  std::vector<HTREEITEM> shown = shownItems();
  auto at = std::find(shown.begin(), shown.end(), item);
  if (at == shown.end()) return false;
  int row = int(at - shown.begin()), level = 0;
  // Level 0 is the top. A level 1 item in row 2 with the text "abcd" gets top 32, bottom 48 and
  // right 38 + 32 = 70; its left edge is 38 for the text only and 0 otherwise.
  for (HTREEITEM p = item->parent; p && p != &root; p = p->parent) ++level;
  rect.left = textOnly ? (level + 1) * kTreeIndent : 0;
  rect.right = (level + 1) * kTreeIndent + item->text.GetLength() * 8;
  rect.top = row * kTreeRowHeight;
  rect.bottom = rect.top + kTreeRowHeight;
  return true;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, CRect* rect, BOOL textOnly) const {
  TREE_OR(FALSE);
  return rect && s->itemRect(item, *rect, textOnly != FALSE);
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  if (flags) *flags = TVHT_NOWHERE;
  TREE_OR(nullptr);
  std::vector<HTREEITEM> shown = s->shownItems();
  // Negative y needs its own test, since -5 / 16 rounds to 0 and would hit the first row. The x
  // position plays no part: y 35 hits row 2 at any x.
  if (point.y < 0 || point.y / kTreeRowHeight >= int(shown.size())) return nullptr;
  if (flags) *flags = TVHT_ONITEM;
  return shown[point.y / kTreeRowHeight];
}

// One list serves every kind, as the kind argument is ignored. Only the pointer is stored; the
// list before is handed back and not deleted.
CImageList* CTreeCtrl::SetImageList(CImageList* images, int) {
  TREE_OR(nullptr);
  CImageList* before = s->images;
  s->images = images;
  return before;
}

CImageList* CTreeCtrl::GetImageList(int) const {
  TREE_OR(nullptr);
  return s->images;
}
