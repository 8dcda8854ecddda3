// Fuzzes RoadcutPm.dat: 196 bytes of corner cuts.
#include "object/road/parameters/road_parm.h"
#include "parameter_fuzz.h"

// Mutation starts from the default table's bytes, written by the same roadCutBytes that the round
// trip uses to store what it read.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  writeParameterSeed("RoadcutPm.dat", object::roadCutBytes(object::defaultRoadTable()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  readAndRoundTrip<object::RoadTableCells>(data, size, object::loadRoadCut, object::roadCutBytes);
  return 0;
}
