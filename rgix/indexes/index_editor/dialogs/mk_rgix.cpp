#include "rgix/indexes/index_editor/dialogs/mk_rgix.h"

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/land_tree/yd_tree.h"
#include "rgix/common/data_folder.h"
#include "rgix/parcels/facilities/dialogs/commer.h"

namespace rgix {
namespace {

constexpr const wchar_t* kCannotWrite = L"地块不能修改(所在图层可能已锁定)!";
constexpr double kMostIndex = 1e8;

const DWORD kCodeCombo = CBS_DROPDOWN | CBS_SORT;
const DWORD kReadOnly = ES_READONLY;

std::vector<CString> backDistanceItems() {
  std::vector<CString> items;
  auto add = [&](int metres) {
    CString text;
    text.Format(L"%d", metres);
    items.push_back(text);
  };
  for (int m = 0; m <= 20; ++m) add(m);
  for (int m = 25; m <= 60; m += 5) add(m);
  for (int m : {70, 80, 90, 100}) add(m);
  return items;
}

ControlTemplate label(const wchar_t* text, LayoutHint hint = {LayoutHint::kNewRow}) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, hint};
}
ControlTemplate edit(int id, DWORD style = 0) {
  return {id, ControlKind::Edit, L"", style, {}, {LayoutHint::kSameRow, 12}};
}
ControlTemplate group(const wchar_t* text, int id = IDC_STATIC,
                      LayoutHint hint = {LayoutHint::kNewRow}) {
  return {id, ControlKind::GroupBox, text, 0, {}, hint};
}
ControlTemplate codeCombo(int id) {
  return {id, ControlKind::ComboBox, L"", kCodeCombo, {}, {LayoutHint::kSameRow, 10}};
}
ControlTemplate treeButton(int id) {
  return {id, ControlKind::Button, L"..", 0, {}, {LayoutHint::kSameRow}};
}
ControlTemplate backDistance(int id, const wchar_t* text) {
  static const std::vector<CString> items = backDistanceItems();
  return {id, ControlKind::ComboBox, text, CBS_DROPDOWN, items, {LayoutHint::kSameRow, 5}};
}
ControlTemplate check(int id, const wchar_t* text) {
  return {id, ControlKind::CheckBox, text, 0, {}, {LayoutHint::kSameRow}};
}

}  // namespace

