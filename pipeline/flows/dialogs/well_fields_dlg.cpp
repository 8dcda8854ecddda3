/*
 * Runs three well dialogs from tables of fields. A field's place k in its table ties everything
 * together: the control 300 + k, the value m_values[k] and the well-data code read and written.
 * Opening loads the values from the run, the data exchange moves them to and from the controls,
 * and OK writes them back in table order. The run is opened once to load and again to save, and is
 * not held open while the user types.
 */
#include "pipeline/flows/dialogs/well_fields_dlg.h"

#include <cwchar>

#include "host/win/data_exchange.h"
#include "pipeline/common/opened_run.h"
#include "pipeline/common/pipe_ids.h"
#include "plandb/helpers/registration.h"

namespace pipeline {
namespace {

using F = WellFieldControl;

// clang-format off
constexpr WellFieldControl kRainFields[] = {
    {L"检查井编号:", 0, F::kInteger, nullptr},
    {L"地面标高(米):", 10, F::kReal, nullptr},
    {L"管底标高(上)(米):", 1, F::kReal, nullptr},
    {L"管底标高(下)(米):", 2, F::kReal, nullptr},
    {L"管径(上)(毫米):", 3, F::kReal, nullptr},
    {L"宽度(上)(毫米):", 11, F::kReal, nullptr},
    {L"汇流面积(平米):", 4, F::kReal, L"地面汇流面积"},
    {L"汇流时间(分钟):", 5, F::kReal, L"地面汇流面积"},
    {L"径流系数:", 8, F::kReal, L"地面汇流面积"},
    {L"汇流面积(平米):", 6, F::kReal, L"转输面积"},
    {L"汇流时间(分钟):", 7, F::kReal, L"转输面积"},
    {L"平均径流系数:", 9, F::kReal, L"转输面积"},
};
// Codes have their meaning per pipe kind: the width is 4 here but 11 for rain, where 4 is the
// catchment area.
constexpr WellFieldControl kSewerFields[] = {
    {L"检查井编号:", 0, F::kInteger, nullptr},
    {L"地面标高(米):", 10, F::kReal, nullptr},
    {L"管底标高(上)(米):", 1, F::kReal, nullptr},
    {L"管底标高(下)(米):", 2, F::kReal, nullptr},
    {L"管径(上)(毫米):", 3, F::kReal, nullptr},
    {L"宽度(上)(毫米):", 4, F::kReal, nullptr},
    {L"本段平均流量:", 7, F::kReal, L"流量(升/秒)"},
    {L"本段集中流量:", 8, F::kReal, L"流量(升/秒)"},
    {L"转输流量:", 9, F::kReal, L"流量(升/秒)"},
};
// The bottoms stand before the diameter: they are written first, and the diameter then moves them.
constexpr WellFieldControl kSupplyFields[] = {
    {L"节点编号:", 0, F::kInteger, nullptr},
    {L"地面标高(米):", 13, F::kReal, nullptr},
    {L"管底标高(上)(米):", 1, F::kReal, nullptr},
    {L"管底标高(下)(米):", 2, F::kReal, nullptr},
    {L"管径(上)(毫米):", 4, F::kReal, nullptr},
    {L"本段沿线流量:", 7, F::kReal, L"流量(升/秒)"},
    {L"本段集中流量:", 8, F::kReal, L"流量(升/秒)"},
    {L"转输流量:", 9, F::kReal, L"流量(升/秒)"},
    {L"事故管段", 12, F::kCheck, nullptr},
};
// clang-format on

const DialogTemplate kRainTemplate = wellFieldsTemplate(244, L"修改雨水检查井参数", kRainFields);
// One template serves both sewer kinds; its caption is replaced when the dialog opens.
const DialogTemplate kSewerTemplate = wellFieldsTemplate(245, L"修改污水检查井参数", kSewerFields);
const DialogTemplate kSupplyTemplate =
    wellFieldsTemplate(246, L"修改给水管节点参数", kSupplyFields);

}  // namespace

// Labels, edits and frames are laid out field by field, followed by the two buttons.
DialogTemplate wellFieldsTemplate(UINT resource, const wchar_t* caption,
                                  std::span<const WellFieldControl> fields) {
  std::vector<ControlTemplate> controls;
  const wchar_t* group = nullptr;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const WellFieldControl& f = fields[k];
    // Numbered by field and not by control, so frames and labels do not shift the ids that the
    // data exchange counts on.
    const int id = CWellFieldsDlg::kFirstControl + int(k);
    // A frame starts where the group text changes: in the rain table at fields 6 and 9. The texts
    // are compared, as equal literals need not share an address.
    if (f.group && (!group || std::wcscmp(group, f.group) != 0))
      controls.push_back(
          {IDC_STATIC, ControlKind::GroupBox, f.group, 0, {}, {LayoutHint::kNewRow}});
    group = f.group;
    // A check box carries its own caption and needs no label before it.
    if (f.form == F::kCheck) {
      controls.push_back({id, ControlKind::CheckBox, f.caption, 0, {}, {LayoutHint::kNewRow}});
      continue;
    }
    controls.push_back({IDC_STATIC, ControlKind::Static, f.caption, 0, {}, {LayoutHint::kNewRow}});
    controls.push_back({id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 12}});
  }
  controls.push_back(
      {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}});
  controls.push_back({IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}});
  return {resource, caption, std::move(controls)};
}

