/*
 * Keeps a template of parcel values in m_values and moves it between the panel's controls, an
 * in-memory land-use code table and existing parcels. Choosing or typing a code loads its table
 * row into the template, and drawing or reading a parcel writes the template back to that row. The
 * action buttons draw nothing themselves: they store a mode and post MakeYDSolid, which calls back
 * into the open panel. SyncControls(true) has to run before the template is used and
 * SyncControls(false) after it changes, since controls and members are separate copies. The code
 * outlives the panel in parcelPanelMemory; the number does not.
 */
#include "rgix/lines/parcel_panel/dialogs/yd_hatch.h"

#include <cwchar>

#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/land_tree/yd_tree.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"
#include "rgix/common/kept_dialog.h"
#include "rgix/common/land_numbers.h"
#include "rgix/lines/parcel_panel/parcel_panel_memory.h"
#include "rgix/parcels/codes/dialogs/old_code_dlg.h"
#include "rgix/parcels/street_blocks/street_block_values.h"

namespace rgix {
namespace {

KeptDialog<CYDHatch>& keptDialog() {
  static KeptDialog<CYDHatch> kept;
  return kept;
}

// The template's 121 by 167 dialog units in pixels of its font.
constexpr int kWidth = 182, kHeight = 271;

ControlTemplate label(const wchar_t* text) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {LayoutHint::kNewRow}};
}
ControlTemplate edit(int id, DWORD style = 0) {
  return {id, ControlKind::Edit, L"", style, {}, {LayoutHint::kSameRow, 8}};
}
ControlTemplate button(int id, const wchar_t* text, LayoutHint::Place place) {
  return {id, ControlKind::Button, text, 0, {}, {place}};
}

using plandb::LandCodeColumn;

using V = plandb::LandValues;

// A real column of the code table and the value it fills.
struct RealColumn {
  LandCodeColumn column;
  double V::*member;
};
// Gas, traffic and price values have no entry, so loading a code leaves them as they were. The
// height limit is an integer and is handled apart in LoadCodeRow and SaveCodeRow.
constexpr RealColumn kRealColumns[] = {
    {plandb::kPatternScaleColumn, &V::patScale},
    {plandb::kPatternAngleColumn, &V::patAngle},
    {plandb::kPlotRatioColumn, &V::caseRate},
    {plandb::kDensityColumn, &V::buldRate},
    {plandb::kGreenRatioColumn, &V::greenRate},
    {plandb::kBicyclesColumn, &V::perBike},
    {plandb::kCarsColumn, &V::perCar},
    {plandb::kAreaPerHouseholdColumn, &V::perHome},
    {plandb::kPersonsPerHouseholdColumn, &V::perPeop},
    {plandb::kWaterIndexColumn, &V::waterParm},
    {plandb::kPowerIndexColumn, &V::powerParm},
    {plandb::kTelecomIndexColumn, &V::telecParm},
};

// What 获取 takes from a parcel and 修改 gives to one: the code with its name and pattern, and
// the indexes.
constexpr plandb::LandValueMember kTemplateValues[] = {
    &V::landCode,  &V::landName,    &V::htchPatnm,   &V::patScale,  &V::patAngle,
    &V::caseRate,  &V::buldRate,    &V::greenRate,   &V::maxHeight, &V::perBike,
    &V::perCar,    &V::perHome,     &V::perPeop,     &V::waterParm, &V::powerParm,
    &V::telecParm, &V::gasfireParm, &V::trafficParm, &V::price,
};

// The template before a code row is read.
plandb::LandValues initialTemplate() {
  // These values stay in force for a code without a table row and for columns the table is too
  // short to hold. The code itself is replaced by the remembered one when the panel opens.
  plandb::LandValues v;
  v.landIndex = kFirstLandNo;
  v.landCode = L"R2";
  v.landName = L"二类居住用地";
  v.htchPatnm = L"NET";
  v.maxHeight = 24;
  v.caseRate = 1.2;
  v.buldRate = 26.0;
  v.greenRate = 40.0;
  v.perBike = 2.0;
  v.perCar = 0.3;
  v.perHome = 120.0;
  v.perPeop = 3.5;
  v.patScale = 50.0;
  v.patAngle = 45.0;
  v.zaxesScale = 5.0;
  return v;
}

