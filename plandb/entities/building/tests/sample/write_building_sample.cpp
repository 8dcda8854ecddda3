// Writes a drawing with the three sample buildings to the file named on the command line.
#include "plandb/entities/building/tests/sample/building_sample.h"
#include "plandb/tests/sample_writer.h"

int main(int argc, char** argv) {
  return plandb::writeSampleDrawing(argc, argv, building_sample::addAll);
}
