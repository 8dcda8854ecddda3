// Fuzzes the reader of the pipe-material catalogue "pipemat.dat": whatever the bytes, it reads
// within them, never makes more materials or rows than the bytes can hold, and what it read
// whole writes back as it read.
#include <cstdint>

#include "parameter_fuzz.h"
#include "pipeline/materials/pipe_mat_table.h"

namespace {

pipeline::PipeMatTable seed() {
  pipeline::PipeMatTable table;
  table.materials.push_back({L"空管材", L"", 100, 0.1, 0.012, {}});
  table.materials.push_back(
      {L"球墨铸铁管", L"DN", 130, 0.1, 0.013, {{100, 118, 6.1}, {150, 170, 6.3}}});
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  writeParameterSeed("pipemat.dat", pipeline::pipeMatBytes(seed()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<pipeline::PipeMatTable>(
      data, size,
      [](CArchive& ar, pipeline::PipeMatTable& t) { return pipeline::loadPipeMatTable(ar, t); },
      [](const pipeline::PipeMatTable& t) { return pipeline::pipeMatBytes(t); });
  return 0;
}
