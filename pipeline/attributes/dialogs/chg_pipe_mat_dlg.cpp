/*
 * Lets the user give one pipe run another material from the catalogue. OnInitDialog loads the
 * catalogue and the run's present values into members, OnMaterialChosen replaces them with those
 * of the picked material, and DoDataExchange moves the visible ones between members and controls.
 * The run itself is written in OnOK alone, so cancelling leaves it as it was.
 */
#include "pipeline/attributes/dialogs/chg_pipe_mat_dlg.h"

#include "host/db/opened.h"
#include "host/win/data_exchange.h"
#include "pipeline/networks/pipe_kinds.h"
#include "plandb/entities/pipes/pipe_run.h"
#include "plandb/helpers/registration.h"

namespace pipeline {
namespace {

constexpr double kMostRoughness = 1000000;

// By kind code: supply, rain, sewage, combined sewer.
constexpr const wchar_t* kTitles[] = {L"修改给水管材", L"修改雨水管材", L"修改污水管材",
                                      L"修改雨污合流管管材"};

// A label starts a new row and the control listed after it joins that row, so the order in
// kTemplate is the layout.
ControlTemplate chgMatLabel(const wchar_t* text) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {LayoutHint::kNewRow}};
}

}  // namespace

const DialogTemplate CChgPipeMatDlg::kTemplate{
    240,
    L"修改管材",
    {
        chgMatLabel(L"选择管材:"),
        {kMaterial, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow, 16}},
        chgMatLabel(L"粗糙系数:"),
        {kRoughness, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}},
        chgMatLabel(L"标注字串:"),
        {kLabel, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

const MessageMap& CChgPipeMatDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kMaterial, &CChgPipeMatDlg::OnMaterialChosen),
  };
  return map;
}

// The material name and the diameter rows have no control of their own here. They change only when
// the dialog opens or a material is chosen, while label and roughness can also be typed.
void CChgPipeMatDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_CBIndex(pDX, kMaterial, m_index);
  DDX_Text(pDX, kRoughness, m_roughness);
  DDV_MinMaxDouble(pDX, m_roughness, 0, kMostRoughness);
  DDX_Text(pDX, kLabel, m_dimtxt);
}

// The run's own name, label and roughness are shown; its material, found from the second item
// on with case ignored, is selected with its rows.
BOOL CChgPipeMatDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  // The box must be attached before AddString and FindStringExact can use it, so this binding is
  // done by hand ahead of the base class call at the end.
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kMaterial, m_matBox);
  LoadPipeMatTable(m_table);
  // Items go in by catalogue order and the box has no sort style, so an index in the box is also
  // an index into m_table.materials.
  for (const PipeMatEntry& m : m_table.materials) m_matBox.AddString(m.name);
  {
    Opened<AcDbEntity> entity(m_id, AcDb::kForRead);
    if (auto* run = dynamic_cast<plandb::PipeRun*>(entity.get())) {
      run->pipemat(m_pipemat);
      run->dimtxt(m_dimtxt);
      run->roughness(m_roughness);
    }
  }
  m_index = m_matBox.FindStringExact(0, m_pipemat);
  m_dialist.clear();
  // An index of -1 means the run's material is not in the catalogue, and then no rows are loaded.
  if (m_index >= 0) m_dialist = m_table.materials[std::size_t(m_index)].rows;
  if (m_kind >= 0 && m_kind < int(std::size(kTitles))) SetWindowText(kTitles[m_kind]);
  return CDialog::OnInitDialog();
}

void CChgPipeMatDlg::OnMaterialChosen() {
  UpdateData(TRUE);
  const int index = m_matBox.GetCurSel();
  if (index < 0 || index >= int(m_table.materials.size())) return;
  const PipeMatEntry& m = m_table.materials[std::size_t(index)];
  m_index = index;
  m_pipemat = m.name;
  m_dimtxt = m.label;
  m_hazen = m.hazen;
  m_colebrook = m.colebrook;
  m_manning = m.manning;
  // Supply runs take the Hazen value as their roughness, the other kinds the Manning value.
  m_roughness = m_kind == kSupplyKind ? m.hazen : m.manning;
  m_dialist = m.rows;
  UpdateData(FALSE);
}

void CChgPipeMatDlg::OnOK() {
  // A roughness outside 0 to kMostRoughness fails the exchange; the dialog then stays open and
  // nothing is written.
  if (!UpdateData(TRUE)) return;
  {
    Opened<AcDbEntity> entity(m_id, AcDb::kForWrite);
    if (auto* run = dynamic_cast<plandb::PipeRun*>(entity.get())) {
      AcGePoint3dArray rows;
      // A point serves as a plain triple: x the nominal diameter, y the outer one, z the wall.
      // Code that reads the list back must keep this order.
      for (const PipeDiaRow& r : m_dialist) rows.append(AcGePoint3d(r.nominal, r.outer, r.wall));
      run->setPipemat(m_pipemat);
      run->setDialist(rows);
      run->setDimtxt(m_dimtxt);
      run->setRoughness(m_roughness);
    }
  }
  EndDialog(IDOK);
}

}  // namespace pipeline
