/*
 * Edits the land-use code tree of the data folder. The tree control holds the shape and the
 * labels, while m_nodes holds the columns of the nodes one after another; the item data is the
 * node's number and links the two. Loading the file or the defaults fills both, and the commands
 * and dragging change them in step. Saving walks the tree and fetches columns by number, so what
 * is written follows the tree, and nothing reaches the file before OK.
 */
#include "rgix/parcels/codes/dialogs/set_code_dlg.h"

#include "host/base/archive.h"
#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/parameter_file.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/pattern_names.h"
#include "rgix/parcels/codes/default_trees.h"
#include "rgix/parcels/codes/dialogs/add_code_dlg.h"

namespace rgix {
namespace {

// The flag follows the columns of a record in the file; a value other than these two marks the end
// of a sibling list.
enum NodeFlag { kLeaf = 0, kHasChildren = 1 };
constexpr int kMaxItemText = 255;

CString itemText(const std::vector<CString>& columns) {
  CString text;
  text.Format(L"%s_%s", columns[plandb::kCodeColumn].GetString(),
              columns[plandb::kNameColumn].GetString());
  return text;
}

// True when `item` lies strictly inside the subtree of `top`.
bool isBelow(HTREEITEM item, HTREEITEM top) {
  for (HTREEITEM p = item ? item->parent : nullptr; p; p = p->parent)
    if (p == top) return true;
  return false;
}

}  // namespace

const DialogTemplate CSetCodeDlg::kTemplate{
    163,
    L"用地类别设置",
    {
        {kTree, ControlKind::TreeCtrl, L"", 0, {}, {LayoutHint::kAuto, 40, 20}},
        {IDOK, ControlKind::Button, L"保存", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

const MenuTemplate CSetCodeDlg::kMenu{164,
                                      {{0,
                                        L"用地类别",
                                        {{kAdd, L"添加(&A)"},
                                         {kModify, L"修改(&C)"},
                                         {},
                                         {kDelete, L"删除(&E)"},
                                         {},
                                         {kDefaults, L"装入缺省值(&F)"}}}}};

BOOL CSetCodeDlg::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  // The tree has to be bound first, because LoadTable inserts items into it.
  DDX_Control(&bind, kTree, m_tree);
  LoadTable();
  m_dropTarget.m_owner = this;
  return CDialog::OnInitDialog();
}

const MessageMap& CSetCodeDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::TreeSelChanged, kTree, &CSetCodeDlg::OnSelChanged),
      onEvent(Event::DblClick, kTree, &CSetCodeDlg::OnDblClick),
      onEvent(Event::RightClick, kTree, &CSetCodeDlg::OnRightClick),
      onEvent(Event::BeginDrag, kTree, &CSetCodeDlg::OnBeginDrag),
      onCommand(kAdd, &CSetCodeDlg::OnAdd),
      onCommand(kModify, &CSetCodeDlg::OnModify),
      onCommand(kDelete, &CSetCodeDlg::OnDelete),
      onCommand(kDefaults, &CSetCodeDlg::OnDefaults),
  };
  return map;
}

// ---- the table ----

void CSetCodeDlg::clear() {
  // Items, columns and selection go together: numbering starts again at 0 afterwards, so an item
  // left over would point at another node's columns, and the old selection handle would be dead.
  m_tree.DeleteAllItems();
  m_nodes.clear();
  m_selected = nullptr;
}

HTREEITEM CSetCodeDlg::insertNode(const std::vector<CString>& columns, HTREEITEM parent,
                                  bool hasChildren, HTREEITEM after) {
  // The number is taken before the columns are appended. With 19 columns and 38 texts held, the
  // new node is number 2 and its columns start at text 38. This holds as long as each node adds
  // exactly kColumns texts.
  const int number = int(m_nodes.size()) / kColumns;
  m_nodes.insert(m_nodes.end(), columns.begin(), columns.end());
  HTREEITEM item = m_tree.InsertItem(itemText(columns), parent, after);
  m_tree.SetItemData(item, DWORD_PTR(number));
  m_tree.SetItemHasChildren(item, hasChildren);
  return item;
}

