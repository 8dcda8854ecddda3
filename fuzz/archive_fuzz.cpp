// Fuzzes the archive stream as the parameter files load it: the input is an archive, read as a
// run of records whose kinds its own bytes choose (numbers, strings, counted lists), until it
// fails or ends. Each string loaded stores and loads back the same.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/base/archive.h"

namespace {

// The archive of a parameter file: kinds, then a counted list of named rows.
std::string seed() {
  CMemFile file;
  {
    CArchive out(&file, CArchive::store);
    out << BYTE(0) << 7 << BYTE(1) << 2.5 << BYTE(2) << CString(L"\x5730\x5757\x7f16\x53f7")
        << BYTE(3) << 2;
    out << CString(L"R1") << 1.5 << CString(L"R2") << 3.0;
  }
  return std::string(file.bytes().begin(), file.bytes().end());
}

void sameWhenStoredAndLoaded(const CString& text) {
  CMemFile file;
  {
    CArchive out(&file, CArchive::store);
    out << text;
  }
  file.SeekToBegin();
  CArchive in(&file, CArchive::load);
  CString back;
  in >> back;
  if (!in.ok() || back != text) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty())
    writeFuzzSeed(folder, "parameters", seed());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CMemFile file(std::vector<BYTE>(data, data + size));
  CArchive in(&file, CArchive::load);
  while (in.ok() && in.remaining() > 0) {
    BYTE kind = 0;
    in >> kind;
    int number = 0, count = 0;
    double real = 0;
    CString text;
    switch (kind % 4) {
      case 0: in >> number; break;
      case 1: in >> real; break;
      case 2:
        in >> text;
        if (in.ok()) sameWhenStoredAndLoaded(text);
        break;
      case 3:
        if (!in.readCount(count, 5)) break;
        for (int row = 0; row < count && in.ok(); ++row) in >> text >> real;
        break;
    }
  }
  return 0;
}
