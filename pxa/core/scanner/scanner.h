// The scan for rogue start-up LISP files: every "acadapp.lsp" and every "acad.lsp" that carries
// the rogue code's signature, on the fixed, network and RAM drives, moved into the quarantine.
// The work runs on a worker thread: it touches only the file system, tells its status through a
// callback, and stops at once when asked, before the next file or folder entry.
#pragma once

#include <filesystem>
#include <functional>
#include <stop_token>
#include <string_view>
#include <vector>

#include "host/base/cstring.h"
#include "host/base/drives.h"

namespace pxa {

// True when the text holds "dwgname", "acadapp" and "::startup", as written (case counts).
bool hasRogueSignature(std::string_view text);

class StartupFileScanner {
 public:
  using Status = std::function<void(const CString&)>;
  StartupFileScanner(std::stop_token stop, Status status, std::filesystem::path quarantine);

  // Both counts from 0 and no refusal, then every drive of a kind that is scanned; removable and CD-ROM drives
  // are not.
  void ScanAllDrives(const std::vector<PxaDrive>& drives);
  // The folder's "acad.lsp" files tested, its "acadapp.lsp" files taken, then its sub-folders,
  // on the same file system and without following links.
  void ScanFolder(const std::filesystem::path& folder);
  // An "acadapp.lsp" (takeWithoutTest) or an "acad.lsp" that carries the signature is counted
  // as found and moved into the quarantine, counted as deleted when it was moved.
  void TestStartupFile(const std::filesystem::path& file, bool takeWithoutTest);
  // A folder entry that is a folder (not a link) whose name does not begin with a full stop.
  static bool IsSubfolder(const std::filesystem::directory_entry& entry);

  int found() const { return found_; }
  int deleted() const { return deleted_; }
  // Why the first file found and not deleted stayed where it was ("FILE: why", the file or the
  // quarantine folder at fault); empty when every file found was taken.
  const CString& refusal() const { return refusal_; }
  bool stopped() const { return stop_.stop_requested(); }

 private:
  void take(const std::filesystem::path& file);
  void refuse(const std::filesystem::path& at, const std::string& why);

  std::stop_token stop_;
  Status status_;
  std::filesystem::path quarantine_;
  int found_ = 0;
  int deleted_ = 0;
  CString refusal_;
};

}  // namespace pxa
