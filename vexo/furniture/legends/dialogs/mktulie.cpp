/*
 * Lets the user keep a table of legend rows and tick those to draw. m_table holds the rows of all
 * categories, m_rows mirrors what the list shows, and each shown row carries its table index as
 * id, or -1 when it stands for a block without a table row. Most commands change the table and
 * then rebuild the list, while editing a row patches table, mirror and list in place. Ticks made
 * by hand live in the list control until they are read back. Edits stay in m_table until the save
 * command hands it to SaveTuliParm.
 */
#include "vexo/furniture/legends/dialogs/mktulie.h"

#include <cwchar>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/win/data_exchange.h"
#include "host/win/menu.h"
#include "host/win/message_box.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"
#include "vexo/common/module_resources.h"
#include "vexo/furniture/legends/dialogs/set_tuli.h"
#include "vexo/furniture/legends/legend_drawing.h"

namespace vexo {
namespace {

constexpr COLORREF kListColour = RGB(255, 240, 255);

const MenuTemplate kRowMenu{111,
                            {{0,
                              L"",
                              {{mktulie::kTickAll, L"全部选择(&A)"},
                               {mktulie::kUntickAll, L"全部清除(&D)"},
                               {},
                               {mktulie::kTickSelected, L"选择(&S)"},
                               {mktulie::kUntickSelected, L"清除(&C)"},
                               {},
                               {mktulie::kAdd, L"添加(&A)"},
                               {mktulie::kModify, L"修改(&C)"},
                               {mktulie::kDelete, L"删除选中项(&D)"},
                               {},
                               {mktulie::kDefaults, L"缺省值(&F)"},
                               {mktulie::kSave, L"保存(&S)"},
                               {},
                               {mktulie::kExport, L"EXCEL输出(&O)"},
                               {mktulie::kImport, L"EXCEL输入(&I)"}}}}};

std::vector<CString> categoryItems() {
  return std::vector<CString>(std::begin(kCategoryNames), std::end(kCategoryNames));
}

// An empty name counts as absent, so a row without a layer is not ticked on account of its layer.
bool drawingHasLayer(const CString& name) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db || name.IsEmpty()) return false;
  Opened<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
  return layers && layers->has(name.GetString());
}

std::vector<CString> drawingBlocks() {
  return DrawingBlockNames(acdbHostApplicationServices()->workingDatabase());
}

// The block names of the legend library drawing of the data folder, none when it is missing.
std::vector<CString> legendLibraryBlocks() {
  CString folder;
  if (!M_GetPxaDataDir(folder)) return {};
  AcDbDatabase library(false, true);
  if (library.readDwgFile((folder + kLegendLibrary).GetString()) != Acad::eOk) return {};
  return DrawingBlockNames(&library);
}

CString number(int value) {
  CString text;
  text.Format(L"%d", value);
  return text;
}

}  // namespace

const DialogTemplate mktulie::kTemplate{
    110,
    L"生成图例",
    {
        {kList, ControlKind::ListCtrl, L"", 0, {}, {LayoutHint::kNewRow, 60, 12}},
        {IDC_STATIC, ControlKind::Static, L"选择图纸内容：", 0, {}, {LayoutHint::kNewRow}},
        {kCategoryBox,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWN,
         categoryItems(),
         {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"输入列数:", 0, {}, {LayoutHint::kNewRow}},
        {kColumns, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"字体高度:", 0, {}, {LayoutHint::kSameRow}},
        {kHeight, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消(&C)", 0, {}, {LayoutHint::kSameRow}},
    }};

// The members are filled first and the base call comes last, because CDialog::OnInitDialog passes
// them to the controls through DoDataExchange. Calling it earlier would show the values from
// before the defaults were set.
BOOL mktulie::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  {
    // The list and the combo box are bound here by hand, since DoDataExchange does not bind them
    // and the code below uses the list before the base call.
    CDataExchange bind(this, FALSE);
    DDX_Control(&bind, kCategoryBox, m_categoryBox);
    DDX_Control(&bind, kList, m_list);
  }
  m_images.Create(16, 16, ILC_COLOR8 | ILC_MASK, 4, 4);
  m_images.Add(M_GetPxaIcon());
  m_list.SetImageList(&m_images, LVSIL_SMALL);
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT |
                          LVS_EX_HEADERDRAGDROP);
  m_list.DeleteAllItems();
  // Deleting column 0 moves the others down, so the loop ends when no column is left and the call
  // fails.
  while (m_list.DeleteColumn(0)) {}
  const int w = m_list.GetStringWidth(L"1");
  int column = 0;
  // Widths are counted in digits plus 15 pixels: with a digit 7 pixels wide, the name column gets
  // 25 * 7 + 15 = 190. The order must match the cell indexes used in showRows, OnModify and OnOK.
  for (auto [heading, units] :
       {std::pair{L"图例名", 25}, {L"图层名", 10}, {L"插入图块", 8}, {L"显示", 6}, {L"ID", 8}})
    m_list.InsertColumn(column++, heading, LVCFMT_LEFT, units * w + 15);
  m_list.SetTextBkColor(kListColour);
  m_list.SetBkColor(kListColour);
  // 3.5 stands if M_GetTextHgt leaves the value alone, which gives a legend text height of 5.25.
  double height = 3.5;
  M_GetTextHgt(height);
  m_textHeight = height * 1.5;
  m_columns = 2;
  // The caller may preset m_category. An empty one becomes the first name, and a name that
  // CategoryIndex answers with a negative number falls back to index 0.
  if (m_category.IsEmpty()) m_category = kCategoryNames[0];
  m_categoryIndex = std::max(0, CategoryIndex(m_category));
  LoadTuliParm(m_table);
  FillList();
  return CDialog::OnInitDialog();
}

