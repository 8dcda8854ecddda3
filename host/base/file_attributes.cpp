/*
 * Reads and changes a file's write permission, renames a file without replacing another, and moves
 * a file into the trash. Trashing resolves the folder, writes an info record with the encoded
 * original path and the local time, and moves the file last. Creating the record reserves the
 * name, so it has to come before the move. Failures come back as false.
 */
#include "host/base/file_attributes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/clock.h"
#include "host/base/codepage.h"
#include "host/base/paths.h"

namespace fs = std::filesystem;

namespace {

constexpr fs::perms kWriteBits =
    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// The path percent-encoded as the trash's info files hold it: bytes other than unreserved ones
// and "/" become %XX.
std::string encodedPath(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The loop's unsigned char keeps both indexes within 0 to 15 for bytes above 127 too: a
      // space (0x20) becomes %20, the byte 0xC3 becomes %C3.
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string deletionDate() {
  const PxaLocalTime t = pxaLocalTime();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

// Creates the info file of a name that no other deletion holds; O_EXCL makes the claim.
bool claimInfoFile(const fs::path& info, const std::string& body) {
  const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  const bool written = ::write(fd, body.data(), body.size()) == static_cast<ssize_t>(body.size());
  ::close(fd);
  // A short write, as on a full disk, would leave a truncated record that holds the name.
  if (!written) fs::remove(info);
  return written;
}

// Moves the file, copying it across file systems.
bool moveFile(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  // Reached when the rename failed, as it does between file systems. copy_file without options
  // refuses an existing target.
  if (!fs::copy_file(from, to, ec) || ec) return false;
  if (fs::remove(from, ec) && !ec) return true;
  // The source could not be removed, so the copy goes again rather than leaving the file in two
  // places.
  fs::remove(to, ec);
  return false;
}

}  // namespace

bool fileIsReadOnly(const wchar_t* path) {
  std::error_code ec;
  const fs::file_status status = fs::status(nativePath(path), ec);
  return !ec && fs::is_regular_file(status) &&
         (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool setFileReadOnly(const wchar_t* path, bool readOnly) {
  const fs::path file = nativePath(path);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  // Clearing gives the owner write access back, and others what their read access allows.
  fs::perms bits = fs::perms::owner_write;
  if (!readOnly) {
    const fs::perms now = fs::status(file, ec).permissions();
    // Mode 0440 becomes 0660, and 0400 becomes 0600.
    if ((now & fs::perms::group_read) != fs::perms::none) bits |= fs::perms::group_write;
  }
  fs::permissions(file, readOnly ? kWriteBits : bits,
                  readOnly ? fs::perm_options::remove : fs::perm_options::add, ec);
  return !ec;
}

bool renameFileKeepingTarget(const wchar_t* from, const wchar_t* to) {
  if (!from || !*from || !to || !*to) return false;
  // link() refuses an existing target in one step, where a check followed by rename() could
  // replace a file created in between. It also fails across file systems.
  const std::string source = nativePath(from), target = nativePath(to);
  // A link names the target only when none exists; the source's name goes after.
  if (::link(source.c_str(), target.c_str()) != 0) return false;
  if (::unlink(source.c_str()) == 0) return true;
  ::unlink(target.c_str());
  return false;
}

CString trashFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored and the home folder used instead.
  if (data && *data == '/') return joinPath(CString(utf8ToWideLenient(data)), L"Trash");
  return joinPath(homeFolder(), L".local/share/Trash");
}

bool moveFileToTrash(const wchar_t* path) {
  std::error_code ec;
  const fs::path file = fs::absolute(nativePath(path), ec);
  if (ec || !fs::is_regular_file(file, ec)) return false;
  const fs::path trash = nativePath(trashFolder());
  fs::create_directories(trash / "files", ec);
  fs::create_directories(trash / "info", ec);
  const std::string body = "[Trash Info]\nPath=" + encodedPath(file.string()) +
                           "\nDeletionDate=" + deletionDate() + "\n";
  const std::string stem = file.stem().string(), extension = file.extension().string();
  for (int n = 1; n < 10000; ++n) {
    // With plan.dwg taken, n = 2 tries plan.2.dwg, then n = 3 tries plan.3.dwg.
    const std::string name =
        n == 1 ? file.filename().string() : stem + "." + std::to_string(n) + extension;
    const fs::path info = trash / "info" / (name + ".trashinfo");
    // A file can lie here without a record, and the rename in moveFile would replace it.
    if (fs::exists(trash / "files" / name, ec)) continue;
    if (!claimInfoFile(info, body)) {
      // An existing record means the name is taken, so the next number is tried; another failure
      // would likely recur with each name.
      if (fs::exists(info, ec)) continue;
      return false;
    }
    if (moveFile(file, trash / "files" / name)) return true;
    // A record without its file would keep the name occupied.
    fs::remove(info, ec);
    return false;
  }
  return false;
}
