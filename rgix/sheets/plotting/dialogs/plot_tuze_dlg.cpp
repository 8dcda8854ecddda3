/*
 * Drives batch plotting from a modeless dialog that works on a private copy of a layout's plot
 * settings. Opening it reads the sorted frames into two parallel arrays, copies the settings and
 * fills the device list. The handlers bring the controls into the members with UpdateData(TRUE),
 * change the settings through the validator, and write derived values back with UpdateData(FALSE).
 * For plotting, the page setup is applied once and then just the window and layout change from
 * frame to frame. BACKGROUNDPLOT is held at 0 from opening until DestroyWindow restores it.
 */
#include "rgix/sheets/plotting/dialogs/plot_tuze_dlg.h"

#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/db/opened.h"
#include "host/db/plotsettingsvalidator.h"
#include "host/ed/document_lock.h"
#include "host/ed/sysvars.h"
#include "host/ed/trans.h"
#include "host/rx/print.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/message_box.h"
#include "plandb/helpers/plot_job.h"
#include "plandb/helpers/registration.h"
#include "rgix/common/kept_dialog.h"
#include "rgix/sheets/plotting/marked_frames.h"
#include "rgix/sheets/plotting/plot_jobs.h"

namespace rgix {
namespace {

constexpr plandb::PlotProgressCaptions kProgressCaptions{L"总体打印进度", L"单页打印进度"};

// The function-local static is built on first use and is the one holder that showing, destroying
// and looking up the dialog share.
KeptDialog<CPlotTuzeDlg>& keptDialog() {
  static KeptDialog<CPlotTuzeDlg> kept;
  return kept;
}

// The order of the entries is the layout: kNewRow begins a row and kSameRow continues it, so
// moving an entry moves its control. Labels and group boxes share IDC_STATIC because no code looks
// them up.
std::vector<ControlTemplate> dialogControls() {
  using C = CPlotTuzeDlg;
  const auto at = [](LayoutHint::Place place) { return LayoutHint{place}; };
  return {
      {IDC_STATIC, ControlKind::GroupBox, L"打印机/绘图仪", 0, {}, at(LayoutHint::kNewRow)},
      {IDC_STATIC, ControlKind::Static, L"设备名称:", 0, {}, at(LayoutHint::kNewRow)},
      {C::kDevice, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, at(LayoutHint::kSameRow)},
      {IDC_STATIC, ControlKind::Static, L"图纸尺寸:", 0, {}, at(LayoutHint::kNewRow)},
      {C::kMedia, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, at(LayoutHint::kSameRow)},
      {C::kMultiPage, ControlKind::CheckBox, L"多页打印", 0, {}, at(LayoutHint::kNewRow)},
      {C::kPlotToFile, ControlKind::CheckBox, L"打印到文件", 0, {}, at(LayoutHint::kSameRow)},
      {IDC_STATIC, ControlKind::GroupBox, L"打印比例", 0, {}, at(LayoutHint::kNewRow)},
      {IDC_STATIC, ControlKind::Static, L"1毫米 =", 0, {}, at(LayoutHint::kNewRow)},
      {C::kScale, ControlKind::Edit, L"", 0, {}, at(LayoutHint::kSameRow)},
      {IDC_STATIC, ControlKind::Static, L"单位", 0, {}, at(LayoutHint::kSameRow)},
      {C::kFitToPaper, ControlKind::CheckBox, L"布满图纸", 0, {}, at(LayoutHint::kNewRow)},
      {C::kPortrait, ControlKind::CheckBox, L"竖向打印", 0, {}, at(LayoutHint::kSameRow)},
      {IDC_STATIC, ControlKind::GroupBox, L"打印偏移", 0, {}, at(LayoutHint::kNewRow)},
      {IDC_STATIC, ControlKind::Static, L"X:", 0, {}, at(LayoutHint::kNewRow)},
      {C::kOffsetX, ControlKind::Edit, L"", 0, {}, at(LayoutHint::kSameRow)},
      {IDC_STATIC, ControlKind::Static, L"毫米", 0, {}, at(LayoutHint::kSameRow)},
      {IDC_STATIC, ControlKind::Static, L"Y:", 0, {}, at(LayoutHint::kNewRow)},
      {C::kOffsetY, ControlKind::Edit, L"", 0, {}, at(LayoutHint::kSameRow)},
      {IDC_STATIC, ControlKind::Static, L"毫米", 0, {}, at(LayoutHint::kSameRow)},
      {C::kCentred, ControlKind::CheckBox, L"居中", 0, {}, at(LayoutHint::kNewRow)},
      {C::kPreview, ControlKind::Button, L"预览(&P)", 0, {}, at(LayoutHint::kNewRow)},
      {C::kPlot, ControlKind::Button, L"打印(&P)", BS_DEFPUSHBUTTON, {}, at(LayoutHint::kSameRow)},
      {IDCANCEL, ControlKind::Button, L"取消", 0, {}, at(LayoutHint::kSameRow)},
  };
}

// A world point in display coordinates of the current view.
AcGePoint2d toDisplay(const AcGePoint3d& point) {
  // The plot window is given in display coordinates, while the frame corners are world points. In
  // acedTrans, code 0 is the world system and 2 the display system of the current view, and the 0
  // passed after them marks a point rather than a displacement. The result depends on the view
  // that is current at the call.
  const ads_point world = {point.x, point.y, point.z};
  ads_point display = {point.x, point.y, point.z};
  resbuf from{}, to{};
  from.restype = to.restype = RTSHORT;
  from.resval.rint = 0;
  to.resval.rint = 2;
  acedTrans(world, &from, &to, 0, display);
  return AcGePoint2d(display[0], display[1]);
}

}  // namespace

const DialogTemplate CPlotTuzeDlg::kTemplate{155, L"批量打印", dialogControls()};

// Turning the sheet changes the scale that fits, so the portrait box shares the handler of the fit
// box. Controls without an entry, such as the paper size, take effect when a later handler calls
// UpdateData(TRUE).
const MessageMap& CPlotTuzeDlg::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::CloseUp, kDevice, &CPlotTuzeDlg::OnDeviceChanged),
      onClicked(kFitToPaper, &CPlotTuzeDlg::ReadFitToPaper),
      onClicked(kPortrait, &CPlotTuzeDlg::ReadFitToPaper),
      onClicked(kCentred, &CPlotTuzeDlg::OnCentred),
      onClicked(kPlot, &CPlotTuzeDlg::OnPlot),
      onClicked(kPreview, &CPlotTuzeDlg::OnPreview),
  };
  return map;
}

