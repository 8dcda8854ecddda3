/*
 * Fills a tree control and a flat code table in a single pass over the land code file and turns
 * the user's selection back into a code. Each tree item carries the number of its row, which is
 * how a selection finds its code and description. m_landCode is both the preset looked for while
 * reading and the answer afterwards. A read that does not complete clears the tree and the table
 * together, so item numbers never point at rows that are gone.
 */
#include "plandb/helpers/land_tree/yd_tree.h"

#include "host/base/archive.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/parameter_file.h"

namespace {

// Fewer columns than this hold no code row.
constexpr int kLeastColumns = 15;
// Deeper nesting than any code standard has: the file is damaged.
constexpr int kDeepestNesting = 64;

// Any other flag marks the end of the current list.
enum ChildFlag : int { kTreeLeaf = 0, kHasChildren = 1 };

}  // namespace

const DialogTemplate CYdTree::kTemplate{
    122,
    L"选择用地性质",
    {
        {kTree, ControlKind::TreeCtrl, L"", 0, {}, {LayoutHint::kAuto, 60, 16}},
        {kDescription,
         ControlKind::Edit,
         L"",
         ES_MULTILINE | ES_READONLY,
         {},
         {LayoutHint::kNewRow, 60, 3}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

CYdTree::CYdTree(CWnd* parent) : CDialog(kTemplate, parent) {}

void CYdTree::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kTree, m_tree);
  DDX_Control(pDX, kDescription, m_description);
}

BOOL CYdTree::OnInitDialog() {
  // The base call comes first: it runs the data exchange that binds m_tree and m_description,
  // which FillTree uses.
  CDialog::OnInitDialog();
  FillTree();
  return TRUE;
}

const MessageMap& CYdTree::GetMessageMap() const {
  static const MessageMap map = {onEvent(Event::TreeSelChanged, kTree, &CYdTree::OnSelChanged)};
  return map;
}

// A damaged table is told and leaves the tree empty.
int CYdTree::FillTree() {
  m_damaged = false;
  const plandb::ParameterFileRead read = plandb::readDataFolderFile(m_fileName, [&](CArchive& ar) {
    ar >> m_columns;
    if (m_columns > 0 && m_columns < kLeastColumns) {
      CStringArray noCodeRows;  // read through, to tell a whole file from a damaged one
      return plandb::loadLandCodeTree(ar, m_columns, noCodeRows);
    }
    if (m_columns > 0) {
      // ReadNode answers 0 at the end of the list and on damage alike, so the loop stops in both
      // cases and m_damaged tells them apart.
      while (ReadNode(ar, TVI_ROOT)) {}
    }
    // Nesting that is too deep leaves the archive readable, so ar.ok() alone would not catch it.
    return ar.ok() && !m_damaged;
  });
  if (read.complete()) return 1;
  if (read.damaged()) M_TellReason(read.why);
  // Items and rows go in as they are read, so those that came before the damage have to be taken
  // out again.
  m_tree.DeleteAllItems();
  m_codeTable.RemoveAll();
  m_columns = 0;
  m_selectedRow = -1;
  m_description.SetWindowText(L"");
  return 0;
}

// Reads one record and the whole subtree under it. Answers 1 for a node, and 0 when the list has
// ended or reading must stop. Once m_damaged is set, the check on entry ends the loops of all
// outer levels.
int CYdTree::ReadNode(CArchive& ar, HTREEITEM parent, int depth) {
  if (m_columns < kLeastColumns || m_damaged) return 0;
  if (depth > kDeepestNesting) {
    m_damaged = true;
    return 0;
  }
  CStringArray row;
  for (int c = 0; c < m_columns && ar.ok(); ++c) {
    CString text;
    ar >> text;
    row.Add(text);
  }
  int flag = 0;
  ar >> flag;
  if (!ar.ok()) {
    m_damaged = true;  // a file cut short
    return 0;
  }
  // Checked before anything is added, so the empty texts of an end record become neither a row nor
  // an item.
  if (flag != kTreeLeaf && flag != kHasChildren) return 0;

  // Taken before the append, so it is the index of the row about to be added: with 38 texts held
  // and 19 columns, the new row is 2.
  const int rowNumber = m_codeTable.GetSize() / m_columns;
  m_codeTable.Append(row);
  CString label;
  label.Format(L"%s_%s", row[0], row[1]);
  HTREEITEM item = m_tree.InsertItem(label, parent, TVI_LAST);
  m_tree.SetItemData(item, DWORD_PTR(rowNumber));
  if (flag == kHasChildren) m_tree.SetItemHasChildren(item, TRUE);
  // The row and the item's number must be in place by now, since selecting looks both up at once.
  // If several rows match, the last one read stays selected.
  if (row[0].CompareNoCase(m_landCode) == 0) {
    m_tree.SetFocus();
    selectRow(item);
  }
  if (flag == kHasChildren) {
    while (ReadNode(ar, item, depth + 1)) {}
  }
  return 1;
}

// The framework tells a selection made by the program as it tells the user's.
void CYdTree::selectRow(HTREEITEM item) {
  m_tree.SelectItem(item);
  Notification n{Event::TreeSelChanged, kTree};
  n.treeItem = item;
  OnSelChanged(n);
}

// The test also guards the division, as m_columns is 0 after a failed read.
int CYdTree::rowCount() const { return m_columns > 0 ? m_codeTable.GetSize() / m_columns : 0; }

void CYdTree::OnSelChanged(Notification& n) {
  n.result = 0;
  if (!n.treeItem) return;
  const int row = int(m_tree.GetItemData(n.treeItem));
  if (row < 0 || row >= rowCount()) return;
  m_selectedRow = row;
  if (row * m_columns + 2 >= m_codeTable.GetSize()) return;
  // Written as soon as the selection changes, not on OK; the dialog's result tells a caller
  // whether the choice was confirmed.
  m_landCode = m_codeTable[row * m_columns];
  m_description.SetWindowText(m_codeTable[row * m_columns + 2]);
}
