/*
 * Stores and loads numbers and strings in a fixed little-endian byte form over a CFile. Stored
 * numbers pass through storeLittleEndian to Write, loaded ones through loadBits to Read, and
 * strings build on those operators. The first failure stays in the status, which canStore and
 * canLoad test before the file is touched, so a caller can run a whole record and check once at
 * the end. While loading, the archive tracks its own position against the length taken at
 * construction, and uses what remains to refuse impossible counts and lengths before memory is
 * allocated.
 */
#include "host/base/archive.h"

#include <bit>
#include <climits>
#include <cstring>
#include <string>

#include "host/base/codepage.h"

namespace {

// Length escapes of the string form.
constexpr BYTE kByteEscape = 0xFF;
// Stored low byte first this gives FE FF, which after the byte escape makes the mark FF FE FF.
constexpr WORD kWideMark = 0xFFFE;
constexpr WORD kWordEscape = 0xFFFF;
constexpr DWORD kDwordEscape = 0xFFFFFFFF;

// Loaded UTF-16 units as wide text; a lone surrogate stays as its unit value.
std::wstring wideFromUnits(const std::u16string& units) {
  // When a lone surrogate makes the conversion fail, the whole text is copied unit by unit, so
  // valid pairs elsewhere in it stay as two units too.
  std::wstring text;
  if (utf16ToWide(units, text)) return text;
  return std::wstring(units.begin(), units.end());
}

}  // namespace

// Any mode other than load means store. A null or closed file fails the archive at once, which
// keeps later calls from using the pointer.
CArchive::CArchive(CFile* file, UINT mode, int, void*)
    : file_(file), mode_(mode == load ? load : store) {
  if (!file_ || !file_->IsOpen()) {
    status_ = Acad::eFileAccessErr;
    return;
  }
  if (IsLoading()) {
    // Loading may start in the middle of a file. From here on the file must be read only through
    // the archive, or remaining() no longer matches it.
    position_ = file_->GetPosition();
    length_ = file_->GetLength();
  }
}

void CArchive::Flush() {
  if (file_ && IsStoring() && ok() && !file_->Flush()) fail(Acad::eFileAccessErr);
}

void CArchive::Close() { Flush(); }

// Using the archive in the wrong direction is itself a lasting failure; fail() leaves an earlier
// status in place.
bool CArchive::canStore() {
  if (!IsStoring()) fail(Acad::eIsReading);
  return ok();
}

bool CArchive::canLoad() {
  if (!IsLoading()) fail(Acad::eIsWriting);
  return ok();
}

ULONGLONG CArchive::remaining() const {
  // The comparison comes first because the unsigned subtraction would wrap if the position were
  // past the length.
  return IsLoading() && position_ < length_ ? length_ - position_ : 0;
}

UINT CArchive::Read(void* buffer, UINT count) {
  if (!canLoad()) return 0;
  UINT n = file_->Read(buffer, count);
  position_ += n;
  // An error reported by the file takes precedence; otherwise a short read means the data ended.
  if (n < count) fail(file_->status() != Acad::eOk ? file_->status() : Acad::eEndOfFile);
  return n;
}

void CArchive::Write(const void* buffer, UINT count) {
  if (canStore() && !file_->Write(buffer, count)) fail(Acad::eFileAccessErr);
}

void CArchive::storeLittleEndian(ULONGLONG v, int bytes) {
  BYTE out[8];
  // Shifting makes the result independent of the machine's byte order: 0x1234 in 2 bytes becomes
  // 34 12. The buffer limits `bytes` to 8.
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<BYTE>(v >> (8 * i));
  Write(out, bytes);
}

ULONGLONG CArchive::loadBits(int bytes) {
  BYTE in[8] = {};
  if (!canLoad()) return 0;
  // Tested before reading, so a number cut short consumes nothing: with 3 bytes left, a 4-byte
  // load fails and gives 0.
  if (remaining() < static_cast<ULONGLONG>(bytes)) {
    fail(Acad::eEndOfFile);
    return 0;
  }
  if (Read(in, bytes) != static_cast<UINT>(bytes)) return 0;
  ULONGLONG v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<ULONGLONG>(in[i]) << (8 * i);
  return v;
}

bool CArchive::readCountOrNone(int& count, ULONGLONG minItemBytes) {
  count = 0;
  int n = 0;
  *this >> n;
  if (!ok()) return false;
  if (n <= 0) return true;
  // Dividing avoids the overflow that n * minItemBytes could have. With 100 bytes left and items
  // of 8, a count of 12 passes and 13 fails. A minItemBytes of 0 skips the test.
  if (minItemBytes > 0 && static_cast<ULONGLONG>(n) > remaining() / minItemBytes) {
    fail(Acad::eEndOfFile);
    return false;
  }
  count = n;
  return true;
}

bool CArchive::readCount(int& count, ULONGLONG minItemBytes) {
  count = 0;
  int n = 0;
  *this >> n;
  if (!ok()) return false;
  if (n < 0 || (minItemBytes > 0 && static_cast<ULONGLONG>(n) > remaining() / minItemBytes)) {
    fail(Acad::eEndOfFile);
    return false;
  }
  count = n;
  return true;
}

CArchive& CArchive::operator<<(BYTE v) {
  storeLittleEndian(v, 1);
  return *this;
}
CArchive& CArchive::operator<<(WORD v) {
  storeLittleEndian(v, 2);
  return *this;
}
CArchive& CArchive::operator<<(wchar_t v) {
  // Only the low 16 bits are kept; a character above U+FFFF needs the CString form, which writes a
  // surrogate pair.
  storeLittleEndian(static_cast<WORD>(v), 2);
  return *this;
}
CArchive& CArchive::operator<<(DWORD v) {
  storeLittleEndian(v, 4);
  return *this;
}
CArchive& CArchive::operator<<(ULONGLONG v) {
  storeLittleEndian(v, 8);
  return *this;
}
CArchive& CArchive::operator<<(float v) {
  storeLittleEndian(std::bit_cast<DWORD>(v), 4);
  return *this;
}
CArchive& CArchive::operator<<(double v) {
  storeLittleEndian(std::bit_cast<ULONGLONG>(v), 8);
  return *this;
}

