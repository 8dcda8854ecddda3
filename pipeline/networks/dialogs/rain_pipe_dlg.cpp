/*
 * Shows the drawing parameters of a new network and takes the user's changes back into m_parms.
 * OnInitDialog reads m_title, m_kind and m_parms, so the caller sets them before the dialog opens.
 * It attaches the combo boxes, fills them from the material table and the kind's linetypes, then
 * hands over to the base class. Choosing a material runs chooseMaterial, which rewrites the label,
 * roughness and diameter rows.
 */
#include "pipeline/networks/dialogs/rain_pipe_dlg.h"

#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace pipeline {
namespace {

ControlTemplate pipeDlgLabel(const wchar_t* text, LayoutHint::Place place = LayoutHint::kNewRow) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {place}};
}
ControlTemplate pipeDlgEdit(int id) {
  return {id, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 16}};
}
ControlTemplate pipeDlgList(int id, DWORD style, std::vector<CString> items = {}) {
  return {id, ControlKind::ComboBox, L"", style, std::move(items), {LayoutHint::kSameRow, 16}};
}
ControlTemplate pipeDlgCheck(int id, const wchar_t* text,
                             LayoutHint::Place place = LayoutHint::kSameRow) {
  return {id, ControlKind::CheckBox, text, 0, {}, {place}};
}

// pipe is the text put into the remark; it is empty for a kind's plain code, so choosing Y clears
// the remark while YY writes 压力雨水管.
struct TextLinetype {
  const wchar_t* code;
  const wchar_t* pipe;
};
// By kind code: supply, rain, sewage, combined sewer.
const std::vector<TextLinetype> kTextLinetypes[] = {
    {{L"J", L""}, {L"RJ", L"热水给水管"}, {L"ZJ", L"中水给水管"}, {L"XJ", L"循环给水管"}},
    {{L"Y", L""}, {L"YY", L"压力雨水管"}, {L"GY", L"高排雨水管"}, {L"DY", L"低排雨水管"}},
    {{L"W", L""}, {L"YW", L"压力污水管"}},
    {{L"P", L""},
     {L"YP", L"压力雨污合流管"},
     {L"GP", L"高排雨污合流管"},
     {L"DP", L"低排雨污合流管"}},
};

// Upper limit for both the maximum length and the roughness, wide enough for supply's 110 as well
// as 0.013.
constexpr double kMostValue = 100000;

}  // namespace

// The order of the type items is the meaning of PipeDrawParms::type. Material and text linetype
// accept typed text, while the diameter can only be picked, because it is stored as an index.
const DialogTemplate CRainPipeDlg::kTemplate{
    232,
    L"绘制雨水管",
    {
        pipeDlgLabel(L"管线名称:"),
        pipeDlgEdit(kName),
        pipeDlgLabel(L"管线编号:", LayoutHint::kSameRow),
        pipeDlgEdit(kCode),
        pipeDlgLabel(L"管线类型:"),
        pipeDlgList(kType, CBS_DROPDOWNLIST, {L"圆形", L"矩形", L"圆形及矩形"}),
        pipeDlgLabel(L"管线材料:", LayoutHint::kSameRow),
        pipeDlgList(kMaterial, CBS_DROPDOWN),
        pipeDlgLabel(L"管径(mm):"),
        pipeDlgList(kDiameter, CBS_DROPDOWNLIST),
        pipeDlgLabel(L"粗糙系数:", LayoutHint::kSameRow),
        pipeDlgEdit(kRoughness),
        pipeDlgLabel(L"标注字串:"),
        pipeDlgEdit(kLabel),
        pipeDlgLabel(L"最大管长:", LayoutHint::kSameRow),
        pipeDlgEdit(kMaxLength),
        pipeDlgLabel(L"文字线型:"),
        pipeDlgList(kTextLinetype, CBS_DROPDOWN),
        pipeDlgLabel(L"备注:", LayoutHint::kSameRow),
        pipeDlgEdit(kRemark),
        pipeDlgCheck(kShowCodes, L"显示井号", LayoutHint::kNewRow),
        pipeDlgCheck(kShowLabels, L"显示标注"),
        pipeDlgCheck(kExisting, L"现状管线"),
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

const MessageMap& CRainPipeDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kMaterial, &CRainPipeDlg::OnMaterialChosen),
      onEvent(Event::CloseUp, kTextLinetype, &CRainPipeDlg::OnTextLinetypeChosen),
  };
  return map;
}

