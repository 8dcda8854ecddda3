/*
 * Runs the modeless panel: builds its dialog and menu, keeps its settings and gives the analyses
 * their sun positions. Opening restores the place index, longitude and latitude from the registry
 * and further settings from the module-wide memory, fills the controls, then builds the report;
 * closing writes both stores back. The term and time handlers share one order: pull the controls
 * into the members, change the members, push them back, refresh the report. A menu operation is
 * stored in m_op and posted as a command, which finds the panel again through keptPanel. TrackRun
 * and the geometric helpers are static and use none of this state.
 */
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "host/base/clock.h"
#include "host/win/control_bars.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/kept_dialog.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"
#include "pxa/common/module_resources.h"
#include "pxa/sunlight/rizhao/rizhao_memory.h"
#include "pxa/sunlight/rizhao/rizhao_operations.h"
#include "pxa/sunlight/sun_model/sun_report.h"

namespace pxa {

// The position in this array is the term number held in m_term and passed to SolarTermDate, so the
// order is fixed. Index 18, the default, is 18 × 15° = 270°, 冬至.
const wchar_t* const kSolarTermNames[24] = {
    L"春分", L"清明", L"谷雨", L"立夏", L"小满", L"芒种", L"夏至", L"小暑",
    L"大暑", L"立秋", L"处暑", L"白露", L"秋分", L"寒露", L"霜降", L"立冬",
    L"小雪", L"大雪", L"冬至", L"小寒", L"大寒", L"立春", L"雨水", L"惊蛰"};

namespace {

constexpr int kTermList = 186, kDatePicker = 171, kStartPicker = 241, kEndPicker = 243, kStepEdit = 202, kSillEdit = 205,
              kReportEdit = 207;
// These ids share menu 113 with the menuId column of the operations table, so a new one must
// differ from both sets; 258 to 261 and 272 lie in gaps of that table.
constexpr UINT kTrueSolar = 258, kPlus = 259, kLongest = 260, kMarkPoint = 261, kAboutCommand = 272;
constexpr int kPanelWidth = 300, kPanelHeight = 420;
constexpr const wchar_t* kRizhaoSubkey = L"rizhao";

// Sorts the operations into two popups by their parameter flag, keeping table order within each.
// Three rows are parameters, so that popup holds three operations, an empty item, then the four
// switches.
MenuTemplate buildMenu() {
  MenuItemTemplate parameters(0, L"参数(&P)");
  MenuItemTemplate calculations(0, L"计算(&C)");
  for (const RizhaoOperation& operation : RizhaoOperations())
    (operation.parameter ? parameters : calculations)
        .popup.push_back({operation.menuId, operation.text});
  parameters.popup.push_back({});
  parameters.popup.push_back({kTrueSolar, L"使用真太阳时(&U)"});
  parameters.popup.push_back({kPlus, L"多点分析使用加号(&A)"});
  parameters.popup.push_back({kLongest, L"使用最长连续时间(&L)"});
  parameters.popup.push_back({kMarkPoint, L"标注单点分析结果(&D)"});
  MenuItemTemplate help(0, L"帮助(&H)", {{kAboutCommand, L"关于(&A)"}});
  return {113, {parameters, calculations, help}};
}

// Builds the menu on the first call and returns the same object afterwards. kTemplate stores its
// address, so it has to be a static and not a temporary.
const MenuTemplate& menuTemplate() {
  static const MenuTemplate menu = buildMenu();
  return menu;
}

const wchar_t kAboutLines[] =
    L"\n　　本日照分析程序可以精确计算出 -2000年"
    L"\n至6000年(共8000年)任意时刻太阳高度角和方"
    L"\n位角，其数值误差在±0.0003以内。"
    L"\n　　用国际著名星空软件SKYMAP进行测试，发"
    L"\n现近现代时期的计算结果完全一致。";

// The one holder of the panel; opening, closing and rizhaoDialog all go through it, so they agree
// on whether a panel exists.
plandb::KeptDialog<CRizhao>& keptPanel() {
  static plandb::KeptDialog<CRizhao> dialog;
  return dialog;
}

SYSTEMTIME dayAt(int year, int month, int day, int hour, int minute, int second) {
  SYSTEMTIME t;
  t.wYear = year;
  t.wMonth = month;
  t.wDay = day;
  t.wHour = hour;
  t.wMinute = minute;
  t.wSecond = second;
  return t;
}

// Returns the fallback when the value is absent, so callers pass the member's present value to
// keep its default.
double registryReal(const wchar_t* name, double fallback) {
  CString text;
  return M_GetPxaReg(kRizhaoSubkey, name, text) ? std::wcstod(text, nullptr) : fallback;
}

constexpr double kRadian = std::numbers::pi / 180.0;

}  // namespace

// The labels share IDC_STATIC because no code looks them up; the other controls carry the ids used
// by DoDataExchange, the message map and RefreshReport. DTS_TIMEFORMAT makes the start and end
// pickers show a time instead of a date.
const DialogTemplate CRizhao::kTemplate{
    112,
    L"日照分析",
    {
        {IDC_STATIC, ControlKind::Static, L"选择节气:"},
        {kTermList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"计算日期:", 0, {}, {LayoutHint::kNewRow}},
        {kDatePicker, ControlKind::DateTime, L"", 0, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"起始时间:", 0, {}, {LayoutHint::kNewRow}},
        {kStartPicker, ControlKind::DateTime, L"", DTS_TIMEFORMAT, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"结束时间:", 0, {}, {LayoutHint::kNewRow}},
        {kEndPicker, ControlKind::DateTime, L"", DTS_TIMEFORMAT, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"时间间隔:", 0, {}, {LayoutHint::kNewRow}},
        {kStepEdit, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"分钟", 0, {}, {LayoutHint::kSameRow}},
        {IDC_STATIC, ControlKind::Static, L"窗台标高:", 0, {}, {LayoutHint::kNewRow}},
        {kSillEdit, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}},
        {kReportEdit, ControlKind::Edit, L"", ES_MULTILINE | ES_READONLY, {},
         {LayoutHint::kNewRow, 30, 18}},
    },
    &menuTemplate()};

