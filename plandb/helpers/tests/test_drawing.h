// A new drawing made the host's working database for a test.
#pragma once

#include "host/db/database.h"
#include "host/db/hostappservices.h"

class TestDrawing {
 public:
  TestDrawing() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~TestDrawing() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  TestDrawing(const TestDrawing&) = delete;
  TestDrawing& operator=(const TestDrawing&) = delete;

  AcDbDatabase db;
};
