// A dialog's worker thread: one body at a time, told to stop through its stop token, counted by
// the dialog while it runs so that runners can wait for it. What the body does to the dialog's
// controls it hands to the dialog (CDialog::workerCalls().post), never doing it itself.
#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

class CDialog;

class PxaDialogWorker {
 public:
  PxaDialogWorker() = default;
  ~PxaDialogWorker() { stop(); }
  PxaDialogWorker(const PxaDialogWorker&) = delete;
  PxaDialogWorker& operator=(const PxaDialogWorker&) = delete;

  // Starts the body on a new thread for the dialog; false (nothing started) while one runs.
  bool start(CDialog& dialog, std::function<void(std::stop_token)> body);
  // Asks the body to stop and waits until it has returned; nothing when none was started.
  void stop();
  // True from start until stop (the body may have returned already).
  bool started() const { return thread_.joinable(); }
  // True while the body runs.
  bool running() const { return running_; }

 private:
  std::jthread thread_;
  std::atomic<bool> running_{false};
};
