#include "pxa/core/scanner/quarantine.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

namespace pxa {
namespace fs = std::filesystem;

fs::path quarantineFolder() {
  if (const char* set = std::getenv("PXA_QUARANTINE"); set && *set) return fs::path(set);
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
    return fs::path(data) / "pxa6" / "quarantine";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "pxa6" / "quarantine";
}

namespace {

// The folder made for its owner alone.
bool makeFolder(const fs::path& folder, std::error_code& why) {
  if (fs::is_directory(folder, why)) return true;
  fs::create_directories(folder, why);
  if (why) return false;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, why);
  return !why;
}

// A name of the folder not yet taken: the file's own, else numbered before its extension.
fs::path freeName(const fs::path& folder, const fs::path& name) {
  fs::path target = folder / name;
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n)
    target = folder / (name.stem().string() + "(" + std::to_string(n) + ")" +
                       name.extension().string());
  return target;
}

}  // namespace

bool moveToQuarantine(const fs::path& file, const fs::path& folder, std::error_code& why) {
  why.clear();
  if (!makeFolder(folder, why)) return false;
  const fs::path target = freeName(folder, file.filename());
  fs::rename(file, target, why);
  if (!why) return true;
  if (why != std::errc::cross_device_link) return false;
  // Another file system: a copy, then the original removed (the copy goes when it cannot be).
  why.clear();
  if (!fs::copy_file(file, target, fs::copy_options::none, why)) return false;
  if (fs::remove(file, why)) return true;
  std::error_code ignored;
  fs::remove(target, ignored);
  return false;
}

}  // namespace pxa
