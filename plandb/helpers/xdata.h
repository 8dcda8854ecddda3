// Xdata of one text per application, attribute values by tag, and result-buffer lists.
#pragma once

#include "host/db/entity.h"
#include "host/ge/gearrays.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"

// Sets the entity's xdata of the application (registered in the working database) to the one
// text; other applications keep theirs. The entity must be open for writing. 1 when accepted.
int M_AddXdata(AcDbEntity* entity, CString application, CString value);
int M_AddEntXdata(const ads_name name, CString application, CString value);
// The last group-1000 text of the application's xdata; 0 (output untouched) when there is none.
int M_GetXdata(const AcDbEntity* entity, CString application, CString& value);
int M_GetEntXdata(const ads_name name, CString application, CString& value);
// The entity's handle as hexadecimal text; 0 when it does not open or has no handle.
int M_GetEntHandIdText(const ads_name name, CString& text);

// A chain with one item per index: type code i carrying a copy of text i as a string (selection
// filters of text groups). Null when the counts differ or are 0. The caller releases the chain.
resbuf* M_BuildList(const AcGeIntArray& types, const CStringArray& texts);
// A chain of RTSTR items, or of RTLONG items, in order; null for an empty array.
resbuf* M_ArrayToResbuf(const CStringArray& texts);
resbuf* M_ArrayToResbuf(const CDWordArray& numbers);
