// Fuzzes the land-use hatch table HatchColor.dat: the row count, then each row's code, pattern,
// scale and angle with its own index. Whatever the bytes, the rows are read within them up to the
// first one out of step, and a table read whole writes back the same.
#include "object/tools/land_use/hatch_table.h"
#include "parameter_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  writeParameterSeed("HatchColor.dat", object::hatchTableBytes(object::defaultHatchRows()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<object::HatchRows>(data, size, object::loadHatchRows, object::hatchTableBytes);
  return 0;
}
