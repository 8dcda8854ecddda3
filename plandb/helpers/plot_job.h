// One plot on the host's publish engine with its progress dialog, and a preview of a layout.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/plot/plotconfig.h"
#include "host/plot/plotengine.h"
#include "plandb/helpers/export.h"

class AcDbPlotSettings;

namespace plandb {

// The progress dialog's captions of the whole plot and of one sheet.
struct PlotProgressCaptions {
  const wchar_t* overall;
  const wchar_t* sheet;
};

// A plot of that many sheets from its start to its end: a publish engine (none when it cannot be
// had, and then the job does nothing) and the progress dialog "正在打印，请稍候".
class PLANDB_API PlotJob {
 public:
  PlotJob(int sheets, const PlotProgressCaptions& captions);
  ~PlotJob();  // overall progress at the end, the plot ended, engine and dialog released
  PlotJob(const PlotJob&) = delete;
  PlotJob& operator=(const PlotJob&) = delete;

  bool hasEngine() const { return engine_ != nullptr; }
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

  int sheets_;
  AcPlPlotEngine* engine_ = nullptr;
  AcPlPlotProgressDialog* progress_ = nullptr;
  bool ok_ = true;
};

// The current drawing's file name; empty for none.
PLANDB_API CString currentDocumentName();

}  // namespace plandb

// Previews the layout with the settings on a preview engine; false when none can be had.
PLANDB_API bool M_PreviewLayout(AcDbObjectId layout, const AcDbPlotSettings* settings);
