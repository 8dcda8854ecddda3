/*
 * Plots a window of the drawing to an EPS file from a modeless dialog, of which one instance is
 * kept. OnInitDialog copies the active layout's plot settings, sets up the device and fills the
 * paper list; the handlers then work on that copy. m_fields carries the user's values between
 * controls and settings: UpdateData(TRUE) must run before it is used and UpdateData(FALSE) after
 * it is changed. Picking the window takes a detour through the command M_EpsPlotParm. The values
 * of the last plot outlive the dialog in remembered().
 */
#include "pxa/core/plotting/dialogs/eps_plot_dlg.h"

#include <algorithm>

#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/db/opened.h"
#include "host/db/plotsettingsvalidator.h"
#include "host/ed/document_lock.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/ed/trans.h"
#include "host/win/control_bars.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/message_box.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/kept_dialog.h"
#include "plandb/helpers/plot_job.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/registration.h"
#include "pxa/common/module_resources.h"
#include "pxa/core/plotting/plot_device.h"

namespace pxa {
namespace {

constexpr double kLargestScale = 1000000;
constexpr plandb::PlotProgressCaptions kProgressCaptions{L"打印进度", L"打印进度"};

// Created on first use; showing, finding and closing the dialog go through this one object.
plandb::KeptDialog<CEpsPlotDlg>& keptEpsPlot() {
  static plandb::KeptDialog<CEpsPlotDlg> dialog;
  return dialog;
}

// The values of the last plot, kept while the host runs.
EpsPlotFields& remembered() {
  static EpsPlotFields fields;
  return fields;
}

std::vector<ControlTemplate> dialogControls() {
  using C = CEpsPlotDlg;
  const auto at = [](LayoutHint::Place place) { return LayoutHint{place}; };
  return {
      {IDC_STATIC, ControlKind::GroupBox, L"图纸尺寸", 0, {}, at(LayoutHint::kNewRow)},
      {C::kPaper, ControlKind::ComboBox, L"", CBS_DROPDOWN, {}, at(LayoutHint::kNewRow)},
      {IDC_STATIC, ControlKind::GroupBox, L"打印区域", 0, {}, at(LayoutHint::kNewRow)},
      {C::kPickWindow, ControlKind::Button, L"窗口", 0, {}, at(LayoutHint::kNewRow)},
      {IDC_STATIC, ControlKind::GroupBox, L"打印选项", 0, {}, at(LayoutHint::kNewRow)},
      {C::kPortrait, ControlKind::CheckBox, L"竖向打印", 0, {}, at(LayoutHint::kNewRow)},
      {C::kLayered, ControlKind::CheckBox, L"分层打印", WS_DISABLED, {}, at(LayoutHint::kSameRow)},
      {IDC_STATIC, ControlKind::GroupBox, L"打印比例", 0, {}, at(LayoutHint::kNewRow)},
      {IDC_STATIC, ControlKind::Static, L"1毫米 =", 0, {}, at(LayoutHint::kNewRow)},
      {C::kScale, ControlKind::Edit, L"", 0, {}, at(LayoutHint::kSameRow)},
      {IDC_STATIC, ControlKind::Static, L"单位", 0, {}, at(LayoutHint::kSameRow)},
      {C::kFitToPaper, ControlKind::CheckBox, L"布满图纸", 0, {}, at(LayoutHint::kNewRow)},
      {IDC_STATIC, ControlKind::GroupBox, L"打印到文件", 0, {}, at(LayoutHint::kNewRow)},
      {C::kOutputFile, ControlKind::Edit, L"", 0, {}, at(LayoutHint::kNewRow)},
      {C::kBrowse, ControlKind::Button, L"浏览", 0, {}, at(LayoutHint::kSameRow)},
      {C::kPreview, ControlKind::Button, L"打印预览", 0, {}, at(LayoutHint::kNewRow)},
      {C::kPlot, ControlKind::Button, L"打印", 0, {}, at(LayoutHint::kSameRow)},
      {C::kClose, ControlKind::Button, L"关闭", 0, {}, at(LayoutHint::kSameRow)},
      {C::kStatus, ControlKind::Static, L"", 0, {}, at(LayoutHint::kNewRow)},
  };
}

// A world point in display coordinates of the current view.
AcGePoint2d toDisplay(double x, double y) {
  const ads_point world = {x, y, 0};
  // Starts as the input, so if acedTrans writes no result the point comes back unchanged.
  ads_point display = {x, y, 0};
  resbuf from{}, to{};
  from.restype = to.restype = RTSHORT;
  from.resval.rint = 0;
  to.resval.rint = 2;
  acedTrans(world, &from, &to, 0, display);
  return AcGePoint2d(display[0], display[1]);
}

}  // namespace

// The caption names no other program: the file is for image editing in general.
const DialogTemplate CEpsPlotDlg::kTemplate{22201, L"图像编辑输出（EPS格式文件）",
                                            dialogControls()};

CEpsPlotDlg::CEpsPlotDlg() : CAcUiDialog(kTemplate) {}

const MessageMap& CEpsPlotDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kPickWindow, &CEpsPlotDlg::OnPickWindow),
      onClicked(kBrowse, &CEpsPlotDlg::OnBrowse),
      onClicked(kPlot, &CEpsPlotDlg::OnPlot),
      onClicked(kPortrait, &CEpsPlotDlg::OnOption),
      onClicked(kFitToPaper, &CEpsPlotDlg::OnOption),
      onMessage(WM_ACAD_KEEPFOCUS, &CEpsPlotDlg::OnACADKeepFocus),
  };
  return map;
}

