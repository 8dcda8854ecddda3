// Ownership of objects the helpers open by pointer: closed when the guard goes.
#pragma once

#include <memory>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/object.h"

namespace plandb {

struct CloseObject {
  void operator()(AcDbObject* object) const { object->close(); }
};

// An object that is open (or new and added) and must be closed on every exit.
template <class T> using OpenObject = std::unique_ptr<T, CloseObject>;

// A new object not yet in a database: deleted unless released to the database.
template <class T> using NewObject = std::unique_ptr<T>;

inline AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

}  // namespace plandb
