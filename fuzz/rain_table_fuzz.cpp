// Fuzzes rainparm.dat, the storm parameters of the cities: two counts, then the head and cells.
#include "parameter_fuzz.h"
#include "plandb/helpers/rain/rain_table.h"

namespace {

// Adapts the loader to the signature that readAndRoundTrip is given, as store does for the writer.
bool load(CArchive& ar, plandb::rain::RainTable& table) {
  return plandb::rain::loadRainTable(ar, table);
}
// The writer gives char while the fuzz helpers take BYTE, so the bytes are copied over one by one.
std::vector<BYTE> store(const plandb::rain::RainTable& table) {
  const std::vector<char> bytes = plandb::rain::rainTableBytes(table);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plandb::rain::RainTable table;
  // Six column heads and six cells make one full row.
  table.head = {L"省份", L"城市", L"A1", L"C", L"b", L"n"};
  table.cells = {L"上海", L"上海", L"17.812", L"0.837", L"15.57", L"0.821"};
  writeParameterSeed("rainparm.dat", store(table));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<plandb::rain::RainTable>(data, size, load, store);
  return 0;
}
