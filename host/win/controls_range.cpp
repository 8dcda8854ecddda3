/*
 * Keeps the positions of spin buttons and sliders within their range and the values of date and
 * time pickers valid. Spins and sliders share RangeState, whose setPos also writes the number into
 * a buddy control found through the dialog. Pickers hold a SYSTEMTIME that is replaced only after
 * its fields pass the date and time checks. The text conversions at the end stand apart from any
 * control and use the same checks.
 */
#include "host/win/controls_range.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwchar>

#include "host/win/dialog.h"

namespace {
RangeState* range(WindowState* s) { return dynamic_cast<RangeState*>(s); }
DateTimeState* dateTime(WindowState* s) { return dynamic_cast<DateTimeState*>(s); }

bool validDate(const SYSTEMTIME& t) {
  // February is given 29 days here; the leap test below then turns down the 29th in common years,
  // such as 1900 but not 2000.
  static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1 || t.wDay > days[t.wMonth - 1]) return false;
  bool leap = (t.wYear % 4 == 0 && t.wYear % 100 != 0) || t.wYear % 400 == 0;
  return !(t.wMonth == 2 && t.wDay == 29 && !leap);
}

bool validTime(const SYSTEMTIME& t) {
  return t.wHour >= 0 && t.wHour < 24 && t.wMinute >= 0 && t.wMinute < 60 && t.wSecond >= 0 &&
         t.wSecond < 60;
}

int dayOfWeek(int y, int m, int d) {  // 0 is Sunday
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, so that a leap day comes at the end of the
  // counted year. For 2024-03-01 the sum is 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5,
  // a Friday.
  if (m < 3) y -= 1;
  return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}
}  // namespace

int RangeState::clamp(int value) const {
  // The bounds may be set in reverse, such as 100 to 0, but std::clamp needs the smaller one
  // first.
  return std::clamp(value, std::min(lower, upper), std::max(lower, upper));
}

void RangeState::setPos(int value) {
  pos = clamp(value);
  if (buddy && dialog)
    if (WindowState* b = dialog->control(buddy)) b->text.Format(L"%d", pos);
}

// Reads the buddy without storing anything: in a range of 0 to 100, "250" shows as 100, while
// "12x" or a blank text falls back to pos.
int RangeState::shownPos() const {
  const WindowState* b = buddy && dialog ? dialog->control(buddy) : nullptr;
  if (!b) return pos;
  CString text = b->text;
  text.Trim();
  wchar_t* end = nullptr;
  const long value = std::wcstol(text.GetString(), &end, 10);
  if (text.IsEmpty() || *end) return pos;
  // Where long is wider than int, the value must be cut to int's range before the conversion.
  return clamp(int(std::clamp<long>(value, INT_MIN, INT_MAX)));
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  if (RangeState* s = range(m_hWnd)) {
    s->lower = lower;
    s->upper = upper;
    // Sets pos directly and not by setPos, so a new range leaves the buddy's text as it was.
    s->pos = s->clamp(s->pos);
  }
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  if (RangeState* s = range(m_hWnd)) {
    lower = s->lower;
    upper = s->upper;
  }
}

int CSpinButtonCtrl::SetPos(int pos) {
  RangeState* s = range(m_hWnd);
  if (!s) return 0;
  int old = s->pos;
  s->setPos(pos);
  return old;
}

int CSpinButtonCtrl::GetPos() const {
  RangeState* s = range(m_hWnd);
  return s ? s->pos : 0;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  RangeState* s = range(m_hWnd);
  if (!s) return nullptr;
  // Looked up before the number is overwritten, as GetBuddy() reads that same field.
  CWnd* old = GetBuddy();
  s->buddy = buddy ? buddy->GetDlgCtrlID() : 0;
  return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  RangeState* s = range(m_hWnd);
  return s && s->buddy && s->dialog ? s->dialog->GetDlgItem(s->buddy) : nullptr;
}

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL) {
  if (RangeState* s = range(m_hWnd)) {
    s->lower = minimum;
    s->upper = maximum;
    s->pos = s->clamp(s->pos);
  }
}

int CSliderCtrl::GetRangeMin() const {
  RangeState* s = range(m_hWnd);
  return s ? s->lower : 0;
}
int CSliderCtrl::GetRangeMax() const {
  RangeState* s = range(m_hWnd);
  return s ? s->upper : 0;
}
void CSliderCtrl::SetPos(int pos) {
  if (RangeState* s = range(m_hWnd)) s->setPos(pos);
}
int CSliderCtrl::GetPos() const {
  RangeState* s = range(m_hWnd);
  return s ? s->pos : 0;
}
void CSliderCtrl::SetTicFreq(int frequency) {
  if (RangeState* s = range(m_hWnd)) s->ticFrequency = frequency;
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* time) {
  DateTimeState* s = dateTime(m_hWnd);
  if (!s || !time || !validDate(*time) || !validTime(*time)) return FALSE;
  s->value = *time;
  // The weekday is worked out from the date; the one the caller passed is ignored.
  s->value.wDayOfWeek = dayOfWeek(time->wYear, time->wMonth, time->wDay);
  return TRUE;
}

DWORD CDateTimeCtrl::GetTime(SYSTEMTIME* time) const {
  DateTimeState* s = dateTime(m_hWnd);
  if (!s || !time) return GDT_NONE;
  *time = s->value;
  return GDT_VALID;
}

BOOL CDateTimeCtrl::SetFormat(LPCTSTR format) {
  DateTimeState* s = dateTime(m_hWnd);
  if (!s) return FALSE;
  s->format = format;
  return TRUE;
}

bool parseDateTime(const CString& text, SYSTEMTIME& value, bool timeOnly) {
  // Working on a copy leaves value untouched on failure and keeps the parts the text doesn't give:
  // the date for a time alone, the time for a date alone.
  SYSTEMTIME t = value;
  int y, mo, d, h, mi, sec = 0, used = 0;
  const wchar_t* p = text;
  if (!timeOnly) {
    if (std::swscanf(p, L"%d-%d-%d%n", &y, &mo, &d, &used) != 3) return false;
    t.wYear = y, t.wMonth = mo, t.wDay = d;
    p += used;
    while (*p == L' ') ++p;
  }
  if (*p) {
    used = 0;
    // The first %n records the end of the minutes and the second replaces it if seconds follow: 5
    // for "12:30", 8 for "12:30:15". For "12:30:" it stays 5, and the colon left over fails the
    // check below.
    int n = std::swscanf(p, L"%d:%d%n:%d%n", &h, &mi, &used, &sec, &used);
    if (n < 2) return false;
    if (n == 2) sec = 0;
    t.wHour = h, t.wMinute = mi, t.wSecond = sec;
    p += used;
  } else if (timeOnly) {
    return false;
  }
  if (*p || !validTime(t) || (!timeOnly && !validDate(t))) return false;
  if (!timeOnly) t.wDayOfWeek = dayOfWeek(t.wYear, t.wMonth, t.wDay);
  value = t;
  return true;
}

CString formatDateTime(const SYSTEMTIME& t, bool timeOnly) {
  CString s;
  if (timeOnly)
    s.Format(L"%02d:%02d:%02d", t.wHour, t.wMinute, t.wSecond);
  else
    s.Format(L"%04d-%02d-%02d %02d:%02d:%02d", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
             t.wSecond);
  return s;
}
