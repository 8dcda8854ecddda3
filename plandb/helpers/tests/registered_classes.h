// The enabler's classes registered once per test or benchmark program, with the class hierarchy
// built.
#pragma once

#include "host/rx/rxclass.h"
#include "plandb/helpers/class_table.h"

namespace plandb {

inline void registerClassesOnce() {
  static const bool registered = [] {
    registerClasses(classTable());
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
}

}  // namespace plandb
