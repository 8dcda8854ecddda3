/*
 * Drives the host's plot engine through its nested begin and end calls, for plots with a progress
 * dialog and for a preview without one. A PlotJob opens the plot when built and closes it when
 * destroyed; in between, the caller takes a plotInfo, begins a document with it, plots the pages
 * and ends the document. The steps pass their status to check(), and the first failure makes
 * started() false, which turns the later steps into no-ops.
 */
#include "plandb/helpers/plot_job.h"

#include "host/db/layoutmanager.h"
#include "host/ed/document.h"
#include "host/win/control_bars.h"

namespace plandb {

PlotJob::PlotJob(int sheets, const PlotProgressCaptions& captions) : sheets_(sheets) {
  if (AcPlPlotFactory::createPublishEngine(engine_) != Acad::eOk) {
    // Without an engine no dialog is created either, so engine_ must be tested before progress_ is
    // touched.
    engine_ = nullptr;
    return;
  }
  progress_ = acplCreatePlotProgressDialog(acedGetAcadFrame(), false, sheets);
  progress_->setPlotMsgString(AcPlPlotProgress::kDialogTitle, L"正在打印，请稍候");
  progress_->setPlotMsgString(AcPlPlotProgress::kCancelJobBtnMsg, L"取消打印");
  progress_->setPlotMsgString(AcPlPlotProgress::kCancelSheetBtnMsg, L"取消打印");
  progress_->setPlotMsgString(AcPlPlotProgress::kSheetSetProgressCaption, captions.overall);
  progress_->setPlotMsgString(AcPlPlotProgress::kSheetProgressCaption, captions.sheet);
  // Each sheet counts 100 in the overall progress: 3 sheets give the range 0 to 300, and
  // setOverallProgress takes positions on that scale.
  progress_->setPlotProgressRange(0, 100 * sheets);
  progress_->onBeginPlot(false, sheets);
  progress_->setIsVisible(true);
  check(engine_->beginPlot(progress_));
}

PlotJob::~PlotJob() {
  // Tests the engine rather than started(), so a job that failed midway is still ended and
  // released.
  if (!engine_) return;
  progress_->setPlotProgressPos(100 * sheets_);
  engine_->endPlot();
  progress_->onEndPlot();
  engine_->destroy();
  progress_->destroy();
}

AcPlPlotInfo PlotJob::plotInfo(AcDbObjectId layout, const AcDbPlotSettings* settings) {
  AcPlPlotInfo info;
  info.setLayout(layout);
  info.setOverrideSettings(settings);
  AcPlPlotInfoValidator validator;
  validator.setMediaMatchingPolicy(AcPlPlotInfoValidator::kMatchEnabled);
  if (started()) check(validator.validate(info));
  return info;
}

void PlotJob::setOverallProgress(int position) {
  if (started()) progress_->setPlotProgressPos(position);
}

void PlotJob::beginDocument(AcPlPlotInfo& info, const CString& file, bool plotToFile) {
  if (!started()) return;
  const CString name = currentDocumentName();
  check(engine_->beginDocument(info, name, nullptr, 1, plotToFile,
                               plotToFile ? file.GetString() : nullptr));
}

void PlotJob::plotPage(AcPlPlotInfo& info, bool lastPage, bool setSheetRange) {
  if (!started()) return;
  progress_->onBeginSheet();
  if (setSheetRange) progress_->setSheetProgressRange(0, 100);
  progress_->setSheetProgressPos(0);
  AcPlPlotPageInfo page;
  check(engine_->beginPage(page, info, lastPage));
  // started() is asked again before each step, because a failed step must keep the next one from
  // running.
  if (started()) check(engine_->beginGenerateGraphics());
  if (started()) check(engine_->endGenerateGraphics());
  if (started()) check(engine_->endPage());
  // Reached after a failed step too, so that onBeginSheet is matched by onEndSheet.
  progress_->setSheetProgressPos(100);
  progress_->onEndSheet();
}

void PlotJob::endDocument() {
  if (started()) check(engine_->endDocument());
}

CString currentDocumentName() {
  AcApDocument* document = acDocManager->curDocument();
  return document && document->fileName() ? CString(document->fileName()) : CString();
}

}  // namespace plandb

bool M_PreviewLayout(AcDbObjectId layout, const AcDbPlotSettings* settings) {
  AcPlPlotEngine* engine = nullptr;
  if (AcPlPlotFactory::createPreviewEngine(engine, AcPlPlotFactory::kShowPlot) != Acad::eOk)
    return false;
  engine->beginPlot(nullptr);
  // The engine plots the current layout, so the switch comes before the document begins.
  acdbLayoutManager()->setCurrentLayoutId(layout);
  AcPlPlotInfo info;
  info.setLayout(layout);
  info.setOverrideSettings(settings);
  AcPlPlotInfoValidator validator;
  validator.setMediaMatchingPolicy(AcPlPlotInfoValidator::kMatchEnabled);
  validator.validate(info);
  AcPlPlotPageInfo page;
  // The page is tried only once the document has begun; neither outcome changes the return value,
  // which tells only that an engine was had.
  if (engine->beginDocument(info, plandb::currentDocumentName()) == Acad::eOk &&
      engine->beginPage(page, info, true) == Acad::eOk) {
    engine->beginGenerateGraphics();
    engine->endGenerateGraphics();
    engine->endPage();
    engine->endDocument();
  }
  engine->endPlot();
  engine->destroy();
  return true;
}
