// Writes the plan of the sheet tests to plan.dwg (or the file named on the command line): the
// street blocks, road and parcels, the page template, and the boundaries of sheets 1 to 3, each
// of the main box's proportions so that its viewports fill the box.
#include <cstdio>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"

int main(int argc, char** argv) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  plantest::makePlan();
  plantest::addSheet(L"1", 0, 0, 133, 130);
  plantest::addSheet(L"2", 133, 0, 266, 130);
  plantest::addSheet(L"3", 266, 0, 400, 130);
  const CString path = argc > 1 ? CString(argv[1]) : CString(L"plan.dwg");
  const Acad::ErrorStatus status = db.saveAs(path.GetString());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (status == Acad::eOk) return 0;
  std::fprintf(stderr, "cannot write %ls\n", path.GetString());
  return 1;
}
