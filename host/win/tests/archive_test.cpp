/*
 * Checks the byte format of CArchive for strings, numbers, counts and self-filing records, mostly
 * over a CMemFile and once over a file on disk. The string tests go through two helpers, one
 * turning a string into bytes and the other turning bytes into a string and a status, so both
 * directions are compared with byte tables written by hand. Tests that write and then read end the
 * storing archive first and rewind or reopen the file before loading. Failures are read from the
 * archive's status after the operation, since the stream operators don't report them.
 */
#include "host/base/archive.h"

#include <gtest/gtest.h>
#include <initializer_list>

#include "host/base/paths.h"
#include "host/win/cobject.h"

namespace {

using Bytes = std::vector<BYTE>;

// Lets a case join a hand-written length prefix to a long generated text; the left side is a copy,
// so neither operand changes.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// UTF-16LE units of `count` copies of `c` (a character of the basic plane).
Bytes units(wchar_t c, size_t count) {
  Bytes out;
  for (size_t i = 0; i < count; ++i) {
    // The low byte goes first: L'a' gives 0x61, 0x00. A character above 0xFFFF would lose its
    // upper bits here, hence the limit to the basic plane.
    out.push_back(static_cast<BYTE>(c));
    out.push_back(static_cast<BYTE>(c >> 8));
  }
  return out;
}

// Closes the archive before taking the bytes, so they are the finished form. A failed store is
// reported with EXPECT, because ASSERT can't be used in a function that returns a value.
Bytes stored(const CString& s) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  ar << s;
  ar.Close();
  EXPECT_TRUE(ar.ok());
  return file.bytes();
}

CString loaded(const Bytes& bytes, Acad::ErrorStatus& es) {
  CMemFile file(bytes);
  CArchive ar(&file, CArchive::load);
  // Starts with text that no case expects, so a load that fails without clearing its target shows
  // up in the comparison with an empty string.
  CString s(L"untouched");
  ar >> s;
  es = ar.status();
  return s;
}

}  // namespace

TEST(ArchiveString, StoresTheFrameworkFormByteForByteAndLoadsItBack) {
  struct Case {
    const char* what;
    CString text;
    Bytes bytes;
  };
  // After the mark FF FE FF comes the length in UTF-16 units, not characters: U+20000 counts as 2,
  // the surrogates D840 DC00. One byte holds a length up to 254; the byte FF moves on to 16 bits,
  // so 255 is FF FF 00. The 16-bit form ends at 65533 (FFFD), and 65534 goes to 32 bits after FF
  // FF FF. The value FFFE isn't free as a 16-bit length, since FF followed by the word FFFE is the
  // Unicode mark itself.
  for (const Case& c : std::initializer_list<Case>{
           {"empty", L"", {0xFF, 0xFE, 0xFF, 0x00}},
           {"End", L"End", {0xFF, 0xFE, 0xFF, 0x03, 0x45, 0x00, 0x6E, 0x00, 0x64, 0x00}},
           {"Chinese", L"地块", {0xFF, 0xFE, 0xFF, 0x02, 0x30, 0x57, 0x57, 0x57}},
           {"beyond the basic plane",
            L"\U00020000",
            {0xFF, 0xFE, 0xFF, 0x02, 0x40, 0xD8, 0x00, 0xDC}},
           {"254 units", CString(L'a', 254), Bytes{0xFF, 0xFE, 0xFF, 0xFE} + units(L'a', 254)},
           {"255 units", CString(L'a', 255),
            Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00} + units(L'a', 255)},
           {"65533 units", CString(L'b', 65533),
            Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFD, 0xFF} + units(L'b', 65533)},
           {"65534 units", CString(L'c', 65534),
            Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00} + units(L'c', 65534)},
       }) {
    EXPECT_EQ(stored(c.text), c.bytes) << c.what;
    Acad::ErrorStatus es;
    EXPECT_EQ(loaded(c.bytes, es), c.text) << c.what;
    EXPECT_EQ(es, Acad::eOk) << c.what;
  }
}

