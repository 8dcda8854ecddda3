/*
 * Runs two sun queries as dialogs whose members mirror their controls through UpdateData. In the
 * calendar, a timer tick leads to Refresh, which reads the lists, replaces their values with the
 * clock's in real-time mode, computes one sun record and writes texts and title back. One timer id
 * serves two uses: it repeats every second in real-time mode, and after a list choice it fires
 * once. The solar-term dialog needs no timer, since its OK button checks the input and shows the
 * result. The place members of both dialogs are only read here, so the caller has to set them
 * before a calculation.
 */
#include "pxa/sunlight/calendar/calendar_dialogs.h"

#include <cstdlib>

#include "host/base/clock.h"
#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"
#include "pxa/sunlight/sun_model/sun_format.h"

namespace pxa {
namespace {

constexpr int kYearList = 206, kMonthList = 217, kDayList = 219, kHourList = 222, kMinuteList = 225, kSecondList = 227,
              kRealTimeBox = 204;
// The year list has one item for each year of this range, so an index is the year minus
// kFirstYear: 2020 sits at 4020. The solar-term dialog accepts the same range.
constexpr int kFirstYear = -2000, kLastYear = 6000;
constexpr const wchar_t* kNoClock = L"--:--:--";

// The ten result texts: their edits and labels, in the order of CRizhaoClend::m_texts.
constexpr struct {
  // DoDataExchange ties row i to m_texts[i] and Refresh fills m_texts by fixed index, so moving a
  // row here alone would put values beside the wrong labels.
  int id;
  const wchar_t* calendarLabel;
} kCalendarResults[10] = {{179, L"均  时  差:"}, {174, L"时      角:"}, {184, L"太阳方位角:"},
                  {168, L"太阳赤纬:"},   {195, L"日地距离:"},   {182, L"太阳高度角:"},
                  {161, L"太 阳 黄经:"}, {188, L"日出时间:"},   {191, L"日落时间:"},
                  {193, L"正午时间:"}};

// Both ends are included: 0 to 59 gives 60 items. A last below first gives an empty list.
std::vector<CString> numberTexts(int first, int last) {
  std::vector<CString> items;
  for (int i = first; i <= last; ++i) {
    CString text;
    text.Format(L"%d", i);
    items.push_back(text);
  }
  return items;
}

ControlTemplate calendarList(int id, std::vector<CString> items, LayoutHint::Place place) {
  return {id, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, std::move(items), {place}};
}

ControlTemplate calendarLabel(const wchar_t* text, LayoutHint::Place place = LayoutHint::kSameRow) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {place}};
}

// The year and day lists start empty: OnInitDialog adds the years, and FillDays adds the days
// because their number depends on year and month.
std::vector<ControlTemplate> calendarControls() {
  std::vector<ControlTemplate> controls{
      calendarLabel(L"输入日期:", LayoutHint::kAuto), calendarList(kYearList, {}, LayoutHint::kSameRow), calendarLabel(L"年"),
      calendarList(kMonthList, numberTexts(1, 12), LayoutHint::kSameRow), calendarLabel(L"月"),
      calendarList(kDayList, {}, LayoutHint::kSameRow), calendarLabel(L"日"),
      calendarLabel(L"输入时间:", LayoutHint::kNewRow), calendarList(kHourList, numberTexts(0, 23), LayoutHint::kSameRow),
      calendarLabel(L"时"), calendarList(kMinuteList, numberTexts(0, 59), LayoutHint::kSameRow), calendarLabel(L"分"),
      calendarList(kSecondList, numberTexts(0, 59), LayoutHint::kSameRow), calendarLabel(L"秒"),
      {kRealTimeBox, ControlKind::CheckBox, L"实时", 0, {}, {LayoutHint::kSameRow}}};
  for (const auto& result : kCalendarResults) {
    controls.push_back(calendarLabel(result.calendarLabel, LayoutHint::kNewRow));
    controls.push_back({result.id, ControlKind::Edit, L"", ES_READONLY, {}, {LayoutHint::kSameRow}});
  }
  controls.push_back({IDOK, ControlKind::Button, L"确认", 0, {}, {LayoutHint::kNewRow}});
  controls.push_back({IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}});
  return controls;
}

