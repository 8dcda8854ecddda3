/*
 * Moves values between a dialog's controls and variables, in the direction given by
 * m_bSaveAndValidate, and checks them when saving. Each DDX function gets its control through
 * PrepareCtrl, and the DDV checks then test the value just exchanged. The first failure sets a
 * flag in the CDataExchange; from then on PrepareCtrl answers null and the checks pass over their
 * values, so a long run of exchanges shows at most one message. A control the dialog does not have
 * is reported to the dialog runner and not to the user.
 */
#include "host/win/data_exchange.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cwchar>

#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/controls_range.h"
#include "host/win/dialog.h"
#include "host/win/dialog_runner.h"
#include "host/win/message_box.h"

// The header's extern declarations give these const pointers external linkage; without them they
// would be local to this file. The range texts take the minimum first, and kNumberRange expects
// bounds already turned into text.
const wchar_t* const kNotAnInteger = L"请输入一个整数。";
const wchar_t* const kNotANumber = L"请输入一个数。";
const wchar_t* const kIntRange = L"请输入一个介于 %d 和 %d 之间的整数。";
const wchar_t* const kNumberRange = L"请输入一个介于 %s 和 %s 之间的数。";
const wchar_t* const kTooManyChars = L"请输入不超过 %d 个字符。";

CDataExchange::CDataExchange(CDialog* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

WindowState* CDataExchange::PrepareCtrl(int id) {
  if (failed_) return nullptr;
  WindowState* s = m_pDlgWnd->control(id);
  if (!s) {
    CString error;
    error.Format(L"dialog %u has no control %d to exchange", m_pDlgWnd->dialogTemplate().id, id);
    currentDialogRunner().reportError(error);
    failed_ = true;
    return nullptr;
  }
  // Recorded only on success; DDV_MaxChars uses it to find the edit it limits.
  m_idLastControl = id;
  return s;
}

void CDataExchange::Fail(const CString& message) {
  if (failed_) return;
  failed_ = true;
  // An empty message fails silently, which suits errors already reported to the dialog runner.
  if (!message.IsEmpty()) AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

namespace {

CString formatNumber(double value, int digits) {
  CString s;
  // digits counts significant digits, and %g drops trailing zeros: 2.50 is shown as 2.5.
  s.Format(L"%.*g", digits, value);
  return s;
}

// Whole text, surrounding blanks allowed.
bool parseLong(const CString& text, long long& value) {
  CString t = text;
  t.Trim();
  if (t.IsEmpty()) return false;
  wchar_t* end = nullptr;
  // Cleared first because the conversion sets errno on overflow but does not reset it on success.
  // The end test then refuses text with a rest, such as "12a".
  errno = 0;
  value = std::wcstoll(t, &end, 10);
  return errno == 0 && end && *end == 0;
}

bool parseDouble(const CString& text, double& value) {
  CString t = text;
  t.Trim();
  if (t.IsEmpty()) return false;
  wchar_t* end = nullptr;
  errno = 0;
  value = std::wcstod(t, &end);
  // wcstod also accepts words such as "inf" and "nan"; isfinite turns them away.
  return errno == 0 && end && *end == 0 && std::isfinite(value);
}

// Formats or parses one integer; load must be the format that fits T, as the value goes through a
// variable argument list.
template <class T>
void exchangeInteger(CDataExchange* pDX, int id, T& value, long long lowest, long long highest,
                     const wchar_t* load) {
  WindowState* s = pDX->PrepareEditCtrl(id);
  if (!s) return;
  if (!pDX->m_bSaveAndValidate) {
    s->text.Format(load, value);
    return;
  }
  long long v = 0;
  // The range is tested while the number is still a long long. For a UINT, "-1" fails here, where
  // the cast below would turn it into a huge value. Blank, malformed and out-of-range text share
  // one message and leave the member unchanged.
  if (!parseLong(s->text, v) || v < lowest || v > highest) return pDX->Fail(kNotAnInteger);
  value = T(v);
}

template <class T>
void exchangeReal(CDataExchange* pDX, int id, T& value, int digits) {
  WindowState* s = pDX->PrepareEditCtrl(id);
  if (!s) return;
  if (!pDX->m_bSaveAndValidate) {
    s->text = formatNumber(double(value), digits);
    return;
  }
  double v = 0;
  if (!parseDouble(s->text, v)) return pDX->Fail(kNotANumber);
  value = T(v);
}

// PrepareCtrl plus a check of the control's kind. A wrong kind is reported to the runner and fails
// the exchange, so callers only need to return on null.
template <class State>
State* prepare(CDataExchange* pDX, int id) {
  WindowState* s = pDX->PrepareCtrl(id);
  if (!s) return nullptr;
  State* typed = dynamic_cast<State*>(s);
  if (!typed) {
    CString error;
    error.Format(L"control %d of dialog %u is not of the kind its exchange needs", id,
                 pDX->m_pDlgWnd->dialogTemplate().id);
    currentDialogRunner().reportError(error);
    pDX->Fail();
  }
  return typed;
}

void exchangeListString(CDataExchange* pDX, int id, CString& value, bool exact) {
  ListState* s = prepare<ListState>(pDX, id);
  if (!s) return;
  bool isCombo = s->kind == ControlKind::ComboBox;
  if (pDX->m_bSaveAndValidate) {
    // A combo box gives its text, which need not be one of its items; a list box gives the current
    // item's text, or an empty string without a selection.
    value = isCombo ? s->text : (s->valid(s->current) ? s->items[s->current].text : CString());
    return;
  }
  int i = s->find(-1, value, exact);
  if (i >= 0) {
    s->select(i);
  } else if (isCombo && (s->style & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST) {
    s->current = -1;
    s->text = value;
  } else {
    s->select(-1);
  }
}

void exchangeListIndex(CDataExchange* pDX, int id, int& value) {
  ListState* s = prepare<ListState>(pDX, id);
  if (!s) return;
  if (pDX->m_bSaveAndValidate)
    value = s->current;
  else
    s->select(s->valid(value) ? value : -1);
}

template <class T>
void checkRange(CDataExchange* pDX, T value, T minimum, T maximum, const CString& message) {
  // After a failed parse the member still holds its old value, so there is nothing new to check.
  // Both bounds are allowed values.
  if (!pDX->m_bSaveAndValidate || pDX->failed()) return;
  if (value < minimum || value > maximum) pDX->Fail(message);
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
  WindowState* s = pDX->PrepareEditCtrl(id);
  if (!s) return;
  if (pDX->m_bSaveAndValidate)
    value = s->text;
  else
    s->text = value;
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  exchangeInteger(pDX, id, value, INT_MIN, INT_MAX, L"%d");
}
void DDX_Text(CDataExchange* pDX, int id, UINT& value) {
  exchangeInteger(pDX, id, value, 0, UINT_MAX, L"%u");
}
void DDX_Text(CDataExchange* pDX, int id, long& value) {
  exchangeInteger(pDX, id, value, LONG_MIN, LONG_MAX, L"%ld");
}
// 15 and 6 are the decimal digits a double and a float hold reliably, so a float 0.1 loads as
// "0.1" without rounding noise.
void DDX_Text(CDataExchange* pDX, int id, double& value) { exchangeReal(pDX, id, value, 15); }
void DDX_Text(CDataExchange* pDX, int id, float& value) { exchangeReal(pDX, id, value, 6); }

void DDX_Check(CDataExchange* pDX, int id, int& value) {
  BasicState* s = prepare<BasicState>(pDX, id);
  if (!s) return;
  if (pDX->m_bSaveAndValidate)
    value = int(s->check);
  else
    s->check = (value >= 0 && value <= 2) ? UINT(value) : BST_UNCHECKED;
}

void DDX_Radio(CDataExchange* pDX, int firstId, int& value) {
  if (!pDX->PrepareCtrl(firstId)) return;
  std::vector<WindowState*> group = pDX->m_pDlgWnd->radioGroupOf(firstId);
  if (group.empty()) {
    CString error;
    error.Format(L"control %d of dialog %u is not a radio button", firstId,
                 pDX->m_pDlgWnd->dialogTemplate().id);
    currentDialogRunner().reportError(error);
    return pDX->Fail();
  }
  // Stays -1 when no button of the group is checked. Loading -1 matches no index and so clears the
  // whole group, while 2 checks the third button and clears the others.
  if (pDX->m_bSaveAndValidate) value = -1;
  for (int i = 0; i < int(group.size()); ++i) {
    auto* b = static_cast<BasicState*>(group[i]);
    if (pDX->m_bSaveAndValidate) {
      if (b->check == BST_CHECKED) value = i;
    } else {
      b->check = i == value ? BST_CHECKED : BST_UNCHECKED;
    }
  }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& value) { exchangeListIndex(pDX, id, value); }
void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
  exchangeListString(pDX, id, value, false);
}
void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value) {
  exchangeListString(pDX, id, value, true);
}
void DDX_LBIndex(CDataExchange* pDX, int id, int& value) { exchangeListIndex(pDX, id, value); }
void DDX_LBString(CDataExchange* pDX, int id, CString& value) {
  exchangeListString(pDX, id, value, false);
}

void DDX_Slider(CDataExchange* pDX, int id, int& value) {
  RangeState* s = prepare<RangeState>(pDX, id);
  if (!s) return;
  if (pDX->m_bSaveAndValidate)
    value = s->pos;
  else
    s->setPos(value);
}

void DDX_DateTimeCtrl(CDataExchange* pDX, int id, SYSTEMTIME& value) {
  WindowState* s = pDX->PrepareCtrl(id);
  if (!s) return;
  // The exchange goes through the attached CDateTimeCtrl object, so the control must already have
  // one; otherwise it fails without a message.
  CDateTimeCtrl* picker = dynamic_cast<CDateTimeCtrl*>(s->object);
  if (!picker) return pDX->Fail();
  if (pDX->m_bSaveAndValidate)
    picker->GetTime(&value);
  else
    picker->SetTime(&value);
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  WindowState* s = pDX->PrepareCtrl(id);
  // Binds in both directions of exchange, and skips a member already bound to this control so that
  // repeated exchanges do not attach it again.
  if (s && control.m_hWnd != s) control.attach(s);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum) {
  CString m;
  m.Format(kIntRange, minimum, maximum);
  checkRange(pDX, value, minimum, maximum, m);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minimum, UINT maximum) {
  CString m;
  // Needs %u: with the %d of kIntRange a bound above INT_MAX would be printed as negative.
  m.Format(L"请输入一个介于 %u 和 %u 之间的整数。", minimum, maximum);
  checkRange(pDX, value, minimum, maximum, m);
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minimum, long maximum) {
  CString m;
  m.Format(L"请输入一个介于 %ld 和 %ld 之间的整数。", minimum, maximum);
  checkRange(pDX, value, minimum, maximum, m);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minimum, double maximum) {
  CString m;
  // The bounds are formatted like the loaded values, so 0.5 and 10 appear in the message just as
  // they would in the edit.
  m.Format(kNumberRange, formatNumber(minimum, 15), formatNumber(maximum, 15));
  checkRange(pDX, value, minimum, maximum, m);
}

void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minimum, float maximum) {
  CString m;
  m.Format(kNumberRange, formatNumber(minimum, 6), formatNumber(maximum, 6));
  checkRange(pDX, value, minimum, maximum, m);
}

// Loading sets the edit's limit; saving checks the length.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int count) {
  if (pDX->failed()) return;
  if (!pDX->m_bSaveAndValidate) {
    // The edit is found through m_idLastControl, so this check must directly follow the exchange
    // of its own control. Controls without a BasicState get no limit.
    if (auto* s = dynamic_cast<BasicState*>(pDX->m_pDlgWnd->control(pDX->m_idLastControl)))
      s->limit = count;
    return;
  }
  CString m;
  m.Format(kTooManyChars, count);
  // The limit itself is allowed: with count 5, five characters pass and six fail.
  checkRange(pDX, value.GetLength(), 0, count, m);
}
