// Fuzzes rgix.dat, the defaults of the index editor: a count, then the texts.
#include "parameter_fuzz.h"
#include "rgix/indexes/index_editor/index_defaults.h"

namespace {

bool load(CArchive& ar, CStringArray& texts) { return rgix::loadIndexDefaults(ar, texts); }
std::vector<BYTE> store(const CStringArray& texts) { return rgix::indexDefaultsBytes(texts); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CStringArray texts;
  for (const wchar_t* text : {L"R21", L"1.8", L"", L"35%", L"二类居住"}) texts.Add(text);
  writeParameterSeed("rgix.dat", store(texts));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<CStringArray>(data, size, load, store);
  return 0;
}
