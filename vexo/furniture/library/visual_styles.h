// The visual styles of the current drawing as the library's zoom window shows them: the reserved
// styles under the names the host shows, "缺省" for none.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"

class AcDbDatabase;

namespace vexo {

// The shown name of the drawing's visual style of that id: "缺省" when the drawing has no style
// of that id, the host's name for a reserved style, else the style's own name.
CString VisualStyleDisplayName(const AcDbDatabase* drawing, AcDbObjectId style);
// The shown names of the drawing's visual styles, in the dictionary's order.
std::vector<CString> VisualStyleDisplayNames(const AcDbDatabase* drawing);
// The drawing's visual style shown under that name (a reserved style by its shown name); null
// when it has none.
AcDbObjectId VisualStyleNamed(const AcDbDatabase* drawing, const CString& shown);

}  // namespace vexo