// The read-only column comes last: folding hides everything from its group on.
const DialogTemplate mk_rgix::kTemplate{
    106,
    L"地块指标修改",
    {
        group(L"基本指标"),
        label(L"地块编号:"),
        edit(kLandIndex, ES_UPPERCASE),
        label(L"用地代号:"),
        codeCombo(kLandCode),
        treeButton(kLandCodeTree),
        label(L"混合代码:"),
        codeCombo(kSecondCode),
        treeButton(kSecondCodeTree),
        label(L"混合比例:"),
        edit(kLandScale),
        label(L"容 积 率:"),
        edit(kCaseRate),
        label(L"建筑密度:"),
        edit(kBuldRate),
        label(L"绿 地 率:"),
        edit(kGreenRate),
        label(L"建筑限高:"),
        edit(kMaxHeight),
        label(L"建筑限低:"),
        edit(kMinHeight),
        group(L"出入口方位"),
        check(kMainWayE, L"东"),
        check(kMainWayS, L"南"),
        check(kMainWayW, L"西"),
        check(kMainWayN, L"北"),
        group(L"后退道路红线"),
        label(L"东:"),
        backDistance(kBackDistE, L""),
        label(L"南:", {LayoutHint::kSameRow}),
        backDistance(kBackDistS, L""),
        label(L"西:", {LayoutHint::kSameRow}),
        backDistance(kBackDistW, L""),
        label(L"北:", {LayoutHint::kSameRow}),
        backDistance(kBackDistN, L""),

        group(L"指标参数", IDC_STATIC, {LayoutHint::kNewColumn}),
        label(L"给水指标:"),
        edit(kWaterParm),
        label(L"电力指标:"),
        edit(kPowerParm),
        label(L"电信指标:"),
        edit(kTelecParm),
        label(L"燃气指标:"),
        edit(kGasfireParm),
        label(L"交通指标:"),
        edit(kTrafficParm),
        label(L"自行车位:"),
        edit(kPerBike),
        label(L"机动车位:"),
        edit(kPerCar),
        label(L"户均面积:"),
        edit(kPerHome),
        label(L"户均人数:"),
        edit(kPerPeop),
        label(L"地价指标:"),
        edit(kPrice),
        group(L"配套公建"),
        {kFacilities,
         ControlKind::Edit,
         L"",
         ES_MULTILINE | ES_READONLY,
         {},
         {LayoutHint::kNewRow, 24, 3}},
        {kChooseFacilities, ControlKind::Button, L"选择", 0, {}, {LayoutHint::kSameRow}},

        group(L"其它指标", IDC_STATIC, {LayoutHint::kNewColumn}),
        label(L"一类兼容:"),
        codeCombo(kPlex1),
        treeButton(kPlex1Tree),
        label(L"二类兼容:"),
        codeCombo(kPlex2),
        treeButton(kPlex2Tree),
        label(L"单位名称:"),
        edit(kUnitName),
        label(L"单位类别:"),
        edit(kUnitType),
        label(L"单位规模:"),
        edit(kUnitSize),
        label(L"备注信息:"),
        edit(kRemark),
        label(L"控制信息:"),
        edit(kContrlTxt),
        label(L"等级数值:"),
        edit(kClassValue),
        label(L"服务半径:"),
        edit(kServerRad),
        label(L"地区类型:"),
        {kRegionType,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         {L"一般地区", L"重点地区", L"发展预留区"},
         {LayoutHint::kSameRow, 10}},
        label(L"地块类型:"),
        edit(kLandType),
        label(L"地块标高:"),
        edit(kLandElev),
        label(L"绿地面积:"),
        edit(kGreenArea),
        label(L"道路面积:"),
        edit(kRoadArea),

        {kStatus, ControlKind::Static, L"", 0, {}, {LayoutHint::kNewRow, 30}},
        {kWrite, ControlKind::Button, L"确认(&O)", 0, {}, {LayoutHint::kSameRow}},
        {IDCANCEL, ControlKind::Button, L"取消(&C)", 0, {}, {LayoutHint::kSameRow}},
        {kFold, ControlKind::Button, L">", 0, {}, {LayoutHint::kSameRow}},

        group(L"面积容量", kTotalsGroup, {LayoutHint::kNewColumn}),
        label(L"总 面 积:"),
        edit(kTotalArea, kReadOnly),
        label(L"用地面积:"),
        edit(kLandArea, kReadOnly),
        label(L"建筑面积:"),
        edit(kBudArea, kReadOnly),
        label(L"自行车位:"),
        edit(kTotalBike, kReadOnly),
        label(L"机动车位:"),
        edit(kTotalCar, kReadOnly),
        label(L"总 户 数:"),
        edit(kTotalHome, kReadOnly),
        label(L"总 人 数:"),
        edit(kTotalPeople, kReadOnly),
        label(L"人口密度:"),
        edit(kPeopleRate, kReadOnly),
        label(L"用水容量:"),
        edit(kTotalWater, kReadOnly),
        label(L"用电容量:"),
        edit(kTotalPower, kReadOnly),
        label(L"电信容量:"),
        edit(kTotalTelec, kReadOnly),
        label(L"用气容量:"),
        edit(kTotalGasFire, kReadOnly),
        label(L"交通容量:"),
        edit(kTotalTraffic, kReadOnly),
        label(L"地价总值:"),
        edit(kTotalPrice, kReadOnly),
    }};

BOOL mk_rgix::OnInitDialog() {
  // Row 0, the root of the tree, is not offered.
  if (!m_codes.read()) M_TellReason(m_codes.error);
  for (int combo : {kLandCode, kPlex1, kPlex2, kSecondCode}) {
    auto* list = static_cast<CComboBox*>(GetDlgItem(combo));
    for (int row = 1; row < m_codes.rows(); ++row)
      list->AddString(m_codes.text(row, plandb::kCodeColumn));
  }
  {
    Opened<AcdbPxaLand> land(m_landId, AcDb::kForRead);
    if (land) readLandIndexes(*land.get(), m_values);
  }
  CDialog::OnInitDialog();
  showTotalsColumn(false);
  return TRUE;
}

