// CPlotTuzeDlg: the modeless batch-plotting dialog (155, "批量打印"). It collects the frames
// marked for plotting once when it opens, sorted by sheet number, and plots them with one page
// setup to the chosen device, one document per frame or one document of pages, or previews the
// first.
#pragma once

#include <memory>

#include "host/db/plotsettings.h"
#include "host/ge/acarray.h"
#include "host/ge/point3d.h"
#include "host/win/dialog.h"

class AcDbPlotSettingsValidator;

namespace rgix {

class CPlotTuzeDlg : public CAcUiDialog {
 public:
  enum : int {
    kScale = 267,
    kMedia = 279,
    kOffsetX = 286,
    kOffsetY = 291,
    kFitToPaper = 386,
    kPreview = 391,
    kDevice = 392,
    kPlot = 393,
    kPortrait = 394,
    kPlotToFile = 395,
    kCentred = 396,
    kMultiPage = 398,
  };
  static const DialogTemplate kTemplate;

  CPlotTuzeDlg() : CAcUiDialog(kTemplate) {}

  AcDbPlotSettingsValidator* m_validator = nullptr;
  std::unique_ptr<AcDbPlotSettings> m_plotSettings;
  double m_scale = 1.0;
  double m_offsetX = 0, m_offsetY = 0;
  int m_fitToPaper = 0;
  int m_portrait = 0;
  CString m_deviceName;
  CString m_mediaName;
  CString m_outputPath;
  CString m_fileExtension;
  int m_savedBackgroundPlot = 0;
  AcDbObjectId m_layoutId;
  AcArray<AcGePoint3d> m_frameCorners;  // lower left and upper right of each frame
  AcArray<AcDbObjectId> m_frameLayouts;
  int m_plotToFile = 0;
  int m_centred = 1;
  int m_multiPage = 0;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override {}  // Enter presses the default button
  void OnCancel() override { close(); }
  BOOL DestroyWindow() override;
  void close() { DestroyWindow(); }

  // 1 when at least one marked polyline was found.
  int CollectFrames();
  void FillDeviceList();
  void FillMediaList();
  void OnDeviceChanged();
  void ApplyFitToPaper();
  void OnCentred();
  void OnPlot();
  void OnPreview();
  void PlotFramesAsDocuments();
  void PlotFramesAsPages();

 private:
  int frameCount() const { return m_frameLayouts.length(); }
  // The page setup for a frame: its window in display coordinates, the paper, origin, centring,
  // rotation and the scale (fit when asked, else as the dialog says).
  void ApplyPageSetup(int frame, bool fit);
  void SetFrameWindow(int frame);
  void ReadFitToPaper();
  bool m_backgroundPlotSaved = false;
};

// Opens the dialog unless it is open.
void M_ShowPlotTuzeDlg();
// Closes it when it is open; 1.
int M_DestroyPlotTuzeDlg();
// The open dialog, or null.
CPlotTuzeDlg* plotTuzeDialog();

}  // namespace rgix
