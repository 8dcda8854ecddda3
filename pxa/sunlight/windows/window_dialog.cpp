/*
 * Shows the sizes of a window stack as editable texts and carries them between the boxes and the
 * dialog's string members. PlaceWindows fills the members before the dialog runs and reads them
 * back after OK, so no text is turned into a number here. The template, the lists of entries and
 * the data exchange are tied together by the control ids alone, and a new field has to be added to
 * each of them that applies.
 */
#include "pxa/sunlight/windows/window_dialog.h"

#include <initializer_list>

#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace pxa {
namespace {

constexpr int kFloorHeightBox = 144, kSillBox = 147, kWindowHeightBox = 153, kWindowWidthBox = 160,
              kFloorsBox = 231, kBaseLevelEdit = 233;

// The entries each editable box offers.
const struct {
  int id;
  std::initializer_list<const wchar_t*> entries;
} kEntries[] = {
    {kFloorsBox, {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"}},
    {kFloorHeightBox,
     {L"2.4", L"2.7", L"3.0", L"3.3", L"3.6", L"3.9", L"4.2", L"4.5", L"4.8", L"5.1"}},
    {kSillBox,
     {L"0", L"0.3", L"0.4", L"0.5", L"0.6", L"0.7", L"0.8", L"0.9", L"1.0", L"1.1", L"1.2"}},
    {kWindowHeightBox, {L"0.6", L"0.9", L"1.2", L"1.5", L"1.8", L"2.1", L"2.4", L"2.7", L"3.0"}},
    {kWindowWidthBox,
     {L"0.6", L"0.9", L"1.2", L"1.5", L"1.8", L"2.1", L"2.4", L"2.7", L"3.0", L"3.3", L"3.6"}},
};

ControlTemplate label(const wchar_t* text, LayoutHint::Place place) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {place}};
}

// CBS_DROPDOWN keeps the text field editable, so a value that is not in the list can be typed.
ControlTemplate box(int id) {
  return {id, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kSameRow}};
}

}  // namespace

const DialogTemplate CSetWindow::kTemplate{
    122,
    L"布置窗户",
    {
        label(L"层　数：", LayoutHint::kAuto), box(kFloorsBox),
        label(L"层　高：", LayoutHint::kNewRow), box(kFloorHeightBox),
        label(L"窗台高：", LayoutHint::kNewRow), box(kSillBox),
        label(L"窗　高：", LayoutHint::kNewRow), box(kWindowHeightBox),
        label(L"窗　宽：", LayoutHint::kNewRow), box(kWindowWidthBox),
        label(L"层标高：", LayoutHint::kNewRow),
        {kBaseLevelEdit, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}},
        {IDOK, ControlKind::Button, L"确认", 0, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

CSetWindow::CSetWindow(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CSetWindow::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  for (const auto& list : kEntries) {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(list.id));
    for (const wchar_t* entry : list.entries) combo->AddString(entry);
  }
  // Writes the members into the boxes now that the lists are filled.
  UpdateData(FALSE);
  return TRUE;
}

// Runs in both directions, as pDX says. The texts are not validated, so PlaceWindows has to cope
// with whatever was typed.
void CSetWindow::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kFloorHeightBox, m_strFloorHgt);
  DDX_Text(pDX, kFloorsBox, m_strFloors);
  DDX_Text(pDX, kSillBox, m_strSill);
  DDX_Text(pDX, kWindowHeightBox, m_strWinHgt);
  DDX_Text(pDX, kWindowWidthBox, m_strWinWidth);
  DDX_Text(pDX, kBaseLevelEdit, m_strBaseLevel);
}

}  // namespace pxa
