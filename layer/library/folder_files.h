// What the drawing-file library reads from disk: a folder's sub-folders, its files with their
// size and time texts, and the worker that reads a folder tree's top level away from the
// user-interface thread.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "host/base/cstring.h"

namespace layer {

// The folder's sub-folders as full paths, sorted without case; "." and ".." left out.
std::vector<CString> SubfoldersOf(const CString& folder, std::stop_token stop = {});
// True at the folder's first entry that is itself a folder.
bool HasSubfolder(const CString& path);

struct FileRow {
  CString name;
  CString size;  // bytes
  CString time;  // last write, "%Y-%m-%d %H:%M", empty when unknown
};
// The files of the folder (no sub-folders) in the order the folder gives them.
std::vector<FileRow> FilesOf(const CString& folder);

// The folders below a root, read by a worker: each with whether it has sub-folders.
struct FolderLevel {
  CString root;
  bool exists = false;
  std::vector<std::pair<CString, bool>> subfolders;  // path, has sub-folders
};

// One worker at a time: a new start stops the older one and waits for it; the destructor does
// the same, so no worker outlives its owner.
class FolderTreeWorker {
 public:
  ~FolderTreeWorker() { stop(); }
  void start(const CString& root);
  void stop();
  // The level read, once the worker has finished; empty before and after it was taken. With
  // wait, waits for a running worker first.
  std::optional<FolderLevel> take(bool wait);

 private:
  std::jthread thread_;
  std::mutex mutex_;
  std::optional<FolderLevel> finished_;  // guarded by mutex_
};

}  // namespace layer
