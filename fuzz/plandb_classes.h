// For the targets that read the enabler's entities: its classes registered once, and a working
// drawing for what the readers look up in it.
#pragma once

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "plandb/helpers/tests/registered_classes.h"

inline void useEnablerClasses() {
  plandb::registerClassesOnce();
  static AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}
