/*
 * Runs a dialog that edits a list of values and colours in memory and changes the parcels when the
 * user confirms. OnInitDialog takes the current theme and fills m_values from the parcels, and
 * FillList shows one row per entry, so row i stands for entry i. Colour edits go through
 * showColor, which keeps the row and its entry the same, while an import replaces m_values and
 * refills the list. OK and the legend button both write the parcels and close with IDOK, so the
 * caller tells them apart by m_mode. The caller sets m_lands and m_themeNames before opening it.
 */
#include "rgix/parcels/display/dialogs/land_color_dlg.h"

#include "host/win/color_chooser.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/framework_types.h"
#include "host/win/message_box.h"
#include "plandb/helpers/failures.h"
#include "rgix/parcels/themes/system_drawings.h"

namespace rgix {
namespace {

constexpr const wchar_t* kSchemeFilter = L"颜色参数文件(*.dat)|*.dat|所有文件(*.*)|*.*||";

CString colorText(COLORREF color) {
  CString text;
  // A COLORREF keeps red in its lowest byte, so 0x009B99FF reads as "255,153,155".
  text.Format(L"%d,%d,%d", int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
  return text;
}

}  // namespace

// The commands sit inside one outer entry, the one OnRightClick fetches with GetSubMenu(0).
const MenuTemplate CLandColorDlg::kMenu{1153,
                                        {{0,
                                          L"",
                                          {{kChangeColor, L"修改颜色(&C)"},
                                           {kGradient, L"颜色渐变(&B)"},
                                           {},
                                           {kExport, L"文件导出(&O)"},
                                           {kImport, L"文件导入(&I)"}}}}};

const DialogTemplate CLandColorDlg::kTemplate{
    150,
    L"修改地块颜色",
    {
        {IDC_STATIC, ControlKind::Static, L"配色类型："},
        {kThemes, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
        {kLegend, ControlKind::Button, L"绘制图例"},
        {kList, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kAuto, 40, 16}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CLandColorDlg::OnInitDialog() {
  // The controls are bound here because the lines below already use them and the base call comes
  // last.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kThemes, themes_);
  DDX_Control(&bind, kList, list_);
  // The code table must be read before LoadValues, which takes category colours from it on some
  // themes.
  if (!codes_.read()) M_TellReason(codes_.error);
  m_theme = M_GetCurViewType();
  // The value column is headed by the theme's index.
  const int w = list_.GetStringWidth(L"a");
  list_.InsertColumn(0, valueHeading(m_theme), LVCFMT_LEFT, w * 18 + 15);
  list_.InsertColumn(1, L"颜色", LVCFMT_LEFT, w * 15 + 15);
  // Dragging a header changes the order shown but not the column numbers, so the colour stays in
  // column 1.
  list_.SetExtendedStyle(list_.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES |
                         LVS_EX_HEADERDRAGDROP);
  for (int i = 0; i < m_themeNames.GetSize(); ++i) themes_.AddString(L"按" + m_themeNames[i]);
  if (m_theme >= 0 && m_theme < m_themeNames.GetSize()) themes_.SetCurSel(m_theme);
  // The combo box just shows the theme; the values belong to m_theme and are not reloaded for
  // another.
  themes_.EnableWindow(FALSE);
  LoadValues();
  return CDialog::OnInitDialog();
}

void CLandColorDlg::LoadValues() {
  loadValueColors(m_lands, m_theme, codes_, m_values);
  FillList();
}

void CLandColorDlg::FillList() {
  list_.DeleteAllItems();
  if (!m_values.consistent()) return;
  for (int i = 0; i < m_values.size(); ++i) {
    list_.InsertItem(i, m_values.keys[i]);
    showColor(i, m_values.colors[i]);
  }
}

// The row must already exist in both the list and m_values.colors, as nothing is checked here.
void CLandColorDlg::showColor(int row, COLORREF color) {
  list_.SetItemText(row, 1, colorText(color));
  list_.SetCellColor(color, row, 1);
  m_values.colors[row] = color;
}

const MessageMap& CLandColorDlg::GetMessageMap() const {
  static const MessageMap map = {
      onCommand(kChangeColor, &CLandColorDlg::OnChangeColor),
      onCommand(kGradient, &CLandColorDlg::OnGradient),
      onCommand(kExport, &CLandColorDlg::OnExport),
      onCommand(kImport, &CLandColorDlg::OnImport),
      onEvent(Event::Clicked, kLegend, &CLandColorDlg::OnLegend),
      onEvent(Event::DblClick, kList, &CLandColorDlg::OnChangeColor),
      onEvent(Event::RightClick, kList, &CLandColorDlg::OnRightClick),
      onEvent(Event::ItemChanged, kList, &CLandColorDlg::OnItemChanged),
  };
  return map;
}

// current_ picks the colour the chooser starts from; the rows to recolour come from the selection.
void CLandColorDlg::OnItemChanged(Notification& n) { current_ = n.item; }

void CLandColorDlg::OnRightClick() {
  CMenu menu;
  menu.LoadMenu(kMenu);
  menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 0, 0, this);
}

void CLandColorDlg::OnChangeColor() {
  if (current_ < 0 || current_ >= list_.GetItemCount() || !m_values.consistent()) return;
  AcCmColor color(entityColorOf(m_values.colors[current_]));
  if (!acedSetColorDialogTrueColor(color, false, color, kTrueColorTab)) return;
  const COLORREF chosen = RGB(color.red(), color.green(), color.blue());
  POSITION pos = list_.GetFirstSelectedItemPosition();
  while (pos) {
    // GetNextSelectedItem also moves pos on, and pos becomes null after the last selected row.
    const int row = list_.GetNextSelectedItem(pos);
    if (row >= 0 && row < m_values.size()) showColor(row, chosen);
  }
}

void CLandColorDlg::OnGradient() {
  // The counts agree only when FillList has shown the entries, so rows taken from the list also
  // index m_values.
  if (m_values.size() < 2 || list_.GetItemCount() != m_values.size()) return;
  std::vector<int> rows;
  POSITION pos = list_.GetFirstSelectedItemPosition();
  while (pos) rows.push_back(list_.GetNextSelectedItem(pos));
  // With fewer than two rows selected, the gradient runs over the whole list.
  if (rows.size() < 2) {
    rows.clear();
    for (int i = 0; i < list_.GetItemCount(); ++i) rows.push_back(i);
  }
  const int m = int(rows.size());
  const COLORREF first = m_values.colors[rows.front()], last = m_values.colors[rows.back()];
  // m is at least 2, so the divisor is never zero. With three rows and a red going from 255 to
  // 102, the middle row has t = 0.5 and gets 255 - 76 = 179.
  for (int k = 0; k < m; ++k) showColor(rows[k], blend(first, last, double(k) / (m - 1)));
}

void CLandColorDlg::OnExport() {
  const CString theme =
      m_theme >= 0 && m_theme < m_themeNames.GetSize() ? m_themeNames[m_theme] : CString();
  CString name;
  name.Format(L"%s配色", theme.GetString());
  CFileDialog chooser(FALSE, L"dat", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kSchemeFilter,
                      this);
  // writeColorScheme indexes colours by the number of keys, so the lengths must agree before it is
  // called.
  if (chooser.DoModal() != IDOK || !m_values.consistent()) return;
  CString why;
  if (!writeColorScheme(chooser.GetPathName(), m_theme, m_values, why))
    AfxMessageBox(L"配色文件" + chooser.GetPathName() + L"未能写入: " + why);
}

void CLandColorDlg::OnImport() {
  CFileDialog chooser(TRUE, L"dat", nullptr,
                      OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, kSchemeFilter,
                      this);
  if (chooser.DoModal() != IDOK) return;
  readColorScheme(chooser.GetPathName(), m_theme, m_values);
  // The list is refilled whatever the result, so the rows match what the read left in m_values.
  FillList();
}

void CLandColorDlg::OnOK() {
  applyLandColors(m_lands, m_theme, m_values);
  m_mode = kApplied;
  EndDialog(IDOK);
}

// The parcels take the colours the legend shows.
void CLandColorDlg::OnLegend() {
  applyLandColors(m_lands, m_theme, m_values);
  // Nothing is drawn here; the mode asks the caller for the legend once the dialog has closed.
  m_mode = kForLegend;
  EndDialog(IDOK);
}

}  // namespace rgix
