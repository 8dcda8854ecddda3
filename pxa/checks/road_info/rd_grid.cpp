/*
 * Runs the modal dialog that edits the data of one road information line. showRoadGrid creates it,
 * and OnInitDialog reads the line into the members before the controls are filled. From then on
 * m_fields, m_boundary and the controls hold the same data, and DoDataExchange moves it in either
 * direction. The two pick handlers therefore fetch the controls first, change one field while the
 * editor has the input, and push everything back. Nothing reaches the drawing until OnOK collects
 * the controls and calls WriteLine.
 */
#include "pxa/checks/road_info/rd_grid.h"

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/utilities.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/data_check/check_items.h"
#include "pxa/checks/road_info/road_info_data.h"
#include "pxa/common/module_resources.h"

namespace pxa {
namespace {

// Indices into m_fields. Their order must follow the first eight entries of kRoadInfoKeys and the
// control list in DoDataExchange, because all three are walked with the same index. The ninth key,
// RD-OUT, is kept apart in m_boundary.
enum Field { kNameField, kSectionField, kRedField, kRemarkField, kGreenField, kDirectionField,
             kEndsField, kClassField };

// Choices offered in the class box, which also accepts typed text. The three classes roadClassOf
// can return are among them.
constexpr const wchar_t* kRoadClasses[] = {L"高速公路", L"一级公路", L"二级公路", L"三级公路",
                                           L"快速路",   L"主干道",   L"次干道",   L"支路"};
constexpr const wchar_t* kDirections[] = {L"东西向", L"南北向"};

ControlTemplate label(const wchar_t* text, LayoutHint::Place row = LayoutHint::kNewRow) {
  return {IDC_STATIC, ControlKind::Static, text, 0, {}, {row}};
}

// The name key of an information line picked with the prompt; empty without a pick.
CString pickedLineName(const wchar_t* prompt, const CString& layer, bool highlight,
                       SelectionSetGuard& held) {
  // Restricts the pick to LWPOLYLINE entities on the given layer; group code 8 is the layer name.
  ResbufChain filter(acutBuildList(8, layer.GetString(), RTDXF0, L"LWPOLYLINE", 0));
  const wchar_t* prompts[2] = {prompt, L""};
  // The selection goes into the caller's guard, so the caller can still reach the picked line
  // after this function returns.
  if (acedSSGet(L":S:$", prompts, nullptr, filter.get(), held.name()) != RTNORM) return {};
  AcDbObjectIdArray ids;
  M_GetObjectIdsBySname(held.name(), ids);
  if (ids.isEmpty()) return {};
  Opened<AcDbEntity> line(ids[0], AcDb::kForRead);
  CString name;
  // The name stays empty when the line does not open, and the highlight is then skipped too.
  if (line) {
    M_GetXdata(line.get(), L"RD-NAM", name);
    if (highlight) line->highlight();
  }
  return name;
}

// Compares exactly, so values that differ only in case stay separate entries, unlike in
// mostFrequent.
void addOnce(CStringArray& list, const CString& value) {
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i] == value) return;
  list.Add(value);
}

void fillCombo(CDialog* dialog, int id, const CStringArray& values) {
  auto* box = dynamic_cast<CComboBox*>(dialog->GetDlgItem(id));
  // The test of box is part of the loop condition, so a control that is missing or no combo box is
  // left alone.
  for (int i = 0; box && i < values.GetSize(); ++i) box->AddString(values[i]);
}

}  // namespace