void CEpsPlotDlg::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, kPaper, m_fields.paperName);
  DDX_Text(pDX, kOutputFile, m_fields.outputFile);
  DDX_Check(pDX, kPortrait, m_fields.portrait);
  DDX_Check(pDX, kFitToPaper, m_fields.fitToPaper);
  DDX_Check(pDX, kLayered, m_fields.layered);
  DDX_Text(pDX, kScale, m_fields.scale);
  // A scale outside 0 to 1000000 makes UpdateData(TRUE) fail, which stops OnPlot.
  DDV_MinMaxDouble(pDX, m_fields.scale, 0, kLargestScale);
}

BOOL CEpsPlotDlg::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  SwitchBackgroundPlot(true);
  // Restored before the paper list is filled, because FillPaperList chooses a paper only when none
  // is remembered.
  m_fields = remembered();
  CenterWindow();
  m_validator = acdbHostApplicationServices()->plotSettingsValidator();
  ReadLayoutSettings();
  // Without its device the dialog stays usable with an empty paper list, and says why.
  CString why;
  // Without a database or layout there are no settings; why is then still empty and no message
  // appears.
  if (m_plotSettings && EnsurePlotDevice(m_plotSettings.get(), kEpsPlotDevice, why)) {
    FillPaperList();
  } else if (!why.IsEmpty()) {
    const CString told = CString(kEpsPlotDevice) + L" 未能安装: " + why;
    SetStatus(told);
    M_TellReason(told);
  }
  // Comes after FillPaperList so that a paper chosen there is shown.
  UpdateData(FALSE);
  UpdateFitScale();
  return TRUE;
}

// Sets BACKGROUNDPLOT to 0 while the dialog exists, so that plots run in the foreground, and puts
// the user's value back when it goes. The flag makes the restore happen once per save: a second
// call, or one without a save before it, changes nothing.
void CEpsPlotDlg::SwitchBackgroundPlot(bool creating) {
  if (creating) {
    m_savedBackgroundPlot = pxaShortVar(L"BACKGROUNDPLOT", 0);
    m_backgroundPlotSaved = true;
    pxaSetShortVar(L"BACKGROUNDPLOT", 0);
  } else if (m_backgroundPlotSaved) {
    pxaSetShortVar(L"BACKGROUNDPLOT", m_savedBackgroundPlot);
    m_backgroundPlotSaved = false;
  }
}

// Leaves m_plotSettings null when there is no database or the layout does not open, which the
// other methods test for. The settings are a copy, so what the validator changes later does not
// alter the layout in the drawing.
void CEpsPlotDlg::ReadLayoutSettings() {
  PxaDocumentLock lock;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  m_layoutId = acdbLayoutOfBlock(db, acdbLayoutManager()->getActiveLayoutBTRId(db));
  Opened<AcDbLayout> layout(m_layoutId, AcDb::kForRead);
  if (!layout) return;
  // The copy is made for the same space, model or paper, as the layout it is copied from.
  m_plotSettings = std::make_unique<AcDbPlotSettings>(layout->modelType());
  m_plotSettings->copyFrom(layout.get());
}

