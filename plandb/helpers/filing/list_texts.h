// The texts of an entity listing's values.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace plandb::filing {

// The text in double quotes.
CString quoted(const CString& text);
// A real with two decimals.
CString real2(double value);
// A real with three decimals.
CString real3(double value);
// A whole number.
CString integer(int value);
// 是 for a flag that is set, else 否.
CString yesNo(int flag);
// x,y,z with three decimals each.
CString pointText(const AcGePoint3d& p);
// The name of a symbol-table record (a text style) in double quotes; two double quotes when the
// record cannot be opened.
CString quotedRecordName(AcDbObjectId id);
// The name of a material in double quotes; two double quotes when the id is null or names no
// material that opens.
CString quotedMaterialName(AcDbObjectId id);

}  // namespace plandb::filing