// "公元" with the year, or "公元前" with 1 - year for the year 0 and before.
CString eraText(int year) {
  // There is no year 0 in this count, so 0 becomes 公元前1年 and -1 becomes 公元前2年.
  CString text;
  if (year > 0)
    text.Format(L"公元%d年", year);
  else
    text.Format(L"公元前%d年", 1 - year);
  return text;
}

// A rise or set hour brought into the day.
double hourOfDay(double hour) {
  // Shifts by one day at most: -1.5 becomes 22.5 and 24.0 becomes 0.0.
  if (hour < 0) return hour + 24.0;
  if (hour >= 24.0) return hour - 24.0;
  return hour;
}

CString calendarClock(double hour) { return hour == kNoSunValue ? CString(kNoClock) : FormatClendValue(hour, kSunHours); }

}  // namespace

const DialogTemplate CRizhaoClend::kTemplate{125, L"太阳位置", calendarControls()};

CRizhaoClend::CRizhaoClend(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CRizhaoClend::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  auto* years = static_cast<CComboBox*>(GetDlgItem(kYearList));
  years->ResetContent();
  // The items have to exist before UpdateData(FALSE) below can select the current year among them.
  for (const CString& year : numberTexts(kFirstYear, kLastYear)) years->AddString(year);
  CheckDlgButton(kRealTimeBox, m_bRealTime ? BST_CHECKED : BST_UNCHECKED);
  selectNow();
  UpdateData(FALSE);
  // Started whatever the mode; if m_bRealTime was cleared before opening, the Refresh below stops
  // it again.
  SetTimer(kCalendarTimer, 1000);
  FillDays(m_monthIdx);
  Refresh();
  return TRUE;
}

void CRizhaoClend::selectNow() {
  // Changes only the members; the lists follow at the next UpdateData(FALSE). Months and days
  // count from 0 here, so 21 December gives 11 and 20.
  const PxaLocalTime now = pxaLocalTime();
  m_yearIdx = now.year - kFirstYear;
  m_monthIdx = now.month - 1;
  m_dayIdx = now.day - 1;
  m_hourIdx = now.hour;
  m_minuteIdx = now.minute;
  m_secondIdx = now.second;
}

void CRizhaoClend::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // A read overwrites all six indices and the result texts with what the controls hold, so members
  // changed in code must be written out before the next read or they are lost.
  DDX_CBIndex(pDX, kSecondList, m_secondIdx);
  DDX_CBIndex(pDX, kMinuteList, m_minuteIdx);
  DDX_CBIndex(pDX, kHourList, m_hourIdx);
  DDX_CBIndex(pDX, kDayList, m_dayIdx);
  DDX_CBIndex(pDX, kMonthList, m_monthIdx);
  DDX_CBIndex(pDX, kYearList, m_yearIdx);
  for (int i = 0; i < 10; ++i) DDX_Text(pDX, kCalendarResults[i].id, m_texts[i]);
}

const MessageMap& CRizhaoClend::GetMessageMap() const {
  // The year list reports losing the focus as well as closing, so merely leaving it ends real-time
  // mode too. The month has its own handler because the day list must be rebuilt first.
  static const MessageMap map{
      onTimer(&CRizhaoClend::OnTimer),
      onClicked(kRealTimeBox, &CRizhaoClend::OnRealTime),
      onEvent(Event::CloseUp, kYearList, &CRizhaoClend::OnListCloseUp),
      onEvent(Event::KillFocus, kYearList, &CRizhaoClend::OnListCloseUp),
      onEvent(Event::CloseUp, kMonthList, &CRizhaoClend::OnMonthCloseUp),
      onEvent(Event::CloseUp, kDayList, &CRizhaoClend::OnListCloseUp),
      onEvent(Event::CloseUp, kHourList, &CRizhaoClend::OnListCloseUp),
      onEvent(Event::CloseUp, kMinuteList, &CRizhaoClend::OnListCloseUp),
      onEvent(Event::CloseUp, kSecondList, &CRizhaoClend::OnListCloseUp),
  };
  return map;
}