TEST(ArchiveString, LoadsUnmarkedEightBitTextInTheSystemCodePage) {
  struct Case {
    const char* what;
    Bytes bytes;
    CString text;
  };
  // Without the mark the length counts bytes: the first case says 6, and two double-byte
  // characters plus two ASCII ones make 4 characters. Longer lengths escalate as in the marked
  // form: FF 00 01 is 256, and FF FF FF 03 00 00 00 is 3, a small number that is still accepted in
  // the wide form.
  for (const Case& c : std::initializer_list<Case>{
           {"GBK", {0x06, 0xB5, 0xD8, 0xBF, 0xE9, 0x41, 0x31}, L"地块A1"},
           {"empty", {0x00}, L""},
           {"word length", Bytes{0xFF, 0x00, 0x01} + Bytes(256, 'x'), CString(L'x', 256)},
           {"dword length", Bytes{0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'}, L"abc"},
       }) {
    Acad::ErrorStatus es;
    EXPECT_EQ(loaded(c.bytes, es), c.text) << c.what;
    EXPECT_EQ(es, Acad::eOk) << c.what;
  }
}

TEST(ArchiveString, DamagedStringsFailCleanly) {
  struct Case {
    const char* what;
    Bytes bytes;
    Acad::ErrorStatus es;
  };
  // The huge counts have to be refused before memory is set aside for them: 0x7FFFFFFF units are
  // announced with two bytes left. The 8-byte count is 2^63, which doubled to a size in bytes
  // wraps to 0 in 64 bits, so a plain multiplication would let it through. The last case has its
  // full two bytes, so it fails in decoding and not at the end of the data, hence the different
  // status.
  for (const Case& c : std::initializer_list<Case>{
           {"truncated text", {0xFF, 0xFE, 0xFF, 0x05, 0x41, 0x00}, Acad::eEndOfFile},
           {"truncated length", {0xFF, 0xFE, 0xFF, 0xFF, 0x10}, Acad::eEndOfFile},
           {"cut in the mark", {0xFF, 0xFE}, Acad::eEndOfFile},
           {"nothing", {}, Acad::eEndOfFile},
           {"huge 4-byte count",
            {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00},
            Acad::eEndOfFile},
           {"huge 8-byte count",
            {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x80},
            Acad::eEndOfFile},
           {"8-bit count past the end", {0x09, 0x41, 0x42}, Acad::eEndOfFile},
           {"bytes that are no GBK", {0x02, 0xFF, 0xFF}, Acad::eInvalidInput},
       }) {
    Acad::ErrorStatus es;
    EXPECT_EQ(loaded(c.bytes, es), L"") << c.what;
    EXPECT_EQ(es, c.es) << c.what;
  }
}

TEST(ArchiveNumbers, LittleEndianWidthsOfEachType) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    // The sizes in the file are fixed and don't follow the platform: long takes 4 bytes, wchar_t 2
    // and bool 1. So 7L becomes 07 00 00 00, and L'地' becomes 30 57.
    ar << BYTE(0x12) << WORD(0x3456) << short(-2) << int(-1) << LONG(0x01020304)
       << DWORD(0xA1B2C3D4) << 1.5f << 2.0 << true << L'地' << 7L
       << ULONGLONG(0x0102030405060708ULL);
    ASSERT_TRUE(ar.ok());
  }
  EXPECT_EQ(file.bytes(), (Bytes{0x12, 0x56, 0x34, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x03,
                                 0x02, 0x01, 0xD4, 0xC3, 0xB2, 0xA1, 0x00, 0x00, 0xC0, 0x3F, 0,
                                 0,    0,    0,    0,    0,    0x00, 0x40, 0x01, 0x30, 0x57, 0x07,
                                 0,    0,    0,    8,    7,    6,    5,    4,    3,    2,    1}));
  // Writing left the position at the end, so a load without this step would find nothing.
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  BYTE b;
  WORD w;
  short s;
  int i;
  LONG l;
  DWORD d;
  float f;
  double r;
  bool flag;
  wchar_t c;
  long n;
  ULONGLONG q;
  ar >> b >> w >> s >> i >> l >> d >> f >> r >> flag >> c >> n >> q;
  ASSERT_TRUE(ar.ok());
  EXPECT_EQ(b, 0x12);
  EXPECT_EQ(w, 0x3456);
  EXPECT_EQ(s, -2);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(l, 0x01020304);
  EXPECT_EQ(d, 0xA1B2C3D4u);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(r, 2.0);
  EXPECT_TRUE(flag);
  EXPECT_EQ(c, L'地');
  EXPECT_EQ(n, 7);
  EXPECT_EQ(q, 0x0102030405060708ULL);
}

TEST(ArchiveNumbers, AFailureSticksAndLaterLoadsGiveZero) {
  // Three bytes are one short of an int. The failed load consumes none of them, which is why the
  // position is still 0 at the end.
  CMemFile file(Bytes{0x01, 0x02, 0x03});
  CArchive ar(&file, CArchive::load);
  int i = 99;
  BYTE b = 99;
  ar >> i;
  EXPECT_EQ(ar.status(), Acad::eEndOfFile);
  EXPECT_EQ(i, 0);
  ar >> b;  // a byte is there, but the stream is out of step
  EXPECT_EQ(b, 0);
  EXPECT_EQ(file.GetPosition(), 0u);
}

TEST(ArchiveNumbers, WrongDirectionAndOversizedLongFail) {
  CMemFile file;
  CArchive storing(&file, CArchive::store);
  int i;
  storing >> i;
  EXPECT_EQ(storing.status(), Acad::eIsWriting);

  CMemFile other;
  CArchive ar(&other, CArchive::store);
  // A long is stored in 4 bytes, so 2^40 can't be represented and is refused instead of being cut
  // to 0.
  ar << (1L << 40);
  EXPECT_EQ(ar.status(), Acad::eInvalidInput);
}

