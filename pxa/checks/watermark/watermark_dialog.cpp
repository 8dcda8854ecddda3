/*
 * Builds the watermark settings dialog and turns what the user enters into the packed values that
 * locking needs. The constructor loads today's dates and the remembered settings, OnInitDialog
 * shows them, and DoDataExchange carries the fields in both directions on UpdateData. OnOK and
 * OnUnlock both close with IDOK, so m_result is what tells a lock from an unlock. Colour, validity
 * number and issue text are not exchanged with the controls directly: OnOK derives them, and they
 * match the controls only after it has run.
 */
#include "pxa/checks/watermark/watermark_dialog.h"

#include "host/base/clock.h"
#include "host/win/controls_range.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"
#include "pxa/checks/watermark/watermark_memory.h"

namespace pxa {
namespace {

constexpr double kDefaultTextHeight = 3.5;
constexpr double kHighestText = 100000;

ControlTemplate markLabel(const wchar_t* text, LayoutHint::Place place = LayoutHint::kNewRow) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {place}};
}

ControlTemplate markEdit(int id, DWORD style = 0, int lines = 0) {
  return {id, ControlKind::Edit, L"", style, {}, {LayoutHint::kSameRow, 24, lines}};
}

SYSTEMTIME dateOf(const PxaLocalTime& time, int yearsLater) {
  SYSTEMTIME date;
  date.wYear = time.year + yearsLater;
  date.wMonth = time.month;
  date.wDay = time.day;
  return date;
}

}  // namespace

// Each month takes 31 numbers and each year 12·31 = 372, so a later date has a larger number and
// plain integers can be compared. 2024-12-31 gives 752928 + 372 + 31 = 753331 and 2025-01-01 gives
// 753332. It is no day count: in a common year, 28 February and 1 March lie 4 apart.
int validityNumber(const SYSTEMTIME& date) { return date.wYear * 372 + date.wMonth * 31 + date.wDay; }

CString issueText(const SYSTEMTIME& date) {
  CString text;
  text.Format(L"%04d-%02d-%02d", date.wYear, date.wMonth, date.wDay);
  return text;
}