int CRizhaoClend::selectedYear() const {
  CString text;
  auto* years = static_cast<CComboBox*>(GetDlgItem(kYearList));
  // The text is looked up by m_yearIdx and not by the list's own selection, so the result is right
  // even when selectNow has changed the member and the list has not followed yet.
  if (years->GetLBText(m_yearIdx, text) == CB_ERR) return kFirstYear + m_yearIdx;
  return std::wcstol(text, nullptr, 10);
}

void CRizhaoClend::FillDays(int monthIndex) {
  if (monthIndex < 0 || monthIndex > 11) return;
  // Reads the year and the chosen day before ResetContent drops the day list's selection.
  UpdateData(TRUE);
  const int length = DaysInMonth(selectedYear(), monthIndex + 1);
  auto* days = static_cast<CComboBox*>(GetDlgItem(kDayList));
  days->ResetContent();
  for (const CString& day : numberTexts(1, length)) days->AddString(day);
  // Keeps the day within the new month: with the 31st chosen (index 30), a February of 29 days
  // moves it to index 28.
  if (m_dayIdx > length - 1) m_dayIdx = length - 1;
  UpdateData(FALSE);
}

void CRizhaoClend::Refresh() {
  UpdateData(TRUE);
  // The clock must overwrite the members after the read above, which would otherwise restore the
  // lists' old values. Outside real-time mode, stopping the timer here is what makes the 100 ms
  // timer of OnListCloseUp fire only once.
  if (m_bRealTime == 1)
    selectNow();
  else
    KillTimer(kCalendarTimer);
  const int year = selectedYear();
  const SunPlace place{m_jd, m_wd, m_hgt, m_press, m_temp};
  SunPosRecord r = SunRecordAt(place, {year, m_monthIdx + 1, m_dayIdx + 1},
                               {m_hourIdx, m_minuteIdx, m_secondIdx}, 0, kSunAll);
  // A non-zero result means that no position was computed: the texts are emptied so that no
  // earlier values remain, while the title still shows the date.
  if (CalcSunPos(r) != 0) {
    for (CString& text : m_texts) text.Empty();
  } else {
    // Brings the hour angle into a range around zero: 350 degrees becomes -10.
    const double hourAngle = r.topoHourAngle > 180.0 ? r.topoHourAngle - 360.0 : r.topoHourAngle;
    m_texts[0] = FormatClendValue(r.equationOfTime, kSunMinutes);
    m_texts[1] = FormatClendValue(hourAngle, kSunDegrees);
    m_texts[2] = FormatClendValue(r.azimuthFromSouth, kSunDegrees);
    m_texts[3] = FormatClendValue(r.topoDeclination, kSunDegrees);
    m_texts[4] = FormatClendValue(r.sunDistance, kSunDistance);
    m_texts[5] = FormatClendValue(r.altitude, kSunDegrees);
    m_texts[6] = FormatClendValue(r.apparentLongitude, kSunDegrees);
    // The no-value marker is tested on the raw hour, since hourOfDay could shift it and
    // calendarClock would then fail to recognise it.
    m_texts[7] = r.sunriseHour == kNoSunValue ? CString(kNoClock) : calendarClock(hourOfDay(r.sunriseHour));
    m_texts[8] = r.sunsetHour == kNoSunValue ? CString(kNoClock) : calendarClock(hourOfDay(r.sunsetHour));
    m_texts[9] = calendarClock(r.transitHour);
  }
  UpdateData(FALSE);
  CString title;
  title.Format(L"太阳位置(%s%02d月%02d日)", eraText(year), m_monthIdx + 1, m_dayIdx + 1);
  SetWindowText(title);
}

