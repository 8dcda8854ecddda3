// write_planting_sample FILE PICTURE TREE_PICTURE: a drawing with the sample shrub areas and
// trees, one area showing the picture and one tree the tree picture.
#include <cstdio>

#include "host/base/codepage.h"
#include "host/db/hostappservices.h"
#include "host/rx/rxclass.h"
#include "plandb/entities/landscape/tests/sample/planting_sample.h"
#include "plandb/helpers/class_table.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: write_planting_sample FILE PICTURE TREE_PICTURE\n");
    return 2;
  }
  plandb::registerClasses(plandb::classTable());
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  planting_sample::addAll(db, utf8ToWideLenient(argv[2]).c_str(),
                          utf8ToWideLenient(argv[3]).c_str());
  const Acad::ErrorStatus saved = db.saveAs(utf8ToWideLenient(argv[1]).c_str());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (saved != Acad::eOk) {
    std::fprintf(stderr, "write_planting_sample: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
