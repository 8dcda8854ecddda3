// write_courts_sample FILE: a drawing with the sample sports grounds.
#include "plandb/entities/site/courts/tests/sample/courts_sample.h"
#include "plandb/tests/sample_writer.h"

int main(int argc, char** argv) {
  return plandb::writeSampleDrawing(argc, argv, courts_sample::addAll);
}
