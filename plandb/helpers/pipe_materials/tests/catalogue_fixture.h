// pipemat.dat written byte by byte, in an installation folder of the test's own.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "plandb/helpers/tests/test_dist.h"

namespace pipemattest {

// Little-endian numbers and archive strings in either form.
class CatalogueBytes {
 public:
  CatalogueBytes& int32(std::int32_t v) {
    // The shift works on the unsigned value, so negative numbers come out in two's complement: 3
    // gives 03 00 00 00 and -1 gives FF FF FF FF.
    for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
    return *this;
  }
  CatalogueBytes& real(double v) {
    // memcpy takes the double's bit pattern without breaking the aliasing rules; the shifts then
    // fix the byte order.
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) bytes.push_back(std::uint8_t(bits >> (8 * i)));
    return *this;
  }
  // The length in its one-, three- or seven-byte form.
  CatalogueBytes& length(std::uint32_t n) {
    // 0xFF, and 0xFFFF in the word, announce a longer form, and 0xFFFE is kept for the UTF-16
    // mark. So 300 becomes FF 2C 01, while 0xFFFE already takes seven bytes.
    if (n < 0xFF) return byte(std::uint8_t(n));
    byte(0xFF);
    if (n < 0xFFFE) return word(std::uint16_t(n));
    word(0xFFFF);
    return int32(std::int32_t(n));
  }
  // Marked UTF-16LE.
  CatalogueBytes& text(const std::wstring& s) {
    // The mark comes out as FF FE FF; the length after it counts 16-bit units, not bytes.
    byte(0xFF).word(0xFFFE).length(std::uint32_t(s.size()));
    for (wchar_t c : s) word(std::uint16_t(c));
    return *this;
  }
  // Unmarked 8-bit GBK.
  CatalogueBytes& gbk(const std::wstring& s) {
    std::string encoded;
    wideToCodePage(CodePage::kGbk, s, encoded);
    // Here the length counts encoded bytes, so three Chinese characters give 6.
    length(std::uint32_t(encoded.size()));
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    return *this;
  }
  CatalogueBytes& material(const std::wstring& name, const std::wstring& label, double hazen,
                           double colebrook, double manning,
                           const std::vector<std::vector<double>>& rows, bool wide = true) {
    if (wide)
      text(name).text(label);
    else
      gbk(name).gbk(label);
    real(hazen).real(colebrook).real(manning).int32(std::int32_t(rows.size()));
    // Each row must hold exactly nominal, outer and wall, because the loader reads three doubles
    // per counted row.
    for (const std::vector<double>& row : rows)
      for (double v : row) real(v);
    return *this;
  }
  CatalogueBytes& byte(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  CatalogueBytes& word(std::uint16_t v) { return byte(std::uint8_t(v)).byte(std::uint8_t(v >> 8)); }

  std::vector<std::uint8_t> bytes;
};

// A catalogue of three materials: one without rows, then two with their own rows.
inline CatalogueBytes threeMaterials() {
  CatalogueBytes b;
  // The count must match the material calls below. The first material takes 10 + 4 + 24 + 4 = 42
  // bytes, so the second starts at byte 46.
  b.int32(3)
      .material(L"空管材", L"", 100, 0.1, 0.012, {})
      .material(L"II级钢筋混凝土管", L"d", 120, 0.2, 0.014, {{300, 360, 30}, {400, 470, 35}})
      .material(L"球墨铸铁管", L"DN", 130, 0.3, 0.013, {{100, 118, 6}});
  return b;
}

class CatalogueFolder {
 public:
  // Makes the folders above the file but not the file itself, which write() supplies.
  CatalogueFolder() { makeFolders(folderOf(path())); }
  CString path() const { return joinPath(dist.path(), L"data/Code2011/pipemat.dat"); }
  void write(const CatalogueBytes& b) const { dist.write(L"data/Code2011/pipemat.dat", b.bytes); }
  std::string bytes() const {
    std::string read;
    readWholeFile(path(), read);
    return read;
  }
  TestDist dist;
};

}  // namespace pipemattest