// A table that cannot be read is told on the command line; the editor opens empty all the same,
// or with the nodes before the damage of a damaged one.
void CSetCodeDlg::LoadTable() {
  clear();
  int columnCount = 0;
  m_read = plandb::readDataFolderFile(m_fileName, [&](CArchive& ar) {
    // The column count leads the file and decides how the rest is read, so it comes before the
    // first node.
    ar >> columnCount;
    if (columnCount == kColumns) return readList(ar, TVI_ROOT, 0) == 0;
    CStringArray otherColumns;  // read through, to tell a whole file from a damaged one
    return ar.ok() && plandb::loadLandCodeTree(ar, columnCount, otherColumns);
  });
  // The nodes read before the damage stay in the tree, and m_read keeps the result so that OnOK
  // can ask before the file is replaced.
  if (m_read.damaged() && columnCount == kColumns) {
    M_TellReason(m_read.why);
    AfxMessageBox(L"用地代码文件不完整，只读入了其中一部分!", MB_ICONSTOP);
    return;
  }
  if (!m_read.complete()) return M_TellReason(plandb::landCodeFailure(m_read));
  // A whole file with another column count leaves the tree empty, since its nodes would not fit
  // the fixed stride of m_nodes.
  if (columnCount != kColumns) {
    CString why;
    why.Format(L"用地代码表不是%d列", kColumns);
    M_TellReason(M_FileReason(m_read.path, why));
  }
}

// Reads a sibling list up to its end node: 0, or -1 when the file ends first or nests too deep.
int CSetCodeDlg::readList(CArchive& ar, HTREEITEM parent, int depth) {
  // The limit bounds the recursion, so a damaged file full of kHasChildren flags cannot exhaust
  // the stack.
  if (depth > plandb::kLandCodeMaxDepth) return -1;
  while (true) {
    std::vector<CString> columns(kColumns);
    for (CString& text : columns) ar >> text;
    int flag = 0;
    ar >> flag;
    // The archive is tested before the flag is used: the flag starts at 0, which is also kLeaf,
    // and a file cut short must not pass for one more leaf.
    if (!ar.ok()) return -1;
    // The end record has columns like a node; they have been read to move past them and are
    // dropped.
    if (flag != kLeaf && flag != kHasChildren) return 0;
    // The item is inserted before its children are read, both to serve as their parent and to
    // remain if the file breaks off below it.
    HTREEITEM item = insertNode(columns, parent, flag == kHasChildren);
    if (flag == kHasChildren && readList(ar, item, depth + 1) < 0) return -1;
  }
}

void CSetCodeDlg::LoadDefaults(int codeType) {
  clear();
  std::vector<HTREEITEM> latest;  // the latest item of each level
  const std::vector<LandCodeRow> rows = defaultLandCodeRows(codeType);
  for (size_t i = 0; i < rows.size(); ++i) {
    // A level deeper than the open path is taken as one below its end. For levels 0, 1, 2, 1 the
    // last row finds three open items, hangs under latest[0], and the path is then cut to one item
    // before the row joins it.
    const int level = std::min(rows[i].level, int(latest.size()));
    const bool hasChildren = i + 1 < rows.size() && rows[i + 1].level == rows[i].level + 1;
    HTREEITEM item =
        insertNode(rows[i].columns, level == 0 ? TVI_ROOT : latest[size_t(level) - 1], hasChildren);
    latest.resize(size_t(level));
    latest.push_back(item);
  }
}

// Guards the indexing in columnsOf: false for a null item and for a number beyond the nodes held.
bool CSetCodeDlg::holdsNode(HTREEITEM item) const {
  return item && m_tree.GetItemData(item) < m_nodes.size() / kColumns;
}

// Gives a copy, so the caller may edit it freely. The item must have passed holdsNode.
std::vector<CString> CSetCodeDlg::columnsOf(HTREEITEM item) const {
  auto first = m_nodes.begin() + std::ptrdiff_t(m_tree.GetItemData(item) * kColumns);
  return std::vector<CString>(first, first + kColumns);
}

