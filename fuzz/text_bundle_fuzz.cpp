// Fuzzes the reader of the text module's parameter bundle: whatever the bytes, the entries it
// hands over fit in what is left of the bundle, their paths are judged, and a damaged bundle is
// told as damaged rather than read past its end.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "fuzz_support.h"
#include "text/tools/parameter_bundle/bundle_format.h"

namespace {

// A bundle of the entries, as the save writes it.
std::string bundleOf(const std::vector<std::pair<CString, std::string>>& entries) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << CString(text::kBundleTag) << static_cast<int>(entries.size());
    for (const auto& [path, bytes] : entries) {
      ar << path << static_cast<int>(bytes.size());
      ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    }
    ar.Close();
  }
  const std::vector<BYTE> bytes = memory.bytes();
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// The seeds: a bundle of a data file, an empty entry and a library file, and one of refused paths.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFuzzSeed(folder, "bundle", bundleOf({{L"data\\Code2011\\LandCode.dat", "codes"},
                                              {L"data\\empty.dat", ""},
                                              {L"lib\\system.dwg", "drawing"}}));
    writeFuzzSeed(folder, "refused",
                  bundleOf({{L"..\\evil.dat", "x"},
                            {CString(std::wstring(L"data\\x\0y.txt", 12)), "y"}}));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CMemFile file(std::vector<BYTE>(data, data + size));
  CArchive ar(&file, CArchive::load);
  text::BundleReader reader(ar);
  int declared = 0;
  if (!reader.readHeader(declared)) return 0;
  CString path;
  int entrySize = 0;
  ULONGLONG taken = 0;
  while (reader.nextEntry(path, entrySize)) {
    text::isSafeBundlePath(path);
    if (!reader.readContents(entrySize, [&](const BYTE*, UINT count) {
          taken += count;
          return true;
        }))
      break;
  }
  if (taken > size) __builtin_trap();
  return 0;
}
