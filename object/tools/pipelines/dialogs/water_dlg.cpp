/*
 * Lays out a dialog with one list and two buttons from a static template, and gives the list its
 * styles and headed columns when the dialog opens. The base initialisation runs the data exchange,
 * which binds m_list to the control; the list can be used only after that.
 */
#include "object/tools/pipelines/dialogs/water_dlg.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace object {
namespace {

struct WaterColumn {
  const wchar_t* title;
  int chars;  // width in widths of "1"
};
constexpr WaterColumn kWaterColumns[] = {
    {L"井号", 4},         {L"管径(φmm)", 10},  {L"距离(m)", 8},
    {L"坡度(‰)", 8},      {L"管底标高(m)", 11}, {L"跌水高度(m)", 11},
    {L"井盖标高(m)", 11}, {L"设计地面标高(m)", 15}, {L"复土厚度(m)", 11}};

}  // namespace

const DialogTemplate water::kTemplate{
    121,
    L"排水纵断面",
    {
        {kList, ControlKind::ListCtrl, L"", LVS_SINGLESEL, {}, {LayoutHint::kNewRow, 100, 14}},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消(&C)", 0, {}, {LayoutHint::kSameRow}},
    }};

void water::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, kList, m_list); }

BOOL water::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_HEADERDRAGDROP |
                          LVS_EX_FULLROWSELECT);
  m_list.DeleteAllItems();
  // Column 0 is deleted until the call fails, as the remaining columns move down each time.
  while (m_list.DeleteColumn(0)) {
  }
  // Measured in the list's own font: at 6 pixels a digit, a 10-character column is 75 wide.
  const int one = m_list.GetStringWidth(L"1");
  for (int i = 0; i < int(std::size(kWaterColumns)); ++i)
    m_list.InsertColumn(i, kWaterColumns[i].title, LVCFMT_LEFT, kWaterColumns[i].chars * one + 15);
  return TRUE;
}

}  // namespace object
