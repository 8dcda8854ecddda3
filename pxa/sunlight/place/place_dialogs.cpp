/*
 * Runs two modal dialogs, one opened from the other. CRizhaoPlace edits position and atmosphere;
 * its pick button opens CGetPlaceDlg with the last province and town, and takes the town's
 * coordinates back only on IDOK. Both keep their values in members and exchange them with the
 * controls through UpdateData, so a handler that must keep typed input reads the controls before
 * it changes members and writes them back. The picker has to load a province before a town of it
 * can be selected. OK in the place dialog checks the angles, computes the spacing coefficient,
 * writes the presets and last sets the drawing's variables.
 */
#include "pxa/sunlight/place/place_dialogs.h"

#include "host/base/clock.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/sysvars.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/data_files.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/sunlight_place.h"
#include "pxa/common/module_resources.h"
#include "pxa/sunlight/place/place_table.h"
#include "pxa/sunlight/sun_model/sun_place.h"

namespace pxa {
namespace {

constexpr int kProvinceList = 127, kPlaceList = 181, kCoordinates = 148;
constexpr int kHeightEdit = 175, kLongitudeEdit = 194, kLatitudeEdit = 150, kPressureEdit = 169,
              kTemperatureEdit = 163, kPickButton = 110, kDefaultsButton = 215;

// Labels share IDC_STATIC because no code addresses them; the coordinates line has its own id,
// since SelectPlace writes its text.
ControlTemplate placeLabel(const wchar_t* text, LayoutHint::Place place = LayoutHint::kSameRow) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {place}};
}

ControlTemplate placeEdit(int id) { return {id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}}; }

// The working drawing's geographic location: the place, in the standard time of 120° E.
void setDrawingPlace(double latitude, double longitude) {
  resbuf value{};
  value.restype = RTREAL;
  value.resval.rreal = latitude;
  acedSetVar(L"LATITUDE", &value);
  value.resval.rreal = longitude;
  acedSetVar(L"LONGITUDE", &value);
  // The type tag has to change along with the union member that is filled: the angles go in as
  // reals, the zone as a short. 120° at 15° an hour is 8 hours, passed as 8000.
  value.restype = RTSHORT;
  value.resval.rint = 8000;
  acedSetVar(L"TIMEZONE", &value);
}

}  // namespace

const DialogTemplate CGetPlaceDlg::kTemplate{
    109,
    L"选择城市",
    {
        placeLabel(L"省份:", LayoutHint::kAuto),
        {kProvinceList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow}},
        placeLabel(L"位置:"),
        {kPlaceList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow}},
        {kCoordinates, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow}},
        {IDOK, ControlKind::Button, L"确认", 0, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

CGetPlaceDlg::CGetPlaceDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CGetPlaceDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  auto* provinces = static_cast<CComboBox*>(GetDlgItem(kProvinceList));
  provinces->ResetContent();
  for (const wchar_t* name : kPlaceProvinces) provinces->AddString(name);
  // The town list needs its rows before UpdateData(FALSE) can select row m_place in it.
  // SelectPlace reads the row's text by index, so it works before anything is selected.
  LoadProvince(m_province);
  SelectPlace(m_place);
  UpdateData(FALSE);
  return TRUE;
}

void CGetPlaceDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBIndex(pDX, kProvinceList, m_province);
  DDX_CBIndex(pDX, kPlaceList, m_place);
}

const MessageMap& CGetPlaceDlg::GetMessageMap() const {
  static const MessageMap map{
      onEvent(Event::CloseUp, kProvinceList, &CGetPlaceDlg::OnProvinceCloseUp),
      onEvent(Event::CloseUp, kPlaceList, &CGetPlaceDlg::OnPlaceCloseUp),
  };
  return map;
}