CRizhao::CRizhao() : CAcUiDialog(kTemplate) { menu_.LoadMenu(menuTemplate()); }
CRizhao::~CRizhao() = default;

BOOL CRizhao::OnInitDialog() {
  M_MoveWindow(this, kPanelWidth, kPanelHeight);
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  if (auto* terms = static_cast<CComboBox*>(GetDlgItem(kTermList))) {
    terms->ResetContent();
    for (const wchar_t* name : kSolarTermNames) terms->AddString(name);
  }
  // Has to come before SolarTermDate, which calculates with the restored term at the restored
  // place.
  loadSettings();
  setMenuChecks();
  const PxaLocalTime today = pxaLocalTime();
  // 12-21 stands if the call below leaves month and day unset. The date is not remembered between
  // openings but derived anew from the term and the current year.
  int month = 12, day = 21;
  SolarTermDate(today.year, m_term, month, day);
  m_start = dayAt(today.year, today.month, today.day, m_startH, m_startM, m_startS);
  m_end = dayAt(today.year, today.month, today.day, m_endH, m_endM, m_endS);
  m_date = dayAt(today.year, month, day, m_startH, m_startM, m_startS);
  // RefreshReport begins by reading the controls, so the members must be in them first; otherwise
  // the untouched pickers would overwrite the dates just set.
  UpdateData(FALSE);
  RefreshReport();
  return TRUE;
}

// Values absent from the registry keep their constructor defaults. The four switches and the
// seconds of both times are not restored, so a new panel starts with their defaults.
void CRizhao::loadSettings() {
  CString text;
  if (M_GetPxaReg(kRizhaoSubkey, L"m_place", text)) m_place = std::wcstol(text, nullptr, 10);
  m_jd = registryReal(L"m_jd", m_jd);
  m_wd = registryReal(L"m_wd", m_wd);
  const RizhaoMemory& kept = rizhaoMemory();
  m_term = kept.term;
  m_step = kept.step;
  m_sill = kept.sill;
  m_hgt = kept.hgt;
  m_press = kept.press;
  m_temp = kept.temp;
  m_startH = kept.startH;
  m_startM = kept.startM;
  m_endH = kept.endH;
  m_endM = kept.endM;
}

