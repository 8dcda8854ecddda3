// A drawing made the working one for a benchmark, with the enabler's classes registered.
#pragma once

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "plandb/helpers/tests/registered_classes.h"

struct WorkingDrawing {
  AcDbDatabase db;
  WorkingDrawing() {
    plandb::registerClassesOnce();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  ~WorkingDrawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
};