// A null id, a pipe of another kind or one that does not open leaves every value at 0.
BOOL CWellFieldsDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  // Sized before anything can return early or exchange data, as DoDataExchange indexes an entry
  // for every field.
  m_values.assign(fieldCount_, 0.0);
  if (isOwnKind(m_pipeId)) {
    OpenedRun<plandb::PipeRun> run(m_pipeId, AcDb::kForRead);
    for (std::size_t k = 0; run && k < fields_.size(); ++k) {
      run->getWellData(fields_[k].code, m_well, m_values[k]);
      // Integer and check fields are cut to whole numbers on loading, so 2.7 is held as 2.
      if (fields_[k].form != F::kReal) m_values[k] = double(int(m_values[k]));
    }
  }
  return CDialog::OnInitDialog();
}

// Serves both directions, as pDX decides. Whole-number fields pass through a local int, which is
// stored back into the double afterwards.
void CWellFieldsDlg::DoDataExchange(CDataExchange* pDX) {
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    const int id = kFirstControl + int(k);
    double& value = m_values[k];
    if (fields_[k].form == F::kReal) {
      DDX_Text(pDX, id, value);
      continue;
    }
    int whole = int(value);
    if (fields_[k].form == F::kInteger)
      DDX_Text(pDX, id, whole);
    else
      DDX_Check(pDX, id, whole);
    value = whole;
  }
}

// Nothing is written until every control has been taken.
void CWellFieldsDlg::OnOK() {
  // An entry that cannot be taken keeps the dialog open and the run untouched.
  if (!UpdateData(TRUE)) return;
  // The same test as on loading: for a pipe of another kind the dialog showed zeros, and these
  // must not be written to it.
  if (isOwnKind(m_pipeId)) {
    OpenedRun<plandb::PipeRun> run(m_pipeId, AcDb::kForWrite);
    for (std::size_t k = 0; run && k < fields_.size(); ++k)
      run->setWellData(fields_[k].code, m_well, m_values[k]);
  }
  EndDialog(IDOK);
}

// The base keeps a span and no copy, so the field table has to outlive the dialog; the tables here
// are static.
CChgWellParmDlg::CChgWellParmDlg() : CWellFieldsDlg(kRainTemplate, kRainFields) {}
bool CChgWellParmDlg::isOwnKind(AcDbObjectId id) const { return M_IsRainId(id); }

CWellSegDlg::CWellSegDlg() : CWellFieldsDlg(kSewerTemplate, kSewerFields) {}
// Any other m_kind matches no pipe, so the dialog then shows zeros and writes nothing.
bool CWellSegDlg::isOwnKind(AcDbObjectId id) const {
  if (m_kind == 2) return M_IsSewageId(id);
  if (m_kind == 3) return M_IsDrainId(id);
  return false;
}
// m_kind is set after construction, when the template is already chosen, so the caption can only
// follow it here.
BOOL CWellSegDlg::OnInitDialog() {
  const BOOL result = CWellFieldsDlg::OnInitDialog();
  if (m_kind == 2) SetWindowText(L"修改污水检查井参数");
  if (m_kind == 3) SetWindowText(L"修改雨污合流管井参数");
  return result;
}

CSupWellDlg::CSupWellDlg() : CWellFieldsDlg(kSupplyTemplate, kSupplyFields) {}
bool CSupWellDlg::isOwnKind(AcDbObjectId id) const { return M_IsSupwtId(id); }

}  // namespace pipeline
