// The host's application services: the working database that calls without one act on.
#pragma once

class AcDbDatabase;

class AcDbHostApplicationServices {
public:
  // The database that entity defaults, lookups and the editor use; null when none.
  AcDbDatabase* workingDatabase() const { return working_; }
  void setWorkingDatabase(AcDbDatabase* db) { working_ = db; }

private:
  AcDbDatabase* working_ = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
