/*
 * Runs the leader dialog on top of the text history file. Opening binds the combo boxes, fills
 * them from the history and the drawing's text styles, and then moves the members into the
 * controls. OK goes the other way: it reads the controls back, adds both texts to the history,
 * resolves the style name and writes the file. The caller finds the result in the public members.
 */
#include "text/tools/leaders/dialogs/leader_dlg.h"

#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/working_database.h"
#include "text/tools/styles/font_names.h"

namespace text {
namespace {

constexpr double kMostSize = 1000000;

using plandb::workingDatabase;

void exchangeSize(CDataExchange* pDX, int id, double& value) {
  // The transfer comes first: when saving, value holds the typed number only after it, and the
  // range check needs that number. Both bounds themselves are accepted.
  DDX_Text(pDX, id, value);
  DDV_MinMaxDouble(pDX, value, 0, kMostSize);
}

}  // namespace

// The empty result is the callers' signal to skip reading or writing. Nothing is put between
// folder and name, so the folder must end with its separator.
CString dataFolderFile(const CString& name) {
  CString folder;
  if (!M_GetPxaDataDir(folder)) return CString();
  return folder + name;
}

const DialogTemplate CLeaderDlg::kTemplate{
    135,
    L"引出标注",
    {
        {IDC_STATIC, ControlKind::GroupBox, L"标注文字"},
        {IDC_STATIC, ControlKind::Static, L"上标注文字："},
        {kUpper, ControlKind::ComboBox, L"", CBS_DROPDOWN},
        {IDC_STATIC, ControlKind::Static, L"下标注文字："},
        {kLower, ControlKind::ComboBox, L"", CBS_DROPDOWN},
        {IDC_STATIC, ControlKind::GroupBox, L"文字参数"},
        {IDC_STATIC, ControlKind::Static, L"文字样式："},
        {kStyle, ControlKind::ComboBox, L"", CBS_DROPDOWN},
        {IDC_STATIC, ControlKind::Static, L"箭头样式："},
        {kArrowStyle, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {L"箭头", L"点", L"十字", L"无"}},
        {IDC_STATIC, ControlKind::Static, L"文字高度："},
        {kTextHeight, ControlKind::Edit},
        {IDC_STATIC, ControlKind::Static, L"箭头大小："},
        {kArrowSize, ControlKind::Edit},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

const MessageMap& CLeaderDlg::GetMessageMap() const {
  static const MessageMap map = {};
  return map;
}

void CLeaderDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_CBString(pDX, kUpper, m_upper);
  DDX_CBString(pDX, kLower, m_lower);
  DDX_CBString(pDX, kStyle, m_styleName);
  // The list index is the stored arrow style, 0 箭头 to 3 无, so reordering the template's entries
  // changes what a stored number means.
  DDX_CBIndex(pDX, kArrowStyle, m_arrowStyle);
  exchangeSize(pDX, kTextHeight, m_textHeight);
  exchangeSize(pDX, kArrowSize, m_arrowSize);
}

BOOL CLeaderDlg::OnInitDialog() {
  // The combo members must be bound before the fill methods call AddString through them.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kStyle, styles_);
  DDX_Control(&bind, kUpper, uppers_);
  DDX_Control(&bind, kLower, lowers_);
  SetIcon(M_GetPxaIcon(), FALSE);
  fillHistory();
  fillStyles();
  // If the style does not open, the name set by the caller stays.
  Opened<AcDbTextStyleTableRecord> style(m_style, AcDb::kForRead);
  if (style) m_styleName = M_GetTableName(style.get());
  UpdateData(FALSE);
  return TRUE;
}

// A missing file or one of another tag leaves the lists empty; a damaged one is told.
void CLeaderDlg::fillHistory() {
  const CString path = dataFolderFile(m_fileName);
  if (!path.IsEmpty()) plandb::tellDamage(history_.load(path));
  for (const CString& text : history_.upper) uppers_.AddString(text);
  for (const CString& text : history_.lower) lowers_.AddString(text);
}

void CLeaderDlg::fillStyles() {
  for (const CString& name : textStyleNames(workingDatabase())) styles_.AddString(name);
}

void CLeaderDlg::OnOK() {
  // A failed range check leaves the dialog open with the history untouched.
  if (!UpdateData(TRUE)) return;
  addToHistory(history_.upper, m_upper);
  addToHistory(history_.lower, m_lower);
  AcDbObjectId named;
  // A name that is not found leaves the earlier style id in place.
  if (M_GetTextstyleId(m_styleName, named) && !named.isNull()) m_style = named;
  const CString path = dataFolderFile(m_fileName);
  CString why;
  // A failed write is told, but the dialog still closes with OK.
  if (!path.IsEmpty() && !history_.save(path, why)) M_TellReason(M_FileReason(path, why));
  EndDialog(IDOK);
}

}  // namespace text
