// Fuzzes RoadParm.dat: the junction kind and angle influence, then 196 bytes of turning radii.
#include "object/road/parameters/road_parm.h"
#include "parameter_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  object::RoadParmFile file;
  file.cells = object::defaultRoadTable();
  writeParameterSeed("RoadParm.dat", object::roadParmBytes(file));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<object::RoadParmFile>(data, size, object::loadRoadParm, object::roadParmBytes);
  return 0;
}
