// Writes a drawing with one entity of each drafting class to the file named on the command line.
#include "plandb/entities/drafting/tests/sample/drafting_sample.h"
#include "plandb/tests/sample_writer.h"

int main(int argc, char** argv) {
  return plandb::writeSampleDrawing(argc, argv, drafting_sample::addAll);
}