void mk_rgix::DoDataExchange(CDataExchange* pDX) {
  LandIndexes& v = m_values;
  DDX_Text(pDX, kLandIndex, v.landIndex);
  DDX_Text(pDX, kLandCode, v.landCode);
  DDX_Text(pDX, kSecondCode, v.secondCode);
  DDX_Text(pDX, kLandScale, v.landScale);
  DDV_MinMaxDouble(pDX, v.landScale, 0, 1);
  DDX_Text(pDX, kCaseRate, v.caseRate);
  DDV_MinMaxDouble(pDX, v.caseRate, 0, 100);
  DDX_Text(pDX, kBuldRate, v.buldRate);
  DDV_MinMaxDouble(pDX, v.buldRate, 0, 100);
  DDX_Text(pDX, kGreenRate, v.greenRate);
  DDV_MinMaxDouble(pDX, v.greenRate, 0, 100);
  double height = v.maxHeight;  // typed as a real, kept in whole metres
  DDX_Text(pDX, kMaxHeight, height);
  if (pDX->m_bSaveAndValidate) {
    v.maxHeight = static_cast<int>(height);   // 24.9 is 24
    if (v.maxHeight > height) --v.maxHeight;  // -0.5 is -1, negative for the check
  }
  DDV_MinMaxDouble(pDX, height, 0, 10000);
  DDX_Text(pDX, kMinHeight, v.minHeight);
  DDV_MinMaxInt(pDX, v.minHeight, 0, 10000);
  DDX_Check(pDX, kMainWayE, v.mainWayE);
  DDX_Check(pDX, kMainWayS, v.mainWayS);
  DDX_Check(pDX, kMainWayW, v.mainWayW);
  DDX_Check(pDX, kMainWayN, v.mainWayN);
  DDX_Text(pDX, kBackDistE, v.backDistTextE);
  DDX_Text(pDX, kBackDistS, v.backDistTextS);
  DDX_Text(pDX, kBackDistW, v.backDistTextW);
  DDX_Text(pDX, kBackDistN, v.backDistTextN);
  for (auto [id, value] : {std::pair{kWaterParm, &v.waterParm},
                           {kPowerParm, &v.powerParm},
                           {kTelecParm, &v.telecParm},
                           {kGasfireParm, &v.gasfireParm},
                           {kTrafficParm, &v.trafficParm},
                           {kPerBike, &v.perBike},
                           {kPerCar, &v.perCar},
                           {kPerHome, &v.perHome},
                           {kPerPeop, &v.perPeop},
                           {kPrice, &v.price}}) {
    DDX_Text(pDX, id, *value);
    DDV_MinMaxDouble(pDX, *value, 0, kMostIndex);
  }
  CString facilities = facilityText(v.facilities);
  DDX_Text(pDX, kFacilities, facilities);
  DDX_Text(pDX, kPlex1, v.plex1);
  DDX_Text(pDX, kPlex2, v.plex2);
  DDX_Text(pDX, kUnitName, v.unitName);
  DDX_Text(pDX, kUnitType, v.unitType);
  DDX_Text(pDX, kUnitSize, v.unitSize);
  DDX_Text(pDX, kRemark, v.remark);
  DDX_Text(pDX, kContrlTxt, v.contrlTxt);
  DDX_Text(pDX, kClassValue, v.classValue);
  DDV_MinMaxInt(pDX, v.classValue, 0, 1000000);
  DDX_Text(pDX, kServerRad, v.serverRad);
  DDV_MinMaxDouble(pDX, v.serverRad, 0, kMostIndex);
  DDX_CBIndex(pDX, kRegionType, v.regionType);
  DDX_Text(pDX, kLandType, v.landType);
  for (auto [id, value] :
       {std::pair{kLandElev, &v.landElev}, {kGreenArea, &v.greenArea}, {kRoadArea, &v.roadArea}}) {
    DDX_Text(pDX, id, *value);
    DDV_MinMaxDouble(pDX, *value, 0, kMostIndex);
  }
  for (auto [id, value] : {std::pair{kTotalArea, &v.totalArea},
                           {kLandArea, &v.landArea},
                           {kBudArea, &v.budArea},
                           {kPeopleRate, &v.peopleRate},
                           {kTotalWater, &v.totalWater},
                           {kTotalPower, &v.totalPower},
                           {kTotalTelec, &v.totalTelec},
                           {kTotalGasFire, &v.totalGasFire},
                           {kTotalTraffic, &v.totalTraffic},
                           {kTotalPrice, &v.totalPrice}}) {
    DDX_Text(pDX, id, *value);
  }
  for (auto [id, value] : {std::pair{kTotalBike, &v.totalBike},
                           {kTotalCar, &v.totalCar},
                           {kTotalHome, &v.totalHome},
                           {kTotalPeople, &v.totalPeople}}) {
    DDX_Text(pDX, id, *value);
  }
}

