/*
 * Forwards status texts to one process-wide sink; while that is empty, texts are dropped without
 * an error.
 */
#include "mapdesk/frame/status_text.h"

namespace {
StatusTextSink& statusTextSink() {
  static StatusTextSink sink;
  return sink;
}
}  // namespace

void ShowStatusText(const CString& text, int pane) {
  if (statusTextSink()) statusTextSink()(text, pane);
}

void setStatusTextSink(StatusTextSink sink) { statusTextSink() = std::move(sink); }
