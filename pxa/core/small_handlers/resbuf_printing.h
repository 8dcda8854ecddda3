// A result-buffer chain printed on the command line, one line a group, by its type code.
#pragma once

#include "host/base/cstring.h"
#include "host/rx/resbuf.h"

namespace pxa {

// The line of one item ("(8 . \"0\")\n"), empty for a type code that prints nothing.
CString resbufLine(const resbuf& item);
// Prints every item's line.
void PrintResbufList(const resbuf* first);

}  // namespace pxa
