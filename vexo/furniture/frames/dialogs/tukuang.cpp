#include "vexo/furniture/frames/dialogs/tukuang.h"

#include <climits>

#include "host/win/data_exchange.h"
#include "host/win/paint.h"
#include "host/win/window_size.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/registration.h"
#include "vexo/furniture/frames/sheet_frame.h"

namespace vexo {
namespace {

constexpr int kMostMillimetres = 1000000;
constexpr COLORREF kPreviewPen = RGB(0, 0, 128);

std::vector<CString> names(auto const& list) { return {list.begin(), list.end()}; }

const std::vector<CString> kScaleItems = {
    L"1:100",  L"1:200",  L"1:500",   L"1:1000",  L"1:2000",   L"1:3000",   L"1:4000", L"1:5000",
    L"1:6000", L"1:8000", L"1:10000", L"1:20000", L"1:50000",  L"1:100000", L"1:200000"};

std::vector<ControlTemplate> frameControls() {
  using T = tukuang;
  return {
      {IDC_STATIC, ControlKind::GroupBox, L"标准图框", 0, {}, {LayoutHint::kNewRow}},
      {T::kSize, ControlKind::ComboBox, L"", CBS_DROPDOWN, names(kSheetSizeNames)},
      {IDC_STATIC, ControlKind::GroupBox, L"图框加长:", 0, {}, {LayoutHint::kSameRow}},
      {T::kLengthening, ControlKind::ComboBox, L"", CBS_DROPDOWN, names(kLengtheningNames)},
      {IDC_STATIC, ControlKind::GroupBox, L"图纸比例", 0, {}, {LayoutHint::kNewRow}},
      {T::kScale, ControlKind::ComboBox, L"", CBS_DROPDOWN, kScaleItems},
      {T::kPreview, ControlKind::Picture, L"", 0, {}, {LayoutHint::kNewColumn, 20, 6}},
      {IDC_STATIC, ControlKind::GroupBox, L"图纸尺寸", 0, {}, {LayoutHint::kNewRow}},
      {IDC_STATIC, ControlKind::Static, L"长度:", 0, {}, {LayoutHint::kNewRow}},
      {T::kLength, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}},
      {IDC_STATIC, ControlKind::Static, L"宽度:", 0, {}, {LayoutHint::kSameRow}},
      {T::kWidth, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}},
      {IDC_STATIC, ControlKind::GroupBox, L"图框格式", 0, {}, {LayoutHint::kNewRow}},
      {T::kOrientation, ControlKind::ComboBox, L"", CBS_DROPDOWN, {kLandscape, kPortrait}},
      {IDC_STATIC, ControlKind::GroupBox, L"绘图单位", 0, {}, {LayoutHint::kSameRow}},
      {T::kUnit, ControlKind::ComboBox, L"", CBS_DROPDOWN, {L"米", L"毫米"}},
      {IDC_STATIC, ControlKind::GroupBox, L"图框选项", 0, {}, {LayoutHint::kNewRow}},
      {T::kTitleBlock, ControlKind::CheckBox, L"图签"},
      {T::kCountersign, ControlKind::CheckBox, L"会签", 0, {}, {LayoutHint::kSameRow}},
      {IDOK, ControlKind::Button, L"确认(&O)", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
      {IDCANCEL, ControlKind::Button, L"取消(&C)", 0, {}, {LayoutHint::kSameRow}},
  };
}

}  // namespace

const DialogTemplate tukuang::kTemplate{102, L"图框选择", frameControls()};

BOOL tukuang::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  m_orientation = kLandscape;
  m_countersign = 1;
  m_length = 1189;
  m_titleBlock = 1;
  m_width = 841;
  m_size = kSheetSizeNames[0];
  m_lengthening = kLengtheningNames[0];
  int units = 1;
  M_GetPageUnit(units);
  m_unit = units == 1000 ? L"毫米" : L"米";
  int scale = 1000;
  M_GetPageScale(scale);
  m_scale.Format(L"1:%d", scale);
  {
    CDataExchange bind(this, FALSE);
    DDX_Control(&bind, kOrientation, m_orientationBox);
    DDX_Control(&bind, kLengthening, m_lengtheningBox);
    DDX_Control(&bind, kSize, m_sizeBox);
    DDX_Control(&bind, kPreview, m_preview);
  }
  CAcUiDialog::OnInitDialog();
  // The preview's size, as the dialog resource gives it.
  CRect client;
  m_preview.GetClientRect(&client);
  if (client.Width() == 0) pxaResizeClientArea(m_preview, kPreviewWidth, kPreviewHeight);
  OnPaint();
  return TRUE;
}

