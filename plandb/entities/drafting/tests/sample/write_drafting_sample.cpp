// Writes a drawing with one entity of each drafting class to the file named on the command line.
#include <cstdio>
#include <string>

#include "host/db/hostappservices.h"
#include "host/rx/rxclass.h"
#include "plandb/entities/drafting/tests/sample/drafting_sample.h"
#include "plandb/helpers/class_table.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s drawing.dwg\n", argv[0]);
    return 2;
  }
  plandb::registerClasses(plandb::classTable());
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  drafting_sample::addAll(db);
  const std::string name = argv[1];
  const Acad::ErrorStatus es = db.saveAs(std::wstring(name.begin(), name.end()).c_str());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (es != Acad::eOk) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