CArchive& CArchive::operator<<(long v) {
  // Once failed, the archive ignores the store below, so no truncated value reaches the file.
  if (v < INT32_MIN || v > INT32_MAX) fail(Acad::eInvalidInput);
  return *this << static_cast<DWORD>(v);
}

CArchive& CArchive::operator<<(unsigned long v) {
  if (v > UINT32_MAX) fail(Acad::eInvalidInput);
  return *this << static_cast<DWORD>(v);
}

// The length counts UTF-16 units, not characters. Three units give FF FE FF 03 and 6 bytes of
// text; 300 units give FF FE FF FF 2C 01 and 600 bytes.
CArchive& CArchive::operator<<(const CString& v) {
  std::u16string units = wideToUtf16(v.str());
  ULONGLONG n = units.size();
  *this << kByteEscape << kWideMark;
  if (n < kByteEscape) {
    *this << static_cast<BYTE>(n);
  } else {
    *this << kByteEscape;
    // The word form stops below FFFE, so a stored word length is never equal to the mark or the
    // escape. 65534 units already take the 4-byte form.
    if (n < kWideMark) {
      *this << static_cast<WORD>(n);
    } else {
      *this << kWordEscape;
      if (n < kDwordEscape) {
        *this << static_cast<DWORD>(n);
      } else {
        *this << kDwordEscape << n;
      }
    }
  }
  for (char16_t u : units) *this << static_cast<WORD>(u);
  return *this;
}

CArchive& CArchive::operator>>(BYTE& v) {
  v = static_cast<BYTE>(loadBits(1));
  return *this;
}
CArchive& CArchive::operator>>(WORD& v) {
  v = static_cast<WORD>(loadBits(2));
  return *this;
}
CArchive& CArchive::operator>>(wchar_t& v) {
  v = static_cast<wchar_t>(loadBits(2));
  return *this;
}
CArchive& CArchive::operator>>(DWORD& v) {
  v = static_cast<DWORD>(loadBits(4));
  return *this;
}
CArchive& CArchive::operator>>(ULONGLONG& v) {
  v = loadBits(8);
  return *this;
}
CArchive& CArchive::operator>>(float& v) {
  v = std::bit_cast<float>(static_cast<DWORD>(loadBits(4)));
  return *this;
}
CArchive& CArchive::operator>>(double& v) {
  v = std::bit_cast<double>(loadBits(8));
  return *this;
}
CArchive& CArchive::operator>>(bool& v) {
  v = loadBits(1) != 0;
  return *this;
}

// Reads the length prefix; `wide` tells whether the FF FE FF mark came first.
bool CArchive::loadStringLength(ULONGLONG& length, bool& wide) {
  wide = false;
  BYTE b = 0;
  *this >> b;
  if (b < kByteEscape) {
    length = b;
    return ok();
  }
  WORD w = 0;
  *this >> w;
  // After the byte escape, this word is either the wide mark or a length. FF 2C 01 is an unmarked
  // string of 300 bytes, while FF FE FF starts the length again from its one-byte form. If the
  // data ends on the way, the loads give 0 and ok() turns the result false.
  if (w == kWideMark) {
    wide = true;
    *this >> b;
    if (b < kByteEscape) {
      length = b;
      return ok();
    }
    *this >> w;
  }
  if (w < kWordEscape) {
    length = w;
    return ok();
  }
  DWORD d = 0;
  *this >> d;
  if (d < kDwordEscape) {
    length = d;
    return ok();
  }
  *this >> length;
  return ok();
}

CArchive& CArchive::operator>>(CString& v) {
  v.Empty();
  ULONGLONG length = 0;
  bool wide = false;
  if (!loadStringLength(length, wide)) return *this;
  ULONGLONG unitBytes = wide ? 2 : 1;
  // A damaged length is refused before the buffer is allocated. The second test keeps the byte
  // count within the UINT that Read takes.
  if (length > remaining() / unitBytes || length > UINT_MAX / unitBytes) {
    fail(Acad::eEndOfFile);
    return *this;
  }
  std::string bytes(length * unitBytes, '\0');
  if (Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) return *this;
  if (wide) {
    std::u16string units(length, u'\0');
    // The BYTE casts stop a char of 80 or above from being sign-extended into the other half of
    // the unit.
    for (size_t i = 0; i < length; ++i)
      units[i] = static_cast<char16_t>(static_cast<BYTE>(bytes[2 * i]) |
                                       (static_cast<BYTE>(bytes[2 * i + 1]) << 8));
    v = wideFromUnits(units);
    return *this;
  }
  std::wstring text;
  if (!codePageToWide(CodePage::kGbk, bytes, text)) {
    fail(Acad::eInvalidInput);
    return *this;
  }
  v = text;
  return *this;
}

bool pxaWriteArchiveFile(const wchar_t* path, const std::function<void(CArchive&)>& store,
                         std::wstring* why) {
  // Everything is stored in memory first, so a failing `store` returns before the target file is
  // touched.
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    store(ar);
    // Closed before the status is read, so that a failed flush counts as well.
    ar.Close();
    if (!ar.ok()) {
      if (why) *why = L"the data could not be stored";
      return false;
    }
  }
  const std::vector<BYTE>& bytes = memory.bytes();
  return writeFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                             why);
}
