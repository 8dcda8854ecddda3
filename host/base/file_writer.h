// The one way the host writes a file whole: into a temporary file beside the target, renamed over
// it once complete, so that a failure, a full disk or a kill midway leaves what was there intact.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <sys/types.h>

// Writes one file. The target keeps its mode; a symbolic link stays a link and the file it names
// is replaced; a read-only target, a folder and a loop of links are refused. The temporary file
// that a killed writer left beside the target is cleared the next time the target is written.
class FileReplacement {
 public:
  explicit FileReplacement(const wchar_t* path);
  ~FileReplacement();  // removes the temporary file unless committed
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Whether the file could be replaced, without writing anything; why not in `why`.
  static bool canReplace(const wchar_t* path, std::wstring& why);

  // The temporary file is open for writing.
  bool ok() const { return fd_ >= 0; }
  // The written file takes the mode of the file `like` describes, and its owner and group as
  // far as the process may give them (a copy or a backup is no more readable than its source).
  bool takeModeAndOwner(const struct stat& like);
  // The temporary file's descriptor, for callers that write at offsets.
  int fd() const { return fd_; }
  // Writes all the bytes at the end of what was written; false (with error()) when it cannot.
  bool write(const void* data, std::size_t size);
  // Makes the written bytes the target's content.
  bool commit();
  // Why the file could not be written, as a phrase for a message ("No space left on device").
  const std::wstring& error() const { return error_; }

 private:
  bool fail(int errorNumber);

  std::string target_, temporary_;
  int fd_ = -1;
  mode_t mode_ = 0;
  bool committed_ = false;
  std::wstring error_;
};

// Removes from the folder the temporary files of every target whose writer was killed midway
// (a file being written by a process still running stays).
void clearDeadWritersFiles(const wchar_t* folder);

// Writes the whole content through a FileReplacement; on failure says why in `why`.
bool writeFileAtomically(const wchar_t* path, std::string_view bytes, std::wstring* why = nullptr);
// Copies a file in pieces through a FileReplacement; the copy takes the source's mode (and owner
// where it may). On failure says why in `why`.
bool copyFileAtomically(const wchar_t* from, const wchar_t* to, std::wstring* why = nullptr);
