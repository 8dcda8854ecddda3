/*
 * Lets the user pick a facility kind and scale and shows the land area and note of the matching
 * row. The rows are read once, when the dialog opens, and serve every later lookup. A new kind
 * refills the scales, and both kinds of choice end in showRow, which updates the public members
 * and the description together. The caller reads m_area after the dialog closes, so it must stay
 * in step with the row on display.
 */
#include "object/tools/facilities/dialogs/school_dlg.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace object {
namespace {

// The selected entry of a list, or its first when none is selected.
CString chosenEntry(const CComboBox& list) {
  CString text;
  const int at = list.GetCurSel();
  list.GetLBText(at < 0 ? 0 : at, text);
  return text;
}

}  // namespace

const DialogTemplate school::kTemplate{
    106,
    L"公建用地面积查询",
    {
        {IDC_STATIC, ControlKind::Static, L"公建类型:"},
        {kKinds, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow, 24}},
        {IDC_STATIC, ControlKind::Static, L"规    模:", 0, {}, {LayoutHint::kNewRow}},
        {kScales, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow, 24}},
        {kDescription, ControlKind::Edit, L"", ES_MULTILINE | ES_READONLY, {},
         {LayoutHint::kNewRow, 40, 5}},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消(&C)", 0, {}, {LayoutHint::kSameRow}},
    }};

const MessageMap& school::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kKinds, &school::OnKindClosed),
      onEvent(Event::CloseUp, kScales, &school::OnScaleClosed),
  };
  return map;
}

void school::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kKinds, kinds_);
  DDX_Control(pDX, kScales, scales_);
}

BOOL school::OnInitDialog() {
  // Comes before any use of kinds_ and scales_, since the base class's initialisation runs the
  // data exchange that ties them to their controls.
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  rows_ = readFacilityRows();
  for (const CString& kind : facilityKinds(rows_)) kinds_.AddString(kind);
  kinds_.SetCurSel(0);
  // Selecting an entry from code sends no close-up event, so the scales of the first kind are
  // filled in directly.
  fillScales(chosenEntry(kinds_));
  return TRUE;
}

// Also shows the row of the first scale, so the area never stays that of the former kind when the
// new one has a row.
void school::fillScales(const CString& kind) {
  scales_.ResetContent();
  for (const CString& scale : facilityScales(rows_, kind)) scales_.AddString(scale);
  scales_.SetCurSel(0);
  showRow(kind, chosenEntry(scales_));
}

void school::showRow(const CString& kind, const CString& scale) {
  const SchoolRow* row = facilityRow(rows_, kind, scale);
  // With no matching row the area, note and description keep their last values. If no rows were
  // read, m_area stays 0, which schoolmj reports instead of drawing a square.
  if (!row) return;
  m_area = facilityArea(*row);
  // Column 3 is the note, kNote in land_area_query.cpp, where the enum is local; the two must
  // change together.
  m_note = (*row)[3];
  SetDlgItemText(kDescription, facilityDescription(kind, scale, m_area, m_note));
}

void school::OnKindClosed() { fillScales(chosenEntry(kinds_)); }

void school::OnScaleClosed() {
  CString kind;
  kinds_.GetWindowText(kind);
  showRow(kind, chosenEntry(scales_));
}

}  // namespace object