BOOL mktulie::DestroyWindow() {
  m_images.DeleteImageList();
  return CDialog::DestroyWindow();
}

// Each range check follows the exchange of its own field, so that a failure points at that field.
// The minimum of one column also matters to LegendCellOrigin, which divides by the column count.
void mktulie::DoDataExchange(CDataExchange* pDX) {
  DDX_CBString(pDX, kCategoryBox, m_category);
  DDX_Text(pDX, kHeight, m_textHeight);
  DDV_MinMaxDouble(pDX, m_textHeight, 0, 100000);
  DDX_Text(pDX, kColumns, m_columns);
  DDV_MinMaxInt(pDX, m_columns, 1, 10000);
}

const MessageMap& mktulie::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kCategoryBox, &mktulie::OnCategoryCloseUp),
      onEvent(Event::ItemChanged, kList, &mktulie::OnItemChanged),
      onEvent(Event::DblClick, kList, &mktulie::OnModify),
      onEvent(Event::RightClick, kList, &mktulie::OnContextMenu),
      onCommand(kTickAll, &mktulie::OnTickAll),
      onCommand(kUntickAll, &mktulie::OnUntickAll),
      onCommand(kTickSelected, &mktulie::OnTickSelected),
      onCommand(kUntickSelected, &mktulie::OnUntickSelected),
      onCommand(kAdd, &mktulie::OnAdd),
      onCommand(kModify, &mktulie::OnModify),
      onCommand(kDelete, &mktulie::OnDelete),
      onCommand(kDefaults, &mktulie::OnDefaults),
      onCommand(kSave, &mktulie::OnSave),
      onCommand(kExport, &mktulie::OnExport),
      onCommand(kImport, &mktulie::OnImport),
  };
  return map;
}

// An inconsistent table leaves the list as it was. Otherwise ticks set by hand are lost, because
// they are worked out anew from the drawing's layers and blocks.
void mktulie::FillList() {
  if (!m_table.consistent()) return;
  m_rows = FillTuliList(m_table, m_categoryIndex, &drawingHasLayer, drawingBlocks());
  showRows();
}

// Rebuilds the control from m_rows, so list index i and m_rows[i] mean the same row. The mask and
// the id are written as decimal text, which OnModify parses again.
void mktulie::showRows() {
  m_list.DeleteAllItems();
  for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
    const TuliListRow& r = m_rows[i];
    m_list.InsertItem(i, r.row.name, 0);
    m_list.SetItemText(i, 1, r.row.layer);
    m_list.SetItemText(i, 2, r.row.insertBlock);
    m_list.SetItemText(i, 3, number(r.row.categories));
    m_list.SetItemText(i, 4, number(r.id));
    m_list.SetCheck(i, r.ticked);
  }
}

// Clicks on check boxes change only the control, so this must run before code that relies on
// m_rows[i].ticked. The double bound guards against a list and mirror of different length.
void mktulie::readTicks() {
  for (int i = 0; i < static_cast<int>(m_rows.size()) && i < m_list.GetItemCount(); ++i)
    m_rows[i].ticked = m_list.GetCheck(i) != FALSE;
}

// Changes the check boxes only; m_rows keeps its old ticks until readTicks.
void mktulie::tickRows(bool selectedOnly, BOOL tick) {
  for (int i = 0; i < m_list.GetItemCount(); ++i)
    if (!selectedOnly || (m_list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED))
      m_list.SetCheck(i, tick);
}

// The text is taken from the chosen list entry, not from m_category, which is only updated by a
// data exchange. Closing the box without a choice gives a negative index and changes nothing.
void mktulie::OnCategoryCloseUp() {
  const int chosen = m_categoryBox.GetCurSel();
  if (chosen < 0) return;
  CString text;
  m_categoryBox.GetLBText(chosen, text);
  m_categoryIndex = std::max(0, CategoryIndex(text));
  FillList();
}

// The row of the latest change notice is the one OnModify edits.
void mktulie::OnItemChanged(Notification& n) { m_currentRow = n.item; }

