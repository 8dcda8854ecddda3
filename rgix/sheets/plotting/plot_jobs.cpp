#include "rgix/sheets/plotting/plot_jobs.h"

#include <algorithm>

#include "host/db/layoutmanager.h"
#include "host/ed/document.h"
#include "host/win/control_bars.h"
#include "host/win/message_box.h"

namespace rgix {

PlotJob::PlotJob(int frames) : frames_(frames) {
  if (AcPlPlotFactory::createPublishEngine(engine_) != Acad::eOk) {
    engine_ = nullptr;
    return;
  }
  progress_ = acplCreatePlotProgressDialog(acedGetAcadFrame(), false, frames);
  progress_->setPlotMsgString(AcPlPlotProgress::kDialogTitle, L"正在打印，请稍候");
  progress_->setPlotMsgString(AcPlPlotProgress::kCancelJobBtnMsg, L"取消打印");
  progress_->setPlotMsgString(AcPlPlotProgress::kCancelSheetBtnMsg, L"取消打印");
  progress_->setPlotMsgString(AcPlPlotProgress::kSheetSetProgressCaption, L"总体打印进度");
  progress_->setPlotMsgString(AcPlPlotProgress::kSheetProgressCaption, L"单页打印进度");
  progress_->setPlotProgressRange(0, 100 * frames);
  progress_->onBeginPlot(false, frames);
  progress_->setIsVisible(true);
  check(engine_->beginPlot(progress_));
}

PlotJob::~PlotJob() {
  if (!engine_) return;
  progress_->setPlotProgressPos(100 * frames_);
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
  if (started()) check(engine_->beginGenerateGraphics());
  if (started()) check(engine_->endGenerateGraphics());
  if (started()) check(engine_->endPage());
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

CString proposedOutputName(const CString& drawing, const CString& extension) {
  const int dot = drawing.ReverseFind(L'.');
  return (dot > 0 ? drawing.Left(dot) : CString()) + extension;
}

CString numberedOutputName(const CString& path, int n) {
  const int dot = path.ReverseFind(L'.');
  const int separator = std::max(path.ReverseFind(L'/'), path.ReverseFind(L'\\'));
  const bool split = dot > separator;
  CString name;
  name.Format(L"%s-%d%s", (split ? path.Left(dot) : path).GetString(), n,
              (split ? path.Mid(dot) : CString()).GetString());
  return name;
}

void M_NoPlotFrameMessage() {
  MessageBox(nullptr, L"没有找到有效的图框打印方框线", L"信息", MB_OK | MB_ICONINFORMATION);
}

bool M_PreviewLayout(AcDbObjectId layout, const AcDbPlotSettings* settings) {
  AcPlPlotEngine* engine = nullptr;
  if (AcPlPlotFactory::createPreviewEngine(engine, AcPlPlotFactory::kShowPlot) != Acad::eOk)
    return false;
  engine->beginPlot(nullptr);
  acdbLayoutManager()->setCurrentLayoutId(layout);
  AcPlPlotInfo info;
  info.setLayout(layout);
  info.setOverrideSettings(settings);
  AcPlPlotInfoValidator validator;
  validator.setMediaMatchingPolicy(AcPlPlotInfoValidator::kMatchEnabled);
  validator.validate(info);
  AcPlPlotPageInfo page;
  if (engine->beginDocument(info, currentDocumentName()) == Acad::eOk &&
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

}  // namespace rgix
