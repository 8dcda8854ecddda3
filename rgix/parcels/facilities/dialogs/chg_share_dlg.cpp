/*
 * Edits the facility data of one parcel: name, type, scale and symbol. The kind picked by
 * m_tableSelector supplies the wording, the rows of standards and the land category the parcel
 * must belong to. On opening, the parcel is read, this kind's symbols are taken out of its block
 * list and the boxes are filled; choosing a type narrows the scales, and choosing a scale shows
 * its standard. Nothing is written until OK, which puts the symbol of the final type back into the
 * list and saves all fields together.
 */
#include "rgix/parcels/facilities/dialogs/chg_share_dlg.h"

#include <cwchar>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/category_codes.h"
#include "rgix/common/data_folder.h"
#include "rgix/parcels/themes/system_drawings.h"

namespace rgix {

// The caption and the first three labels are general wording; OnInitDialog replaces them with the
// kind's own.
const DialogTemplate CChgShareDlg::kTemplate{
    1162,
    L"公共设施修改",
    {
        {kNameLabel, ControlKind::Static, L"公共设施名称："},
        {kName, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 24}},
        {kTypeLabel, ControlKind::Static, L"公共设施类型：", 0, {}, {LayoutHint::kNewRow}},
        {kType, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kSameRow, 24}},
        {kScaleLabel, ControlKind::Static, L"公共设施规模：", 0, {}, {LayoutHint::kNewRow}},
        {kScale, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kSameRow, 24}},
        {IDC_STATIC, ControlKind::Static, L"用地面积：", 0, {}, {LayoutHint::kNewRow}},
        {kArea, ControlKind::Edit, L"", ES_READONLY, {}, {LayoutHint::kSameRow, 24}},
        {kStandard,
         ControlKind::Edit,
         L"",
         ES_MULTILINE | ES_READONLY,
         {},
         {LayoutHint::kNewRow, 40, 7}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

const MessageMap& CChgShareDlg::GetMessageMap() const {
  // Both handlers run when the drop-down list closes, so text typed into a box reaches the dialog
  // only with the exchange in OnOK.
  static const MessageMap map = {
      onEvent(Event::CloseUp, kType, &CChgShareDlg::OnTypeChosen),
      onEvent(Event::CloseUp, kScale, &CChgShareDlg::OnScaleChosen),
  };
  return map;
}

void CChgShareDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kName, name_);
  DDX_CBString(pDX, kType, type_);
  DDX_CBString(pDX, kScale, scaleText_);
  DDX_Text(pDX, kArea, areaText_);
}

// The standards and the parcel must be read first, because the steps after them use both. The base
// class call copies the members into the controls, so it comes after fillScales, which empties the
// scale box.
BOOL CChgShareDlg::OnInitDialog() {
  standards_ = facilityStandards(m_tableSelector);
  const FacilityKind& kind = facilityKind(m_tableSelector);
  readParcel();
  SetWindowText(kind.title);
  SetDlgItemText(kNameLabel, kind.nameLabel);
  SetDlgItemText(kTypeLabel, kind.typeLabel);
  SetDlgItemText(kScaleLabel, kind.scaleLabel);
  auto* types = static_cast<CComboBox*>(GetDlgItem(kType));
  // A type has one row for each of its scales, so it is added only if the box does not have it
  // yet.
  for (const FacilityStandard& row : standards_)
    if (types->FindStringExact(-1, row.type) < 0) types->AddString(row.type);
  const CString kindBlock = takeKindBlock();
  // The parcel's own type goes first, then the name of the symbol it had, then the first type of
  // the standards.
  if (type_.IsEmpty()) type_ = kindBlock.IsEmpty() ? standards_.front().type : kindBlock;
  fillScales(type_);
  CDialog::OnInitDialog();
  checkLandUse();
  return TRUE;
}

// The parcel's facility fields; a parcel that cannot be read leaves them empty.
void CChgShareDlg::readParcel() {
  Opened<AcdbPxaLand> land(m_landId, AcDb::kForRead);
  if (!land) return;
  land->shareIds(blockIds_);
  land->landCode(landCode_);
  land->unitName(name_);
  land->unitType(type_);
  Adesk::UInt16 grade = 0;
  land->classValue(grade);
  double area = 0;
  land->landArea(area);
  // The grade is shown as a bare number, such as "2", and OnOK turns the text back into a number.
  scaleText_.Format(L"%d", int(grade));
  areaText_.Format(L"%.0f 平米", area);
}

