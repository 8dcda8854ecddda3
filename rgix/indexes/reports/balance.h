// Land-use statistics of the parcels: the area of every code met and of every code above it in
// the code table, its share in percent, and the placeholders of the balance templates that take
// them ("_[code]_" the area in hectares, "_<code>_" the percent).
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"

class AcDbBlockReference;

namespace rgix {

// Selects parcels (Enter takes all) and sums their areas by code: 1 when the percents were
// computed. The message lists the codes the table does not know (empty when it knows all).
// `why`, when given, says why the code table gave nothing ("FILE: reason").
int M_GetLandAreaStats(CStringArray& codes, AcGeDoubleArray& areas, AcGeDoubleArray& percents,
                       CStringArray& absentCodes, CString& message, CString* why = nullptr);
// The placeholders and their values: per code the area pair, then the percent pair; the codes
// of the result, then the absent codes with "0.00". Left empty unless the arrays match.
void M_MakeAreaPlaceholders(const CStringArray& codes, const CStringArray& absentCodes,
                            const AcGeDoubleArray& areas, const AcGeDoubleArray& percents,
                            CStringArray& placeholders, CStringArray& values);
// The block definition of the name, read from the data folder's drawing of that name when the
// drawing lacks it: 1 with its id.
int M_LoadTemplateBlock(CString blockName, AcDbObjectId& id);
// Explodes the reference and appends its parts to the current space and to the selection set,
// the placeholders in table cells replaced and their texts 1.5 × height in row 0 and height
// below. 1 when a part was appended.
int M_FillTableBlock(const AcDbBlockReference& reference, double height,
                     const CStringArray& placeholders, const CStringArray& values,
                     ads_name selection);

}  // namespace rgix
