// CDwgToArGis: its template and menu, the kinds list and its group ticks.
#include "gisexport/planning/dialog/dwg_to_arc_gis_dlg.h"

#include <cwchar>

#include "gisexport/planning/kinds/planning_kinds.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace gisexport::planning {
namespace {

// Check boxes, full-row selection, header drag and drop, several work areas.
constexpr DWORD kKindListStyles =
    LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | 0x2000;

// One list column; its width in pixels is worked out in OnInitDialog from the character count.
struct KindColumn {
  const wchar_t* heading;
  int characters;  // widths of "1"
};

// Columns are inserted in this order, and the k…Column indexes used to fill and read the rows
// depend on it. The first column has no SetItemText call, because InsertItem puts the kind's
// caption there.
constexpr KindColumn kKindColumns[] = {
    {L"名称", 30}, {L"图层", 20}, {L"类型", 4}, {L"类别", 4}, {L"ID号", 4},
};

// A geometry without a word of its own leaves the cell empty.
const wchar_t* geometryWord(int geometry) {
  switch (geometry) {
    case kPoint: return L"点";
    case kMultipoint: return L"多点";
    case kLine: return L"线";
    case kArea: return L"面";
    default: return L"";
  }
}

}  // namespace

// The workspace box is CBS_DROPDOWN, which has an edit part, so its text can be something other
// than the four listed names. The list allows one selected row at a time, but ticks are separate
// from the selection and can be set on many rows.
const DialogTemplate CDwgToArGis::kTemplate{
    220,
    L"输出到ArcGIS9.2",
    {
        {IDC_STATIC, ControlKind::GroupBox, L""},
        {IDC_STATIC, ControlKind::Static, L"输出类型:"},
        {kWorkspaceType,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWN,
         {L"ShapeFiles", L"ArcSDE", L"Microsoft Access", L"ArcInfo"},
         {LayoutHint::kSameRow, 20}},
        {IDC_STATIC, ControlKind::Static, L"规划编号:", 0, {}, {LayoutHint::kNewRow}},
        {kPlanningNumber, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 20}},
        {kKindList,
         ControlKind::ListCtrl,
         L"",
         DWORD(LVS_REPORT) | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
         {},
         {LayoutHint::kNewRow, 60, 16}},
        {IDOK, ControlKind::Button, L"输出", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"关闭"},
        {kStatusLine, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow, 60}},
    }};

// The single outer entry holds the popup that OnListRClick fetches as submenu 0. A command works
// only if its id also has an entry in GetMessageMap; the entries with id 0 and no text are
// separators between the groups.
const MenuTemplate CDwgToArGis::kMenu{211,
                                      {{0,
                                        L"",
                                        {{kSelectAll, L"全部选择"},
                                         {kClearAll, L"全部清除选择"},
                                         {0, L""},
                                         {kSelectRoads, L"选择道路规划内容"},
                                         {kSelectLandUse, L"选择用地规划内容"},
                                         {kSelectControlIndexes, L"选择控制指标内容"},
                                         {kSelectWater, L"选择给水排水内容"},
                                         {kSelectPower, L"选择电力电讯内容"},
                                         {kSelectCurrentLandUse, L"选择用地现状内容"},
                                         {kSelectTerrain, L"选择现状地形内容"},
                                         {0, L""},
                                         {kListPlanningNumbers, L"规划编号查询"},
                                         {kCreateAllTables, L"生成所有表格"}}}}};

CDwgToArGis::CDwgToArGis(CWnd* parent) : CDialog(kTemplate, parent) {}

// The map is static and holds member function pointers rather than object state, so every instance
// of the dialog can share it.
const MessageMap& CDwgToArGis::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::RightClick, kKindList, &CDwgToArGis::OnListRClick),
      onCommand(kSelectAll, &CDwgToArGis::OnSelectAll),
      onCommand(kClearAll, &CDwgToArGis::OnClearAll),
      onCommand(kSelectRoads, &CDwgToArGis::OnSelectRoads),
      onCommand(kSelectLandUse, &CDwgToArGis::OnSelectLandUse),
      onCommand(kSelectControlIndexes, &CDwgToArGis::OnSelectControlIndexes),
      onCommand(kSelectWater, &CDwgToArGis::OnSelectWater),
      onCommand(kSelectPower, &CDwgToArGis::OnSelectPower),
      onCommand(kSelectCurrentLandUse, &CDwgToArGis::OnSelectCurrentLandUse),
      onCommand(kSelectTerrain, &CDwgToArGis::OnSelectTerrain),
      onCommand(kCreateAllTables, &CDwgToArGis::OnCreateAllTables),
      onCommand(kListPlanningNumbers, &CDwgToArGis::OnQueryPlanCodes),
  };
  return map;
}