// Removes this kind's symbol blocks from the parcel's list; the name of the one nearest the front.
CString CChgShareDlg::takeKindBlock() {
  CString kept;
  // Runs backwards so that removing an entry does not shift those still to be visited. From A, K1,
  // B, K2, where K1 and K2 are of this kind, K2 goes first and then K1; A and B stay and K1 is
  // returned.
  for (int i = blockIds_.length() - 1; i >= 0; --i) {
    CString name;
    {
      Opened<AcDbBlockTableRecord> block(blockIds_[i], AcDb::kForRead);
      // A block that cannot be opened stays in the list and is written back with the others.
      if (!block) continue;
      name = M_GetTableName(block.get());
    }
    for (const FacilityStandard& row : standards_) {
      if (row.type.CompareNoCase(name) != 0) continue;
      blockIds_.removeAt(i);
      kept = name;
      break;
    }
  }
  return kept;
}

void CChgShareDlg::fillScales(const CString& type) {
  auto* scales = static_cast<CComboBox*>(GetDlgItem(kScale));
  // currentRows_ holds indices into standards_ for the type shown, in the order of the scale box,
  // so it is rebuilt together with the box.
  currentRows_.clear();
  scales->ResetContent();
  for (size_t i = 0; i < standards_.size(); ++i) {
    if (standards_[i].type.CompareNoCase(type) != 0) continue;
    currentRows_.push_back(i);
    scales->AddString(standards_[i].scale);
  }
}

// A parcel whose code is not of the kind's statistics category can only be cancelled.
void CChgShareDlg::checkLandUse() {
  const FacilityKind& kind = facilityKind(m_tableSelector);
  CStringArray codes;
  M_GetCodesByStatType({kind.statCategory}, codes);
  // One matching code is enough, and case is ignored. Otherwise the message takes the place of the
  // standard's text.
  for (const CString& code : codes)
    if (code.CompareNoCase(landCode_) == 0) return;
  CString text;
  text.Format(L"\n所选用地不匹配!\r\n请选择%s。", kind.landName);
  SetDlgItemText(kStandard, text);
  for (int id : {int(IDOK), int(kType), int(kScale), int(kName)})
    GetDlgItem(id)->EnableWindow(FALSE);
}

void CChgShareDlg::OnTypeChosen() {
  auto* types = static_cast<CComboBox*>(GetDlgItem(kType));
  const int chosen = types->GetCurSel();
  // No entry is selected when the list is closed without a choice, and the boxes then keep their
  // content.
  if (chosen < 0) return;
  CString type;
  types->GetLBText(chosen, type);
  fillScales(type);
  // The scales left from the former type are gone, so the first scale of the new type is put in.
  if (!currentRows_.empty()) SetDlgItemText(kScale, standards_[currentRows_.front()].scale);
}

void CChgShareDlg::OnScaleChosen() {
  auto* scales = static_cast<CComboBox*>(GetDlgItem(kScale));
  const int chosen = scales->GetCurSel();
  if (chosen < 0) return;
  CString scale;
  scales->GetLBText(chosen, scale);
  // Only rows of the current type are searched, since another type may have a scale of the same
  // name with a different standard.
  for (size_t row : currentRows_) {
    if (standards_[row].scale != scale) continue;
    SetDlgItemText(kStandard, standards_[row].text);
    return;
  }
}

void CChgShareDlg::OnOK() {
  // Brings typed and chosen text into the members; without it the values read at opening would be
  // saved.
  UpdateData(TRUE);
  CString library;
  AcDbObjectId block;
  // The kind's former symbol was taken out at opening, so adding the new one replaces it. Working
  // on a copy keeps a second OK, after a failed save, from adding the symbol twice.
  AcDbObjectIdArray ids = blockIds_;
  if (M_GetDataFilePath(kSymbolLibrary, library) && M_GetBlockFromDwg(type_, library, block))
    ids.append(block);
  // Takes the leading digits: "2" and "2级" both give 2, and text without digits at the front gives
  // 0.
  const Adesk::UInt16 grade = Adesk::UInt16(std::wcstol(scaleText_.GetString(), nullptr, 10));
  {
    Opened<AcdbPxaLand> land(m_landId, AcDb::kForWrite);
    if (!land) {
      M_ReportFailureBox(L"所选地块无法打开修改!", M_StatusReason(land.status()), L"公共设施修改",
                         MB_OK, this);
      // Leaves the dialog open with its entries, so the user can try again or cancel.
      return;
    }
    // Shows the symbols on the current theme only; the fields below belong to the parcel as a
    // whole.
    land->setViewshareflg(M_GetCurViewType(), 1);
    land->setShareIds(ids);
    land->setUnitName(name_);
    land->setUnitType(type_);
    land->setClassValue(grade);
  }
  EndDialog(IDOK);
}

}  // namespace rgix
