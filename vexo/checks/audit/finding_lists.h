// The lists that finding lines end in: names and texts, each between ASCII double quotes.
#pragma once

#include <vector>

#include "host/base/cstring.h"

namespace vexo {

// "A"。 / "A"和"B"。 / "A"、"B"和"C"。 — the first alone, later ones after "、", the last of two
// or more after "和"; the list ends with "。".
CString AuditNameList(const std::vector<CString>& names);

// "A"、"B"、"C": the first alone, every later one after "、".
CString AuditTextList(const std::vector<CString>& texts);

}  // namespace vexo
