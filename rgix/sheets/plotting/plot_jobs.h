// One batch plot on the host's publish engine with its progress dialog, and the names of what it
// writes.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/plot/plotconfig.h"
#include "host/plot/plotengine.h"

class AcDbPlotSettings;

namespace rgix {

// A plot of that many frames from its start to its end: a publish engine (none when it cannot be
// had, and then the job does nothing) and the progress dialog "正在打印，请稍候".
class PlotJob {
 public:
  explicit PlotJob(int frames);
  ~PlotJob();  // overall progress at the end, the plot ended, engine and dialog released
  PlotJob(const PlotJob&) = delete;
  PlotJob& operator=(const PlotJob&) = delete;

  bool started() const { return engine_ != nullptr && ok_; }
  // The layout with the settings as override, validated with media matching.
  AcPlPlotInfo plotInfo(AcDbObjectId layout, const AcDbPlotSettings* settings);
  void setOverallProgress(int position);
  // A document named after the current drawing, to the file when plotToFile is set.
  void beginDocument(AcPlPlotInfo& info, const CString& file, bool plotToFile);
  // One page with its sheet progress; the sheet range is set when asked.
  void plotPage(AcPlPlotInfo& info, bool lastPage, bool setSheetRange);
  void endDocument();

 private:
  void check(Acad::ErrorStatus es) { ok_ = ok_ && es == Acad::eOk; }

  int frames_;
  AcPlPlotEngine* engine_ = nullptr;
  AcPlPlotProgressDialog* progress_ = nullptr;
  bool ok_ = true;
};

// The current drawing's file name; empty for none.
CString currentDocumentName();
// The drawing's name up to its last "." (none when the "." is missing or first), then the
// extension.
CString proposedOutputName(const CString& drawing, const CString& extension);
// The output file of the n-th frame: "stem-n.ext", the extension split at the file name's last
// ".".
CString numberedOutputName(const CString& path, int n);
// "没有找到有效的图框打印方框线" in an information box.
void M_NoPlotFrameMessage();
// Previews the layout with the settings on a preview engine; false when none can be had.
bool M_PreviewLayout(AcDbObjectId layout, const AcDbPlotSettings* settings);

}  // namespace rgix
