// The block-icon command of the library; its name and flags stand in vexo/commands.cpp.
#pragma once

#include <vector>

#include "host/base/cstring.h"

class AcDbDatabase;

namespace vexo {

// The names of every block record of the drawing in table order, erased ones left out (the
// spaces and anonymous blocks included).
std::vector<CString> AllBlockRecordNames(const AcDbDatabase* drawing);

void mkblkIcon();

}  // namespace vexo