// The same list serves both directions, controls to members and back. Each range check has to
// follow its own DDX_Text directly, because it applies to the control exchanged last.
void CPlotTuzeDlg::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kScale, m_scale);
  DDV_MinMaxDouble(pDX, m_scale, 0, 1e8);
  DDX_Text(pDX, kOffsetX, m_offsetX);
  DDV_MinMaxDouble(pDX, m_offsetX, -1000000, 1000000);
  DDX_Text(pDX, kOffsetY, m_offsetY);
  DDV_MinMaxDouble(pDX, m_offsetY, -1000000, 1000000);
  DDX_Check(pDX, kFitToPaper, m_fitToPaper);
  DDX_Check(pDX, kPortrait, m_portrait);
  DDX_CBString(pDX, kDevice, m_deviceName);
  DDX_CBString(pDX, kMedia, m_mediaName);
  DDX_Check(pDX, kPlotToFile, m_plotToFile);
  DDX_Check(pDX, kCentred, m_centred);
  DDX_Check(pDX, kMultiPage, m_multiPage);
}

// A selection that finds nothing returns before the arrays are cleared, so earlier frames stay.
// The result 1 speaks only for the selection: polylines without a readable layout or number are
// dropped afterwards, which is why the other methods test frameCount().
int CPlotTuzeDlg::CollectFrames() {
  AcDbObjectIdArray ids;
  if (!M_SelectPlotFrames(ids)) return 0;
  m_frameCorners.setLogicalLength(0);
  m_frameLayouts.setLogicalLength(0);
  std::vector<PlotFrame> frames = M_ReadPlotFrames(ids);
  // Sorting comes before the arrays are filled, so an array index is also the plotting order and
  // the source of the file number.
  M_SortPlotFrames(frames);
  for (const PlotFrame& frame : frames) {
    // Frame i has its corners at 2i and 2i + 1 and its layout at i; the third frame uses corners 4
    // and 5 and layout 2. All three appends must stay together.
    m_frameCorners.append(frame.lowerLeft);
    m_frameCorners.append(frame.upperRight);
    m_frameLayouts.append(frame.layout);
  }
  return 1;
}