// Writes the members, not the controls: a typed value counts once UpdateData(TRUE) has pulled it.
// Longitude and latitude are rounded to two decimals in the registry, so 113.256 comes back as
// 113.26.
void CRizhao::SaveSettings() {
  CString text;
  text.Format(L"%d", m_place);
  M_SetPxaReg(kRizhaoSubkey, L"m_place", text);
  text.Format(L"%.2f", m_jd);
  M_SetPxaReg(kRizhaoSubkey, L"m_jd", text);
  text.Format(L"%.2f", m_wd);
  M_SetPxaReg(kRizhaoSubkey, L"m_wd", text);
  RizhaoMemory& kept = rizhaoMemory();
  kept.term = m_term;
  kept.step = m_step;
  kept.sill = m_sill;
  kept.hgt = m_hgt;
  kept.press = m_press;
  kept.temp = m_temp;
  kept.startH = m_startH;
  kept.startM = m_startM;
  kept.endH = m_endH;
  kept.endM = m_endM;
}

void CRizhao::setMenuChecks() {
  const struct {
    UINT id;
    int on;
  } checks[] = {{kTrueSolar, m_bTrueSolar}, {kPlus, m_bPlus}, {kLongest, m_bLongest},
                {kMarkPoint, m_bMarkPoint}};
  for (const auto& check : checks) menu_.CheckMenuItem(check.id, check.on ? MF_CHECKED : MF_UNCHECKED);
}

// Serves both directions, as pDX tells. Each range check directly follows the transfer of its own
// control, because a failed check refers to the control handled last.
void CRizhao::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_CBIndex(pDX, kTermList, m_term);
  DDX_DateTimeCtrl(pDX, kDatePicker, m_date);
  DDX_DateTimeCtrl(pDX, kStartPicker, m_start);
  DDX_DateTimeCtrl(pDX, kEndPicker, m_end);
  DDX_Text(pDX, kStepEdit, m_step);
  DDV_MinMaxInt(pDX, m_step, 0, 100000);
  DDX_Text(pDX, kSillEdit, m_sill);
  DDV_MinMaxDouble(pDX, m_sill, 0, 1000000);
}

const MessageMap& CRizhao::GetMessageMap() const {
  // Built once and shared by all panels. The OnToggle instances are named here although the
  // template's body stands further down, which works because this file holds their only uses.
  // Answering TRUE to WM_ACAD_KEEPFOCUS lets the panel keep the keyboard focus instead of losing
  // it to the drawing.
  static const MessageMap map = [] {
    MessageMap rows{
        onEvent(Event::CloseUp, kTermList, &CRizhao::OnTermCloseUp),
        onEvent(Event::DateTimeChange, kStartPicker, &CRizhao::OnStartChanged),
        onEvent(Event::DateTimeChange, kEndPicker, &CRizhao::OnEndChanged),
        onEvent(Event::DateTimeChange, kDatePicker, &CRizhao::OnDateChanged),
        onCommand(kTrueSolar, &CRizhao::OnToggle<kTrueSolar>),
        onCommand(kPlus, &CRizhao::OnToggle<kPlus>),
        onCommand(kLongest, &CRizhao::OnToggle<kLongest>),
        onCommand(kMarkPoint, &CRizhao::OnToggle<kMarkPoint>),
        onCommand(kAboutCommand, &CRizhao::OnAbout),
        onMessage(WM_ACAD_KEEPFOCUS, &CRizhao::OnACADKeepFocus),
    };
    // All operations share one handler, which tells them apart by the id in the notification; a
    // new table row needs no change here.
    for (const RizhaoOperation& operation : RizhaoOperations())
      rows.push_back(onEvent(Event::Command, int(operation.menuId), &CRizhao::OnMenuOperation));
    return rows;
  }();
  return map;
}

