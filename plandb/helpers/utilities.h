// Small helpers: MD5 digest of a text, 8-bit conversion, integer and string list tools.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"
#include "plandb/helpers/export.h"

// MD5 digest of the text's system code-page form: 32 lower-case hex digits, or with length 16
// the 16 digits from the ninth on.
PLANDB_API CString M_GetMD5(CString text, int length);

// Converts the text with its terminator into the system code page; the buffer size on success,
// 0 (and an empty buffer) when it does not fit or a character has no equivalent.
PLANDB_API int M_T2A(CString text, char* buffer, int size);

// Sorts ascending in place.
PLANDB_API void M_QuickSort(AcGeIntArray& list);

// Binary search of an ascending list: an index holding the key, or -1.
PLANDB_API int M_QuickSearch(AcGeIntArray list, int key);

// 1 and the index of the first entry equal to the value ignoring letter case; 0 (index
// untouched) when there is none.
PLANDB_API int M_HasValu(const CStringArray& list, CString value, int& index);
PLANDB_API int M_HasValu(const CStringArray& list, CString value);

// Sorts ascending in place in the user's text order (letter case counts last).
PLANDB_API void M_SortArray(CStringArray& list);

// Splits the line at every separator into fields (empty ones too); 1 when the separator occurs.
PLANDB_API int M_GetFromReadLine(CString line, wchar_t separator, CStringArray& fields);
