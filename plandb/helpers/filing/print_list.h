// One row of an entity listing: two labelled columns on the command line.
#pragma once

#include "host/base/cstring.h"
#include "plandb/helpers/export.h"

// Prints "\n", the left column cut to 40 characters, a blank and the right column (nothing when
// the right label is empty).
PLANDB_API void M_PrintList(CString leftLabel, CString leftValue, CString rightLabel,
                            CString rightValue);