BOOL CPlotTuzeDlg::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  // This has to precede the choice of layout below, which takes the first sorted frame's layout.
  CollectFrames();
  CenterWindow();
  m_validator = acdbHostApplicationServices()->plotSettingsValidator();
  {
    // A modeless dialog runs outside any command, so the document must be locked before it is
    // worked on.
    PxaDocumentLock lock;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    m_layoutId = frameCount() > 0
                     ? m_frameLayouts[0]
                     : acdbLayoutOfBlock(db, acdbLayoutManager()->getActiveLayoutBTRId(db));
    // If the layout cannot be opened, m_plotSettings stays null; the methods that edit or plot
    // with it test for that first.
    Opened<AcDbLayout> layout(m_layoutId, AcDb::kForRead);
    if (layout) {
      m_plotSettings = std::make_unique<AcDbPlotSettings>(layout->modelType());
      // Working on a copy leaves the layout's own page setup in the drawing unchanged.
      m_plotSettings->copyFrom(layout.get());
      m_plotSettings->setPlotViewportBorders(false);
    }
    FillDeviceList();
    UpdateData(FALSE);
    // Plotting runs in the foreground while the dialog is open. The flag records that a value was
    // really saved, so DestroyWindow cannot write back the member's initial 0.
    m_savedBackgroundPlot = pxaShortVar(L"BACKGROUNDPLOT", 0);
    m_backgroundPlotSaved = true;
    pxaSetShortVar(L"BACKGROUNDPLOT", 0);
  }
  // The offsets start disabled to match m_centred, which starts at 1.
  GetDlgItem(kOffsetX)->EnableWindow(FALSE);
  GetDlgItem(kOffsetY)->EnableWindow(FALSE);
  return TRUE;
}

BOOL CPlotTuzeDlg::DestroyWindow() {
  if (m_backgroundPlotSaved) pxaSetShortVar(L"BACKGROUNDPLOT", m_savedBackgroundPlot);
  // Clearing the flag keeps a second call from overwriting a value the user has set since.
  m_backgroundPlotSaved = false;
  return CAcUiDialog::DestroyWindow();
}

void CPlotTuzeDlg::FillDeviceList() {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kDevice));
  combo->ResetContent();
  AcArray<const wchar_t*> devices;
  m_validator->plotDeviceList(devices);
  for (const wchar_t* device : devices) combo->AddString(device);
  if (m_plotSettings) {
    // The search for the settings' device covers the whole list. When it is not there, -1 clears
    // the selection and m_deviceName keeps its value.
    const int at = combo->FindStringExact(-1, m_plotSettings->plotCfgName().c_str());
    combo->SetCurSel(at);
    if (at >= 0) combo->GetLBText(at, m_deviceName);
  }
}

void CPlotTuzeDlg::FillMediaList() {
  auto* combo = static_cast<CComboBox*>(GetDlgItem(kMedia));
  combo->ResetContent();
  if (!m_plotSettings) return;
  AcArray<const wchar_t*> media;
  // The paper names belong to the device held in the settings, so the device must be set and the
  // lists refreshed before this is called.
  m_validator->canonicalMediaNameList(m_plotSettings.get(), media);
  for (const wchar_t* name : media) combo->AddString(name);
  const int at = combo->FindStringExact(-1, m_plotSettings->canonicalMediaName().c_str());
  combo->SetCurSel(at);
  if (at >= 0) combo->GetLBText(at, m_mediaName);
}

void CPlotTuzeDlg::OnDeviceChanged() {
  if (static_cast<CComboBox*>(GetDlgItem(kDevice))->GetCurSel() < 0 || !m_plotSettings) return;
  // Everything is read first, because the UpdateData(FALSE) at the end would otherwise overwrite
  // entries the user has typed but no handler has read.
  UpdateData(TRUE);
  m_validator->setPlotCfgName(m_plotSettings.get(), m_deviceName, nullptr);
  m_validator->refreshLists(m_plotSettings.get());
  AcPlPlotConfig* config = nullptr;
  if (acplPlotConfigManager()->setCurrentConfig(config, m_deviceName) == Acad::eOk && config) {
    // The device decides how much choice is left: a file-only device ticks the box and locks it,
    // one that allows both keeps the user's choice, and one without file output clears the box and
    // locks it. In the last case the old extension stays, but OnPlot reads it only when plotting
    // to a file.
    switch (config->plotToFileCapability()) {
      case AcPlPlotConfig::kMustPlotToFile:
        m_fileExtension = config->getDefaultFileExtension().c_str();
        m_plotToFile = 1;
        GetDlgItem(kPlotToFile)->EnableWindow(FALSE);
        break;
      case AcPlPlotConfig::kPlotToFileAllowed:
        m_fileExtension = config->getDefaultFileExtension().c_str();
        GetDlgItem(kPlotToFile)->EnableWindow(TRUE);
        break;
      case AcPlPlotConfig::kNoPlotToFile:
        m_plotToFile = 0;
        GetDlgItem(kPlotToFile)->EnableWindow(FALSE);
        break;
    }
  }
  FillMediaList();
  // Shows the forced check box and the chosen paper. Without it the next UpdateData(TRUE) would
  // read the old state back into the members.
  UpdateData(FALSE);
}