// Siblings come out in the order the tree shows them, so a dragged order is what gets saved. An
// item without a node is left out together with its subtree.
std::vector<plandb::LandCodeNode> CSetCodeDlg::nodesUnder(HTREEITEM parent) const {
  std::vector<plandb::LandCodeNode> nodes;
  for (HTREEITEM item = m_tree.GetChildItem(parent); item; item = m_tree.GetNextSiblingItem(item)) {
    if (!holdsNode(item)) continue;
    plandb::LandCodeNode node;
    node.columns = columnsOf(item);
    node.hasChildren = m_tree.ItemHasChildren(item);
    if (node.hasChildren) node.children = nodesUnder(item);
    nodes.push_back(std::move(node));
  }
  return nodes;
}

bool CSetCodeDlg::SaveTable(CString& why) const {
  CString folder;
  if (!M_GetPxaDataDir(folder)) {
    why = L"没有数据目录";
    return false;
  }
  return plandb::writeLandCodes(folder + m_fileName, nodesUnder(TVI_ROOT), kColumns, why);
}

// An empty tree would leave the data folder without land-use codes, and a table opened damaged
// loses what was not read: both are asked first.
void CSetCodeDlg::OnOK() {
  // Both questions come before the write; an answer other than yes to the second returns to the
  // editor with the tree untouched.
  if (!plandb::confirmReplacing(m_read, this)) return;
  if (nodesUnder(TVI_ROOT).empty() &&
      AfxMessageBox(L"用地类别为空, 保存后" + m_fileName + L"将没有任何用地代码。\n确实要保存吗?",
                    MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  CString why;
  if (!SaveTable(why)) {
    // Stay open so that no edit is lost.
    M_ReportFailureBox(CString(L"无法保存 ") + m_fileName + L": " + why, L"", AfxGetAppName(),
                       MB_ICONSTOP, this);
    return;
  }
  EndDialog(IDOK);
}

// ---- the tree's events and commands ----

void CSetCodeDlg::OnSelChanged(Notification& n) { m_selected = n.treeItem; }

void CSetCodeDlg::OnDblClick(Notification& n) {
  if (!m_selected) return;
  // A closed node with children is left to the tree's own double click; a leaf or an open node is
  // edited.
  if (m_tree.ItemHasChildren(m_selected) && !m_tree.GetItemState(m_selected, TVIS_EXPANDED))
    return;  // the tree opens the node
  OnModify();
  // A nonzero result keeps the tree from also expanding or collapsing the node.
  n.result = 1;
}

void CSetCodeDlg::OnRightClick() {
  CMenu menu;
  menu.LoadMenu(kMenu);
  menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, this);
}

void CSetCodeDlg::OnAdd() {
  if (!m_selected) return;
  CAddCodeDlg add(this);
  plandb::ReadAcadPatNames(add.m_patterns);
  // Columns of another count would shift the start of each node added later, so they are refused.
  if (add.DoModal() != IDOK || add.m_columns.size() != size_t(kColumns)) return;
  insertNode(add.m_columns, m_selected, false);
  // The selected node may have been a leaf until now; saving goes by this flag and would pass over
  // the new child without it.
  m_tree.SetItemHasChildren(m_selected, TRUE);
}

void CSetCodeDlg::OnModify() {
  if (!holdsNode(m_selected)) return;
  CAddCodeDlg modify(this);
  modify.m_modify = true;
  modify.m_columns = columnsOf(m_selected);
  plandb::ReadAcadPatNames(modify.m_patterns);
  if (modify.DoModal() != IDOK || modify.m_columns.size() != size_t(kColumns)) return;
  // Label and columns change together, and the columns are overwritten in place, so the node keeps
  // its number and its position in the tree.
  m_tree.SetItemText(m_selected, itemText(modify.m_columns));
  std::copy(modify.m_columns.begin(), modify.m_columns.end(),
            m_nodes.begin() + std::ptrdiff_t(m_tree.GetItemData(m_selected) * kColumns));
}

void CSetCodeDlg::OnDelete() {
  if (!m_selected) return;
  // The node's columns stay in m_nodes, because removing them would shift the numbers of the nodes
  // after it; no item refers to them any more, so they are not saved.
  m_tree.DeleteItem(m_selected);
  // Cleared after the deletion, so it also overrides a selection the tree may report while
  // deleting.
  m_selected = nullptr;
}

void CSetCodeDlg::OnDefaults() { LoadDefaults(M_GetLandCodeType()); }

// ---- dragging ----

void CSetCodeDlg::OnBeginDrag(Notification& n) {
  // Registered at the first drag and then kept; a failed attempt is made again at the next drag.
  if (!m_registered) m_registered = m_dropTarget.Register(&m_tree) != FALSE;
  m_dragging = true;
  HTREEITEM dragged = n.treeItem;
  m_tree.SelectItem(dragged);
  // drop() takes its source from m_selected, so this must be set before DoDragDrop, which runs the
  // whole drag and returns when it is over.
  m_selected = dragged;
  m_tree.SelectDropTarget(dragged);
  COleDataSource data;
  const DROPEFFECT effect = data.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
  m_tree.SelectDropTarget(nullptr);
  // Works on the local handle, because drop() has already moved m_selected to the new item.
  if (effect == DROPEFFECT_MOVE) m_tree.DeleteItem(dragged);  // its children moved already
  m_dragging = false;
}

void CSetCodeDlg::dragOver(CPoint point) {
  // Over empty space the last highlighted item remains the target.
  if (HTREEITEM under = m_tree.HitTest(point)) m_tree.SelectDropTarget(under);
}

// Without a highlighted item drop() refuses, so leaving the tree cancels the target.
void CSetCodeDlg::dragLeave() { m_tree.SelectDropTarget(nullptr); }

// Re-creates each child of `from` under `to`, sorted by text, and deletes it from `from`.
void CSetCodeDlg::moveChildren(HTREEITEM from, HTREEITEM to) {
  while (HTREEITEM child = m_tree.GetChildItem(from)) {
    HTREEITEM made = m_tree.InsertItem(m_tree.GetItemText(child).Left(kMaxItemText), to, TVI_SORT);
    // The new item takes over the number, so the columns in m_nodes need no change.
    m_tree.SetItemData(made, m_tree.GetItemData(child));
    // The grandchildren move first, since deleting the child takes its whole subtree with it.
    moveChildren(child, made);
    m_tree.SetItemHasChildren(made, m_tree.GetChildItem(made) != nullptr);
    m_tree.DeleteItem(child);
  }
}

bool CSetCodeDlg::drop() {
  HTREEITEM source = m_selected, target = m_tree.GetDropHilightItem();
  // Onto its own subtree the move would copy the node into itself without end.
  if (!source || !target || isBelow(target, source)) return false;
  // The node lands as a sibling right after the target, not as its child. Dropped on itself it
  // ends where it was: the copy follows the source, and OnBeginDrag then deletes the source.
  HTREEITEM made = m_tree.InsertItem(m_tree.GetItemText(source).Left(kMaxItemText),
                                     m_tree.GetParentItem(target), target);
  m_tree.SetItemData(made, m_tree.GetItemData(source));
  moveChildren(source, made);
  m_tree.SetItemHasChildren(made, m_tree.GetChildItem(made) != nullptr);
  m_tree.SelectItem(made);
  m_selected = made;
  m_tree.SelectDropTarget(nullptr);
  return true;
}

// Move is reported whatever keys are held, because OnBeginDrag deletes the source on that effect
// alone; a copy effect would leave two items with one number.
DROPEFFECT CTreeDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) {
  return DROPEFFECT_MOVE;
}

DROPEFFECT CTreeDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint point) {
  if (m_owner) m_owner->dragOver(point);
  return DROPEFFECT_MOVE;
}

void CTreeDropTarget::OnDragLeave(CWnd*) {
  if (m_owner) m_owner->dragLeave();
}

// False, from a missing owner or a refused drop, tells OLE that nothing was moved, so the source
// item stays.
BOOL CTreeDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) {
  return m_owner && m_owner->drop();
}

}  // namespace rgix
