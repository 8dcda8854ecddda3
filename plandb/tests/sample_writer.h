// The main of a program that writes a sample drawing: the enabler's classes registered, the
// drawing filled by `fill` and saved under the one name given on the command line.
#pragma once

#include <cstdio>
#include <string>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/class_table.h"

namespace plandb {

inline int writeSampleDrawing(int argc, char** argv, void (*fill)(AcDbDatabase&)) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s drawing.dwg\n", argv[0]);
    return 2;
  }
  registerClasses(classTable());
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  fill(db);
  const std::string name = argv[1];
  const Acad::ErrorStatus es = db.saveAs(std::wstring(name.begin(), name.end()).c_str());
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  if (es != Acad::eOk) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

}  // namespace plandb