// The frame's layout should be current before this call, since the corners are converted with the
// current view. The area is set before the type because the validator needs a window to exist when
// kWindow is chosen.
void CPlotTuzeDlg::SetFrameWindow(int frame) {
  const AcGePoint2d lo = toDisplay(m_frameCorners[2 * frame]);
  const AcGePoint2d hi = toDisplay(m_frameCorners[2 * frame + 1]);
  m_validator->setPlotWindowArea(m_plotSettings.get(), lo.x, lo.y, hi.x, hi.y);
  m_validator->setPlotType(m_plotSettings.get(), AcDbPlotSettings::kWindow);
}

void CPlotTuzeDlg::ApplyPageSetup(int frame, bool fit) {
  AcDbPlotSettings* settings = m_plotSettings.get();
  SetFrameWindow(frame);
  m_validator->setCanonicalMediaName(settings, m_mediaName);
  // The origin goes in before centring, so that with centring on the computed origin prevails;
  // OnCentred reads it back.
  m_validator->setPlotOrigin(settings, m_offsetX, m_offsetY);
  m_validator->setPlotCentered(settings, m_centred != 0);
  m_validator->setPlotRotation(
      settings, m_portrait ? AcDbPlotSettings::k90degrees : AcDbPlotSettings::k0degrees);
  // The flag and the scale below must agree: fitting is a standard scale type, a typed scale is a
  // custom one.
  m_validator->setUseStandardScale(settings, fit);
  m_validator->setPlotPaperUnits(settings, AcDbPlotSettings::kMillimeters);
  if (fit)
    m_validator->setStdScaleType(settings, AcDbPlotSettings::kScaleToFit);
  else
    m_validator->setCustomPrintScale(settings, m_scale, 1);
}

void CPlotTuzeDlg::ReadFitToPaper() {
  // ApplyFitToPaper works from the members alone, so the clicked state has to be read first.
  UpdateData(TRUE);
  ApplyFitToPaper();
}

void CPlotTuzeDlg::ApplyFitToPaper() {
  // Unticking just frees the field; the last fitted scale stays in it as a starting value.
  if (!m_fitToPaper) {
    GetDlgItem(kScale)->EnableWindow(TRUE);
    return;
  }
  if (frameCount() == 0 || !m_plotSettings) return;
  // The first frame stands for all of them when the fitted scale is worked out.
  ApplyPageSetup(0, true);
  double numerator = 0, denominator = 0;
  m_plotSettings->getCustomPrintScale(numerator, denominator);
  // Reduces the pair to one number, so 1 over 2 becomes 0.5. The test avoids a division by zero
  // and leaves the old scale in place.
  if (denominator > 0) m_scale = numerator / denominator;
  UpdateData(FALSE);
  GetDlgItem(kScale)->EnableWindow(FALSE);
}

void CPlotTuzeDlg::OnCentred() {
  UpdateData(TRUE);
  if (!m_centred) {
    GetDlgItem(kOffsetX)->EnableWindow(TRUE);
    GetDlgItem(kOffsetY)->EnableWindow(TRUE);
    return;
  }
  if (frameCount() == 0 || !m_plotSettings) return;
  ApplyPageSetup(0, true);
  // Brings the centred origin into the members, so the disabled fields show it and it remains as a
  // starting value when centring is turned off.
  m_plotSettings->getPlotOrigin(m_offsetX, m_offsetY);
  UpdateData(FALSE);
  GetDlgItem(kOffsetX)->EnableWindow(FALSE);
  GetDlgItem(kOffsetY)->EnableWindow(FALSE);
}