void CRizhaoClend::StopRealTime() {
  // Clearing the flag matters as much as stopping the timer: with it set, the next Refresh would
  // replace the user's choice with the clock.
  KillTimer(kCalendarTimer);
  m_bRealTime = 0;
  CheckDlgButton(kRealTimeBox, BST_UNCHECKED);
}

void CRizhaoClend::OnTimer(UINT_PTR id) {
  if (id == kCalendarTimer) Refresh();
}

void CRizhaoClend::OnRealTime() {
  // Toggles by the member, not by the box's state, so StopRealTime has to keep the two in step.
  // After switching on, the first update comes a second later.
  if (m_bRealTime == 1) {
    KillTimer(kCalendarTimer);
    m_bRealTime = 0;
  } else {
    SetTimer(kCalendarTimer, 1000);
    m_bRealTime = 1;
  }
}

void CRizhaoClend::OnListCloseUp() {
  StopRealTime();
  // Reuses the timer id, so another choice within the 100 ms restarts the wait instead of adding a
  // second refresh.
  SetTimer(kCalendarTimer, 100);
}

void CRizhaoClend::OnMonthCloseUp() {
  const int month = static_cast<CComboBox*>(GetDlgItem(kMonthList))->GetCurSel();
  // With no month selected nothing changes, and real-time mode goes on.
  if (month < 0) return;
  FillDays(month);
  OnListCloseUp();
}

const DialogTemplate CSolarTerm::kTemplate{
    126,
    L"节气时间查询",
    {
        calendarLabel(L"输入年份：", LayoutHint::kAuto),
        {237, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}},
        calendarLabel(L"选择节气：", LayoutHint::kNewRow),
        calendarList(239, {}, LayoutHint::kSameRow),
        {148, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow, 30}},
        {162, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow, 30}},
        {IDOK, ControlKind::Button, L"计算", 0, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"关闭", 0, {}, {LayoutHint::kSameRow}},
    }};

CSolarTerm::CSolarTerm(std::vector<CString> names, CWnd* parent)
    : CDialog(kTemplate, parent), m_names(std::move(names)) {}

BOOL CSolarTerm::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  auto* terms = static_cast<CComboBox*>(GetDlgItem(239));
  terms->ResetContent();
  // Item positions are the term numbers passed to FindInstant, so the names must come in term
  // order.
  for (const CString& name : m_names) terms->AddString(name);
  UpdateData(FALSE);
  return TRUE;
}

void CSolarTerm::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBIndex(pDX, 239, m_term);
  DDX_Text(pDX, 237, m_year);
  // Follows the year's own exchange because the check refers to the control exchanged last. It
  // makes OnOK's UpdateData fail for a year outside -2000 to 6000.
  DDV_MinMaxInt(pDX, m_year, kFirstYear, kLastYear);
}

void CSolarTerm::OnOK() {
  // The base OnOK is not called, so the dialog stays open for further queries.
  if (!UpdateData(TRUE)) return;
  FindInstant(m_term);
}

void CSolarTerm::FindInstant(int term) {
  // Covers an empty selection (-1) and a list of names shorter than 24, which m_names[term] below
  // would overrun.
  if (term < 0 || term > 23 || size_t(term) >= m_names.size()) return;
  SunDate date{m_year, 1, 1};
  SunTime time;
  SolarTermInstantAt({m_jd, m_wd, m_hgt, m_press, m_temp}, m_year, term, date, time);
  CString day, moment;
  day.Format(L"%s：%s%02d月%02d日", m_names[term], eraText(m_year), date.month, date.day);
  moment.Format(L"%02d时%02d分%02d秒交节", time.hour, time.minute, time.second);
  SetDlgItemText(148, day);
  SetDlgItemText(162, moment);
}

}  // namespace pxa