// Runs in both directions, as `pDX` tells: members to controls when the dialog opens, controls to
// members when values are saved. The caller sets the planning number and the workspace type before
// DoModal, and this exchange shows them.
void CDwgToArGis::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kStatusLine, m_statusLine);
  DDX_Control(pDX, kWorkspaceType, m_workspaceTypeBox);
  DDX_Control(pDX, kKindList, m_kindList);
  DDX_Text(pDX, kPlanningNumber, m_planningNumber);
  DDX_CBString(pDX, kWorkspaceType, m_workspaceType);
}

// The base call comes first because its data exchange attaches m_kindList to the window control;
// the list calls below need that.
BOOL CDwgToArGis::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  m_kindList.DeleteAllItems();
  // The remaining columns move down after each deletion, so index 0 is deleted until the call
  // fails on an empty header.
  while (m_kindList.DeleteColumn(0)) {}
  // Widths follow the dialog's font: if "1" is 7 pixels wide, the name column gets 30 * 7 + 15 =
  // 225 pixels and a 4-character column 4 * 7 + 15 = 43.
  const int w = m_kindList.GetStringWidth(L"1");
  int column = 0;
  for (const KindColumn& c : kKindColumns)
    m_kindList.InsertColumn(column++, c.heading, LVCFMT_LEFT, c.characters * w + 15);
  // Added to the styles already set, and before the rows; the check boxes are what SetCheck in the
  // menu handlers works on.
  m_kindList.SetExtendedStyle(m_kindList.GetExtendedStyle() | kKindListStyles);
  CString number;
  for (const PlanningKind& kind : PlanningKinds()) {
    const int row = m_kindList.InsertItem(m_kindList.GetItemCount(), kind.caption);
    // Rows are appended in the order of PlanningKinds(), so the stored number is also the kind's
    // position there.
    m_kindList.SetItemData(row, DWORD_PTR(row));
    m_kindList.SetItemText(row, kNameColumn, kind.gisName);
    m_kindList.SetItemText(row, kGeometryColumn, geometryWord(kind.geometry));
    // TickGroup later reads the group back from this cell, so the text must stay a plain decimal
    // number.
    number.Format(L"%d", kind.group);
    m_kindList.SetItemText(row, kGroupColumn, number);
    number.Format(L"%d", kind.id);
    m_kindList.SetItemText(row, kIdColumn, number);
  }
  UpdateData(FALSE);
  return TRUE;
}

void CDwgToArGis::OnListRClick(Notification& notification) {
  CMenu menu;
  menu.LoadMenu(kMenu);
  // The popup belongs to the local `menu` and lasts no longer than this call. With `this` as
  // owner, the chosen command arrives at the dialog's message map.
  if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, this);
  notification.result = 0;
}

void CDwgToArGis::OnSelectAll() {
  for (int row = 0; row < m_kindList.GetItemCount(); ++row) m_kindList.SetCheck(row, TRUE);
}

void CDwgToArGis::OnClearAll() {
  for (int row = 0; row < m_kindList.GetItemCount(); ++row) m_kindList.SetCheck(row, FALSE);
}

// Only adds ticks: choosing the roads and then the water group leaves both ticked, and OnClearAll
// is the way to start again.
void CDwgToArGis::TickGroup(int group) {
  for (int row = 0; row < m_kindList.GetItemCount(); ++row) {
    const CString text = m_kindList.GetItemText(row, kGroupColumn);
    // The cell text is parsed, so "3" matches group 3; a text without leading digits reads as 0.
    if (std::wcstol(text.GetString(), nullptr, 10) == group) m_kindList.SetCheck(row, TRUE);
  }
}

void CDwgToArGis::ShowStatus(const CString& text) { m_statusLine.SetWindowText(text); }

}  // namespace gisexport::planning
