// Fuzzes the reader of the pipe-material catalogue "pipemat.dat": whatever the bytes, it reads
// within them, never makes more materials or rows than the bytes can hold, and what it read
// whole writes back as it read.
#include <cstdint>

#include "parameter_fuzz.h"
#include "plandb/helpers/pipe_materials/pipe_mat_table.h"

namespace {

plandb::PipeMatTable seed() {
  plandb::PipeMatTable table;
  table.materials.push_back({L"空管材", L"", 100, 0.1, 0.012, {}});
  table.materials.push_back(
      {L"球墨铸铁管", L"DN", 130, 0.1, 0.013, {{100, 118, 6.1}, {150, 170, 6.3}}});
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  writeParameterSeed("pipemat.dat", plandb::pipeMatBytes(seed()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<plandb::PipeMatTable>(
      data, size,
      [](CArchive& ar, plandb::PipeMatTable& t) { return plandb::loadPipeMatTable(ar, t); },
      [](const plandb::PipeMatTable& t) { return plandb::pipeMatBytes(t); });
  return 0;
}
