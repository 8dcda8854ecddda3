// Writes a drawing with the three sample roads to the file named on the command line.
#include "plandb/entities/road/tests/sample/road_sample.h"
#include "plandb/tests/sample_writer.h"

int main(int argc, char** argv) {
  return plandb::writeSampleDrawing(argc, argv, road_sample::addAll);
}
