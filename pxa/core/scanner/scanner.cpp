/*
 * Walks drives folder by folder and moves matching start-up files into the quarantine.
 * ScanAllDrives clears the counts and the refusal, then gives each drive's root to ScanFolder,
 * which hands files to TestStartupFile and calls itself for sub-folders. A file to be taken goes
 * to take, which counts it and either moves it or passes the reason to refuse. The stop token is
 * asked again before each entry, so a stopped scan leaves counts that agree with the files moved
 * so far.
 */
#include "pxa/core/scanner/scanner.h"

#include <cctype>
#include <fstream>
#include <string>

#include <sys/stat.h>

#include "host/base/codepage.h"
#include "pxa/core/scanner/quarantine.h"

namespace pxa {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStartupFile = "acad.lsp";
constexpr std::string_view kAppFile = "acadapp.lsp";
// A file's text is read up to its first zero byte, and no further than this.
constexpr std::size_t kMostTextBytes = 64 * 1024 * 1024;

// Only `name` is lowered, so `wanted` must be given in lower case. The cast keeps bytes above 127
// from reaching tolower as negative values, which it does not accept.
bool sameNameNoCase(const std::string& name, std::string_view wanted) {
  if (name.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != wanted[i]) return false;
  return true;
}

// The bytes of a file up to its first zero byte; empty when it cannot be read.
std::string textOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text;
  char buffer[65536];
  // A short last read sets the fail state, but gcount still tells how many bytes arrived, so they
  // are kept before the loop ends.
  while (in && text.size() < kMostTextBytes) {
    in.read(buffer, sizeof buffer);
    const std::string_view piece(buffer, static_cast<std::size_t>(in.gcount()));
    const std::size_t zero = piece.find('\0');
    // With no zero byte `zero` is npos, and substr(0, npos) is the whole piece.
    text.append(piece.substr(0, zero));
    if (zero != std::string_view::npos) break;
  }
  return text;
}

// A file without its owner's write permission is read-only: it is not taken.
bool isReadOnly(const fs::path& file) {
  std::error_code ec;
  const fs::perms perms = fs::status(file, ec).permissions();
  // A file whose status cannot be read counts as read-only too, so take leaves it alone.
  return ec || (perms & fs::perms::owner_write) == fs::perms::none;
}

CString textOfPath(const fs::path& path) { return utf8ToWideLenient(path.string()).c_str(); }

}  // namespace

bool hasRogueSignature(std::string_view text) {
  for (std::string_view part : {"dwgname", "acadapp", "::startup"})
    if (text.find(part) == std::string_view::npos) return false;
  return true;
}

StartupFileScanner::StartupFileScanner(std::stop_token stop, Status status, fs::path quarantine)
    : stop_(std::move(stop)), status_(std::move(status)), quarantine_(std::move(quarantine)) {}

void StartupFileScanner::ScanAllDrives(const std::vector<PxaDrive>& drives) {
  found_ = deleted_ = 0;
  refusal_.Empty();
  for (const PxaDrive& drive : drives) {
    if (stopped()) return;
    if (drive.kind == PxaDriveKind::Removable || drive.kind == PxaDriveKind::CdRom) continue;
    ScanFolder(fs::path(wideToUtf8(drive.root)));
  }
}

bool StartupFileScanner::IsSubfolder(const fs::directory_entry& entry) {
  std::error_code ec;
  // symlink_status looks at the entry itself, so a link to a folder is not a folder here and a
  // loop of links cannot trap the walk.
  return entry.symlink_status(ec).type() == fs::file_type::directory &&
         !entry.path().filename().string().starts_with('.');
}

void StartupFileScanner::ScanFolder(const fs::path& folder) {
  std::error_code same;
  // The quarantine holds what was taken already.
  if (stopped() || fs::equivalent(folder, quarantine_, same)) return;
  status_(textOfPath(folder / ""));
  struct stat own {};
  if (::lstat(folder.c_str(), &own) != 0) return;
  // The entries, listed once; a folder that cannot be listed is passed over.
  std::vector<fs::directory_entry> entries;
  // The listing is complete before the first file is moved, so a move cannot disturb a directory
  // that is still being read.
  std::error_code ec;
  for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (stopped()) return;
    entries.push_back(*it);
  }
  auto regularNamed = [&](const fs::directory_entry& entry, std::string_view name) {
    std::error_code statusError;
    const std::string file = entry.path().filename().string();
    return !file.starts_with('.') && sameNameNoCase(file, name) &&
           entry.symlink_status(statusError).type() == fs::file_type::regular;
  };
  for (const fs::directory_entry& entry : entries) {
    if (stopped()) return;
    if (regularNamed(entry, kStartupFile)) TestStartupFile(entry.path(), false);
  }
  for (const fs::directory_entry& entry : entries) {
    if (stopped()) return;
    if (regularNamed(entry, kAppFile)) TestStartupFile(entry.path(), true);
  }
  for (const fs::directory_entry& entry : entries) {
    if (stopped()) return;
    struct stat below {};
    // Other file systems mounted below are drives of their own.
    if (IsSubfolder(entry) && ::lstat(entry.path().c_str(), &below) == 0 &&
        below.st_dev == own.st_dev)
      ScanFolder(entry.path());
  }
}

void StartupFileScanner::TestStartupFile(const fs::path& file, bool takeWithoutTest) {
  if (stopped()) return;
  if (takeWithoutTest) return take(file);
  const std::string text = textOf(file);
  status_(textOfPath(file));
  if (hasRogueSignature(text)) take(file);
}

void StartupFileScanner::take(const fs::path& file) {
  // Counted before the move is tried, so found_ less deleted_ is the number of files left in
  // place.
  ++found_;
  if (isReadOnly(file)) return refuse(file, "文件是只读的");
  std::error_code why;
  if (moveToQuarantine(file, quarantine_, why)) {
    ++deleted_;
    return;
  }
  std::error_code ec;
  // When the quarantine is no folder even after the attempt, the folder is named as the one at
  // fault; otherwise the file is.
  if (!fs::is_directory(quarantine_, ec))
    return refuse(quarantine_, "无法创建隔离文件夹 (" + why.message() + ")");
  refuse(file, "无法移入隔离文件夹 " + quarantine_.string() + " (" + why.message() + ")");
}

void StartupFileScanner::refuse(const fs::path& at, const std::string& why) {
  // Later reasons are dropped: the first stays until ScanAllDrives empties it.
  if (refusal_.IsEmpty()) refusal_ = textOfPath(at) + L": " + utf8ToWideLenient(why).c_str();
}

}  // namespace pxa