void CRainPipeDlg::DoDataExchange(CDataExchange* pDX) {
  PipeDrawParms& p = m_parms;
  DDX_Text(pDX, kName, p.name);
  DDX_CBIndex(pDX, kType, p.type);
  DDX_CBString(pDX, kMaterial, p.pipemat);
  DDX_CBIndex(pDX, kDiameter, p.diaIndex);
  DDX_Text(pDX, kRemark, p.remark);
  DDX_Text(pDX, kCode, p.code);
  DDX_Text(pDX, kRoughness, p.roughness);
  DDX_Text(pDX, kLabel, p.dimtxt);
  DDX_Check(pDX, kShowCodes, p.viewcodeflg);
  DDX_Check(pDX, kShowLabels, p.viewtextflg);
  DDX_Check(pDX, kExisting, p.isoldflg);
  DDX_Text(pDX, kMaxLength, p.maxLength);
  DDX_CBString(pDX, kTextLinetype, p.txtLinetype);
  // Zero is accepted: as a maximum length it means that no wells are inserted.
  DDV_MinMaxDouble(pDX, p.maxLength, 0, kMostValue);
  DDV_MinMaxDouble(pDX, p.roughness, 0, kMostValue);
}

BOOL CRainPipeDlg::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  SetWindowText(m_title);
  CDataExchange bind(this, FALSE);
  // The boxes must be attached before the AddString and ResetContent calls below can reach their
  // controls.
  DDX_Control(&bind, kMaterial, materialBox_);
  DDX_Control(&bind, kDiameter, diameterBox_);
  DDX_Control(&bind, kTextLinetype, linetypeBox_);
  LoadPipeMatTable(materials_);
  diameterBox_.ResetContent();
  // Added in table order to an unsorted box, so a list index is also an index into
  // materials_.materials; sorting the box would break chooseMaterial.
  for (const PipeMatEntry& m : materials_.materials) materialBox_.AddString(m.name);
  // A remembered material that the table lacks keeps its name and roughness, but the diameter list
  // stays empty.
  const int found = materialBox_.FindStringExact(-1, m_parms.pipemat);
  if (found >= 0) chooseMaterial(found);
  if (m_kind >= 0 && m_kind < int(std::size(kTextLinetypes))) {
    // Filled in step with the box, so the selected row indexes both vectors.
    m_ltCodes.clear();
    m_ltNames.clear();
    for (const TextLinetype& t : kTextLinetypes[m_kind]) {
      m_ltCodes.push_back(t.code);
      m_ltNames.push_back(t.pipe);
      linetypeBox_.AddString(t.code);
    }
  }
  // Supply pipes get no inserted wells, so the maximum length has no effect on them.
  GetDlgItem(kType)->EnableWindow(m_kind != kSupplyKind);
  GetDlgItem(kMaxLength)->EnableWindow(m_kind != kSupplyKind);
  // Comes last because the base class moves m_parms into the controls, and an index can be
  // selected only once its list is filled.
  return CDialog::OnInitDialog();
}

// The label ends with the slope, which the pipe writes where "[I21]" stands.
void CRainPipeDlg::chooseMaterial(int index) {
  if (index < 0 || index >= int(materials_.materials.size())) return;
  const PipeMatEntry& m = materials_.materials[std::size_t(index)];
  PipeDrawParms& p = m_parms;
  p.pipemat = m.name;
  p.dimtxt = m.label + L" i=[I21]‰";
  m_hazen = m.hazen;
  m_colebrook = m.colebrook;
  m_manning = m.manning;
  // Supply takes the Hazen coefficient, around 110; the other kinds take Manning, around 0.013.
  p.roughness = m_kind == kSupplyKind ? m.hazen : m.manning;
  // Copied in the same order as the box below, so that diaIndex finds the same row in
  // chosenDiameter.
  p.dialist = m.rows;
  diameterBox_.ResetContent();
  for (const PipeDiaRow& r : m.rows) {
    CString text;
    text.Format(L"%.0f", r.nominal);
    diameterBox_.AddString(text);
  }
}

void CRainPipeDlg::OnMaterialChosen() {
  // Saves what the user has typed so far; otherwise the UpdateData(FALSE) below would put the old
  // values back. The diameter index survives too: the second row stays the second row of the new
  // material, and an index past its end leaves nothing selected.
  UpdateData(TRUE);
  const int index = materialBox_.GetCurSel();
  if (index < 0) return;
  chooseMaterial(index);
  UpdateData(FALSE);
}

void CRainPipeDlg::OnTextLinetypeChosen() {
  // Writes only the remark control; m_parms.remark picks it up at the next UpdateData(TRUE).
  const int index = linetypeBox_.GetCurSel();
  if (index >= 0 && index < int(m_ltNames.size())) SetDlgItemText(kRemark, m_ltNames[index]);
}

}  // namespace pipeline
