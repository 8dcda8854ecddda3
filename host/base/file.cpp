/*
 * Reads and writes binary files through stdio, with a second class that does the same over a byte
 * vector. Open either opens the path itself or, for a file to be written anew, writes to a
 * FileReplacement that Close commits. Failures go through fail, which keeps the first one in
 * status_ until the next Open, and Close consults it before committing. A caller that writes a new
 * file therefore has to look at status() after Close to know whether the content took its place.
 */
#include "host/base/file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"

namespace {

// open(2) flags and the matching stdio mode for the framework's open flags.
struct OpenMode {
  int flags;
  const char* stdioMode;
};

// modeRead is zero and cannot be tested as a bit, so reading is what remains when no write flag is
// set. modeReadWrite wins if both write flags are given.
OpenMode openModeOf(UINT flags) {
  OpenMode m{O_RDONLY, "rb"};
  if (flags & CFile::modeReadWrite)
    m = {O_RDWR, "r+b"};
  else if (flags & CFile::modeWrite)
    m = {O_WRONLY, "wb"};
  if (flags & CFile::modeCreate) {
    m.flags |= O_CREAT;
    if (!(flags & CFile::modeNoTruncate)) m.flags |= O_TRUNC;
  }
  return m;
}

// A file created anew is written whole: through a replacement, so that the old content stays
// until the new one is complete.
bool replacesWhole(UINT flags) {
  return (flags & CFile::modeCreate) && !(flags & CFile::modeNoTruncate) &&
         (flags & (CFile::modeWrite | CFile::modeReadWrite));
}

}  // namespace

// A virtual call from a destructor runs this class's own Close, not an override.
CFile::~CFile() { Close(); }

BOOL CFile::Open(const wchar_t* path, UINT flags) {
  // Closing the former file first commits its replacement, if it has one, before the state is
  // reset for the new path.
  Close();
  status_ = Acad::eOk;
  errorText_.clear();
  path_ = path;
  OpenMode m = openModeOf(flags);
  int fd = -1;
  if (replacesWhole(flags)) {
    replacement_ = std::make_unique<FileReplacement>(path);
    // The stream gets a duplicate descriptor, so fclose ends only that copy and leaves the
    // replacement's own descriptor open.
    if (replacement_->ok()) fd = ::fcntl(replacement_->fd(), F_DUPFD_CLOEXEC, 0);
  } else {
    fd = ::open(nativePath(path).c_str(), m.flags | O_CLOEXEC, 0666);
  }
  if (fd < 0) {
    // The reason is taken before reset(), which destroys the replacement's error text and may
    // change errno.
    errorText_ = replacement_ && !replacement_->ok() ? replacement_->error()
                                                     : utf8ToWideLenient(std::strerror(errno));
    replacement_.reset();
    fail(Acad::eFileAccessErr);
    return FALSE;
  }
  struct stat st;
  // "wb" through fdopen does not truncate: O_TRUNC above decides that.
  const bool isFolder = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  // open(2) accepts a folder for reading, so folders are turned away here.
  if (isFolder || !(file_ = fdopen(fd, m.stdioMode))) {
    errorText_ = utf8ToWideLenient(std::strerror(isFolder ? EISDIR : errno));
    ::close(fd);
    replacement_.reset();
    fail(Acad::eFileAccessErr);
    return FALSE;
  }
  return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
  if (!file_) {
    fail(Acad::eFileAccessErr);
    return 0;
  }
  size_t n = std::fread(buffer, 1, count, file_);
  // A short count at the end of the file is no failure; ferror tells the two apart.
  if (n < count && std::ferror(file_)) fail(Acad::eFileAccessErr);
  return static_cast<UINT>(n);
}

BOOL CFile::Write(const void* buffer, UINT count) {
  if (!file_ || std::fwrite(buffer, 1, count, file_) != count) {
    fail(Acad::eFileAccessErr);
    return FALSE;
  }
  return TRUE;
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (file_ && from <= end) {
    // The target is worked out only to refuse positions before the start; fseeko gets the original
    // offset. The order of SeekPosition must match kWhence, which from indexes.
    LONGLONG target = offset;
    if (from == current) target += static_cast<LONGLONG>(GetPosition());
    if (from == end) target += static_cast<LONGLONG>(GetLength());
    if (target >= 0 && fseeko(file_, offset, kWhence[from]) == 0) return GetPosition();
  }
  fail(Acad::eInvalidInput);
  return GetPosition();
}

ULONGLONG CFile::GetLength() const {
  if (!file_) return 0;
  // Bytes still in the stream's buffer are not yet in the size that fstat reports.
  std::fflush(file_);
  struct stat st;
  return fstat(fileno(file_), &st) == 0 ? static_cast<ULONGLONG>(st.st_size) : 0;
}

ULONGLONG CFile::GetPosition() const {
  if (!file_) return 0;
  off_t at = ftello(file_);
  return at < 0 ? 0 : static_cast<ULONGLONG>(at);
}

BOOL CFile::Flush() {
  if (file_ && std::fflush(file_) == 0) return TRUE;
  fail(Acad::eFileAccessErr);
  return FALSE;
}

void CFile::Close() {
  if (!file_) return;
  // fclose writes out what is still buffered, so its failure must reach status_ before the commit
  // is decided. An earlier failure, even a refused Seek, also holds the commit back.
  if (std::fclose(file_) != 0) fail(Acad::eFileAccessErr);
  file_ = nullptr;
  // A replacement that failed anywhere leaves the old file as it was.
  if (replacement_ && status_ == Acad::eOk && !replacement_->commit()) fail(Acad::eFileAccessErr);
  replacement_.reset();
}

CString CFile::GetFileName() const { return fileNameOf(path_); }

UINT CMemFile::Read(void* buffer, UINT count) {
  // Seek may have put the position past the end; the test keeps the unsigned subtraction from
  // wrapping, and the read gives 0 bytes.
  size_t n = position_ < bytes_.size() ? std::min<size_t>(count, bytes_.size() - position_) : 0;
  if (n) std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  return static_cast<UINT>(n);
}

BOOL CMemFile::Write(const void* buffer, UINT count) {
  if (!open_) {
    fail(Acad::eFileAccessErr);
    return FALSE;
  }
  // A write past the end fills the gap with zeros: 2 bytes at position 10 of a 4-byte file make it
  // 12 long, with bytes 4 to 9 zero.
  if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
  if (count) std::memcpy(bytes_.data() + position_, buffer, count);
  position_ += count;
  return TRUE;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  LONGLONG base = from == begin     ? 0
                  : from == current ? static_cast<LONGLONG>(position_)
                                    : static_cast<LONGLONG>(bytes_.size());
  // A from above end has taken the size as its base and is refused here, with the position
  // unchanged.
  if (from > end || base + offset < 0) {
    fail(Acad::eInvalidInput);
    return position_;
  }
  position_ = static_cast<size_t>(base + offset);
  return position_;
}

bool readWholeFile(const wchar_t* path, std::string& bytes, std::wstring* why) {
  CFile file;
  if (!file.Open(path, CFile::modeRead)) {
    if (why) *why = file.errorText();
    return false;
  }
  // Reads into a local string, so bytes keeps its old content if the read falls short.
  std::string content(file.GetLength(), '\0');
  if (file.Read(content.data(), static_cast<UINT>(content.size())) != content.size()) {
    if (why) *why = L"it could not be read whole";
    return false;
  }
  bytes = std::move(content);
  return true;
}
