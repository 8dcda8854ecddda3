// Fuzzes the town table place.dat of the sunlight place picker: whatever the file, a province is
// read whole from its fixed records or not at all, and a record read writes back as it stands
// when its name has a form of 22 bytes.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "pxa/sunlight/place/place_table.h"

namespace {

// Records of the first provinces: the name "城" and its number, and made-up degrees.
std::string firstProvinces(int provinces) {
  std::string bytes;
  for (int i = 0; i < pxa::kPlaceProvinceStarts[std::size_t(provinces)]; ++i) {
    std::string record;
    CString name;
    name.Format(L"城%d", i);
    pxa::PlaceRecordBytes({name, 100 + i * 0.5, 20 + i * 0.25}, record);
    bytes += record;
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFuzzSeed(folder, "four-provinces.dat", firstProvinces(4));
    writeFuzzSeed(folder, "one-province.dat", firstProvinces(1));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryFile file;
  if (!file.put({reinterpret_cast<const char*>(data), size})) return 0;
  const CString path(file.path().c_str());
  for (int province = 0; province < 32; ++province) {
    std::vector<pxa::PlaceRecord> places;
    CString why;
    const std::size_t first = std::size_t(pxa::kPlaceProvinceStarts[std::size_t(province)]);
    const std::size_t end = std::size_t(pxa::kPlaceProvinceStarts[std::size_t(province) + 1]);
    const bool read = pxa::ReadProvincePlaces(path, province, places, why);
    if (read != (size >= end * pxa::kPlaceRecordBytes))
      fuzzBroken("place_table_fuzz", "a province read short, or refused whole");
    if (read ? places.size() != end - first : !places.empty() || why.Find(path) != 0)
      fuzzBroken("place_table_fuzz", "a refused province kept records or named no file");
    for (std::size_t i = 0; read && i < places.size(); ++i) {
      const char* stored =
          reinterpret_cast<const char*>(data) + (first + i) * pxa::kPlaceRecordBytes;
      std::string again;
      // Only the degrees come back byte for byte: the name's bytes after its end are not kept.
      if (pxa::PlaceRecordBytes(places[i], again) &&
          std::memcmp(again.data() + pxa::kPlaceNameBytes, stored + pxa::kPlaceNameBytes,
                      pxa::kPlaceRecordBytes - pxa::kPlaceNameBytes) != 0)
        fuzzBroken("place_table_fuzz", "a record's degrees do not write back");
    }
  }
  return 0;
}