// DDX_CBIndex stores the position in the protection list as m_protect, and LockIds hands that
// number to the watermark, so reordering these four texts changes what a remembered or locked
// value means.
const DialogTemplate CPxamarkDlg::kTemplate{
    40030,
    L"水印加密设置",
    {
        {IDC_STATIC, ControlKind::GroupBox, L"禁止分解"},
        markLabel(L"输入密码："),
        markEdit(kPassword, ES_PASSWORD),
        markLabel(L"确认密码："),
        markEdit(kConfirm, ES_PASSWORD),
        {kNoPrint, ControlKind::CheckBox, L"禁止打印加密对象", 0, {}, {LayoutHint::kNewRow}},
        {IDC_STATIC, ControlKind::GroupBox, L"水印加密", 0, {}, {LayoutHint::kNewRow}},
        markLabel(L"水印字串："),
        markEdit(kMarkText),
        markLabel(L"水印颜色："),
        {kColor, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow, 16}},
        markLabel(L"有效日期："),
        {kValidDate, ControlKind::DateTime, L"", 0, {}, {LayoutHint::kSameRow}},
        markLabel(L"保护类别："),
        {kProtect, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST,
         {L"隐藏水印", L"显示水印", L"超期显示水印", L"超期销毁图形"}, {LayoutHint::kSameRow, 16}},
        markLabel(L"字体高度："),
        markEdit(kTextHeight),
        {IDC_STATIC, ControlKind::GroupBox, L"其他信息", 0, {}, {LayoutHint::kNewColumn}},
        markLabel(L"项目名称："),
        markEdit(kProjName),
        markLabel(L"项目类型："),
        markEdit(kProjType),
        markLabel(L"图纸名称："),
        markEdit(kPaperName),
        markLabel(L"成果阶段："),
        markEdit(kStage),
        markLabel(L"公司名称："),
        markEdit(kCorpName),
        markLabel(L"公司编号："),
        markEdit(kCorpCode),
        markLabel(L"发布日期："),
        {kIssueDate, ControlKind::DateTime, L"", 0, {}, {LayoutHint::kSameRow}},
        markLabel(L"备注信息："),
        markEdit(kRemark, ES_MULTILINE, 3),
        {IDOK, ControlKind::Button, L"加密", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {kUnlock, ControlKind::Button, L"解密", 0, {}, {LayoutHint::kSameRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

CPxamarkDlg::CPxamarkDlg(CWnd* parent) : CAcUiDialog(kTemplate, parent) {
  const PxaLocalTime now = pxaLocalTime();
  m_issueDate = dateOf(now, 0);
  m_validDate = dateOf(now, 1);
  // The dates are left out here: the controls start from today again, while m_validNum and
  // m_issueText hold the last lock's values until OnOK replaces them.
  const WatermarkMemory& memory = watermarkMemory();
  m_color = memory.color;
  m_noPrint = memory.noPrint;
  m_protect = memory.protect;
  m_textHeight = memory.textHeight;
  m_validNum = memory.validNum;
  m_issueText = memory.issueText;
  m_markText = memory.markText;
  m_projName = memory.projName;
  m_projType = memory.projType;
  m_corpName = memory.corpName;
  m_corpCode = memory.corpCode;
  m_remark = memory.remark;
  m_paperName = memory.paperName;
  m_stage = memory.stage;
}

void CPxamarkDlg::remember() const {
  WatermarkMemory& memory = watermarkMemory();
  memory.color = m_color;
  memory.noPrint = m_noPrint;
  memory.protect = m_protect;
  memory.textHeight = m_textHeight;
  memory.validNum = m_validNum;
  memory.issueText = m_issueText;
  memory.markText = m_markText;
  memory.projName = m_projName;
  memory.projType = m_projType;
  memory.corpName = m_corpName;
  memory.corpCode = m_corpCode;
  memory.remark = m_remark;
  memory.paperName = m_paperName;
  memory.stage = m_stage;
}

BOOL CPxamarkDlg::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  AcCmColor colour;
  // DoDataExchange binds the colour box but does not move its colour, so it is unpacked by hand:
  // red from the low byte, then green, then blue.
  colour.setRGB(m_color & 0xFF, (m_color >> 8) & 0xFF, (m_color >> 16) & 0xFF);
  m_colorBox.setColor(colour);
  UpdateData(FALSE);
  return TRUE;
}

void CPxamarkDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kColor, m_colorBox);
  DDX_DateTimeCtrl(pDX, kValidDate, m_validDate);
  DDX_DateTimeCtrl(pDX, kIssueDate, m_issueDate);
  DDX_Text(pDX, kPassword, m_password);
  DDX_Text(pDX, kConfirm, m_confirm);
  DDX_Text(pDX, kMarkText, m_markText);
  DDX_Text(pDX, kProjName, m_projName);
  DDX_Text(pDX, kProjType, m_projType);
  DDX_Text(pDX, kCorpName, m_corpName);
  DDX_Text(pDX, kCorpCode, m_corpCode);
  DDX_Text(pDX, kRemark, m_remark);
  DDX_Text(pDX, kPaperName, m_paperName);
  DDX_Text(pDX, kStage, m_stage);
  DDX_Check(pDX, kNoPrint, m_noPrint);
  DDX_CBIndex(pDX, kProtect, m_protect);
  DDX_Text(pDX, kTextHeight, m_textHeight);
  // The range check must directly follow the exchange of its own field, because it applies to the
  // control exchanged last. Zero passes and is replaced in OnOK.
  DDV_MinMaxDouble(pDX, m_textHeight, 0, kHighestText);
}

const MessageMap& CPxamarkDlg::GetMessageMap() const {
  static const MessageMap map = {onClicked(kUnlock, &CPxamarkDlg::OnUnlock)};
  return map;
}

// A password and a confirmation that differ keep the dialog open, without a word.
void CPxamarkDlg::OnOK() {
  // UpdateData comes first, since the comparison needs the texts just typed. Case is ignored:
  // "Abc" and "aBC" match, and the first field's spelling is the one kept.
  if (!UpdateData(TRUE) || m_password.CompareNoCase(m_confirm) != 0) return;
  const AcCmColor colour = m_colorBox.getColor();
  // Packs the colour in the byte order that OnInitDialog unpacks: red 255, green 128, blue 0 gives
  // 0x0080FF.
  m_color = static_cast<unsigned long>(colour.red()) | (static_cast<unsigned long>(colour.green()) << 8) |
            (static_cast<unsigned long>(colour.blue()) << 16);
  m_validNum = validityNumber(m_validDate);
  m_issueText = issueText(m_issueDate);
  // A height of 0 means the default, 3.5.
  if (m_textHeight <= 0) m_textHeight = kDefaultTextHeight;
  m_result = kLock;
  EndDialog(IDOK);
}

// Only the password matters for unlocking, so colour, validity number and issue text are not
// derived again here.
void CPxamarkDlg::OnUnlock() {
  if (!UpdateData(TRUE) || m_password.CompareNoCase(m_confirm) != 0) return;
  m_result = kUnlockChosen;
  EndDialog(IDOK);
}

void CPxamarkDlg::OnCancel() {
  m_result = kCancelled;
  CAcUiDialog::OnCancel();
}

}  // namespace pxa
