// The drawing the helpers work on.
#pragma once

#include "host/db/database.h"
#include "host/db/hostappservices.h"

namespace plandb {

inline AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

}  // namespace plandb
