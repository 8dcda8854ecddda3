/*
 * Builds a property sheet of three pages for existing unit land, land with a drawn red line and
 * existing population. Each page pairs a control template with a DoDataExchange that moves values
 * between its controls and members in either direction. The two land pages share one list of
 * land-use codes and a helper that picks a code from a tree, while the population page works out
 * its density when the population field is left. The area is read-only on all three pages.
 */
#include "rgix/parcels/attributes/dialogs/line_info.h"

#include <cstdint>
#include <cwchar>

#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/land_tree/yd_tree.h"

namespace rgix {
namespace {

// The land uses the combos offer before any is chosen from the tree.
const std::vector<CString> kLandUses = {
    L"R",   L"R1",  L"R11", L"R12", L"R13", L"R14", L"R2",  L"R21", L"R22", L"R23", L"R24", L"R3",
    L"R31", L"R32", L"R33", L"R34", L"R4",  L"R41", L"R42", L"R43", L"R44", L"C",   L"C1",  L"C11",
    L"C12", L"C2",  L"C21", L"C22", L"C23", L"C24", L"C25", L"C26", L"C3",  L"C31", L"C32", L"C33",
    L"C34", L"C35", L"C36", L"C4",  L"C41", L"C42", L"C5",  L"C51", L"C52", L"C53", L"C6",  L"C61",
    L"C62", L"C63", L"C64", L"C65", L"C7",  L"C9",  L"M",   L"M1",  L"M2",  L"M3",  L"M4",  L"W",
    L"W1",  L"W2",  L"W3",  L"T",   L"T1",  L"T2",  L"T21", L"T22", L"T23", L"T3",  L"T4",  L"T41",
    L"T42", L"T5",  L"S",   L"S1",  L"S11", L"S12", L"S13", L"S19", L"S2",  L"S21", L"S22", L"S3",
    L"S31", L"S32", L"U",   L"U1",  L"U11", L"U12", L"U13", L"U14", L"U2",  L"U21", L"U22", L"U29",
    L"U3",  L"U4",  L"U41", L"U42", L"U5",  L"U6",  L"U9",  L"G",   L"G1",  L"G11", L"G12", L"G2",
    L"G21", L"G22", L"D",   L"D1",  L"D2",  L"D3",  L"E",   L"E1",  L"E2",  L"E21", L"E22", L"E29",
    L"E3",  L"E4",  L"E5",  L"E6",  L"E61", L"E62", L"E63", L"E69", L"E7",  L"E8"};

// CBS_DROPDOWN lets a code be typed that is not in the list. CBS_SORT places added codes
// alphabetically, so a position in the box need not match one in kLandUses.
constexpr DWORD kLandUseCombo = CBS_DROPDOWN | CBS_SORT;
constexpr DWORD kReadOnly = ES_READONLY;
constexpr DWORD kMultiLine = ES_MULTILINE;

// A label opens a new row and an edit continues it, so the templates below must list each label
// directly before its field.
ControlTemplate label(const wchar_t* text) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {LayoutHint::kNewRow}};
}
ControlTemplate edit(int id, DWORD style = 0) {
  return {id, ControlKind::Edit, L"", style, {}, {LayoutHint::kSameRow, 30, style ? 3 : 0}};
}

}  // namespace

// Notes the page on the sheet at every switch, so that the sheet holds the last active one.
BOOL CLineInfoPage::OnSetActive() {
  sheet_.m_activePage = index_;
  return CPropertyPage::OnSetActive();
}

void CLineInfoPage::chooseLandUse(int combo, CString& landUse) {
  // Takes in what has been typed on the page first; otherwise the UpdateData(FALSE) at the end
  // would overwrite it with the old members.
  UpdateData(TRUE);
  CYdTree tree(this);
  tree.m_landCode = landUse;
  // A cancelled tree leaves the land use as it was read from the page.
  if (tree.DoModal() != IDOK) return;
  landUse = tree.m_landCode;
  auto* box = static_cast<CComboBox*>(GetDlgItem(combo));
  // The box is searched first, so that choosing the same code twice does not list it twice.
  bool listed = false;
  for (int i = 0; i < box->GetCount() && !listed; ++i) {
    CString entry;
    box->GetLBText(i, entry);
    listed = entry == landUse;
  }
  // A code from the tree may be missing from kLandUses; it joins this box only, not the shared
  // list.
  if (!listed) box->AddString(landUse);
  UpdateData(FALSE);
}

