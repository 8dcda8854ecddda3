/*
 * Stores the texts, ranges and positions of a plot's progress and mirrors the overall position in
 * a progress meter. The title and range must be set before onBeginPlot, which passes them to the
 * meter.
 */
#include "host/plot/plotprogress.h"

#include "host/ed/usrbrk.h"

bool AcPlPlotProgress::setPlotMsgString(PlotMSGIndex index, const wchar_t* text) {
  if (index < kDialogTitle || index > kCloseBtnMsg) return false;
  messages_[index] = text ? text : L"";
  return true;
}

std::wstring AcPlPlotProgress::plotMsgString(PlotMSGIndex index) const {
  // Looked up with find, so asking for a text never set adds no entry.
  auto found = messages_.find(index);
  return found == messages_.end() ? L"" : found->second;
}

void AcPlPlotProgress::setPlotProgressRange(int low, int high) {
  plotLow_ = low;
  plotHigh_ = high;
}

void AcPlPlotProgress::setSheetProgressRange(int low, int high) {
  sheetLow_ = low;
  sheetHigh_ = high;
}

void AcPlPlotProgressDialog::onBeginPlot(bool isPreview, int sheets) {
  preview_ = isPreview;
  sheets_ = sheets < 1 ? 1 : sheets;
  meter_.start(plotMsgString(kDialogTitle).c_str(), plotProgressLow(), plotProgressHigh());
  meter_.setPos(plotProgressPos());
}

void AcPlPlotProgressDialog::setPlotProgressPos(int pos) {
  // The base class keeps the position that onBeginPlot reads back.
  AcPlPlotProgress::setPlotProgressPos(pos);
  meter_.setPos(pos);
}

bool AcPlPlotProgressDialog::isPlotCancelled() const {
  // Once seen, a break is remembered and not polled again, so later calls keep answering true.
  if (!cancelled_ && acedUsrBrk()) cancelled_ = true;
  return cancelled_;
}

AcPlPlotProgressDialog* acplCreatePlotProgressDialog(void*, bool isPreview, int sheets, void*,
                                                     bool) {
  return new AcPlPlotProgressDialog(isPreview, sheets < 1 ? 1 : sheets);
}
