// Xdata of one text per application, attribute values by tag, and result-buffer lists.
#pragma once

#include <span>

#include "host/db/blockreference.h"
#include "host/db/entity.h"
#include "host/db/polyline.h"
#include "host/ge/gearrays.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"
#include "plandb/helpers/export.h"

// Sets the entity's xdata of the application (registered in the working database) to the one
// text; other applications keep theirs. The entity must be open for writing. 1 when accepted.
PLANDB_API int M_AddXdata(AcDbEntity* entity, CString application, CString value);
PLANDB_API int M_AddEntXdata(const ads_name name, CString application, CString value);
// The last group-1000 text of the application's xdata; 0 (output untouched) when there is none.
PLANDB_API int M_GetXdata(const AcDbEntity* entity, CString application, CString& value);
PLANDB_API int M_GetEntXdata(const ads_name name, CString application, CString& value);
// The entity's handle as hexadecimal text; 0 when it does not open or has no handle.
PLANDB_API int M_GetEntHandIdText(const ads_name name, CString& text);

// Attribute values by tag: the tag and value arrays hold kAttributeSlots entries each.
namespace plandb {
constexpr int kAttributeSlots = 50;
// M_GetXdata for any object.
int objectXdata(const AcDbObject* object, CString application, CString& value);
// M_AddXdata for several applications at once, in their order: one text each.
struct XdataItem {
  CString application, value;
};
int addXdataItems(AcDbEntity* entity, std::span<const XdataItem> items);
}  // namespace plandb
// Empties every value, then gives each slot whose tag matches an attribute's (case ignored) that
// attribute's text; 1 when any slot matched.
PLANDB_API int M_GetAttribValu(const AcDbBlockReference* reference, const CString* tags,
                               CString* values);
// Sets every attribute's text to the value of the first slot whose tag matches (case ignored),
// or empties it when none matches; 1 when any text was set.
PLANDB_API int M_SetAttribValu(const AcDbBlockReference* reference, const CString* tags,
                               const CString* values);

// A chain with one item per index: type code i carrying a copy of text i as a string (selection
// filters of text groups). Null when the counts differ or are 0. The caller releases the chain.
PLANDB_API resbuf* M_BuildList(const AcGeIntArray& types, const CStringArray& texts);
// A chain of RTSTR items, or of RTLONG items, in order; null for an empty array.
PLANDB_API resbuf* M_ArrayToResbuf(const CStringArray& texts);
PLANDB_API resbuf* M_ArrayToResbuf(const CDWordArray& numbers);
// The polyline's outline as a chain of RT3DPOINT items (z 0): arcs subdivided, points closer than
// 2.0 to the next dropped, self-crossing loops cut off at the crossing. Null for fewer than 3.
PLANDB_API resbuf* M_GetResBuf(const AcDbPolyline* polyline);