void tukuang::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, kCountersign, m_countersign);
  DDX_Text(pDX, kLength, m_length);
  DDV_MinMaxInt(pDX, m_length, 0, kMostMillimetres);
  DDX_Text(pDX, kScale, m_scale);
  if (pDX->m_bSaveAndValidate) DDV_MinMaxInt(pDX, ScaleDenominator(m_scale), 1, INT_MAX);
  DDX_Check(pDX, kTitleBlock, m_titleBlock);
  DDX_Text(pDX, kWidth, m_width);
  DDV_MinMaxInt(pDX, m_width, 0, kMostMillimetres);
  DDX_Text(pDX, kOrientation, m_orientation);
  DDX_Text(pDX, kSize, m_size);
  DDX_Text(pDX, kLengthening, m_lengthening);
  DDX_Text(pDX, kUnit, m_unit);
}

const MessageMap& tukuang::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kSize, &tukuang::OnSizeCloseUp),
      onEvent(Event::CloseUp, kLengthening, &tukuang::OnLengtheningCloseUp),
      onEvent(Event::CloseUp, kOrientation, &tukuang::OnOrientationCloseUp),
      onEvent(Event::Changed, kLength, &tukuang::OnSheetEdited),
      onEvent(Event::Changed, kWidth, &tukuang::OnSheetEdited),
      onClicked(kTitleBlock, &tukuang::OnTitleBlock),
      onClicked(kCountersign, &tukuang::OnCountersign),
  };
  return map;
}

void tukuang::lengthsFromChoice() {
  const SheetSize sheet = SheetLengths(SheetSizeIndex(m_size), LengtheningIndex(m_lengthening));
  m_length = sheet.length;
  m_width = sheet.width;
}

void tukuang::OnSizeCloseUp() {
  UpdateData(TRUE);
  const int chosen = m_sizeBox.GetCurSel();
  if (chosen < 0) return;
  m_sizeBox.GetLBText(chosen, m_size);
  m_lengthening = kLengtheningNames[0];
  lengthsFromChoice();
  UpdateData(FALSE);
  OnPaint();
}

void tukuang::OnLengtheningCloseUp() {
  UpdateData(TRUE);
  const int chosen = m_lengtheningBox.GetCurSel();
  if (chosen < 0) return;
  m_lengtheningBox.GetLBText(chosen, m_lengthening);
  lengthsFromChoice();
  UpdateData(FALSE);
  OnPaint();
}

void tukuang::OnOrientationCloseUp() {
  UpdateData(TRUE);
  const int chosen = m_orientationBox.GetCurSel();
  if (chosen < 0) return;
  m_orientationBox.GetLBText(chosen, m_orientation);
  UpdateData(FALSE);
  OnPaint();
}

void tukuang::OnSheetEdited() {
  UpdateData(TRUE);
  OnPaint();
}

void tukuang::OnTitleBlock() {
  m_titleBlock = !m_titleBlock;
  OnPaint();
}

void tukuang::OnCountersign() {
  m_countersign = !m_countersign;
  OnPaint();
}

void tukuang::OnPaint() {
  CRect client;
  m_preview.GetClientRect(&client);
  const Preview preview =
      SheetPreview({client.left, client.top, client.right, client.bottom},
                   m_orientation == kLandscape, m_length, m_width, m_titleBlock, m_countersign);
  CPaintDC dc(&m_preview);
  const PreviewRect& b = preview.background;
  dc.FillSolidRect(CRect{b.left, b.top, b.right, b.bottom}, GetSysColor(COLOR_BTNFACE));
  CPen pen(PS_SOLID, 0, kPreviewPen);
  CPen* before = dc.SelectObject(&pen);
  for (const PreviewLine& line : preview.lines) {
    dc.MoveTo(line.x1, line.y1);
    dc.LineTo(line.x2, line.y2);
  }
  dc.SelectObject(before);
}

}  // namespace vexo
