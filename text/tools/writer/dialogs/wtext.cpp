/*
 * Runs the text writer's dialog: it fills the controls, lets the user take a height or a whole
 * text from the drawing, and on OK has the chosen font's style made and set current. Values live
 * in the public members; UpdateData carries them to and from the controls through DoDataExchange,
 * and mmtext reads them once the dialog has closed. bindControls has to run before the control
 * members are used, and the phrase list needs its columns before showList fills it. Both editor
 * prompts stand between BeginEditorCommand and CompleteEditorCommand.
 */
#include "text/tools/writer/dialogs/wtext.h"

#include <cmath>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ge/pi.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/working_database.h"
#include "text/common/text_selection.h"
#include "text/tools/styles/font_names.h"
#include "text/tools/styles/style_maker.h"

namespace text {
namespace {

constexpr COLORREF kListColour = RGB(255, 240, 255);

CString twoDecimals(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

// Shows a number with two decimals; takes it back with its range checked.
void exchangeNumber(CDataExchange* pDX, int id, double& value, double minimum, double maximum) {
  // The shown form is what the next save reads back: a width factor of 0.7071 is shown as 0.71 and
  // returns as 0.71.
  if (!pDX->m_bSaveAndValidate) {
    pDX->m_pDlgWnd->SetDlgItemText(id, twoDecimals(value));
    return;
  }
  // The range check has to follow its DDX call directly, as it reports on the control exchanged
  // last. Both limits are allowed; a value outside them ends the exchange.
  DDX_Text(pDX, id, value);
  DDV_MinMaxDouble(pDX, value, minimum, maximum);
}

using plandb::workingDatabase;

}  // namespace

// The arrangement names are compared whole with those in kArrangements of the mmtext command,
// where an unknown name gives direction 0, so the two lists have to agree.
const DialogTemplate wtext::kTemplate{
    103,
    L"写文字",
    {
        {IDC_STATIC, ControlKind::Static, L"文 字 库:"},
        {kLibraries, ControlKind::ComboBox, L"", CBS_DROPDOWN},
        {IDC_STATIC, ControlKind::Static, L"文字高度:"},
        {kHeight, ControlKind::Edit},
        {kAskHeight, ControlKind::Button, L".."},
        {IDC_STATIC, ControlKind::Static, L"宽度因子:"},
        {kWidthFactor, ControlKind::Edit},
        {IDC_STATIC, ControlKind::Static, L"字    体:"},
        {kFont, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT},
        {IDC_STATIC, ControlKind::Static, L"文字角度"},
        {kRotation, ControlKind::Edit},
        {IDC_STATIC, ControlKind::Static, L"排列方式:"},
        {kArrangement, ControlKind::ComboBox, L"", CBS_DROPDOWN,
         {L"横排", L"竖排", L"上斜", L"下斜"}},
        {IDC_STATIC, ControlKind::Static, L"文字分开:"},
        {kSeparate, ControlKind::CheckBox},
        {kPickText, ControlKind::Button, L"选物"},
        {kAddPhrase, ControlKind::Button, L">>"},
        {kPhrases, ControlKind::ListCtrl, L"", LVS_SINGLESEL},
        {kText, ControlKind::Edit},
        {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消(&C)"},
    }};

// kAddPhrase arrives both as a click on its button and as a choice from the phrase menu, so it
// stands twice; the other onCommand ids belong to that menu.
const MessageMap& wtext::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kPickText, &wtext::OnPickText),
      onClicked(kSeparate, &wtext::OnSeparate),
      onEvent(Event::CloseUp, kLibraries, &wtext::OnLibraryCloseUp),
      onClicked(kAskHeight, &wtext::OnAskHeight),
      onEvent(Event::ItemChanged, kPhrases, &wtext::OnPhraseChanged),
      onEvent(Event::RightClick, kPhrases, &wtext::OnPhraseRightClick),
      onClicked(kAddPhrase, &wtext::OnAddPhrase),
      onCommand(kAddPhrase, &wtext::OnAddPhrase),
      onCommand(kRemovePhrase, &wtext::OnRemovePhrase),
      onCommand(kRemoveLibrary, &wtext::OnRemoveLibrary),
      onCommand(kAddLibrary, &wtext::OnAddLibrary),
  };
  return map;
}

void wtext::DoDataExchange(CDataExchange* pDX) {
  // Exact, because DDX_CBString takes the first entry that begins with the text, and one name may
  // begin another, as TXT does TXT1.
  DDX_CBStringExact(pDX, kFont, m_fontName);
  DDX_Text(pDX, kText, m_text);
  DDX_Check(pDX, kSeparate, m_separate);
  DDX_CBString(pDX, kArrangement, m_arrangement);
  // The numbers come last, so a bad one still leaves the text, the check box and the arrangement
  // saved; OnSeparate relies on this when it ignores UpdateData's result.
  exchangeNumber(pDX, kHeight, m_height, 0, 100000);
  exchangeNumber(pDX, kWidthFactor, m_widthFactor, 0, 100000);
  exchangeNumber(pDX, kRotation, m_rotation, -100000, 100000);
}

void wtext::bindControls() {
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kPhrases, phrases_);
  DDX_Control(&bind, kSeparate, separate_);
  DDX_Control(&bind, kArrangement, arrangements_);
  DDX_Control(&bind, kRotation, rotation_);
  DDX_Control(&bind, kFont, fonts_);
  DDX_Control(&bind, kWidthFactor, widthFactor_);
  DDX_Control(&bind, kHeight, height_);
  DDX_Control(&bind, kLibraries, libraries_);
  DDX_Control(&bind, kText, text_);
}

