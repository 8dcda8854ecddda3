// Xdata of one text per application, attribute values by tag, and result-buffer lists.
#pragma once

#include "host/ge/gearrays.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"

// A chain with one item per index: type code i carrying a copy of text i as a string (selection
// filters of text groups). Null when the counts differ or are 0. The caller releases the chain.
resbuf* M_BuildList(const AcGeIntArray& types, const CStringArray& texts);
// A chain of RTSTR items, or of RTLONG items, in order; null for an empty array.
resbuf* M_ArrayToResbuf(const CStringArray& texts);
resbuf* M_ArrayToResbuf(const CDWordArray& numbers);
