#include "host/base/file_writer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"

namespace {

constexpr const char* kTemporaryMark = ".pxa-write-";

std::string folderPart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string namePart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path names at last, following symbolic links (a dangling link names a new file).
std::string followLinks(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n <= 0) return path;
    link.resize(static_cast<std::size_t>(n));
    path = link.front() == '/' ? link : folderPart(path) + "/" + link;
  }
  return path;
}

// The name of the temporary files of a target: ".NAME.pxa-write-PID-XXXXXX" beside it.
std::string temporaryPrefix(const std::string& target) {
  return "." + namePart(target) + kTemporaryMark;
}

// The process that writes a temporary file of the folder: 0 for a name that is none.
pid_t writerOf(const std::string& name) {
  const std::size_t mark = name.rfind(kTemporaryMark);
  if (name.empty() || name[0] != '.' || mark == std::string::npos) return 0;
  char* end = nullptr;
  const long pid = std::strtol(name.c_str() + mark + std::strlen(kTemporaryMark), &end, 10);
  return pid > 0 && *end == '-' ? static_cast<pid_t>(pid) : 0;
}

// Removes the temporary files of the folder whose names begin with the prefix and whose writing
// process has died.
void clearDeadTemporaries(const std::string& folder, const std::string& prefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    const pid_t pid = writerOf(name);
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(pid, 0) != 0 && errno == ESRCH) ::unlink((folder + "/" + name).c_str());
  }
  ::closedir(dir);
}

mode_t newFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::wstring systemReason(int errorNumber) {
  if (errorNumber == ELOOP) return L"the name is a loop of symbolic links";
  return utf8ToWideLenient(std::strerror(errorNumber));
}

// Whether the file at the end of the links can be replaced, and the mode its replacement takes
// (a new file's when there is none yet); false with the reason.
bool checkTarget(const std::string& target, mode_t& mode, std::wstring& why) {
  struct stat st;
  if (::stat(target.c_str(), &st) != 0) {
    // A new file, in a folder that must be there.
    if (errno != ENOENT || ::stat(folderPart(target).c_str(), &st) != 0) {
      why = systemReason(errno);
      return false;
    }
    if (!S_ISDIR(st.st_mode)) {
      why = systemReason(ENOTDIR);
      return false;
    }
    mode = newFileMode();
    return true;
  }
  if (S_ISDIR(st.st_mode)) {
    why = systemReason(EISDIR);
    return false;
  }
  // Root may write anything: the mode bits tell what the owner meant.
  if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
    why = L"the file is read-only";
    return false;
  }
  mode = st.st_mode & 07777;
  return true;
}

// Gives the file the owner and group, else only the group, as far as the process may: only root
// gives a file away, others a group of their own. What may not be given stays the process's own,
// as with a copy made by hand; false then.
bool giveOwner(int fd, uid_t owner, gid_t group) {
  return ::fchown(fd, owner, group) == 0 || ::fchown(fd, static_cast<uid_t>(-1), group) == 0;
}

// A descriptor open for reading, closed when it goes.
class ReadDescriptor {
 public:
  explicit ReadDescriptor(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~ReadDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadDescriptor(const ReadDescriptor&) = delete;
  ReadDescriptor& operator=(const ReadDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

void clearDeadWritersFiles(const wchar_t* folder) { clearDeadTemporaries(nativePath(folder), "."); }

bool FileReplacement::canReplace(const wchar_t* path, std::wstring& why) {
  mode_t mode = 0;
  return checkTarget(followLinks(nativePath(path)), mode, why);
}

FileReplacement::FileReplacement(const wchar_t* path) {
  target_ = followLinks(nativePath(path));
  if (!checkTarget(target_, mode_, error_)) return;
  clearDeadTemporaries(folderPart(target_), temporaryPrefix(target_));
  std::string pattern =
      folderPart(target_) + "/" + temporaryPrefix(target_) + std::to_string(::getpid()) + "-XXXXXX";
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    fail(errno);
    return;
  }
  temporary_ = pattern;
  fd_ = fd;
  if (::fchmod(fd_, mode_) != 0) fail(errno);
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

bool FileReplacement::takeModeAndOwner(const struct stat& like) {
  if (fd_ < 0) return false;
  giveOwner(fd_, like.st_uid, like.st_gid);
  mode_ = like.st_mode & 07777;
  return ::fchmod(fd_, mode_) == 0 || fail(errno);
}

bool FileReplacement::fail(int errorNumber) {
  if (error_.empty()) error_ = systemReason(errorNumber);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  return false;
}

bool FileReplacement::write(const void* data, std::size_t size) {
  if (fd_ < 0) return false;
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd_, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(n == 0 ? ENOSPC : errno);
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool FileReplacement::commit() {
  if (fd_ < 0) return false;
  if (::fsync(fd_) != 0) return fail(errno);
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return fail(errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(errno);
  committed_ = true;
  return true;
}

bool writeFileAtomically(const wchar_t* path, std::string_view bytes, std::wstring* why) {
  FileReplacement file(path);
  bool written = file.ok() && file.write(bytes.data(), bytes.size()) && file.commit();
  if (!written && why) *why = file.error();
  return written;
}

bool copyFileAtomically(const wchar_t* from, const wchar_t* to, std::wstring* why) {
  auto failed = [why](std::wstring reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  ReadDescriptor in(nativePath(from));
  struct stat source;
  if (in.get() < 0 || ::fstat(in.get(), &source) != 0)
    return failed(L"the file to copy cannot be read: " + systemReason(errno));
  if (!S_ISREG(source.st_mode)) return failed(L"the file to copy is not a plain file");
  FileReplacement out(to);
  if (!out.ok() || !out.takeModeAndOwner(source)) return failed(out.error());
  std::vector<char> piece(1 << 16);
  for (;;) {
    ssize_t n = ::read(in.get(), piece.data(), piece.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failed(L"the file to copy cannot be read: " + systemReason(errno));
    if (n == 0) break;
    if (!out.write(piece.data(), static_cast<std::size_t>(n))) return failed(out.error());
  }
  return out.commit() || failed(out.error());
}