const DialogTemplate CLineInfo1::kTemplate{
    139,
    L"现状单位用地",
    {label(L"单位名称:"),
     edit(kUnitName),
     label(L"用地性质:"),
     {kLandUse, ControlKind::ComboBox, L"", kLandUseCombo, kLandUses, {LayoutHint::kSameRow, 24}},
     {kChoose, ControlKind::Button, L"..", 0, {}, {LayoutHint::kSameRow}},
     label(L"面　　积:"),
     edit(kArea, kReadOnly),
     label(L"位　　置:"),
     edit(kPosition),
     label(L"范围依据:"),
     edit(kBasis),
     label(L"备　　注:"),
     edit(kNote, kMultiLine)}};

// Every field must be named here with its own member: a control left out would neither show its
// value nor give back what was typed.
void CLineInfo1::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kUnitName, m_unitName);
  DDX_CBString(pDX, kLandUse, m_landUse);
  DDX_Text(pDX, kArea, m_area);
  DDX_Text(pDX, kPosition, m_position);
  DDX_Text(pDX, kBasis, m_basis);
  DDX_Text(pDX, kNote, m_note);
}

const MessageMap& CLineInfo1::GetMessageMap() const {
  static const MessageMap map = {onClicked(kChoose, &CLineInfo1::OnChoose)};
  return map;
}

const DialogTemplate CLineInfo2::kTemplate{
    140,
    L"已划红线的用地",
    {label(L"项目名称:"),
     edit(kProject),
     label(L"用地性质:"),
     {kLandUse, ControlKind::ComboBox, L"", kLandUseCombo, kLandUses, {LayoutHint::kSameRow, 24}},
     {kChoose, ControlKind::Button, L"..", 0, {}, {LayoutHint::kSameRow}},
     label(L"用地面积:"),
     edit(kArea, kReadOnly),
     label(L"日　　期:"),
     edit(kDate),
     label(L"用地手续:"),
     edit(kProcedures),
     label(L"备　　注:"),
     edit(kNote, kMultiLine)}};

void CLineInfo2::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kProject, m_project);
  DDX_CBString(pDX, kLandUse, m_landUse);
  DDX_Text(pDX, kArea, m_area);
  DDX_Text(pDX, kDate, m_date);
  DDX_Text(pDX, kProcedures, m_procedures);
  DDX_Text(pDX, kNote, m_note);
}

const MessageMap& CLineInfo2::GetMessageMap() const {
  static const MessageMap map = {onClicked(kChoose, &CLineInfo2::OnChoose)};
  return map;
}

const DialogTemplate CLineInfo3::kTemplate{
    141,
    L"现状人口",
    {label(L"名　　称:"), edit(kName), label(L"面　　积:"), edit(kArea, kReadOnly),
     label(L"总 户 数:"), edit(kHouseholds), label(L"总 人 数:"), edit(kPopulation),
     label(L"农业人口:"), edit(kAgricultural), label(L"非农人口:"), edit(kNonAgricultural),
     label(L"暂住人口:"), edit(kTemporary), label(L"人口密度:"), edit(kDensity),
     label(L"备　　注:"), edit(kNote, kMultiLine)}};

void CLineInfo3::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kName, m_name);
  DDX_Text(pDX, kArea, m_area);
  DDX_Text(pDX, kHouseholds, m_households);
  DDX_Text(pDX, kPopulation, m_population);
  DDX_Text(pDX, kAgricultural, m_agricultural);
  DDX_Text(pDX, kNonAgricultural, m_nonAgricultural);
  DDX_Text(pDX, kTemporary, m_temporary);
  DDX_Text(pDX, kDensity, m_density);
  DDX_Text(pDX, kNote, m_note);
}

const MessageMap& CLineInfo3::GetMessageMap() const {
  // The density is refreshed only on leaving the population field, so a density typed afterwards
  // stands until that field is left again.
  static const MessageMap map = {
      onEvent(Event::KillFocus, kPopulation, &CLineInfo3::OnPopulationLeft)};
  return map;
}

// Persons per hectare over an area in square metres; the product in 64 bits.
void CLineInfo3::OnPopulationLeft() {
  // Reads the whole page, so other edits survive the UpdateData(FALSE) that shows the new density.
  UpdateData(TRUE);
  const double area = std::wcstod(m_area.GetString(), nullptr);
  // 250 persons on 50000 square metres give 250 * 10000 / 50000 = 50 per hectare. The product
  // passes the 32-bit limit from 214749 persons on. An empty or non-numeric area reads as 0; the
  // density then keeps its value and nothing is divided by zero.
  if (area != 0) m_density = double(std::int64_t(m_population) * 10000) / area;
  UpdateData(FALSE);
}

CLineInfo::CLineInfo(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage) {
  // Hides the Apply button; the flag has to be set before the sheet is shown.
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  // The order of the calls sets the tab order and the zero-based index that selectPage refers to.
  AddPage(&m_page1);
  AddPage(&m_page2);
  AddPage(&m_page3);
}

}  // namespace rgix
