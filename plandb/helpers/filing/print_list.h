// One row of an entity listing: two labelled columns on the command line.
#pragma once

#include "host/base/cstring.h"
#include "plandb/helpers/export.h"

// Prints "\n", the left column, a blank and the right column. The left column is its label and
// value followed by up to 19 blanks, no wider than `width` characters; a label and value longer
// than that are printed whole.
PLANDB_API void M_PrintRow(const CString& left, const CString& right, int width);

// Prints a row whose left column is at most 40 characters wide; the right column is empty when
// the right label is.
PLANDB_API void M_PrintList(CString leftLabel, CString leftValue, CString rightLabel,
                            CString rightValue);
