// Loading linetypes from a linetype file into a drawing's linetype table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/base/status.h"

class AcDbDatabase;

// What a load did with each linetype of the file that the names matched.
struct PxaLinetypeLoad {
  std::vector<std::wstring> loaded;   // new in the drawing
  std::vector<std::wstring> present;  // the drawing had one of that name: kept as it is
};

// Adds the linetypes of the file that `wanted` takes by name to the drawing. eFileNotFound for a
// file that cannot be read, eKeyNotFound when it takes none.
Acad::ErrorStatus pxaLoadLinetypes(AcDbDatabase* db,
                                   const std::function<bool(const std::wstring&)>& wanted,
                                   const std::string& path, PxaLinetypeLoad& result);
