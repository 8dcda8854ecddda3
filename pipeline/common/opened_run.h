// A pipe run of the id open for the scope as the run class asked for; null when the object does
// not open or is of another class.
#pragma once

#include "host/db/opened.h"
#include "plandb/entities/pipes/pipe_run.h"

namespace pipeline {

template <class Run>
class OpenedRun {
 public:
  OpenedRun(AcDbObjectId id, AcDb::OpenMode mode)
      : entity_(id, mode), run_(dynamic_cast<Run*>(entity_.get())) {}
  Run* operator->() const { return run_; }
  Run& operator*() const { return *run_; }
  explicit operator bool() const { return run_ != nullptr; }

 private:
  Opened<AcDbEntity> entity_;
  Run* run_;
};

}  // namespace pipeline
