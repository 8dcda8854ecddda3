#include "rgix/lines/parcel_panel/dialogs/yd_hatch.h"

#include <cwchar>

#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/land_tree/yd_tree.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"
#include "rgix/common/kept_dialog.h"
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

// A real column of the code table and the member it fills.
struct RealColumn {
  LandCodeColumn column;
  double CYDHatch::*member;
};
constexpr RealColumn kRealColumns[] = {
    {plandb::kPatternScaleColumn, &CYDHatch::m_patScale},
    {plandb::kPatternAngleColumn, &CYDHatch::m_patAngle},
    {plandb::kPlotRatioColumn, &CYDHatch::m_caseRate},
    {plandb::kDensityColumn, &CYDHatch::m_buldRate},
    {plandb::kGreenRatioColumn, &CYDHatch::m_greenRate},
    {plandb::kBicyclesColumn, &CYDHatch::m_perBike},
    {plandb::kCarsColumn, &CYDHatch::m_perCar},
    {plandb::kAreaPerHouseholdColumn, &CYDHatch::m_perHome},
    {plandb::kPersonsPerHouseholdColumn, &CYDHatch::m_perPeop},
    {plandb::kWaterIndexColumn, &CYDHatch::m_waterParm},
    {plandb::kPowerIndexColumn, &CYDHatch::m_powerParm},
    {plandb::kTelecomIndexColumn, &CYDHatch::m_telecParm},
};

double real(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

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
  m_landCode = parcelPanelMemory().parcelDrawingCode;
  m_codeTable.RemoveAll();
  m_columns = 0;
  M_ReadLandCodes(m_codeTable, m_columns);
  M_GetTextHgt(m_textHeight);
  m_blockScale = m_textHeight;
  FillCodeCombo();
  LoadCodeRow(m_landCode);
  if (M_GetLandCodeType() > 0) GetDlgItem(kOldCode)->EnableWindow(FALSE);
  SyncControls(false);
  M_MoveWindow(this, kWidth, kHeight);
  return TRUE;
}

void CYDHatch::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kNumber, m_landIndex);
  DDX_Text(pDX, kCaseRate, m_caseRate);
  DDV_MinMaxDouble(pDX, m_caseRate, 0, 1000);
  DDX_Text(pDX, kBuldRate, m_buldRate);
  DDV_MinMaxDouble(pDX, m_buldRate, 0, 100);
  DDX_Text(pDX, kGreenRate, m_greenRate);
  DDV_MinMaxDouble(pDX, m_greenRate, 0, 100);
  DDX_Text(pDX, kMaxHeight, m_maxHeight);
  DDV_MinMaxInt(pDX, m_maxHeight, 0, 10000);
}

BOOL CYDHatch::DestroyWindow() {
  if (isOpen()) {
    SyncControls(true);
    parcelPanelMemory().parcelDrawingCode = m_landCode;
  }
  return CAcUiDialog::DestroyWindow();
}

BOOL CYDHatch::SyncControls(bool save) {
  if (save) {
    GetDlgItemText(kCode, m_landCode);
    m_landCode.MakeUpper();
    return UpdateData(TRUE);
  }
  SetDlgItemText(kCode, m_landCode);
  return UpdateData(FALSE);
}

CString CYDHatch::cell(int row, int column) const {
  const int at = row * m_columns + column;
  if (column >= m_columns || at >= m_codeTable.GetSize()) return CString();
  return m_codeTable[at];
}

