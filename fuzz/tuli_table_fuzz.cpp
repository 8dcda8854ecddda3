// Fuzzes TuliParm.dat, the legend table: a count, then per row three strings and a mask.
#include "parameter_fuzz.h"
#include "vexo/furniture/legends/tuli_table.h"

namespace {

bool load(CArchive& ar, vexo::TuliTable& table) { return vexo::loadTuliRecords(ar, table); }
std::vector<BYTE> store(const vexo::TuliTable& table) { return vexo::tuliFileBytes(table); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vexo::TuliTable table;
  table.append({L"居住用地", L"YD-R", L"0", 1});
  table.append({L"路灯", L"", L"1", 10});
  writeParameterSeed("TuliParm.dat", store(table));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<vexo::TuliTable>(data, size, load, store);
  return 0;
}
