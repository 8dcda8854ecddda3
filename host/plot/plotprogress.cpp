#include "host/plot/plotprogress.h"

bool AcPlPlotProgress::setPlotMsgString(PlotMSGIndex index, const wchar_t* text) {
  if (index < kDialogTitle || index > kCloseBtnMsg) return false;
  messages_[index] = text ? text : L"";
  return true;
}

std::wstring AcPlPlotProgress::plotMsgString(PlotMSGIndex index) const {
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

AcPlPlotProgressDialog* acplCreatePlotProgressDialog(void*, bool isPreview, int sheets, void*,
                                                     bool) {
  return new AcPlPlotProgressDialog(isPreview, sheets < 1 ? 1 : sheets);
}