TEST(ArchiveCount, ACountTheDataCannotHoldIsRefused) {
  struct Case {
    Bytes bytes;
    ULONGLONG minItem;
    bool ok;
    int count;
  };
  // A count passes when count times minItem fits in the bytes after it: 2 × 4 fits in 8, while 3 ×
  // 4 = 12 doesn't. The third case announces 1,000,000 items (0x000F4240) with two bytes left, and
  // the fourth is -1. Zero needs no bytes, whatever the item size, but the count itself must be
  // complete.
  for (const Case& c : std::initializer_list<Case>{
           {{0x02, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, 4, true, 2},
           {{0x03, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, 4, false, 0},
           {{0x40, 0x42, 0x0F, 0x00, 1, 2}, 1, false, 0},
           {{0xFF, 0xFF, 0xFF, 0xFF}, 1, false, 0},
           {{0x00, 0, 0, 0}, 7, true, 0},
           {{0x00, 0}, 7, false, 0},
       }) {
    CMemFile file(c.bytes);
    CArchive ar(&file, CArchive::load);
    // A value that no case expects, so a refused count must be set to 0 and not just left alone.
    int count = -7;
    EXPECT_EQ(ar.readCount(count, c.minItem), c.ok) << c.bytes[0];
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(ar.ok(), c.ok);
  }
}

TEST(ArchiveCount, ACountOfZeroOrBelowCanMeanNoItems) {
  struct Case {
    Bytes bytes;
    bool ok;
    int count;
  };
  // Differs from readCount below zero: -1 and the lowest int (0x80000000) load as 0 and the
  // archive stays good. A positive count too large for the data is still a failure, as is a count
  // cut short.
  for (const Case& c : std::initializer_list<Case>{
           {{0xFF, 0xFF, 0xFF, 0xFF}, true, 0},
           {{0x00, 0, 0, 0x80}, true, 0},
           {{0x00, 0, 0, 0}, true, 0},
           {{0x02, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, true, 2},
           {{0x03, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, false, 0},
           {{0x01, 0}, false, 0},
       }) {
    CMemFile file(c.bytes);
    CArchive ar(&file, CArchive::load);
    int count = -7;
    EXPECT_EQ(ar.readCountOrNone(count, 4), c.ok) << c.bytes[0];
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(ar.ok(), c.ok);
  }
}

TEST(ArchiveFile, RecordsRoundTripThroughAFileOnDisk) {
  TemporaryFile temporary;
  ASSERT_TRUE(temporary.ok());
  {
    CFile file;
    ASSERT_TRUE(
        file.Open(temporary.path(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    CArchive ar(&file, CArchive::store);
    ar << 2;
    ar << CString(L"YL-R") << CString(L"居住用地") << CString(L"CONTINUOUS") << DWORD(0xC2FFEE00);
    ar << CString(L"YD-CODE") << CString(L"YD-CODE") << CString(L"") << DWORD(7);
    // Ends the archive before its status is checked; the scope then ends the CFile too, before the
    // same path is opened for reading.
    ar.Close();
    ASSERT_TRUE(ar.ok());
  }
  CFile file;
  ASSERT_TRUE(file.Open(temporary.path(), CFile::modeRead | CFile::shareDenyWrite));
  CArchive ar(&file, CArchive::load);
  int rows = 0;
  // The smallest possible row: three strings of at least one length byte and a 4-byte colour. A
  // larger minimum could refuse a valid table whose strings are short.
  ASSERT_TRUE(ar.readCount(rows, 3 + 4));
  ASSERT_EQ(rows, 2);
  CString key, name, linetype;
  DWORD colour = 0;
  ar >> key >> name >> linetype >> colour;
  EXPECT_EQ(name, L"居住用地");
  EXPECT_EQ(colour, 0xC2FFEE00u);
  ar >> key >> name >> linetype >> colour;
  EXPECT_TRUE(ar.ok());
  EXPECT_EQ(linetype, L"");
  EXPECT_EQ(colour, 7u);
  EXPECT_EQ(ar.remaining(), 0u);
  ar >> colour;
  EXPECT_EQ(ar.status(), Acad::eEndOfFile);
}

namespace {

// A record that files itself, as the system's parameter records do.
class LayerRow : public CObject {
 public:
  CString key, name;
  DWORD colour = 0;
  // The stream carries no field names, so both branches must list the same fields in the same
  // order; a field added to one alone would shift what follows it.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << key << name << colour;
    else
      ar >> key >> name >> colour;
  }
};

}  // namespace

TEST(ArchiveObject, RecordsFileThemselvesThroughSerialize) {
  CMemFile file;
  LayerRow row;
  row.key = L"YL-R";
  row.name = L"居住";
  row.colour = 0xC2010203;
  {
    CArchive ar(&file, CArchive::store);
    row.Serialize(ar);
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  LayerRow back;
  // Loads through the base class, so the call has to reach the record's own Serialize by virtual
  // dispatch.
  CObject& object = back;
  object.Serialize(ar);
  ASSERT_TRUE(ar.ok());
  EXPECT_EQ(back.name, L"居住");
  EXPECT_EQ(back.colour, 0xC2010203u);
}