const DialogTemplate CRdGrid::kTemplate{
    108,
    L"道路信息设置",
    {
        label(L"道路名称:"),
        {kName, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT, {}, {LayoutHint::kSameRow, 20}},
        {kPickName, ControlKind::Button, L"..", 0, {}, {LayoutHint::kSameRow}},
        label(L"横 断 面:"),
        {kSection, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT, {}, {LayoutHint::kSameRow, 20}},
        label(L"类　型:"),
        {kClass, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kSameRow, 12}},
        label(L"走　向:", LayoutHint::kSameRow),
        {kDirection, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, {LayoutHint::kSameRow, 10}},
        label(L"红线宽度:"),
        {kRedWidth, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 10}},
        label(L"绿线宽度:", LayoutHint::kSameRow),
        {kGreenWidth, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 10}},
        label(L"道路长度:"),
        {kLength, ControlKind::Edit, L"", ES_READONLY, {}, {LayoutHint::kSameRow, 10}},
        label(L"控制宽:", LayoutHint::kSameRow),
        {kControlWidth, ControlKind::Edit, L"", ES_READONLY, {}, {LayoutHint::kSameRow, 10}},
        label(L"起 讫 点:"),
        {kEnds, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 20}},
        {kPickEnds, ControlKind::Button, L"..", 0, {}, {LayoutHint::kSameRow}},
        label(L"备　　注:"),
        {kRemark, ControlKind::Edit, L"", ES_MULTILINE, {}, {LayoutHint::kSameRow, 24, 3}},
        {kBoundary, ControlKind::CheckBox, L"边界道路", 0, {}, {LayoutHint::kNewRow}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

CRdGrid::CRdGrid(AcDbObjectId line, const CString& layer, CWnd* parent)
    : CAcUiDialog(kTemplate, parent), m_line(line), m_layer(layer) {}

void CRdGrid::ReadLine() {
  Opened<AcDbCurve> line(m_line, AcDb::kForRead);
  if (!line) return;
  // Reads eight of the nine keys; the last one is a flag and is read separately below.
  for (int i = 0; i < 8; ++i) M_GetXdata(line.get(), kRoadInfoKeys[static_cast<size_t>(i)], m_fields[i]);
  CString boundary;
  M_GetXdata(line.get(), L"RD-OUT", boundary);
  // Only "1" ticks the box; a missing key or any other text leaves it clear.
  m_boundary = boundary == L"1" ? 1 : 0;
  double end = 0, length = 0;
  if (line->getEndParam(end) == Acad::eOk && line->getDistAtParam(end, length) == Acad::eOk)
    m_length.Format(L"%.2f", length);
  // The derived values come after all keys are read, since they depend on other fields, and they
  // replace only empty ones. A red width of "24" gives "次干道", while an empty width counts as 0 and
  // gives "支路".
  if (m_fields[kClassField].IsEmpty()) m_fields[kClassField] = roadClassOf(m_fields[kRedField]);
  if (m_fields[kGreenField].IsEmpty())
    m_fields[kGreenField] = greenLineWidthOf(m_fields[kSectionField]);
  AcGePoint3d start, finish;
  // Direction is judged from the two end points alone, so bends between them have no influence.
  if (m_fields[kDirectionField].IsEmpty() && line->getStartPoint(start) == Acad::eOk &&
      line->getEndPoint(finish) == Acad::eOk)
    m_fields[kDirectionField] = directionOf(start, finish);
}

void CRdGrid::ListValues(CStringArray& names, CStringArray& sections) const {
  ResbufChain filter(keyFilterList({{8, std::wstring(m_layer.GetString())}, {0, L"LWPOLYLINE"}}));
  SelectionSetGuard selection;
  AcDbObjectIdArray ids;
  // "X" searches the whole drawing without asking the user, so the lists also hold the values of
  // lines out of view.
  if (filter && acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) == RTNORM)
    M_GetObjectIdsBySname(selection.name(), ids);
  for (AcDbObjectId id : ids) {
    Opened<AcDbCurve> line(id, AcDb::kForRead);
    if (!line) continue;
    CString name, section;
    if (M_GetXdata(line.get(), L"RD-NAM", name) && !name.IsEmpty()) addOnce(names, name);
    if (M_GetXdata(line.get(), L"RD-PRM", section) && !section.IsEmpty()) addOnce(sections, section);
  }
  M_SortArray(names);
  M_SortArray(sections);
}

bool CRdGrid::WriteLine() const {
  Opened<AcDbEntity> line(m_line, AcDb::kForWrite);
  if (!line) return false;
  // Empty fields are passed on as well, so a cleared control is not skipped. Values that ReadLine
  // derived are in m_fields too, and confirming the dialog stores them even if the user never
  // touched them.
  for (int i = 0; i < 8; ++i) M_AddXdata(line.get(), kRoadInfoKeys[static_cast<size_t>(i)], m_fields[i]);
  M_AddXdata(line.get(), L"RD-OUT", m_boundary ? L"1" : L"0");
  return true;
}

