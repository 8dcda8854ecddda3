/*
 * Builds the facility dialog from a template and moves its fields to and from m_entry. Opening it
 * fills the combo box from the library and then shows the entry passed in. Choosing from the list
 * also sets the name, while a facility can equally be typed. DoDataExchange serves both
 * directions, so a new field needs a line there as well as in the template.
 */
#include "pxa/checks/facilities/insrt_gx_blk.h"

#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/registration.h"
#include "pxa/checks/facilities/facility_library.h"

namespace pxa {
namespace {

ControlTemplate fieldLabel(const wchar_t* text) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {LayoutHint::kNewRow}};
}
// Continues the row that the label before it opened, so the template lists each label directly
// ahead of its field.
ControlTemplate field(int id, DWORD style = 0, int lines = 0) {
  return {id, ControlKind::Edit, L"", style, {}, {LayoutHint::kSameRow, 24, lines}};
}

}  // namespace

const DialogTemplate CInsrtGxBlk::kTemplate{
    115,
    L"插入管线设施",
    {
        fieldLabel(L"设施："),
        {kFacility, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kSameRow, 24}},
        fieldLabel(L"名称："),
        field(kName),
        fieldLabel(L"规模："),
        field(kSize),
        fieldLabel(L"类别："),
        field(kType),
        fieldLabel(L"面积："),
        field(kArea),
        fieldLabel(L"权属："),
        field(kOwner),
        fieldLabel(L"备注："),
        field(kRemark, ES_MULTILINE, 3),
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
        {kHelp, ControlKind::Button, L"帮助", 0, {}, {LayoutHint::kSameRow}},
    }};

CInsrtGxBlk::CInsrtGxBlk(const CString& libraryPath, const FacilityEntry& entry, CWnd* parent)
    : CDialog(kTemplate, parent), m_entry(entry), m_libraryPath(libraryPath) {}

BOOL CInsrtGxBlk::OnInitDialog() {
  // The base call runs the data exchange that attaches m_facilities to its control; the list
  // cannot be filled before it.
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  m_facilities.ResetContent();
  for (const CString& name : facilityNames(m_libraryPath)) m_facilities.AddString(name);
  // Repeated now that the list is filled, so the entry's facility is shown against the full list.
  UpdateData(FALSE);
  return TRUE;
}

void CInsrtGxBlk::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kFacility, m_facilities);
  DDX_CBString(pDX, kFacility, m_entry.facility);
  DDX_Text(pDX, kName, m_entry.name);
  DDX_Text(pDX, kSize, m_entry.size);
  DDX_Text(pDX, kType, m_entry.type);
  DDX_Text(pDX, kArea, m_entry.area);
  DDX_Text(pDX, kOwner, m_entry.owner);
  DDX_Text(pDX, kRemark, m_entry.remark);
}

const MessageMap& CInsrtGxBlk::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kFacility, &CInsrtGxBlk::OnFacilityChosen),
      onEvent(Event::Clicked, kHelp, &CInsrtGxBlk::OnHelp),
  };
  return map;
}

void CInsrtGxBlk::OnFacilityChosen() {
  const int chosen = m_facilities.GetCurSel();
  // Negative when the list was closed with nothing selected.
  if (chosen < 0) return;
  // Saves what was typed in the other fields first, since the UpdateData(FALSE) below rewrites
  // them all from m_entry. The facility is then taken from the list, whatever the edit box held,
  // and replaces the name too.
  UpdateData(TRUE);
  m_facilities.GetLBText(chosen, m_entry.facility);
  m_entry.name = m_entry.facility;
  UpdateData(FALSE);
}

void CInsrtGxBlk::OnHelp() {
  MessageBox(L"编辑本系统目录下\"dat\"子目录中的\"管线设施.dwg\"文件,\n"
             L"向其中追加图块，可把设施名称添加到本命令设施库中。",
             L"插入管线设施", MB_OK);
}

}  // namespace pxa
