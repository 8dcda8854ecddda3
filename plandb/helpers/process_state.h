// The enabler's process-wide state: filled at first use, kept until the library unloads.
#pragma once

#include <memory>

#include "host/win/arrays.h"
#include "host/win/icon.h"
#include "host/base/cstring.h"

namespace plandb {

struct ProcessState {
  CString installationFolder;      // with its trailing separator once read
  CStringArray layerRows;          // key, layer name, linetype: three entries per row
  CDWordArray layerColours;        // one per row
  CString productKey = L"Software\\PxaWare\\pxa6";
  double sunlightFactor = 0;       // 0 until read or stored
  std::unique_ptr<PxaIconImage> icon;  // the system's icon once loaded
};

ProcessState& processState();

// Back to the state at library load (tests: a new host process).
void resetProcessState();

}  // namespace plandb