BOOL CRdGrid::OnInitDialog() {
  // Must precede the base call, which in MFC already transfers the members to the controls.
  ReadLine();
  const BOOL answer = CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  CStringArray names, sections, classes, directions;
  ListValues(names, sections);
  for (const wchar_t* c : kRoadClasses) classes.Add(c);
  for (const wchar_t* d : kDirections) directions.Add(d);
  fillCombo(this, kName, names);
  fillCombo(this, kSection, sections);
  fillCombo(this, kClass, classes);
  fillCombo(this, kDirection, directions);
  // Transfers the fields once more now that the boxes have their lists, so that each box shows the
  // line's own value.
  UpdateData(FALSE);
  return answer;
}

void CRdGrid::DoDataExchange(CDataExchange* pDX) {
  // Control ids in the order of m_fields. Swapping two entries would show and store values under
  // the wrong keys.
  const int controls[8] = {kName, kSection, kRedWidth, kRemark, kGreenWidth, kDirection, kEnds, kClass};
  for (int i = 0; i < 8; ++i) DDX_Text(pDX, controls[i], m_fields[i]);
  DDX_Check(pDX, kBoundary, m_boundary);
  DDX_Text(pDX, kLength, m_length);
  DDX_Text(pDX, kControlWidth, m_controlWidth);
}

const MessageMap& CRdGrid::GetMessageMap() const {
  static const MessageMap map = {onClicked(kPickName, &CRdGrid::OnPickName),
                                 onClicked(kPickEnds, &CRdGrid::OnPickEnds)};
  return map;
}

void CRdGrid::OnOK() {
  // Brings the edited controls into the members, which are all that WriteLine looks at.
  UpdateData(TRUE);
  if (WriteLine()) acutPrintf(L"\n设置完成!");
  CAcUiDialog::OnOK();
}

// The strings of the texts picked, in order, without blanks.
void CRdGrid::OnPickName() {
  // Saves what the user has typed so far; otherwise the UpdateData(FALSE) at the end would
  // overwrite it with older member values.
  UpdateData(TRUE);
  // Hands input to the drawing editor while the dialog is open; CompleteEditorCommand below ends
  // that state and must be reached on every path.
  BeginEditorCommand();
  ResbufChain filter(acutBuildList(RTDXF0, L"text", 0));
  SelectionSetGuard selection;
  const wchar_t* prompts[2] = {L"\n选择道路名:", L""};
  AcDbObjectIdArray ids;
  // Without ":S" several texts can be picked, so a name split over "中山" and "路" becomes "中山路".
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) == RTNORM)
    M_GetObjectIdsBySname(selection.name(), ids);
  CString name;
  for (AcDbObjectId id : ids) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    if (text) name += text->textStringConst();
  }
  name.Remove(L' ');
  // An empty result, as after a cancelled pick, keeps the name already entered.
  if (!name.IsEmpty()) m_fields[kNameField] = name;
  CompleteEditorCommand();
  UpdateData(FALSE);
}

void CRdGrid::OnPickEnds() {
  UpdateData(TRUE);
  BeginEditorCommand();
  // Two separate sets, because the first must still exist after the second pick so that its line
  // can be unhighlighted.
  SelectionSetGuard start, end;
  // The start line stays highlighted while the user looks for the end line.
  const CString from = pickedLineName(L"\n选择起点信息线:", m_layer, true, start);
  const CString to = pickedLineName(L"\n选择讫点信息线:", m_layer, false, end);
  // A side without a name stays empty: start "A" and no second pick give "A～".
  m_fields[kEndsField] = from + L"～" + to;
  AcDbObjectIdArray held;
  M_GetObjectIdsBySname(start.name(), held);
  for (AcDbObjectId id : held) {
    Opened<AcDbEntity> line(id, AcDb::kForRead);
    if (line) line->unhighlight();
  }
  CompleteEditorCommand();
  UpdateData(FALSE);
}

void showRoadGrid(AcDbObjectId line, const CString& layer) {
  // Declared before the dialog, so it is in place while the dialog is built and shown, and is
  // destroyed after it.
  ModuleResources resources;
  CRdGrid dialog(line, layer);
  dialog.DoModal();
}

}  // namespace pxa