// Text that does not start with a number gives 0, and so does an empty cell; trailing text is
// ignored.
double real(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

CYDHatch::CYDHatch() : CAcUiDialog(kTemplate), m_values(initialTemplate()) {}

const DialogTemplate CYDHatch::kTemplate{
    136,
    L"绘制地块",
    {
        label(L"地块编号："),
        edit(kNumber, ES_UPPERCASE),
        label(L"用地代码："),
        {kCode, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT, {}, {LayoutHint::kSameRow, 8}},
        button(kTree, L"", LayoutHint::kSameRow),
        label(L"容 积 率："),
        edit(kCaseRate),
        button(kOldCode, L"", LayoutHint::kSameRow),
        label(L"建筑密度："),
        edit(kBuldRate),
        label(L"绿 地 率："),
        edit(kGreenRate),
        label(L"建筑限高："),
        edit(kMaxHeight),
        button(kGet, L"获取", LayoutHint::kNewRow),
        button(kModify, L"修改", LayoutHint::kSameRow),
        button(kChain, L"按次", LayoutHint::kSameRow),
        button(kTrace, L"描边", LayoutHint::kNewRow),
        button(kObject, L"选物", LayoutHint::kSameRow),
        button(kPick, L"点选", LayoutHint::kSameRow),
    }};

const MessageMap& CYDHatch::GetMessageMap() const {
  // The template argument is the index into kActions in MakeYDSolid, so a button and its function
  // must be renumbered together.
  static const MessageMap map = {
      onClicked(kPick, &CYDHatch::OnAction<0>),
      onClicked(kObject, &CYDHatch::OnAction<1>),
      onClicked(kTrace, &CYDHatch::OnAction<2>),
      onClicked(kGet, &CYDHatch::OnAction<3>),
      onClicked(kModify, &CYDHatch::OnAction<4>),
      onClicked(kChain, &CYDHatch::OnAction<5>),
      onClicked(kTree, &CYDHatch::OnTree),
      onClicked(kOldCode, &CYDHatch::OnOldCode),
      onEvent(Event::KillFocus, kCode, &CYDHatch::OnCodeKillFocus),
      onEvent(Event::CloseUp, kCode, &CYDHatch::OnCodeCloseUp),
  };
  return map;
}

BOOL CYDHatch::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  // The remembered code has to be in place before LoadCodeRow below, which looks up the row by it.
  m_values.landCode = parcelPanelMemory().parcelDrawingCode;
  m_codeTable.RemoveAll();
  m_columns = 0;
  CString why;
  if (!plandb::readLandCodes(m_codeTable, m_columns, plandb::kLandCodeMinColumns, why))
    M_TellReason(why);
  M_GetTextHgt(m_textHeight);
  m_blockScale = m_textHeight;
  FillCodeCombo();
  LoadCodeRow(m_values.landCode);
  if (M_GetLandCodeType() > 0) GetDlgItem(kOldCode)->EnableWindow(FALSE);
  SyncControls(false);
  M_MoveWindow(this, kWidth, kHeight);
  return TRUE;
}

// The code is missing here on purpose of order: SyncControls moves it by itself, because it must
// be upper-cased on the way in. The ratios in percent are limited to 0 to 100.
void CYDHatch::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kNumber, m_values.landIndex);
  DDX_Text(pDX, kCaseRate, m_values.caseRate);
  DDV_MinMaxDouble(pDX, m_values.caseRate, 0, 1000);
  DDX_Text(pDX, kBuldRate, m_values.buldRate);
  DDV_MinMaxDouble(pDX, m_values.buldRate, 0, 100);
  DDX_Text(pDX, kGreenRate, m_values.greenRate);
  DDV_MinMaxDouble(pDX, m_values.greenRate, 0, 100);
  DDX_Text(pDX, kMaxHeight, m_values.maxHeight);
  DDV_MinMaxInt(pDX, m_values.maxHeight, 0, 10000);
}

BOOL CYDHatch::DestroyWindow() {
  // The controls can be read only while the window exists, so a code typed but not yet taken over
  // is fetched before the base class destroys it.
  if (isOpen()) {
    SyncControls(true);
    parcelPanelMemory().parcelDrawingCode = m_values.landCode;
  }
  return CAcUiDialog::DestroyWindow();
}

// The code is moved before the other fields in both directions. The result is that of UpdateData,
// which is FALSE when a field is refused.
BOOL CYDHatch::SyncControls(bool save) {
  if (save) {
    GetDlgItemText(kCode, m_values.landCode);
    m_values.landCode.MakeUpper();
    return UpdateData(TRUE);
  }
  SetDlgItemText(kCode, m_values.landCode);
  return UpdateData(FALSE);
}

// The table is one flat array, row after row: with 4 columns, row 1 column 3 is element 7.
// Checking the column by itself matters, because a column past the width would otherwise read a
// cell of the next row. Outside the table the result is empty.
CString CYDHatch::cell(int row, int column) const {
  const int at = row * m_columns + column;
  if (column >= m_columns || at >= m_codeTable.GetSize()) return CString();
  return m_codeTable[at];
}

int CYDHatch::codeRow(const CString& code) const {
  // With a width of 0 the loop below would stay at element 0 of a filled table and never end.
  if (m_columns <= 0 || code.IsEmpty()) return -1;
  for (int row = 0; row * m_columns < m_codeTable.GetSize(); ++row)
    if (m_codeTable[row * m_columns].CompareNoCase(code) == 0) return row;
  return -1;
}

void CYDHatch::FillCodeCombo() {
  if (m_columns <= 0) return;
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kCode));
  for (int at = 0; at < m_codeTable.GetSize(); at += m_columns) combo->AddString(m_codeTable[at]);
}

