// Writes a drawing with the three sample lines to the file named on the command line.
#include "plandb/entities/pipes/tests/sample/pole_lines_sample.h"
#include "plandb/tests/sample_writer.h"

int main(int argc, char** argv) {
  return plandb::writeSampleDrawing(argc, argv, pole_lines_sample::addAll);
}
