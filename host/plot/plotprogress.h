// Plot progress: what a plot engine tells while it plots, and the host's progress dialog, which
// has no window of its own: it keeps its texts and positions, shows the overall progress as a
// progress meter (a script's transcript records its title and range when the plot begins and its
// position when it ends; the window shows it with a Cancel button) and answers that the plot is
// cancelled once the user asked to stop (Escape, Ctrl-C at the terminal, the window's Cancel).
#pragma once

#include <map>
#include <string>

#include "host/win/progress_meter.h"

class AcPlPlotProgress {
 public:
  enum PlotMSGIndex {
    kDialogTitle,
    kSheetName,
    kSheetNameToolTip,
    kStatus,
    kSheetProgressCaption,
    kSheetSetProgressCaption,
    kMsgCancelling,
    kMsgCancellingCurrent,
    kCancelSheetBtnMsg,
    kCancelJobBtnMsg,
    kCloseBtnMsg
  };
  virtual ~AcPlPlotProgress() = default;
  virtual void onBeginPlot(bool /*isPreview*/, int /*sheets*/) {}
  virtual void onEndPlot() {}
  virtual void onBeginSheet() {}
  virtual void onEndSheet() {}
  virtual bool isPlotCancelled() const { return false; }
  virtual bool isSheetCancelled() const { return false; }
  virtual bool setPlotMsgString(PlotMSGIndex index, const wchar_t* text);
  std::wstring plotMsgString(PlotMSGIndex index) const;
  virtual void setPlotProgressRange(int low, int high);
  virtual void setPlotProgressPos(int pos) { plotPos_ = pos; }
  virtual void setSheetProgressRange(int low, int high);
  virtual void setSheetProgressPos(int pos) { sheetPos_ = pos; }
  int plotProgressPos() const { return plotPos_; }
  int sheetProgressPos() const { return sheetPos_; }
  int plotProgressLow() const { return plotLow_; }
  int plotProgressHigh() const { return plotHigh_; }

 private:
  std::map<PlotMSGIndex, std::wstring> messages_;
  int plotLow_ = 0, plotHigh_ = 100, plotPos_ = 0, sheetLow_ = 0, sheetHigh_ = 100, sheetPos_ = 0;
};

class AcPlPlotProgressDialog : public AcPlPlotProgress {
 public:
  AcPlPlotProgressDialog(bool isPreview, int sheets) : preview_(isPreview), sheets_(sheets) {}
  void onBeginPlot(bool isPreview, int sheets) override;
  void onEndPlot() override { meter_.end(); }
  void setPlotProgressPos(int pos) override;
  // True from the first user break on (acedUsrBrk), for the whole plot and its sheet.
  bool isPlotCancelled() const override;
  bool isSheetCancelled() const override { return isPlotCancelled(); }
  bool isVisible() const { return visible_; }
  void setIsVisible(bool visible) { visible_ = visible; }
  bool isPreview() const { return preview_; }
  int sheetCount() const { return sheets_; }
  // Deletes the dialog.
  void destroy() { delete this; }

 private:
  bool preview_ = false, visible_ = false;
  mutable bool cancelled_ = false;
  int sheets_ = 1;
  ProgressMeter meter_;
};

// A progress dialog for a plot of that many sheets; the caller destroys it.
AcPlPlotProgressDialog* acplCreatePlotProgressDialog(void* parent, bool isPreview, int sheets,
                                                     void* unused = nullptr,
                                                     bool showCancelSheetButton = true);