const MessageMap& mk_rgix::GetMessageMap() const {
  static const MessageMap map = [] {
    MessageMap rows = {
        onEvent(Event::CloseUp, kLandCode, &mk_rgix::OnLandCodeCloseUp),
        onClicked(kLandCodeTree, &mk_rgix::OnLandCodeTree),
        onClicked(kSecondCodeTree, &mk_rgix::OnSecondCodeTree),
        onClicked(kPlex1Tree, &mk_rgix::OnPlex1Tree),
        onClicked(kPlex2Tree, &mk_rgix::OnPlex2Tree),
        onClicked(kChooseFacilities, &mk_rgix::OnChooseFacilities),
        onClicked(kWrite, &mk_rgix::OnWrite),
        onClicked(kFold, &mk_rgix::OnFold),
    };
    for (int id : {kCaseRate, kGreenArea, kPerCar, kPerBike, kPerHome, kWaterParm, kPowerParm,
                   kTelecParm, kGasfireParm, kTrafficParm, kPerPeop, kPrice, kRoadArea, kLandScale})
      rows.push_back(onEvent(Event::KillFocus, id, &mk_rgix::OnIndexLeft));
    return rows;
  }();
  return map;
}

void mk_rgix::OnOK() { EndDialog(IDOK); }

void mk_rgix::recalculate() {
  SetDlgItemText(kStatus, recalculateIndexes(m_values) ? L"" : kNegativeIndex);
}

void mk_rgix::OnLandCodeCloseUp() {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kLandCode));
  CString code;
  if (combo->GetLBText(combo->GetCurSel(), code) == CB_ERR) return;
  UpdateData(TRUE);
  if (!applyLandCodeRow(m_values, m_codes, code)) return;
  recalculate();
  UpdateData(FALSE);
}

void mk_rgix::OnIndexLeft() {
  UpdateData(TRUE);
  recalculate();
  UpdateData(FALSE);
}

// Runs the land-use tree from `start`; the chosen code joins the combo's list when it is new.
CString mk_rgix::chooseCode(int combo, const CString& start) {
  CYdTree tree(this);
  tree.m_landCode = start;
  if (tree.DoModal() != IDOK) return start;
  auto* list = static_cast<CComboBox*>(GetDlgItem(combo));
  if (list->FindStringExact(-1, tree.m_landCode) == CB_ERR) list->AddString(tree.m_landCode);
  return tree.m_landCode;
}

// A tree pick that the table lacks is shown too, so the next transfer keeps it.
void mk_rgix::OnLandCodeTree() {
  UpdateData(TRUE);
  m_values.landCode = chooseCode(kLandCode, m_values.landCode);
  if (applyLandCodeRow(m_values, m_codes, m_values.landCode)) recalculate();
  UpdateData(FALSE);
}

// The other codes take the tree's pick as it is: no lookup, no recalculation.
void mk_rgix::storeTreeCode(int combo, CString& code) {
  UpdateData(TRUE);
  code = chooseCode(combo, code);
  UpdateData(FALSE);
}

void mk_rgix::OnSecondCodeTree() { storeTreeCode(kSecondCode, m_values.secondCode); }
void mk_rgix::OnPlex1Tree() { storeTreeCode(kPlex1, m_values.plex1); }
void mk_rgix::OnPlex2Tree() { storeTreeCode(kPlex2, m_values.plex2); }

void mk_rgix::OnChooseFacilities() {
  UpdateData(TRUE);
  commer chooser(this);
  for (const CString& name : m_values.facilities) chooser.m_selection.Add(name);
  if (chooser.DoModal() != IDOK) return;
  m_values.facilities.assign(chooser.m_selection.begin(), chooser.m_selection.end());
  UpdateData(FALSE);
}

void mk_rgix::OnWrite() {
  if (!UpdateData(TRUE)) return;  // a range check refused a value and said so
  if (hasNegativeIndex(m_values)) return;
  const AcDbObjectIdArray facilities = symbolBlocks(m_values.facilities);
  Opened<AcdbPxaLand> land(m_landId, AcDb::kForWrite);
  if (!land) {
    M_ReportFailureBox(kCannotWrite, M_StatusReason(land.status()), L"错误", MB_OK, this);
    return;
  }
  writeLandIndexes(*land.get(), m_values, facilities);
  land.close();
  EndDialog(IDOK);
}

bool mk_rgix::folded() const { return GetDlgItem(kFold)->GetWindowText() == L">"; }

void mk_rgix::OnFold() {
  const bool show = folded();
  showTotalsColumn(show);
}

void mk_rgix::showTotalsColumn(bool show) {
  GetDlgItem(kFold)->SetWindowText(show ? L"<" : L">");
  bool inColumn = false;
  for (WindowState* s : controls()) {
    inColumn = inColumn || s->id == kTotalsGroup;
    if (inColumn) windowForState(s)->ShowWindow(show ? SW_SHOW : SW_HIDE);
  }
}

}  // namespace rgix