BOOL wtext::OnInitDialog() {
  bindControls();
  SetIcon(M_GetPxaIcon(), FALSE);
  images_.Create(16, 16, ILC_COLOR8 | ILC_MASK, 1, 1);
  images_.Add(M_GetPxaIcon());
  phrases_.SetImageList(&images_, LVSIL_SMALL);
  // The fonts have to be in the combo before UpdateData below looks for the current style's name
  // among them.
  fillFonts();
  takeCurrentStyle();
  m_arrangement = L"横排";
  UpdateData(FALSE);
  arrangements_.EnableWindow(FALSE);
  setupPhraseList();
  loadPhrases();
  CString title;
  // m_libraryIndex is remembered from an earlier run of the command; when the library has fewer
  // titles now, GetLBText gives CB_ERR and no list is shown.
  if (!read_.damaged() && libraries_.GetLBText(m_libraryIndex, title) != CB_ERR) {
    libraries_.SetWindowText(title);
    showList(title);
  }
  return TRUE;
}

void wtext::fillFonts() {
  fonts_.ResetContent();
  // The three sources may share names, so one already in the combo is left out; the search ignores
  // case.
  auto add = [this](const CString& name) {
    if (fonts_.FindStringExact(-1, name) == CB_ERR) fonts_.AddString(name);
  };
  for (const CString& family : chineseTrueTypeFamilies()) add(family);
  for (const CString& style : textStyleNames(workingDatabase()))
    if (!style.IsEmpty()) add(style);
  for (const CString& style : offeredSingleLineStyles()) add(style);
}

// The current style's name and width factor, the drawing's text size, rotation 0, no text.
void wtext::takeCurrentStyle() {
  AcDbDatabase* db = workingDatabase();
  m_fontName = currentTextStyleName(db);
  // Stays 1 when there is no database or the style can't be opened.
  m_widthFactor = 1;
  if (db) {
    Opened<AcDbTextStyleTableRecord> style(db->textstyle(), AcDb::kForRead);
    if (style) m_widthFactor = style->xScale();
  }
  m_rotation = 0;
  m_height = db ? db->textsize() : 0;
  m_text.Empty();
}

void wtext::setupPhraseList() {
  phrases_.SetExtendedStyle(phrases_.GetExtendedStyle() | LVS_EX_FULLROWSELECT |
                            LVS_EX_HEADERDRAGDROP);
  phrases_.DeleteAllItems();
  while (phrases_.GetColumnCount() > 0) phrases_.DeleteColumn(0);
  // The widths follow the control's font: a digit 7 pixels wide gives columns of 225 and 85
  // pixels.
  const int unit = phrases_.GetStringWidth(L"1");
  phrases_.InsertColumn(0, L"文字", LVCFMT_LEFT, 30 * unit + 15);
  phrases_.InsertColumn(1, L"备注", LVCFMT_LEFT, 10 * unit + 15);
  phrases_.SetBkColor(kListColour);
  phrases_.SetTextBkColor(kListColour);
}

void wtext::OnSeparate() {
  UpdateData(TRUE);
  arrangements_.EnableWindow(m_separate != 0);
}

void wtext::OnAskHeight() {
  BeginEditorCommand();
  CString prompt;
  prompt.Format(L"\n输入字体高度<%.2f>:", m_height);
  // A local takes the answer, so Enter or a cancelled prompt keeps the old height. Only the height
  // field is rewritten afterwards, which leaves what was typed in the others.
  double height = 0;
  if (acedGetDist(nullptr, prompt.GetString(), &height) == RTNORM) m_height = height;
  SetDlgItemText(kHeight, twoDecimals(m_height));
  CompleteEditorCommand();
}

void wtext::OnPickText() {
  BeginEditorCommand();
  ads_name picked;
  ads_point where;
  AcDbObjectId id;
  if (acedEntSel(L"\n选择文字:", picked, where) == RTNORM &&
      acdbGetObjectId(id, picked) == Acad::eOk) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (isClassNamed(entity.get(), L"AcDbText")) {
      const auto* picked_text = static_cast<const AcDbText*>(entity.get());
      m_widthFactor = picked_text->widthFactor();
      // The text holds radians and the dialog degrees: pi / 6 becomes 30, and mmtext turns it
      // back.
      m_rotation = picked_text->rotation() * 180 / kPi;
      m_height = picked_text->height();
      m_text = M_GetEntTextStr(picked_text);
      Opened<AcDbTextStyleTableRecord> style(picked_text->textStyle(), AcDb::kForRead);
      m_fontName = M_GetTableName(style.get());
    }
  }
  UpdateData(FALSE);
  CompleteEditorCommand();
}

void wtext::OnOK() {
  // A number out of range keeps the dialog open, with no style touched.
  if (!UpdateData(TRUE)) return;
  AcDbDatabase* db = workingDatabase();
  // The style has to exist before it can be made current.
  ensureTextStyle(db, m_fontName, findSingleLineStyle(m_fontName, false),
                  kWriterPitchAndFamily);
  makeTextStyleCurrent(db, m_fontName);
  EndDialog(IDOK);
}

}  // namespace text