void CEpsPlotDlg::FillPaperList() {
  // The media names belong to the device, so it is set and its lists refreshed before they are
  // read.
  m_validator->setPlotCfgName(m_plotSettings.get(), kEpsPlotDevice, nullptr);
  m_validator->refreshLists(m_plotSettings.get());
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kPaper));
  combo->ResetContent();
  AcArray<const wchar_t*> media;
  m_validator->canonicalMediaNameList(m_plotSettings.get(), media);
  for (const wchar_t* name : media) combo->AddString(name);
  // A remembered paper name is kept; otherwise the first medium becomes the choice.
  if (media.length() > 0 && m_fields.paperName.IsEmpty()) m_fields.paperName = media[0];
}

BOOL CEpsPlotDlg::DestroyWindow() {
  // The system variable is restored here so that each way of destroying the window passes through
  // it.
  SwitchBackgroundPlot(false);
  return CAcUiDialog::DestroyWindow();
}

// A modeless dialog is destroyed, not ended, and this goes through the kept object that owns it.
void CEpsPlotDlg::OnCancel() { CloseEpsPlotDlg(); }

// Writes m_fields into the settings copy; plotting and the fit calculation both use it. It needs
// m_plotSettings, so callers test that first.
void CEpsPlotDlg::ApplyPlotSettings(bool fit) {
  AcDbPlotSettings* settings = m_plotSettings.get();
  const AcGePoint2d lo = toDisplay(m_fields.window[0], m_fields.window[1]);
  const AcGePoint2d hi = toDisplay(m_fields.window[2], m_fields.window[3]);
  // The window is stored in world coordinates, while the plot area is wanted in display
  // coordinates. The area is set before the plot type, because the window type relies on an
  // existing area.
  m_validator->setPlotWindowArea(settings, lo.x, lo.y, hi.x, hi.y);
  m_validator->setPlotType(settings, AcDbPlotSettings::kWindow);
  m_validator->setCanonicalMediaName(settings, m_fields.paperName);
  m_validator->setPlotCentered(settings, true);
  m_validator->setPlotRotation(
      settings, m_fields.portrait ? AcDbPlotSettings::k90degrees : AcDbPlotSettings::k0degrees);
  m_validator->setUseStandardScale(settings, fit);
  m_validator->setPlotPaperUnits(settings, AcDbPlotSettings::kMillimeters);
  if (fit)
    m_validator->setStdScaleType(settings, AcDbPlotSettings::kScaleToFit);
  else
    m_validator->setCustomPrintScale(settings, m_fields.scale, 1.0);
}

// With the fit on, lets the validator work out the scale, shows it and locks the edit. With it
// off, the edit is opened again and the number in it stays.
void CEpsPlotDlg::UpdateFitScale() {
  if (!m_fields.fitToPaper) {
    GetDlgItem(kScale)->EnableWindow(TRUE);
    return;
  }
  if (!m_plotSettings) return;
  ApplyPlotSettings(true);
  double numerator = 0, denominator = 0;
  m_plotSettings->getCustomPrintScale(numerator, denominator);
  // A denominator of 0 keeps the previous scale and avoids the division.
  if (denominator > 0) m_fields.scale = numerator / denominator;
  UpdateData(FALSE);
  GetDlgItem(kScale)->EnableWindow(FALSE);
}

void CEpsPlotDlg::OnOption() {
  // Reads the new tick and a typed scale first, since UpdateFitScale decides by m_fields and
  // writes it back to the controls.
  UpdateData(TRUE);
  UpdateFitScale();
}

// Points are asked for inside a command, not in this click handler, so the command M_EpsPlotParm
// is sent and calls PickPlotWindow. It does so only while m_pendingOperation is 0, hence the
// reset.
void CEpsPlotDlg::OnPickWindow() {
  UpdateData(TRUE);
  m_pendingOperation = 0;
  M_SetMsgToCmd(L"M_EpsPlotParm");
}