// The outcome of UpdateData is not tested, so a report is built from whatever the members hold
// even after a refused entry. The end time has no part in the report.
void CRizhao::RefreshReport() {
  UpdateData(TRUE);
  const CString report =
      BuildSunReport(place(), {m_date.wYear, m_date.wMonth, m_date.wDay},
                     {m_start.wHour, m_start.wMinute, m_start.wSecond}, m_bTrueSolar != 0);
  SetDlgItemText(kReportEdit, report);
}

// Does not call the base class, whose OnOK would end the dialog on Enter.
void CRizhao::OnOK() { RefreshReport(); }

// Goes through the holder instead of destroying the window directly, so that rizhaoDialog() stops
// returning this panel.
void CRizhao::OnCancel() { CloseRizhaoDlg(); }

BOOL CRizhao::DestroyWindow() {
  // Saving comes before the base class takes the window down, and is skipped when the window is
  // not open.
  if (isOpen()) SaveSettings();
  return CAcUiDialog::DestroyWindow();
}

void CRizhao::OnTermCloseUp() {
  UpdateData(TRUE);
  // The combo box gives -1 when nothing is selected, which is no term number.
  if (m_term < 0) return;
  // Years above 6000 fail DateOk, so the current year takes their place.
  const int year = m_date.wYear > 6000 ? pxaLocalTime().year : m_date.wYear;
  int month = m_date.wMonth, day = m_date.wDay;
  SolarTermDate(year, m_term, month, day);
  m_date = dayAt(year, month, day, m_start.wHour, m_start.wMinute, m_start.wSecond);
  UpdateData(FALSE);
  RefreshReport();
}

// Copies the picked time into m_startH, m_startM and m_startS, which StartShadowOutline and
// SaveSettings read instead of m_start.
void CRizhao::OnStartChanged() {
  UpdateData(TRUE);
  m_startH = m_start.wHour;
  m_startM = m_start.wMinute;
  m_startS = m_start.wSecond;
  UpdateData(FALSE);
  RefreshReport();
}

void CRizhao::OnEndChanged() {
  UpdateData(TRUE);
  m_endH = m_end.wHour;
  m_endM = m_end.wMinute;
  m_endS = m_end.wSecond;
  UpdateData(FALSE);
  RefreshReport();
}

// The switch is chosen by the template argument, with kMarkPoint as the remaining case. Negation
// keeps the flag at 0 or 1, which matters because NoonShadowOutline compares m_bTrueSolar with 1.
template <int Command>
void CRizhao::OnToggle() {
  int& flag = Command == kTrueSolar ? m_bTrueSolar
              : Command == kPlus    ? m_bPlus
              : Command == kLongest ? m_bLongest
                                    : m_bMarkPoint;
  flag = !flag;
  menu_.CheckMenuItem(Command, flag ? MF_CHECKED : MF_UNCHECKED);
  if (Command != kMarkPoint) RefreshReport();
}

void CRizhao::OnAbout() { MessageBox(kAboutLines, L"关于日照分析程序", MB_OK); }

void CRizhao::OnMenuOperation(Notification& n) {
  if (const RizhaoOperation* operation = RizhaoOperationOfMenu(UINT(n.id)))
    PostOperation(operation->code);
}

// The command takes no argument, so the code travels in m_op and must be stored before the command
// runs.
void CRizhao::PostOperation(int code) {
  m_op = code;
  M_SetMsgToCmd(L"DoRiZhao");
}

// The month is tested before DaysInMonth is called, so that call receives a month from 1 to 12.
bool CRizhao::DateOk() const {
  return m_date.wYear >= -2000 && m_date.wYear <= 6000 && m_date.wMonth >= 1 &&
         m_date.wMonth <= 12 && m_date.wDay >= 1 &&
         m_date.wDay <= DaysInMonth(m_date.wYear, m_date.wMonth);
}

