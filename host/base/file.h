// CFile: a binary file opened by path; CMemFile: the same over bytes in memory.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/cstring.h"
#include "host/base/file_writer.h"
#include "host/base/status.h"
#include "host/base/wintypes.h"

// Failures do not throw: calls answer FALSE or a short count, and status() tells why.
class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,  // sharing modes are accepted and have no effect here
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,  // create; empties an existing file unless modeNoTruncate
    modeNoTruncate = 0x2000,
    typeText = 0x4000,  // no line-end translation happens either way
    typeBinary = 0x8000,
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

  CFile() = default;
  CFile(const wchar_t* path, UINT flags) { Open(path, flags); }
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Opens a path (either separator); FALSE when it cannot be opened.
  BOOL Open(const wchar_t* path, UINT flags);
  virtual bool IsOpen() const { return file_ != nullptr; }
  // Bytes read; fewer than asked at the end of the file.
  virtual UINT Read(void* buffer, UINT count);
  virtual BOOL Write(const void* buffer, UINT count);
  // New position; the position is unchanged when the target is invalid.
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  virtual ULONGLONG GetLength() const;
  virtual ULONGLONG GetPosition() const;
  virtual BOOL Flush();
  virtual void Close();
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }

  CString GetFilePath() const { return path_; }
  CString GetFileName() const;
  Acad::ErrorStatus status() const { return status_; }
  // Why Open failed, as the system says it ("No such file or directory"); empty after a success.
  const std::wstring& errorText() const { return errorText_; }

 protected:
  void fail(Acad::ErrorStatus es) {
    if (status_ == Acad::eOk) status_ = es;
  }
  Acad::ErrorStatus status_ = Acad::eOk;

 private:
  std::FILE* file_ = nullptr;
  CString path_;
  std::wstring errorText_;
  std::unique_ptr<FileReplacement> replacement_;  // of a file created anew, until it is closed
};

class CMemFile : public CFile {
 public:
  CMemFile() = default;
  explicit CMemFile(std::vector<BYTE> bytes) : bytes_(std::move(bytes)) {}
  bool IsOpen() const override { return open_; }
  UINT Read(void* buffer, UINT count) override;
  BOOL Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetLength() const override { return bytes_.size(); }
  ULONGLONG GetPosition() const override { return position_; }
  BOOL Flush() override { return TRUE; }
  void Close() override { open_ = false; }
  const std::vector<BYTE>& bytes() const { return bytes_; }

 private:
  std::vector<BYTE> bytes_;
  size_t position_ = 0;
  bool open_ = true;
};

// The whole content of a file; false when it cannot be read, and then why in `why`.
bool readWholeFile(const wchar_t* path, std::string& bytes, std::wstring* why = nullptr);
// Writing a file whole, in one call or piece by piece: host/base/file_writer.h.