void CGetPlaceDlg::LoadProvince(int province) {
  // The upper bound is the last index of kPlaceProvinces. Outside the range the list and the
  // vectors keep the previous province.
  if (province < 0 || province > 31) return;
  auto* places = static_cast<CComboBox*>(GetDlgItem(kPlaceList));
  places->ResetContent();
  // The three vectors run in parallel, one entry per town, and are emptied before the read, so a
  // failed read cannot leave towns of the previous province behind.
  m_names.clear();
  m_longitudes.clear();
  m_latitudes.clear();
  CString folder, why;
  std::vector<PlaceRecord> records;
  M_GetDataFilePath(L"place.dat", folder);
  if (!ReadProvincePlaces(folder, province, records, why)) {
    // The flag belongs to the dialog object: choosing further provinces while the table is
    // unreadable does not repeat the message.
    if (!told_) M_TellReason(why);
    told_ = true;
    return;
  }
  for (const PlaceRecord& record : records) {
    m_names.push_back(record.name);
    m_longitudes.push_back(record.longitude);
    m_latitudes.push_back(record.latitude);
    places->AddString(record.name);
  }
}

// Finds the town by its displayed text, not by using the list index on the vectors, so the row
// order need not match theirs. With no such row, as after a failed load, the coordinates and their
// line stay as they were.
void CGetPlaceDlg::SelectPlace(int index) {
  if (m_names.size() != m_longitudes.size() || m_names.size() != m_latitudes.size()) return;
  auto* places = static_cast<CComboBox*>(GetDlgItem(kPlaceList));
  CString shown;
  if (index < 0 || places->GetLBText(index, shown) == CB_ERR) return;
  for (size_t i = 0; i < m_names.size(); ++i) {
    if (m_names[i].CompareNoCase(shown) != 0) continue;
    m_longitude = m_longitudes[i];
    m_latitude = m_latitudes[i];
    CString text;
    text.Format(L"经度:%.2f　纬度:%.2f", m_longitude, m_latitude);
    SetDlgItemText(kCoordinates, text);
    return;
  }
}

void CGetPlaceDlg::OnProvinceCloseUp() {
  UpdateData(TRUE);
  // The index is negative while no province is selected; the current town list then stays.
  if (m_province < 0) return;
  LoadProvince(m_province);
  // The old town index belongs to the previous province's list, so the choice restarts at the
  // first town. UpdateData(FALSE) then shows that row as selected.
  m_place = 0;
  SelectPlace(0);
  UpdateData(FALSE);
}

void CGetPlaceDlg::OnPlaceCloseUp() {
  UpdateData(TRUE);
  SelectPlace(m_place);
  UpdateData(FALSE);
}