void CEpsPlotDlg::PickPlotWindow() {
  UpdateData(TRUE);
  // Hidden while the user picks, so the dialog does not cover the drawing; it is shown again below
  // even when a prompt is cancelled.
  ShowWindow(SW_HIDE);
  ads_point first, second;
  // Cancelling either prompt skips the block and keeps the earlier window.
  if (acedGetPoint(nullptr, L"\n指定第一个角点", first) == RTNORM &&
      acedGetCorner(first, L"\n指定对角点:", second) == RTNORM) {
    ads_point a, b;
    M_ToWcs(first, a);
    M_ToWcs(second, b);
    // The corners may be picked in any order, so they are sorted after conversion to world
    // coordinates: (50, 10) and (20, 40) are stored as 20, 10, 50, 40.
    m_fields.window[0] = std::min(a[0], b[0]);
    m_fields.window[1] = std::min(a[1], b[1]);
    m_fields.window[2] = std::max(a[0], b[0]);
    m_fields.window[3] = std::max(a[1], b[1]);
  }
  ShowWindow(SW_SHOW);
  // A new window changes the scale that fits the paper, so it is worked out again.
  UpdateFitScale();
  UpdateData(FALSE);
}

void CEpsPlotDlg::OnBrowse() {
  UpdateData(FALSE);
  ModuleResources resources;
  CFileDialog chooser(FALSE, L"eps", nullptr, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                      L"封装 PS(*.eps)|*.eps|所有文件(*.*)|*.*||");
  if (chooser.DoModal() != IDOK) return;
  m_fields.outputFile = chooser.GetPathName();
  UpdateData(FALSE);
}

void CEpsPlotDlg::OnPlot() {
  // Stops when there are no settings or when a control holds an invalid value.
  if (!m_plotSettings || !UpdateData(TRUE)) return;
  if (m_fields.outputFile.IsEmpty()) {
    ::MessageBox(this, L"没有填写打印输出文件名称!", L"信息", MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Saved after the checks, so a refused attempt is not remembered, but before the engine is asked
  // for, so a busy plotter does not lose the values.
  remembered() = m_fields;
  // The dialog is modeless, so its handler runs outside a command and has to lock the document
  // itself.
  PxaDocumentLock lock;
  ApplyPlotSettings(m_fields.fitToPaper != 0);
  plandb::PlotJob job(1, kProgressCaptions);
  if (!job.hasEngine()) return SetStatus(L"打印机忙!");
  SetStatus(L"正在打印...");
  AcPlPlotInfo info = job.plotInfo(m_layoutId, m_plotSettings.get());
  job.beginDocument(info, m_fields.outputFile, true);
  job.plotPage(info, true, true);
  job.endDocument();
  // The message depends on whether the job reports that it started.
  SetStatus(job.started() ? L"打印完成!" : L"打印失败!");
}

void CEpsPlotDlg::OnPreview() {
  if (!UpdateData(TRUE) || !m_plotSettings) return;
  PxaDocumentLock lock;
  ApplyPlotSettings(m_fields.fitToPaper != 0);
  if (CFrameWnd* frame = acedGetAcadFrame()) frame->SetFocus();
  ShowWindow(SW_HIDE);
  if (!M_PreviewLayout(m_layoutId, m_plotSettings.get())) SetStatus(L"打印机忙!");
  ShowWindow(SW_SHOW);
}

// Null while the dialog is not open, so callers have to test the result.
CEpsPlotDlg* epsPlotDialog() { return keptEpsPlot().open(); }

void ShowEpsPlotDlg() {
  // A second call leaves the open dialog and its values as they are.
  if (epsPlotDialog()) return;
  {
    ModuleResources resources;
    keptEpsPlot().show();
  }
  if (CFrameWnd* frame = acedGetAcadFrame()) frame->focusCommandLine();
}

void CloseEpsPlotDlg() { keptEpsPlot().destroy(); }

const EpsPlotFields& rememberedEpsPlotFields() { return remembered(); }

// Resets to the defaults, which the next opening of the dialog takes over; one already open keeps
// its own fields.
void forgetEpsPlotFields() { remembered() = EpsPlotFields{}; }

}  // namespace pxa
