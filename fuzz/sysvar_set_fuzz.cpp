// Fuzzes SysVarSet.dat, the settings the modules give the host: a count, then typed records.
#include "layer/sysvars/sysvar_files.h"
#include "parameter_fuzz.h"

namespace {

using Records = std::vector<layer::SysVarRecord>;

// The loader hands over its records one at a time through a callback, so they are gathered here.
bool load(CArchive& ar, Records& records) {
  return layer::loadSysVarSetRecords(
      ar, [&](const layer::SysVarRecord& r) { records.push_back(r); });
}
std::vector<BYTE> store(const Records& records) { return layer::sysVarSetBytes(records); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Records records(3);
  // The value's place differs by kind: 4133 is in the third field for 0, 2.5 in the fourth for 1,
  // 100 and 50 in the fourth and fifth for 3.
  records[0] = {L"OSMODE", 0, 4133, 0, 0, 0, L""};
  records[1] = {L"LTSCALE", 1, 0, 2.5, 0, 0, L""};
  records[2] = {L"LIMMAX", 3, 0, 100, 50, 0, L""};
  writeParameterSeed("SysVarSet.dat", store(records));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<Records>(data, size, load, store);
  return 0;
}