const DialogTemplate CRizhaoPlace::kTemplate{
    131,
    L"地理位置",
    {
        placeLabel(L"东经:", LayoutHint::kAuto), placeEdit(kLongitudeEdit), placeLabel(L"度"),
        {kPickButton, ControlKind::Button, L">>", 0, {}, {LayoutHint::kSameRow}},
        placeLabel(L"北纬:", LayoutHint::kNewRow), placeEdit(kLatitudeEdit), placeLabel(L"度"),
        placeLabel(L"海拔:", LayoutHint::kNewRow), placeEdit(kHeightEdit), placeLabel(L"米"),
        placeLabel(L"气压:", LayoutHint::kNewRow), placeEdit(kPressureEdit), placeLabel(L"毫巴"),
        placeLabel(L"温度:", LayoutHint::kNewRow), placeEdit(kTemperatureEdit), placeLabel(L"℃"),
        {kDefaultsButton, ControlKind::Button, L"默认值", 0, {}, {LayoutHint::kNewRow}},
        {IDOK, ControlKind::Button, L"确认", 0, {}, {LayoutHint::kSameRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

CRizhaoPlace::CRizhaoPlace(CWnd* parent) : CDialog(kTemplate, parent) {}

BOOL CRizhaoPlace::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  // Stored presets replace the member defaults before UpdateData(FALSE) puts the members into the
  // edits.
  Presets(false);
  UpdateData(FALSE);
  return TRUE;
}

// Each range check follows the transfer of its own field, the order MFC expects, so that a refusal
// concerns the edit just read. These ranges are wide: a latitude of 95 passes here and is refused
// only in OnOK.
void CRizhaoPlace::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kHeightEdit, m_hgt);
  DDV_MinMaxDouble(pDX, m_hgt, 0, 1000000);
  DDX_Text(pDX, kLongitudeEdit, m_jd);
  DDV_MinMaxDouble(pDX, m_jd, 0, 100000);
  DDX_Text(pDX, kLatitudeEdit, m_wd);
  DDV_MinMaxDouble(pDX, m_wd, 0, 100000);
  DDX_Text(pDX, kPressureEdit, m_press);
  DDV_MinMaxDouble(pDX, m_press, 0, 100000);
  DDX_Text(pDX, kTemperatureEdit, m_temp);
  DDV_MinMaxDouble(pDX, m_temp, -100000, 100000);
}

const MessageMap& CRizhaoPlace::GetMessageMap() const {
  static const MessageMap map{
      onClicked(kPickButton, &CRizhaoPlace::OnPick),
      onClicked(kDefaultsButton, &CRizhaoPlace::OnDefaults),
  };
  return map;
}

bool CRizhaoPlace::Presets(bool write, CString* why) {
  SunlightPlace place;
  if (!write) {
    // A missing or partial record counts as success when reading: no member is touched, so a first
    // run starts from the defaults.
    if (!ReadSunlightPlace(place).complete()) return true;  // the defaults stay
    m_province = place.province;
    m_place = place.place;
    m_jd = place.longitude;
    m_wd = place.latitude;
    m_press = place.pressure;
    m_temp = place.temperature;
    m_hgt = place.altitude;
    m_spacing = place.spacingFactor;
    return true;
  }
  // The values are listed in the field order of SunlightPlace, with the altitude after the
  // temperature, unlike the order of the edits. Swapping two doubles here would still compile and
  // store them in the wrong fields.
  place = {m_province, m_place, m_jd, m_wd, m_press, m_temp, m_hgt, m_spacing};
  return M_WriteDataFile(L"sunlight.dat", sunlightPlaceRecord(place), why) != 0;
}

// Takes the year from the clock, so the same place can give a slightly different coefficient in
// another year.
double CRizhaoPlace::SpacingCoef() const {
  return SpacingCoefficientAt({m_jd, m_wd, m_hgt, m_press, m_temp}, pxaLocalTime().year);
}

void CRizhaoPlace::OnPick() {
  // Brings typed edits into the members first; otherwise the UpdateData(FALSE) at the end would
  // overwrite a height or pressure just entered with the old value.
  UpdateData(TRUE);
  ModuleResources resources;
  CGetPlaceDlg picker;
  picker.m_province = m_province;
  picker.m_place = m_place;
  // On cancel the position, province and town stay as they were, even if the user browsed other
  // provinces.
  if (picker.DoModal() == IDOK) {
    m_jd = picker.m_longitude;
    m_wd = picker.m_latitude;
    m_province = picker.m_province;
    m_place = picker.m_place;
  }
  UpdateData(FALSE);
}

// Does not read the controls first, so whatever was typed is discarded. Nothing is stored until
// OK, which also replaces the 1.2 with the computed coefficient.
void CRizhaoPlace::OnDefaults() {
  m_hgt = 35.0;
  m_jd = 113.0;
  m_wd = 28.21;
  m_press = 1013.0;
  m_temp = 10.0;
  m_province = 21;
  m_place = 0;
  m_spacing = 1.2;
  UpdateData(FALSE);
}

void CRizhaoPlace::OnOK() {
  // A field that fails its transfer or range check ends the handler here, with the dialog still
  // open.
  if (!UpdateData(TRUE)) return;
  if (m_jd < -180 || m_jd > 180 || m_wd < -90 || m_wd > 90) {
    MessageBox(L"数据输入错误!");
    return;
  }
  // Has to precede Presets(true), because the coefficient is part of the written record.
  m_spacing = SpacingCoef();
  CString why;
  // A failed write keeps the dialog open with its values and leaves the drawing's variables
  // unchanged, so the user can try again or cancel.
  if (!Presets(true, &why)) {
    M_ReportFailureBox(L"", why, L"地理位置");
    return;
  }
  if (!acdbHostApplicationServices()->workingDatabase()) return;
  setDrawingPlace(m_wd, m_jd);
  EndDialog(IDOK);
}

}  // namespace pxa
