/*
 * Reads the extended data of one picked entity into a grid and writes the grid back onto picked
 * entities. A button handler records the action in m_action and posts mkSetEntData; that command
 * fetches the kept panel and runs the selection, so picking happens inside a command, not a window
 * message. Choosing a category reloads m_keys, m_values and m_labels, which stay parallel: index i
 * in each is one field, shown in grid row i + 1. Reading and writing both rebuild the selection
 * filter from the current category before they pick.
 */
#include "pxa/checks/drafting/drafting_dialogs.h"

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "host/win/controls_list.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/kept_dialog.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/drafting/ent_data_table.h"
#include "pxa/common/module_resources.h"

namespace pxa {
namespace {

constexpr int kPanelWidth = 260, kPanelHeight = 420;  // the panel when it opens
constexpr int kPanelMargin = 3;
constexpr int kButtonWidth = 50, kButtonHeight = 21, kComboHeight = 20;
constexpr int kFirstCategory = 0;
constexpr UINT kEntDataCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

// Built on the first call and shared by opening, showing, destroying and the posted command, so
// they all act on the same panel.
plandb::KeptDialog<CSetEntData>& keptSetEntData() {
  static plandb::KeptDialog<CSetEntData> dialog;
  return dialog;
}

void placePanelControl(CWnd* control, const CRect& rect) {
  if (control) control->MoveWindow(rect);
}

// The entities picked with the prompt, the mode and the panel's filter.
AcDbObjectIdArray pickEntities(const CString& prompt, const wchar_t* mode, const AcGeIntArray& codes,
                               const CStringArray& texts) {
  ResbufChain filter(M_BuildList(codes, texts));
  SelectionSetGuard selection;
  const wchar_t* prompts[2] = {prompt.GetString(), L""};
  AcDbObjectIdArray ids;
  // A cancelled pick and one that finds nothing both leave ids empty, so callers test for that
  // alone.
  if (acedSSGet(mode, prompts, nullptr, filter.get(), selection.name()) == RTNORM)
    M_GetObjectIdsBySname(selection.name(), ids);
  return ids;
}

}  // namespace

EntDataLayout layOutEntData(int width, int height) {
  EntDataLayout layout;
  layout.combo = {kPanelMargin, kPanelMargin, width - kPanelMargin, kPanelMargin + kComboHeight};
  const int buttonTop = height - kPanelMargin - kButtonHeight;
  // Three buttons leave four gaps. At 260 by 300 the gap is (260 - 150) / 4 = 27, the buttons
  // start at 27, 104 and 181 with their top at 276, and the frame runs from 26 down to 273. The
  // division drops up to 3 pixels, which widen the space at the right edge.
  const int gap = (width - 3 * kButtonWidth) / 4;
  for (int i = 0; i < 3; ++i) {
    const int left = gap * (i + 1) + kButtonWidth * i;
    layout.buttons[i] = {left, buttonTop, left + kButtonWidth, buttonTop + kButtonHeight};
  }
  layout.frame = {kPanelMargin, layout.combo.bottom + kPanelMargin, width - kPanelMargin, buttonTop - kPanelMargin};
  return layout;
}

const DialogTemplate CSetEntData::kTemplate{
    117,
    L"数据信息设置",
    {
        {kCategory, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kAuto, 30}},
        {kFrame, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow, 30, 20}},
        {kGet, ControlKind::Button, L"获取", 0, {}, {LayoutHint::kNewRow}},
        {kQuery, ControlKind::Button, L"查询", 0, {}, {LayoutHint::kSameRow}},
        {IDOK, ControlKind::Button, L"修改", BS_DEFPUSHBUTTON, {}, {LayoutHint::kSameRow}},
    },
    nullptr,
    WS_THICKFRAME};

CSetEntData::CSetEntData() : CAcUiDialog(kTemplate) {}

CSetEntData::~CSetEntData() = default;

BOOL CSetEntData::OnInitDialog() {
  M_MoveWindow(this, kPanelWidth, kPanelHeight);
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kCategory));
  for (const EntDataCategory& category : entDataCategories())
    if (list) list->AddString(category.name);
  m_category = kFirstCategory;
  m_name = entDataCategories()[kFirstCategory].name;
  loadFieldSet(entDataCategories()[kFirstCategory].fieldSet, m_keys, m_values, m_labels);
  CRect frame;
  GetDlgItem(kFrame)->GetWindowRect(&frame);
  grid_ = std::make_unique<CGridCtrl>();
  grid_->Create(frame, this, kGrid);
  // The field lists must be loaded and the grid created by now, because FillGrid returns without
  // drawing when either is missing.
  FillGrid();
  if (list) list->SelectString(-1, m_name);
  return TRUE;
}

const MessageMap& CSetEntData::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kGet, &CSetEntData::OnGet),
      onClicked(kQuery, &CSetEntData::OnQuery),
      onEvent(Event::CloseUp, kCategory, &CSetEntData::OnCategoryCloseUp),
      onMessage(WM_SIZE, &CSetEntData::OnSize),
      onMessage(WM_ACAD_KEEPFOCUS, &CSetEntData::OnACADKeepFocus),
  };
  return map;
}

void CSetEntData::OnCancel() { CloseSetEntDataDlg(); }

// The grid goes before the panel's window.
void CSetEntData::close() {
  grid_.reset();
  DestroyWindow();
}

void CSetEntData::PostAction(int action) {
  // Stored before the command is posted: the command takes no argument and reads the action from
  // the panel.
  m_action = action;
  M_SetMsgToCmd(L"mkSetEntData");
}