int CYDHatch::codeRow(const CString& code) const {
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

int CYDHatch::LoadCodeRow(const CString& code) {
  const int row = codeRow(code);
  if (row < 0) return 0;
  m_landName = cell(row, plandb::kNameColumn);
  m_patternName = cell(row, plandb::kPatternColumn);
  for (const RealColumn& c : kRealColumns)
    if (c.column < m_columns) this->*c.member = real(cell(row, c.column));
  if (plandb::kHeightLimitColumn < m_columns)
    m_maxHeight = int(real(cell(row, plandb::kHeightLimitColumn)));
  return 1;
}

void CYDHatch::SaveCodeRow() {
  if (m_columns <= 0) return;
  const int row = codeRow(m_landCode);
  if (row >= 0) {
    auto put = [&](int column, const CString& text) {
      if (column < m_columns) m_codeTable[row * m_columns + column] = text;
    };
    put(plandb::kNameColumn, m_landName);
    put(plandb::kPatternColumn, m_patternName);
    for (const RealColumn& c : kRealColumns) {
      CString text;
      text.Format(L"%.3f", this->*c.member);
      put(c.column, text);
    }
    CString height;
    height.Format(L"%d", m_maxHeight);
    put(plandb::kHeightLimitColumn, height);
  }
  addToList(m_landCode);
}

void CYDHatch::addToList(const CString& code) {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kCode));
  if (combo->FindStringExact(-1, code) == CB_ERR) combo->AddString(code);
}

int CYDHatch::GetLandLayer(CString& layer) {
  SyncControls(true);
  if (m_landCode.IsEmpty()) return 0;
  CString code = m_landCode;
  code.MakeUpper();
  layer = M_GetLayerText(L"YD-" + code, 1);
  return 1;
}

void CYDHatch::NextLandIndex() { m_landIndex = nextStreetBlockNumber(m_landIndex); }

void CYDHatch::send(int mode) {
  m_mode = mode;
  M_SetMsgToCmd(L"MakeYDSolid");
}

void CYDHatch::takeCode(const CString& code) {
  m_landCode = code;
  LoadCodeRow(m_landCode);
  addToList(m_landCode);
  SyncControls(false);
}

void CYDHatch::OnTree() {
  SyncControls(true);
  CYdTree tree(this);
  tree.m_landCode = m_landCode;
  if (tree.DoModal() == IDOK) takeCode(tree.m_landCode);
}

void CYDHatch::OnOldCode() {
  SyncControls(true);
  COldCodeDlg codes;
  if (codes.DoModal() == IDOK) takeCode(codes.m_code);
}

void CYDHatch::OnCodeKillFocus() {
  SyncControls(true);
  takeCode(m_landCode);
}

void CYDHatch::OnCodeCloseUp() {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kCode));
  const int chosen = combo->GetCurSel();
  if (m_columns < 1 || chosen < 0) return;
  CString text;
  combo->GetLBText(chosen, text);
  if (!LoadCodeRow(text)) return;
  m_landCode = text;
  SyncControls(false);
}

void CYDHatch::TakeFromLand(const AcdbPxaLand& land) {
  land.landCode(m_landCode);
  land.landName(m_landName);
  land.htchPatnm(m_patternName);
  land.patScale(m_patScale);
  land.patAngle(m_patAngle);
  land.caseRate(m_caseRate);
  land.buldRate(m_buldRate);
  land.greenRate(m_greenRate);
  Adesk::UInt16 height = 0;
  land.maxHeight(height);
  m_maxHeight = height;
  land.perBike(m_perBike);
  land.perCar(m_perCar);
  land.perHome(m_perHome);
  land.perPeop(m_perPeop);
  land.waterParm(m_waterParm);
  land.powerParm(m_powerParm);
  land.telecParm(m_telecParm);
  land.gasfireParm(m_gasfireParm);
  land.trafficParm(m_trafficParm);
  land.price(m_price);
}

void CYDHatch::GiveToLand(AcdbPxaLand& land, const CString& layer) const {
  land.setLandCode(m_landCode);
  land.setLandName(m_landName);
  land.setMaxHeight(Adesk::UInt16(m_maxHeight));
  land.setCaseRate(m_caseRate);
  land.setBuldRate(m_buldRate);
  land.setGreenRate(m_greenRate);
  land.setPerBike(m_perBike);
  land.setPerCar(m_perCar);
  land.setPerHome(m_perHome);
  land.setPerPeop(m_perPeop);
  land.setWaterParm(m_waterParm);
  land.setPowerParm(m_powerParm);
  land.setTelecParm(m_telecParm);
  land.setGasfireParm(m_gasfireParm);
  land.setTrafficParm(m_trafficParm);
  land.setPrice(m_price);
  land.setHtchPatnm(m_patternName);
  land.setPatScale(m_patScale);
  land.setPatAngle(m_patAngle);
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