void mktulie::OnContextMenu() {
  CMenu menu;
  menu.LoadMenu(kRowMenu);
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  // Only the two commands that work on selected rows are greyed when nothing is selected; the
  // others stay enabled.
  const UINT state = m_list.GetSelectedCount() > 0 ? MF_ENABLED : MF_GRAYED;
  popup->EnableMenuItem(kTickSelected, MF_BYCOMMAND | state);
  popup->EnableMenuItem(kUntickSelected, MF_BYCOMMAND | state);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 0, 0, this);
}

void mktulie::OnAdd() {
  CModuleResourceScope resources;
  CSetTuli dialog(this);
  dialog.m_mode = CSetTuli::kAdd;
  // The shown category is ticked beforehand, so the new row appears in the list unless the user
  // unticks it.
  dialog.m_categories[m_categoryIndex] = 1;
  if (dialog.DoModal() != IDOK) return;
  m_table.append(dialog.row());
  FillList();
}

// The dialog is filled from the list's text rather than from the table. After OK, the table, the
// mirror and the visible cells get the same row. The list is not refilled, so ticks survive, and
// the row stays visible even if its category was unticked.
void mktulie::OnModify() {
  if (m_currentRow < 0 || m_currentRow >= m_list.GetItemCount()) return;
  CModuleResourceScope resources;
  CSetTuli dialog(this);
  dialog.m_mode = CSetTuli::kModify;
  dialog.m_name = m_list.GetItemText(m_currentRow, 0);
  dialog.m_layer = m_list.GetItemText(m_currentRow, 1);
  dialog.m_block = m_list.GetItemText(m_currentRow, 2) == L"1" ? L"是" : L"否";
  const int mask = std::wcstol(m_list.GetItemText(m_currentRow, 3).GetString(), nullptr, 10);
  // Bit k stands for category k: a mask of 5 ticks categories 0 and 2.
  for (int k = 0; k < kCategoryCount; ++k) dialog.m_categories[k] = (mask >> k) & 1;
  const int id = std::wcstol(m_list.GetItemText(m_currentRow, 4).GetString(), nullptr, 10);
  if (dialog.DoModal() != IDOK) return;
  // Rows that come from a block of the drawing have the id -1 and no table row to replace, so they
  // end here.
  if (id < 0 || id >= m_table.rows()) {
    AfxMessageBox(L"不能修改!");
    return;
  }
  const TuliRow row = dialog.row();
  m_table.replace(id, row);
  if (m_currentRow < static_cast<int>(m_rows.size())) m_rows[m_currentRow].row = row;
  m_list.SetItemText(m_currentRow, 0, row.name);
  m_list.SetItemText(m_currentRow, 1, row.layer);
  m_list.SetItemText(m_currentRow, 2, row.insertBlock);
  m_list.SetItemText(m_currentRow, 3, number(row.categories));
}

void mktulie::OnDelete() {
  if (!m_table.consistent() || m_table.rows() == 0) return;
  if (MessageBox(L"真的删除所选内容吗?", L"警告", MB_YESNO) != IDYES) return;
  // The ticks must be read before the deletion, which works on m_rows. showRows is enough
  // afterwards, as DeleteTickedRows keeps table and mirror in step; FillList would tick rows anew.
  readTicks();
  DeleteTickedRows(m_table, m_rows);
  showRows();
}

void mktulie::OnDefaults() {
  plandb::LandCodeTable codes;
  // When the codes cannot be read, the table is left untouched; LoadDefaultRows would clear it.
  if (!codes.read(2)) return;
  LoadDefaultRows(m_table, codes, legendLibraryBlocks(), m_categoryIndex);
  FillList();
}

void mktulie::OnSave() { SaveTuliParm(m_table); }

void mktulie::OnExport() {
  if (!m_table.consistent()) return;
  CString path;
  if (!M_GetExcelOutFileName(path)) return;
  AfxMessageBox(ExportTuliWorkbook(path, m_table) ? L"输出成功!" : L"输出失败!");
}

void mktulie::OnImport() {
  CString path;
  if (!M_GetExcelInFileName(path)) return;
  if (!ImportTuliWorkbook(path, m_table)) {
    AfxMessageBox(L"请确认Excel表页名称是否为“Sheet1”。");
    return;
  }
  // After an import the list shows the rows of every category, unticked, with their table indexes
  // as ids. The next FillList narrows it to the chosen category again.
  m_rows.clear();
  for (int id = 0; id < m_table.rows(); ++id) m_rows.push_back({m_table.row(id), id, false});
  showRows();
}

// A value out of range makes UpdateData fail and keeps the dialog open. Each ticked row adds its
// first three cells to m_chosen, so two ticked rows give six strings, which mktuli reads back in
// steps of three.
void mktulie::OnOK() {
  if (!UpdateData(TRUE)) return;
  m_chosen.RemoveAll();
  for (int i = 0; i < m_list.GetItemCount(); ++i) {
    if (!m_list.GetCheck(i)) continue;
    for (int column = 0; column < 3; ++column) m_chosen.Add(m_list.GetItemText(i, column));
  }
  EndDialog(IDOK);
}

}  // namespace vexo