// Leaves m_values.landCode alone, so callers set it themselves. A code without a row changes
// nothing; in a narrow table the numbers whose columns are missing keep their previous values.
int CYDHatch::LoadCodeRow(const CString& code) {
  const int row = codeRow(code);
  if (row < 0) return 0;
  m_values.landName = cell(row, plandb::kNameColumn);
  m_values.htchPatnm = cell(row, plandb::kPatternColumn);
  for (const RealColumn& c : kRealColumns)
    if (c.column < m_columns) m_values.*c.member = real(cell(row, c.column));
  if (plandb::kHeightLimitColumn < m_columns)
    m_values.maxHeight = int(real(cell(row, plandb::kHeightLimitColumn)));
  return 1;
}

// Changes the copy in memory, so choosing the code again while the panel is open returns the
// edited values. Numbers are stored with three decimals: 1.23456 becomes 1.235. A code without a
// row is just added to the list.
void CYDHatch::SaveCodeRow() {
  if (m_columns <= 0) return;
  const int row = codeRow(m_values.landCode);
  if (row >= 0) {
    auto put = [&](int column, const CString& text) {
      if (column < m_columns) m_codeTable[row * m_columns + column] = text;
    };
    put(plandb::kNameColumn, m_values.landName);
    put(plandb::kPatternColumn, m_values.htchPatnm);
    for (const RealColumn& c : kRealColumns) {
      CString text;
      text.Format(L"%.3f", m_values.*c.member);
      put(c.column, text);
    }
    CString height;
    height.Format(L"%d", m_values.maxHeight);
    put(plandb::kHeightLimitColumn, height);
  }
  addToList(m_values.landCode);
}

void CYDHatch::addToList(const CString& code) {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kCode));
  if (combo->FindStringExact(-1, code) == CB_ERR) combo->AddString(code);
}

int CYDHatch::GetLandLayer(CString& layer) {
  SyncControls(true);
  if (m_values.landCode.IsEmpty()) return 0;
  CString code = m_values.landCode;
  code.MakeUpper();
  layer = M_GetLayerText(L"YD-" + code, 1);
  return 1;
}

void CYDHatch::NextLandIndex() { m_values.landIndex = nextStreetBlockNumber(m_values.landIndex); }

// The mode is stored before the command is posted, because MakeYDSolid reads it from the panel
// when it runs.
void CYDHatch::send(int mode) {
  m_mode = mode;
  M_SetMsgToCmd(L"MakeYDSolid");
}

// Loads the row first and refreshes the controls last, so they show the row's values. For a code
// without a row the current values stay and the code joins the list.
void CYDHatch::takeCode(const CString& code) {
  m_values.landCode = code;
  LoadCodeRow(m_values.landCode);
  addToList(m_values.landCode);
  SyncControls(false);
}

void CYDHatch::OnTree() {
  // The other fields are read first, since takeCode writes all of them back and would otherwise
  // undo what was just typed.
  SyncControls(true);
  CYdTree tree(this);
  tree.m_landCode = m_values.landCode;
  if (tree.DoModal() == IDOK) takeCode(tree.m_landCode);
}

void CYDHatch::OnOldCode() {
  SyncControls(true);
  COldCodeDlg codes;
  if (codes.DoModal() == IDOK) takeCode(codes.m_code);
}

// Leaving the code box reloads the row of a known code even if the code is unchanged, so values
// typed into other fields give way to those of the row. An unknown code keeps them.
void CYDHatch::OnCodeKillFocus() {
  SyncControls(true);
  takeCode(m_values.landCode);
}

// The text comes from the list entry, not from the edit part of the combo, which may not hold the
// new choice yet when the list closes. An entry without a table row is left for the next reading
// of the controls.
void CYDHatch::OnCodeCloseUp() {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kCode));
  const int chosen = combo->GetCurSel();
  if (m_columns < 1 || chosen < 0) return;
  CString text;
  combo->GetLBText(chosen, text);
  if (!LoadCodeRow(text)) return;
  m_values.landCode = text;
  SyncControls(false);
}

void CYDHatch::TakeFromLand(const AcdbPxaLand& land) {
  // The parcel number is not among kTemplateValues, so the number shown for the next parcel stays.
  plandb::copyLandValues(plandb::readLandValues(land), m_values, kTemplateValues);
}

void CYDHatch::GiveToLand(AcdbPxaLand& land, const CString& layer) const {
  // Starting from the parcel's own values keeps those the template does not give, such as its
  // number, when the whole record is written back.
  plandb::LandValues values = plandb::readLandValues(land);
  plandb::copyLandValues(m_values, values, kTemplateValues);
  plandb::writeLandValues(land, values);
  land.setLayer(layer.GetString());
}

void M_ShowYDHatch() { keptDialog().show(); }

int M_DestroyYDHatch() {
  CYDHatch* dialog = keptDialog().open();
  if (!dialog) return 1;
  keptDialog().destroy();
  return 1;
}

CYDHatch* M_YDHatch() { return keptDialog().open(); }

}  // namespace rgix
