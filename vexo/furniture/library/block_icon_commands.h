// The library's commands, the browser and the block icons; their names and flags stand in
// vexo/commands.cpp.
#pragma once

#include <vector>

#include "host/base/cstring.h"

class AcDbDatabase;

namespace vexo {

// The names of every block record of the drawing in table order, erased ones left out (the
// spaces and anonymous blocks included).
std::vector<CString> AllBlockRecordNames(const AcDbDatabase* drawing);

// What vexo remembers while the module stays loaded: the library and block it ended on.
struct LibraryMemory {
  CString library, block;
};

void mkblkIcon();
void vexo();

}  // namespace vexo
