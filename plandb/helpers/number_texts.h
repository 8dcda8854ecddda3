// Numbers as printf writes them, without its cost: the texts drawings and index blocks show.
#pragma once

#include "host/base/cstring.h"

namespace plandb {

// The value as "%.*f" writes it with that many decimals.
CString fixedText(double value, int decimals);
// The value as "%d" writes it.
CString wholeText(int value);

}  // namespace plandb
