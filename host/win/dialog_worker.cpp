/*
 * Runs a dialog's body on its own thread, counted with the dialog from before the thread starts
 * until the body has returned.
 */
#include "host/win/dialog_worker.h"

#include "host/win/dialog.h"

bool PxaDialogWorker::start(CDialog& dialog, std::function<void(std::stop_token)> body) {
  if (running_) return false;
  stop();  // a body that ended is joined before the next starts
  PxaWorkerCalls& calls = dialog.workerCalls();
  calls.workerStarted();
  running_ = true;
  thread_ = std::jthread([this, &calls, body = std::move(body)](std::stop_token token) {
    body(token);
    // Cleared before workerEnded, so whoever waits for that call finds running() false.
    running_ = false;
    calls.workerEnded();
  });
  return true;
}

void PxaDialogWorker::stop() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}
