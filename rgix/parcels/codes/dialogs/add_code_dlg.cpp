/*
 * Edits one land-use category through a dialog, converting between the 19 text columns of a node
 * and typed fields. In modify mode the columns are unpacked into the fields before the controls
 * are filled; in add mode the fields keep their initial values. On OK the controls are read back,
 * the code and name are checked, and the fields are packed into columns again for the caller. The
 * number fields share one table that ties a column to its control, so loading, exchange and
 * packing run in the same order.
 */
#include "rgix/parcels/codes/dialogs/add_code_dlg.h"

#include <cwchar>

#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "host/win/message_box.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/registration.h"

namespace rgix {
namespace {

using D = CAddCodeDlg;

// The number fields: their columns and controls, in column order.
struct NumberField {
  int column;
  int control;
};
// The position in this table is also the index into m_numbers, so the two must have the same
// length, 13, and a new number field needs an entry here as well as room there.
constexpr NumberField kNumbers[] = {
    {plandb::kPatternScaleColumn, D::kScale},
    {plandb::kPatternAngleColumn, D::kAngle},
    {plandb::kPlotRatioColumn, D::kPlotRatio},
    {plandb::kDensityColumn, D::kDensity},
    {plandb::kGreenRatioColumn, D::kGreenRatio},
    {plandb::kHeightLimitColumn, D::kHeightLimit},
    {plandb::kBicyclesColumn, D::kBicycles},
    {plandb::kCarsColumn, D::kCars},
    {plandb::kAreaPerHouseholdColumn, D::kAreaPerHousehold},
    {plandb::kPersonsPerHouseholdColumn, D::kPersonsPerHousehold},
    {plandb::kWaterIndexColumn, D::kWater},
    {plandb::kPowerIndexColumn, D::kPower},
    {plandb::kTelecomIndexColumn, D::kTelecom},
};

// The statistics categories 0 to 24, as combo 414 lists them.
const std::vector<CString> kCategories = {
    L"无",           L"中小学用地",       L"社会福利设施用地", L"道路用地",     L"社会停车场用地",
    L"广场用地",     L"公共交通用地",     L"对外交通用地",     L"医院用地",     L"体育用地",
    L"供水设施用地", L"排水设施用地",     L"供电设施用地",     L"邮电设施用地", L"供燃气设施用地",
    L"供热设施用地", L"环境卫生设施用地", L"城市防灾设施用地", L"文物古迹用地", L"公共绿地",
    L"生产防护绿地", L"村民生活安置用地", L"村民生产安置用地", L"城乡用地",     L"城市建设用地"};

// Three decimals are what is kept: 1.5 becomes "1.500", and 0.0004 becomes "0.000".
CString numberText(double value) {
  CString text;
  text.Format(L"%.3f", value);
  return text;
}

}  // namespace

// The pattern combo is sorted and takes typed text, so a pattern missing from the offered names
// can still be entered. The category combo is a fixed list without CBS_SORT, because the index of
// its selection is the category number itself; sorting it would change the meaning of the stored
// values.
const DialogTemplate CAddCodeDlg::kTemplate{
    165,
    L"添加用地类别",
    {
        {IDC_STATIC, ControlKind::GroupBox, L"用地性质"},
        {IDC_STATIC, ControlKind::Static, L"用地代码:", 0, {}, {LayoutHint::kNewRow}},
        {kCode, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 12}},
        {IDC_STATIC, ControlKind::Static, L"用地名称:", 0, {}, {LayoutHint::kNewRow}},
        {kName, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 24}},
        {IDC_STATIC, ControlKind::Static, L"类别范围:", 0, {}, {LayoutHint::kNewRow}},
        {kScope, ControlKind::Edit, L"", ES_MULTILINE, {}, {LayoutHint::kSameRow, 30, 3}},
        {IDC_STATIC, ControlKind::Static, L"填充图案:", 0, {}, {LayoutHint::kNewRow}},
        {kPattern,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWN | CBS_SORT,
         {},
         {LayoutHint::kSameRow, 14}},
        {IDC_STATIC, ControlKind::Static, L"图案比例:", 0, {}, {LayoutHint::kNewRow}},
        {kScale, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDC_STATIC, ControlKind::Static, L"图案角度:", 0, {}, {LayoutHint::kSameRow}},
        {kAngle, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDC_STATIC, ControlKind::Static, L"字段类型:", 0, {}, {LayoutHint::kNewRow}},
        {kCategory,
         ControlKind::ComboBox,
         L"",
         CBS_DROPDOWNLIST,
         kCategories,
         {LayoutHint::kSameRow, 16}},
        {IDC_STATIC, ControlKind::GroupBox, L"缺省指标", 0, {}, {LayoutHint::kNewColumn}},
        {IDC_STATIC, ControlKind::Static, L"容积率:", 0, {}, {LayoutHint::kNewRow}},
        {kPlotRatio, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDC_STATIC, ControlKind::Static, L"建筑密度(%):", 0, {}, {LayoutHint::kNewRow}},
        {kDensity, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDC_STATIC, ControlKind::Static, L"绿地率(%):", 0, {}, {LayoutHint::kNewRow}},
        {kGreenRatio, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDC_STATIC, ControlKind::Static, L"建筑限高(m):", 0, {}, {LayoutHint::kNewRow}},
        {kHeightLimit, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDC_STATIC, ControlKind::Static, L"自行车位(个/100㎡):", 0, {}, {LayoutHint::kNewRow}},
        {kBicycles, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDC_STATIC, ControlKind::Static, L"机动车位(个/100㎡):", 0, {}, {LayoutHint::kNewRow}},
        {kCars, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDC_STATIC, ControlKind::Static, L"总户数指标(㎡/户):", 0, {}, {LayoutHint::kNewRow}},
        {kAreaPerHousehold, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDC_STATIC, ControlKind::Static, L"户均人数(人/户):", 0, {}, {LayoutHint::kNewRow}},
        {kPersonsPerHousehold, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDC_STATIC, ControlKind::Static, L"用水指标(万m³/k㎡.d):", 0, {}, {LayoutHint::kNewRow}},
        {kWater, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDC_STATIC, ControlKind::Static, L"用电指标(W/㎡):", 0, {}, {LayoutHint::kNewRow}},
        {kPower, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDC_STATIC, ControlKind::Static, L"电信指标(㎡/线):", 0, {}, {LayoutHint::kNewRow}},
        {kTelecom, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 8}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

BOOL CAddCodeDlg::OnInitDialog() {
  SetWindowText(m_modify ? L"修改用地类别" : L"添加用地类别");
  // The pattern names go in before the base class handler, which sends the fields to the controls,
  // so that the node's pattern can be found in a filled list.
  CComboBox patterns;
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kPattern, patterns);
  for (const CString& name : m_patterns) patterns.AddString(name);
  // The wrapper is a local variable, so it lets go of the control before it goes out of scope.
  patterns.detach();
  // takeColumns indexes the columns without checking, so a list of another length is not unpacked
  // and the fields keep their initial values.
  if (m_modify && m_columns.size() == size_t(plandb::kLandCodeColumns)) takeColumns();
  return CDialog::OnInitDialog();
}

