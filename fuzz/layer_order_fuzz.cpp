// Fuzzes orderParm.dat, the drawing order of the layers: a count, then the names.
#include "layer/layers/layer_order.h"
#include "parameter_fuzz.h"

namespace {

bool load(CArchive& ar, std::vector<CString>& names) {
  return layer::loadLayerOrderRecords(ar, names);
}
std::vector<BYTE> store(const std::vector<CString>& names) {
  return layer::layerOrderBytes(names);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  writeParameterSeed("orderParm.dat", store({L"DX-DIX", L"道路红线", L"YD-CODE"}));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<std::vector<CString>>(data, size, load, store);
  return 0;
}
