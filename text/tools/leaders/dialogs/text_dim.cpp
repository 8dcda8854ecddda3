/*
 * Runs the note's text box and its insert buttons from one table, which yields both the button
 * controls and their click handlers. A click passes through the message map to one shared method,
 * which looks the id up in the table and writes into the edit control. The typed text reaches the
 * member only through the data exchange.
 */
#include "text/tools/leaders/dialogs/text_dim.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"
#include "text/tools/leaders/construction_note.h"

namespace text {
namespace {

struct InsertButton {
  int id;
  const wchar_t* caption;
  const wchar_t* inserted;
};
// Ids must differ from one another and from kText: a click inserts the text of every row with its
// id.
constexpr InsertButton kInsertButtons[] = {
    {1058, L"M2", kAreaLowered},
    {1059, L"M^2", kAreaRaised},
    {1060, L"φ", L"φ"},
    {1061, L"°", L"°"},
    {1062, L"‰", L"‰"},
    {1063, L"%", L"%"},
    {1064, L"±", L"±"},
};

std::vector<ControlTemplate> textDimControls() {
  std::vector<ControlTemplate> controls{
      {CTextDim::kText, ControlKind::Edit, L"", ES_MULTILINE},
  };
  for (const InsertButton& b : kInsertButtons)
    controls.push_back({b.id, ControlKind::Button, b.caption});
  controls.push_back({IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON});
  controls.push_back({IDCANCEL, ControlKind::Button, L"取消"});
  return controls;
}

}  // namespace

// The table is constexpr, so it is ready when this static object is built.
const DialogTemplate CTextDim::kTemplate{119, L"做法标注文字", textDimControls()};

const MessageMap& CTextDim::GetMessageMap() const {
  // Built once at the first call and shared by all instances, hence the handler gets its dialog as
  // an argument.
  static const MessageMap map = [] {
    MessageMap rows;
    for (const InsertButton& b : kInsertButtons)
      rows.push_back({Event::Clicked, b.id, [](CDialog& d, Notification& n) {
                        static_cast<CTextDim&>(d).insertOf(n.id);
                      }});
    return rows;
  }();
  return map;
}

void CTextDim::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kText, m_text); }

BOOL CTextDim::OnInitDialog() {
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kText, text_);
  SetIcon(M_GetPxaIcon(), FALSE);
  UpdateData(FALSE);
  text_.SetFocus();
  return FALSE;  // the focus is set
}

void CTextDim::insertOf(int button) {
  for (const InsertButton& b : kInsertButtons)
    if (b.id == button) text_.ReplaceSel(b.inserted, TRUE);
  // The click took the focus from the box; typing can go on at once.
  text_.SetFocus();
}

}  // namespace text
