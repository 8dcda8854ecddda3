// Writes the parcels sample to the file named on the command line.
#include "examples/sample_parcels/parcels_sample.h"
#include "plandb/tests/sample_writer.h"

int main(int argc, char** argv) {
  return plandb::writeSampleDrawing(argc, argv, parcels_sample::addAll);
}