// No module defines the command; the host answers it as unknown.
void CSetEntData::OnQuery() { M_SetMsgToCmd(L"lll"); }

void CSetEntData::OnCategoryCloseUp() {
  auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kCategory));
  CString chosen;
  // The list can close with nothing selected, which gives a negative index; the panel then keeps
  // its category.
  if (!list || list->GetCurSel() < 0 || list->GetLBText(list->GetCurSel(), chosen) < 0) return;
  chooseCategory(chosen);
}

bool CSetEntData::chooseCategory(const CString& name) {
  const int found = findEntDataCategory(name);
  if (found < 0) return false;
  const EntDataCategory& category = entDataCategories()[static_cast<size_t>(found)];
  // The table's spelling is kept, not the caller's, since the search ignores case. Loading the
  // field set also empties the values, so choosing a category, even the current one again,
  // discards what the grid held.
  m_name = category.name;
  m_category = found;
  loadFieldSet(category.fieldSet, m_keys, m_values, m_labels);
  FillGrid();
  return true;
}

void CSetEntData::FillGrid() {
  const int n = m_keys.GetSize();
  if (!grid_ || n == 0 || m_values.GetSize() != n || m_labels.GetSize() != n) return;
  grid_->SetRowCount(n + 1);
  grid_->SetColumnCount(2);
  grid_->SetFixedRowCount(1);
  grid_->SetFixedColumnCount(1);
  grid_->SetItemText(0, 0, L"　名　称　");
  grid_->SetItemText(0, 1, L" 数　值　");
  for (int i = 0; i < n; ++i) {
    grid_->SetItemText(i + 1, 0, m_labels[i]);
    grid_->SetItemText(i + 1, 1, m_values[i]);
  }
  for (int row = 0; row <= n; ++row)
    for (int col = 0; col < 2; ++col) grid_->SetItemFormat(row, col, kEntDataCellFormat);
  grid_->AutoSize();
}

void CSetEntData::BuildFilter() {
  // These lists outlive a pick, so they are emptied first or the last category's pairs would join
  // the new filter.
  m_codes.setLogicalLength(0);
  m_texts.RemoveAll();
  const EntDataCategory& category = entDataCategories()[static_cast<size_t>(m_category)];
  for (const FilterPair& pair : categoryFilterPairs(category))
    addKeyFilterPair(pair.code, pair.text.c_str(), m_codes, m_texts);
}

void CSetEntData::ReadEntity() {
  CString prompt;
  prompt.Format(L"\n选择%s实体:", m_name.GetString());
  BuildFilter();
  const AcDbObjectIdArray ids = pickEntities(prompt, L":$:s", m_codes, m_texts);
  if (ids.isEmpty()) {
    acutPrintf(L"\n没有选取实体!");
    return;
  }
  // One pick action can still catch several entities, and the grid has room for the values of one,
  // so the read stops and leaves the grid as it was.
  if (ids.length() != 1) return;
  Opened<AcDbEntity> entity(ids[0], AcDb::kForRead);
  if (!entity) return;
  for (int i = 0; i < m_keys.GetSize() && i < m_values.GetSize(); ++i) {
    CString value;
    // A missing or empty field becomes one space. WriteEntities skips only empty values, so a
    // write after this read stores that space on the entities.
    if (!M_GetXdata(entity.get(), m_keys[i], value) || value.IsEmpty()) value = L" ";
    m_values[i] = value;
    if (grid_) grid_->SetItemText(i + 1, 1, value);
  }
  if (grid_) grid_->Refresh();
}

void CSetEntData::WriteEntities() {
  UpdateData(TRUE);
  const int n = m_keys.GetSize();
  if (!grid_ || grid_->GetRowCount() != n + 1 || m_values.GetSize() != n) return;
  // The cells are copied before the pick, so every picked entity receives the same values.
  for (int i = 0; i < n; ++i) m_values[i] = grid_->GetItemText(i + 1, 1);
  CString prompt;
  prompt.Format(L"\n选择需修改的%s实体:", m_name.GetString());
  BuildFilter();
  for (AcDbObjectId id : pickEntities(prompt, L":$", m_codes, m_texts)) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity) continue;
    // An empty cell means leave the field alone: the entity keeps its old value, and clearing a
    // cell does not erase data.
    for (int i = 0; i < n; ++i)
      if (!m_values[i].IsEmpty()) M_AddXdata(entity.get(), m_keys[i], m_values[i]);
  }
}

LRESULT CSetEntData::OnSize(WPARAM, LPARAM size) {
  const EntDataLayout layout = layOutEntData(LOWORD(size), HIWORD(size));
  placePanelControl(GetDlgItem(kCategory), layout.combo);
  placePanelControl(GetDlgItem(kFrame), layout.frame);
  const int buttons[3] = {kGet, kQuery, IDOK};
  for (int i = 0; i < 3; ++i) placePanelControl(GetDlgItem(buttons[i]), layout.buttons[i]);
  // The grid covers the frame control exactly. It does not exist yet when OnInitDialog first sizes
  // the panel, and close resets it before the window goes.
  if (grid_) grid_->MoveWindow(layout.frame);
  return 0;
}

CSetEntData* setEntDataDialog() { return keptSetEntData().open(); }

void ShowSetEntDataDlg() {
  ModuleResources resources;
  keptSetEntData().show();
}

void CloseSetEntDataDlg() { keptSetEntData().destroy(); }

void mkSetEntData() {
  CSetEntData* panel = setEntDataDialog();
  if (!panel) return;
  if (panel->m_action == CSetEntData::kRead)
    panel->ReadEntity();
  else
    panel->WriteEntities();
}

}  // namespace pxa