void CAddCodeDlg::takeColumns() {
  m_code = m_columns[plandb::kCodeColumn];
  m_name = m_columns[plandb::kNameColumn];
  m_scope = m_columns[plandb::kScopeColumn];
  m_pattern = m_columns[plandb::kPatternColumn];
  // The parent column has no control; it is held here so that columns() can hand it back
  // unchanged.
  m_parent = m_columns[plandb::kParentColumn];
  // Text that does not start with a number gives 0, both here and for the category below.
  for (size_t i = 0; i < std::size(kNumbers); ++i)
    m_numbers[i] = std::wcstod(m_columns[size_t(kNumbers[i].column)].GetString(), nullptr);
  m_category = int(std::wcstol(m_columns[plandb::kCategoryColumn].GetString(), nullptr, 10));
}

// Runs in both directions, fields to controls at the start and controls to fields from
// UpdateData(TRUE), so a control added here is covered both ways.
void CAddCodeDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kCode, m_code);
  DDX_Text(pDX, kName, m_name);
  DDX_Text(pDX, kScope, m_scope);
  DDX_CBString(pDX, kPattern, m_pattern);
  for (size_t i = 0; i < std::size(kNumbers); ++i) DDX_Text(pDX, kNumbers[i].control, m_numbers[i]);
  DDX_CBIndex(pDX, kCategory, m_category);
}

void CAddCodeDlg::OnOK() {
  // UpdateData overwrites m_category with the index of the selection, which is -1 when nothing is
  // selected. With a stored category of 30 the list, which ends at 24, shows no selection, and the
  // 30 is put back below.
  const int given = m_category;
  if (!UpdateData(TRUE)) return;  // the number check said why
  // A category the combo does not list shows no selection: keep the one given.
  if (m_category < 0) m_category = given;
  // A refused entry leaves the dialog open with what was typed. The test is for empty text, so a
  // single space passes.
  if (m_code.IsEmpty() || m_name.IsEmpty()) {
    AfxMessageBox(L"用地代码和名称不能为空!", MB_OK);
    return;
  }
  // The caller's columns are replaced at this point and not earlier, so cancelling or a failed
  // check leaves them as they were.
  m_columns = columns();
  EndDialog(IDOK);
}

// The reverse of takeColumns. The two must cover the same columns, since one left out here would
// come back empty and wipe the node's value when it is modified.
std::vector<CString> CAddCodeDlg::columns() const {
  std::vector<CString> out(plandb::kLandCodeColumns);
  out[plandb::kCodeColumn] = m_code;
  out[plandb::kNameColumn] = m_name;
  out[plandb::kScopeColumn] = m_scope;
  out[plandb::kPatternColumn] = m_pattern;
  out[plandb::kParentColumn] = m_parent;
  for (size_t i = 0; i < std::size(kNumbers); ++i)
    out[size_t(kNumbers[i].column)] = numberText(m_numbers[i]);
  out[plandb::kCategoryColumn].Format(L"%d", m_category);
  return out;
}

}  // namespace rgix
