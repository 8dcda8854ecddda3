// Writes a drawing with the terrain sample to the file named on the command line.
#include "plandb/entities/landscape/tests/terrain/sample/terrain_sample.h"
#include "plandb/tests/sample_writer.h"

int main(int argc, char** argv) {
  return plandb::writeSampleDrawing(argc, argv, terrain_sample::addAll);
}
