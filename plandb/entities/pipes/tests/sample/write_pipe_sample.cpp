// Writes a drawing with one sample pipe run of each class to the file named on the command line.
#include "plandb/entities/pipes/tests/sample/pipe_sample.h"
#include "plandb/tests/sample_writer.h"

int main(int argc, char** argv) {
  return plandb::writeSampleDrawing(argc, argv, pipe_sample::addAll);
}