SunPlace CRizhao::place() const { return {m_jd, m_wd, m_hgt, m_press, m_temp}; }

int CRizhao::TransitHour(int year, int month, int day, double& hour) const {
  return TransitHourAt(place(), {year, month, day}, hour);
}

void CRizhao::SolarTermDate(int year, int term, int& month, int& day) const {
  SolarTermDateAt(place(), year, term, month, day);
}

// With true solar time on, the clock time is moved by the transit's distance from 12:00. A transit
// at 12:26 gives a shift of about 0.43 hours, so 12:00 yields the sun as it stands at 12:26. The
// shift belongs to the panel's date, not to the date passed in. The azimuth is negative before the
// transit and positive after it.
void CRizhao::SunAltAz(int year, int month, int day, int hour, int minute, int second,
                       double& altitude, double& azimuth) const {
  double shift = 0;
  if (m_bTrueSolar) {
    double transit = 12.0;
    TransitHour(m_date.wYear, m_date.wMonth, m_date.wDay, transit);
    shift = transit - 12.0;
  }
  SunPosRecord r = SunRecordAt(place(), {year, month, day}, {hour, minute, second}, shift, kSunPosition);
  CalcSunPos(r);
  altitude = r.altitude * kRadian;
  azimuth = r.azimuthFromSouth * kRadian;
}

// Makes the layer only when create is 1; other values just give the name, as a selection filter
// needs it.
CString CRizhao::ResultLayer(int create) {
  const CString name = L"RZ-日照分析";
  if (create == 1) M_MakeLayer(name, 7, false);
  return name;
}

// The cross product of p1 - p0 and p2 - p0, ignoring z: positive for a left turn, negative for a
// right turn, zero when the points are in line.
double CRizhao::TurnSign(const Point3& p0, const Point3& p1, const Point3& p2) {
  return (p2.y - p0.y) * (p1.x - p0.x) - (p1.y - p0.y) * (p2.x - p0.x);
}

// The corners must go round a convex outline, in either direction. The point is inside when it
// lies on the same side of all four edges; a zero fits both sides, so the boundary counts. For the
// square from (0,0) to (10,10), the point (11,5) gives 50 against the bottom edge and -10 against
// the right one, hence 0.
int CRizhao::InQuad(const Point3& p, const Point3& a, const Point3& b, const Point3& c,
                    const Point3& d) {
  const double signs[4] = {TurnSign(p, a, b), TurnSign(p, b, c), TurnSign(p, c, d),
                           TurnSign(p, d, a)};
  bool allUp = true, allDown = true;
  for (double s : signs) {
    allUp = allUp && s >= 0;
    allDown = allDown && s <= 0;
  }
  return allUp || allDown ? 1 : 0;
}

// Call it with the tally as it stood before a shaded sample resets currentRun or raises
// longestRun, since the two are compared here. A run becomes the best only when a shaded sample
// ends it.
void CRizhao::TrackRun(const Point3& sample, const SunTally& tally, int hour, int minute,
                       double run[8]) {
  if (sample.z != 1.0) {
    if (run[4] == 0 && run[5] == 0) {
      run[4] = hour;
      run[5] = minute;
    }
    run[6] = hour;
    run[7] = minute;
    return;
  }
  // Strictly greater, so of two equally long runs the earlier one stays.
  if (tally.currentRun > tally.longestRun)
    for (int i = 0; i < 4; ++i) run[i] = run[i + 4];
  for (int i = 4; i < 8; ++i) run[i] = 0;
}

CRizhao* rizhaoDialog() { return keptPanel().open(); }

void ShowRizhaoDlg() {
  if (keptPanel().open()) return;
  {
    // The block ends the resources object once the panel is shown, before the focus moves to the
    // command line.
    ModuleResources resources;
    keptPanel().show();
  }
  if (CFrameWnd* frame = acedGetAcadFrame()) frame->focusCommandLine();
}

void CloseRizhaoDlg() { keptPanel().destroy(); }

}  // namespace pxa