void CPlotTuzeDlg::OnPlot() {
  UpdateData(TRUE);
  if (m_plotToFile) {
    const CString proposal = proposedOutputName(plandb::currentDocumentName(), m_fileExtension);
    // The device's extension includes its dot, but the chooser wants it without: ".plt" gives
    // "plt", and the filter reads "PLT 文件(*.plt)|*.plt||".
    CString extension = m_fileExtension.Mid(1);
    CString capitals = extension;
    capitals.MakeUpper();
    CString filter;
    filter.Format(L"%s 文件(*%s)|*%s||", capitals.GetString(), m_fileExtension.GetString(),
                  m_fileExtension.GetString());
    CFileDialog chooser(FALSE, extension, proposal, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
    // Cancelling ends the command before m_outputPath changes and before anything is plotted.
    if (chooser.DoModal() != IDOK) return;
    m_outputPath = chooser.GetPathName();
  }
  if (m_multiPage)
    PlotFramesAsPages();
  else
    PlotFramesAsDocuments();
}

void CPlotTuzeDlg::PlotFramesAsDocuments() {
  if (!m_plotSettings) return;
  if (frameCount() == 0) return M_NoPlotFrameMessage();
  PxaDocumentLock lock;
  // Paper, origin, rotation and scale are set here once for all frames; the loop replaces only the
  // window.
  ApplyPageSetup(0, m_fitToPaper != 0);
  plandb::PlotJob job(frameCount(), kProgressCaptions);
  if (!job.started()) return;
  for (int i = 0; i < frameCount(); ++i) {
    // Must come before SetFrameWindow, which converts the corners with the view of the current
    // layout.
    acdbLayoutManager()->setCurrentLayoutId(m_frameLayouts[i]);
    SetFrameWindow(i);
    AcPlPlotInfo info = job.plotInfo(m_frameLayouts[i], m_plotSettings.get());
    // Each frame counts for 100 steps, so the bar stands at 0 for the first and at 200 when the
    // third begins.
    job.setOverallProgress(100 * i);
    // Every frame is a document of its own and needs its own file, numbered from 1: plan.plt
    // becomes plan-1.plt, plan-2.plt. A printer gets an empty name.
    job.beginDocument(info, m_plotToFile ? numberedOutputName(m_outputPath, i + 1) : CString(),
                      m_plotToFile != 0);
    // The single page is both the first and the last of its document, hence both flags.
    job.plotPage(info, true, true);
    job.endDocument();
  }
}

void CPlotTuzeDlg::PlotFramesAsPages() {
  if (!m_plotSettings) return;
  if (frameCount() == 0) return M_NoPlotFrameMessage();
  PxaDocumentLock lock;
  ApplyPageSetup(0, m_fitToPaper != 0);
  plandb::PlotJob job(frameCount(), kProgressCaptions);
  if (!job.started()) return;
  // The document is begun with the first page's plot info, so frame 0 is handled ahead of the
  // loop. With frames present, m_layoutId is the layout of that first frame.
  AcPlPlotInfo info = job.plotInfo(m_layoutId, m_plotSettings.get());
  job.beginDocument(info, m_outputPath, m_plotToFile != 0);
  // The second argument marks the last page, which the first page is when there is just one frame.
  job.plotPage(info, frameCount() == 1, true);
  for (int i = 1; i < frameCount(); ++i) {
    acdbLayoutManager()->setCurrentLayoutId(m_frameLayouts[i]);
    SetFrameWindow(i);
    AcPlPlotInfo page = job.plotInfo(m_frameLayouts[i], m_plotSettings.get());
    job.setOverallProgress(100 * i);
    // With three frames, i = 2 passes true as the last page. The final argument is true for the
    // first page alone.
    job.plotPage(page, i == frameCount() - 1, false);
  }
  job.endDocument();
}

void CPlotTuzeDlg::OnPreview() {
  if (!m_plotSettings) return;
  UpdateData(TRUE);
  if (frameCount() == 0) return M_NoPlotFrameMessage();
  PxaDocumentLock lock;
  ApplyPageSetup(0, m_fitToPaper != 0);
  m_plotSettings->setPlotViewportBorders(false);
  // The dialog is out of the way during the preview and comes back whether or not the preview
  // succeeded.
  ShowWindow(SW_HIDE);
  if (!M_PreviewLayout(m_layoutId, m_plotSettings.get())) acutPrintf(L"\n打印机忙!");
  ShowWindow(SW_SHOW);
}

void M_ShowPlotTuzeDlg() { keptDialog().show(); }

int M_DestroyPlotTuzeDlg() {
  keptDialog().destroy();
  return 1;
}

CPlotTuzeDlg* plotTuzeDialog() { return keptDialog().open(); }

}  // namespace rgix
