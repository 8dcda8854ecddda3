// The sheet index mark: the block "索引图" with the sheet referred to and the index number.
#pragma once

#include "host/base/cstring.h"
#include "host/db/blockreference.h"

namespace pxa {

// The attributes of the block's non-constant definitions on the reference, scaled and moved to
// it: "图号" gets the sheet number, "编号" the index number, any other tag the text set last.
void addIndexAttributes(AcDbObjectId block, AcDbBlockReference& reference, const CString& sheet,
                        const CString& index, double scale);
// The index number cut to as many characters as the sheet number has.
CString indexNumberForSheet(const CString& index, const CString& sheet);

}  // namespace pxa
