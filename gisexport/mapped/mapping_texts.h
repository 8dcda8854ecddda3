// The texts of a layer mapping and of its field mappings as the mapping database holds them. The
// recordsets read a text that is no UTF-8 (GBK bytes, a damaged byte) with U+FFFD in place of its
// bytes, and a NUL cuts it: such a mapping would export under names it does not have. It is
// refused with the name instead.
#pragma once

#include "host/base/cstring.h"
#include "host/office/database.h"

namespace gisexport {

// The message refusing the first text of the layer mapping or its field mappings that does not
// read whole, its bytes shown as far as they read; "" when all read whole (or the database is
// closed).
CString UnreadableMappingText(const CDatabase& database, int layerId);

}  // namespace gisexport
