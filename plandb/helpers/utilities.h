// Small helpers: MD5 digest of a text, 8-bit conversion, integer and string list tools.
#pragma once

#include "host/ge/gearrays.h"
#include "host/win/cstring.h"

// MD5 digest of the text's system code-page form: 32 lower-case hex digits, or with length 16
// the 16 digits from the ninth on.
CString M_GetMD5(CString text, int length);

// Converts the text with its terminator into the system code page; the buffer size on success,
// 0 (and an empty buffer) when it does not fit or a character has no equivalent.
int M_T2A(CString text, char* buffer, int size);

// Sorts ascending in place.
void M_QuickSort(AcGeIntArray& list);

// Binary search of an ascending list: an index holding the key, or -1.
int M_QuickSearch(AcGeIntArray list, int key);
