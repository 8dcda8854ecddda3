// write_paths_sample FILE LINETYPES: a drawing with the sample paths, the retaining wall and its
// windows, the paths' centre-line linetype "DASHDOT" loaded from the linetype file LINETYPES.
#include <cstdio>

#include "host/base/codepage.h"
#include "host/db/hostappservices.h"
#include "host/rx/rxclass.h"
#include "plandb/entities/site/path/tests/sample/paths_sample.h"
#include "plandb/helpers/class_table.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_paths_sample FILE LINETYPES\n");
    return 2;
  }
  plandb::registerClasses(plandb::classTable());
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  if (!paths_sample::loadCentreLinetype(db, utf8ToWideLenient(argv[2]).c_str())) {
    std::fprintf(stderr, "write_paths_sample: %s: the file gives no linetype DASHDOT\n", argv[2]);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return 1;
  }
  paths_sample::addAll(db);
  const Acad::ErrorStatus saved = db.saveAs(utf8ToWideLenient(argv[1]).c_str());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (saved != Acad::eOk) {
    std::fprintf(stderr, "write_paths_sample: %s: the drawing cannot be written\n", argv[1]);
    return 1;
  }
  return 0;
}
