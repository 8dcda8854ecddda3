// CEpsPlotDlg: the modeless EPS plotting dialog (22201). It plots a window of the drawing through
// the EPS raster plotter to a file, or previews it; its window button posts M_EpsPlotParm so
// that the corners are picked in command context.
#pragma once

#include <memory>

#include "host/db/objectid.h"
#include "host/db/plotsettings.h"
#include "host/win/dialog.h"

class AcDbPlotSettingsValidator;

namespace pxa {

// What the dialog shows; the last plot's values are kept while the host runs.
struct EpsPlotFields {
  CString paperName;
  CString outputFile;
  int portrait = 0;
  int fitToPaper = 1;
  int layered = 0;
  double scale = 1.0;               // paper millimetres per drawing unit
  double window[4] = {0, 0, 0, 0};  // xmin, ymin, xmax, ymax in world coordinates
};

class CEpsPlotDlg : public CAcUiDialog {
 public:
  enum : int {
    kPreview = IDOK,
    kClose = IDCANCEL,
    kPlot = 3,
    kStatus = 148,
    kScale = 161,
    kPaper = 22200,
    kPortrait = 22201,
    kFitToPaper = 22202,
    kBrowse = 22203,
    kOutputFile = 22204,
    kPickWindow = 22205,
    kLayered = 22206,
  };
  static const DialogTemplate kTemplate;
  CEpsPlotDlg();

  EpsPlotFields m_fields;
  int m_pendingOperation = 0;  // 0: pick the window
  int m_savedBackgroundPlot = 0;
  std::unique_ptr<AcDbPlotSettings> m_plotSettings;
  AcDbPlotSettingsValidator* m_validator = nullptr;
  AcDbObjectId m_layoutId;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override { OnPreview(); }
  void OnCancel() override;
  BOOL DestroyWindow() override;
  void close() { DestroyWindow(); }

  void PickPlotWindow();
  void UpdateFitScale();
  void OnPickWindow();
  void OnBrowse();
  void OnPreview();
  void OnPlot();
  void OnOption();

 private:
  void SwitchBackgroundPlot(bool creating);
  void ReadLayoutSettings();
  void FillPaperList();
  // The fields on the plot settings: window, paper, orientation and the scale (fit when asked).
  void ApplyPlotSettings(bool fit);
  void SetStatus(const wchar_t* text) { SetDlgItemText(kStatus, text); }
  LRESULT OnACADKeepFocus(WPARAM, LPARAM) { return TRUE; }

  bool m_backgroundPlotSaved = false;
};

// The open dialog, or null.
CEpsPlotDlg* epsPlotDialog();
// Creates and shows the dialog unless it is open; the command line keeps the focus.
void ShowEpsPlotDlg();
// Destroys the dialog when it is open.
void CloseEpsPlotDlg();
// The values the next dialog opens with.
const EpsPlotFields& rememberedEpsPlotFields();
// The values of a new host: nothing remembered.
void forgetEpsPlotFields();

}  // namespace pxa
