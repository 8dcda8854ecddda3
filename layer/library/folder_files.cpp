/*
 * Reads folders and files through std::filesystem with error codes, so a folder that cannot be
 * opened gives an empty result instead of an exception. The worker runs the same functions on its
 * own thread and leaves a finished level in finished_, where take() collects it under the mutex. A
 * worker told to stop leaves nothing there.
 */
#include "layer/library/folder_files.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "host/base/codepage.h"

namespace layer {
namespace {

namespace fs = std::filesystem;

fs::path pathOf(const CString& text) { return fs::path(wideToUtf8(text.GetString())); }
CString textOf(const fs::path& path) { return utf8ToWideLenient(path.string()).c_str(); }

bool isFolder(const fs::directory_entry& entry) {
  std::error_code ec;
  // Follows symbolic links, so a link to a folder counts as a folder.
  return entry.is_directory(ec);
}

CString timeText(const fs::directory_entry& entry) {
  std::error_code ec;
  const fs::file_time_type written = entry.last_write_time(ec);
  if (ec) return L"";
  // The file clock may count from another epoch than the system clock, so the time is converted
  // before it becomes a time_t.
  const auto system = std::chrono::file_clock::to_sys(written);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return L"";
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return utf8ToWideLenient(text).c_str();
}

}  // namespace

std::vector<CString> SubfoldersOf(const CString& folder, std::stop_token stop) {
  std::vector<CString> found;
  std::error_code ec;
  for (fs::directory_iterator it(pathOf(folder), ec), end; !ec && it != end; it.increment(ec)) {
    // What was found so far is dropped; the worker then loops over nothing and ends at its own
    // stop test.
    if (stop.stop_requested()) return {};
    if (isFolder(*it)) found.push_back(textOf(it->path()));
  }
  std::sort(found.begin(), found.end(),
            [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
  return found;
}

bool HasSubfolder(const CString& path) {
  std::error_code ec;
  for (fs::directory_iterator it(pathOf(path), ec), end; !ec && it != end; it.increment(ec))
    if (isFolder(*it)) return true;
  return false;
}

std::vector<FileRow> FilesOf(const CString& folder) {
  std::vector<FileRow> rows;
  std::error_code ec;
  for (fs::directory_iterator it(pathOf(folder), ec), end; !ec && it != end; it.increment(ec)) {
    if (isFolder(*it)) continue;
    std::error_code sizeEc;
    const std::uintmax_t bytes = it->file_size(sizeEc);
    CString size;
    // A size that cannot be read is shown as 0. The cast matches the argument to %llu.
    size.Format(L"%llu", sizeEc ? 0ull : static_cast<unsigned long long>(bytes));
    rows.push_back({textOf(it->path().filename()), size, timeText(*it)});
  }
  return rows;
}

void FolderTreeWorker::start(const CString& root) {
  // Joins the older worker and clears its result, so take() cannot hand out the level of the
  // previous root.
  stop();
  thread_ = std::jthread([this, root](std::stop_token stop) {
    FolderLevel level;
    level.root = root;
    std::error_code ec;
    level.exists = fs::is_directory(pathOf(root), ec);
    for (const CString& folder : SubfoldersOf(root, stop)) {
      // Tested once per folder because HasSubfolder takes no stop token.
      if (stop.stop_requested()) return;
      level.subfolders.emplace_back(folder, HasSubfolder(folder));
    }
    if (stop.stop_requested()) return;
    std::lock_guard lock(mutex_);
    finished_ = std::move(level);
  });
}

void FolderTreeWorker::stop() {
  if (thread_.joinable()) {
    thread_.request_stop();
    // Joined before the mutex is locked: the worker needs that mutex to store its level, and
    // holding it here would block both.
    thread_.join();
  }
  std::lock_guard lock(mutex_);
  finished_.reset();
}

std::optional<FolderLevel> FolderTreeWorker::take(bool wait) {
  // Joins outside the lock for the same reason as stop(). Without wait, a worker still reading
  // gives an empty result.
  if (wait && thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  std::optional<FolderLevel> level = std::move(finished_);
  // A moved-from optional still holds a value, so without the reset a second take() would return
  // an emptied level.
  finished_.reset();
  return level;
}

}  // namespace layer
