// CArchive: the framework's binary archive stream over a CFile (or a CMemFile).
#pragma once

#include <functional>
#include <string>

#include "host/base/cstring.h"
#include "host/base/file.h"
#include "host/base/status.h"
#include "host/base/wintypes.h"

// Numbers are little-endian; LONG, DWORD, int and long are 4 bytes, bool one byte, wchar_t two.
// Strings are FF FE FF, a length of 1, 3, 7 or 15 bytes, then UTF-16LE units; loading also takes
// the unmarked 8-bit form in the system code page (GBK).
//
// Nothing throws. The first failure (end of data, a count larger than the data left, a failed
// write, text that does not convert) is kept in status(); from then on loads give zero or empty
// values and stores write nothing. Check status() after loading or storing a record.
class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1 };

  // The buffer arguments are accepted for the framework's signature; the file buffers itself.
  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  ~CArchive() { Close(); }
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return mode_ == load; }
  BOOL IsStoring() const { return mode_ == store; }
  CFile* GetFile() const { return file_; }
  void Flush();
  void Close();  // flushes; the file stays open
  Acad::ErrorStatus status() const { return status_; }
  bool ok() const { return status_ == Acad::eOk; }

  // Raw bytes; Read answers the count read, and fails the archive when it is short.
  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);
  // Bytes left to load.
  ULONGLONG remaining() const;
  // Loads an int32 count of items of at least `minItemBytes` each; a negative count, or one that
  // the data left cannot hold, fails the archive with eEndOfFile and gives false.
  bool readCount(int& count, ULONGLONG minItemBytes);
  // The same where a count of 0 or below means that no items follow (count 0, true).
  bool readCountOrNone(int& count, ULONGLONG minItemBytes);

  CArchive& operator<<(BYTE v);
  CArchive& operator<<(char v) { return *this << static_cast<BYTE>(v); }
  CArchive& operator<<(signed char v) { return *this << static_cast<BYTE>(v); }
  CArchive& operator<<(WORD v);
  CArchive& operator<<(short v) { return *this << static_cast<WORD>(v); }
  CArchive& operator<<(wchar_t v);
  CArchive& operator<<(int v) { return *this << static_cast<DWORD>(v); }
  CArchive& operator<<(DWORD v);
  CArchive& operator<<(long v);           // 4 bytes; a value beyond 32 bits fails the archive
  CArchive& operator<<(unsigned long v);  // the same
  CArchive& operator<<(long long v) { return *this << static_cast<ULONGLONG>(v); }
  CArchive& operator<<(ULONGLONG v);
  CArchive& operator<<(float v);
  CArchive& operator<<(double v);
  CArchive& operator<<(bool v) { return *this << static_cast<BYTE>(v ? 1 : 0); }
  CArchive& operator<<(const CString& v);
  CArchive& operator<<(const wchar_t* v) { return *this << CString(v); }

  CArchive& operator>>(BYTE& v);
  CArchive& operator>>(char& v) { return loadAs<BYTE>(v); }
  CArchive& operator>>(signed char& v) { return loadAs<BYTE>(v); }
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(short& v) { return loadAs<WORD>(v); }
  CArchive& operator>>(wchar_t& v);
  CArchive& operator>>(int& v) { return loadAs<DWORD>(v); }
  CArchive& operator>>(DWORD& v);
  CArchive& operator>>(long& v) { return loadAs<LONG>(v); }
  CArchive& operator>>(unsigned long& v) { return loadAs<DWORD>(v); }
  CArchive& operator>>(long long& v) { return loadAs<ULONGLONG>(v); }
  CArchive& operator>>(ULONGLONG& v);
  CArchive& operator>>(float& v);
  CArchive& operator>>(double& v);
  CArchive& operator>>(bool& v);
  CArchive& operator>>(CString& v);

 private:
  template <class Stored, class T>
  CArchive& loadAs(T& v) {
    Stored s{};
    *this >> s;
    v = static_cast<T>(s);
    return *this;
  }
  bool canStore();
  bool canLoad();
  void fail(Acad::ErrorStatus es) {
    if (status_ == Acad::eOk) status_ = es;
  }
  void storeLittleEndian(ULONGLONG v, int bytes);
  ULONGLONG loadBits(int bytes);  // 0 once the archive has failed
  bool loadStringLength(ULONGLONG& length, bool& wide);

  CFile* file_;
  Mode mode_;
  ULONGLONG position_ = 0;  // loading: where the next byte comes from
  ULONGLONG length_ = 0;    // loading: the file's length, fixed while it is read
  Acad::ErrorStatus status_ = Acad::eOk;
};

// What `store` puts into an archive, written to the file whole through a temporary file: false,
// with the reason in `why` when asked, when the archive or the file failed.
bool pxaWriteArchiveFile(const wchar_t* path, const std::function<void(CArchive&)>& store,
                         std::wstring* why = nullptr);
