#include "host/gis/layer_write.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/gis/workspace.h"

namespace {

// The private folder of a set being written starts so: hidden, and never a set's name.
constexpr wchar_t kSetFolderPrefix[] = L".pxa-write-";

CString systemReason() { return utf8ToWideLenient(std::strerror(errno)).c_str(); }

// The part of a file name before its last full stop.
CString stemOf(const CString& fileName) {
  const int dot = fileName.ReverseFind(L'.');
  return dot < 0 ? fileName : fileName.Left(dot);
}

// The files of the set of the name in the folder (the name's case ignored, as the driver finds
// them).
std::vector<FolderEntry> setFiles(const CString& folder, const CString& name) {
  std::vector<FolderEntry> files;
  for (const FolderEntry& entry : listFolder(folder))
    if (!entry.isFolder && stemOf(entry.name).CompareNoCase(name) == 0) files.push_back(entry);
  return files;
}

}  // namespace

GisLayerWrite::GisLayerWrite(GisWorkspace& workspace, const CString& name)
    : workspace_(workspace), name_(name) {
  if (!isSafeGisTableName(name)) {
    error_ = L"not a name for a table: " + gisShownName(name);
    return;
  }
  if (workspace.InWrite()) {
    error_ = L"another layer is being written";
    return;
  }
  if (workspace.IsDirectory()) {
    if (beginSet()) target_ = setWorkspace_.get();
    return;
  }
  if (!workspace.beginTransaction(error_)) return;
  inTransaction_ = true;
  target_ = &workspace;
}

GisLayerWrite::~GisLayerWrite() { endWrite(); }

bool GisLayerWrite::beginSet() {
  const CString folder = workspace_.PathName();
  errno = 0;
  folder_ = std::make_unique<TemporaryFolder>(folder, kSetFolderPrefix);
  if (!folder_->ok()) {
    error_ = L"cannot write in " + folder + L": " + systemReason();
    return false;
  }
  for (const FolderEntry& file : setFiles(folder, name_)) {
    errno = 0;
    if (!copyFile(file.path, joinPath(folder_->path(), file.name), false)) {
      error_ = L"cannot copy " + file.path + L": " + systemReason();
      return false;
    }
  }
  setWorkspace_ =
      GisWorkspace::OpenFromFile(GisWorkspaceKind::kShapefileFolder, folder_->path(), error_);
  return setWorkspace_ != nullptr;
}

bool GisLayerWrite::Commit() {
  if (!ok()) return false;
  target_ = nullptr;
  if (inTransaction_) {
    inTransaction_ = false;
    return workspace_.commitTransaction(error_);
  }
  const bool moved = commitSet();
  endWrite();
  return moved;
}

// The set as written replaces the folder's, file by file; then files of the old set that the new
// one lacks go, so that no stale index stays beside it.
bool GisLayerWrite::commitSet() {
  setWorkspace_.reset();  // closed: the files hold all that was written
  const CString folder = workspace_.PathName();
  const std::vector<FolderEntry> written = setFiles(folder_->path(), name_);
  if (written.empty()) return error_ = L"nothing was written of " + name_, false;
  const std::vector<FolderEntry> old = setFiles(folder, name_);
  for (const FolderEntry& file : written) {
    const CString to = joinPath(folder, file.name);
    if (std::rename(nativePath(file.path).c_str(), nativePath(to).c_str()) != 0)
      return error_ = L"cannot move " + file.path + L" to " + to + L": " + systemReason(), false;
  }
  for (const FolderEntry& stale : old) {
    bool replaced = false;
    for (const FolderEntry& file : written) replaced = replaced || file.name == stale.name;
    if (!replaced) removeFile(stale.path);
  }
  CString ignored;
  workspace_.reopen(ignored);
  return true;
}

void GisLayerWrite::endWrite() {
  target_ = nullptr;
  if (inTransaction_) {
    inTransaction_ = false;
    workspace_.rollbackTransaction();
  }
  setWorkspace_.reset();
  folder_.reset();
}
