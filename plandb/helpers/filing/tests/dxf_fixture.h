// What the DXF tests of the enabler's records share: a drawing that is the working database while
// it lives, with the enabler's classes registered.
#pragma once

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "plandb/helpers/tests/registered_classes.h"

namespace dxf_test {

struct Drawing {
  // `defaults`: the tables, spaces and styles of a new drawing; without, an empty database to
  // read a drawing file into.
  explicit Drawing(bool defaults = true) : db(defaults) {
    plandb::registerClassesOnce();
    previous = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  ~Drawing() { acdbHostApplicationServices()->setWorkingDatabase(previous); }
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  AcDbDatabase db;
  AcDbDatabase* previous;
};

}  // namespace dxf_test
