// What every drawing check reads the same way: the drawing's entities by a selection filter, the
// layer name of a standard key, and numbers at the start of texts.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

namespace vexo {

// The ids of the drawing's entities that pass the filter (selection mode "X"), in selection
// order; empty when nothing passes.
AcDbObjectIdArray AuditSelectAll(const resbuf* filter);

// The filter of entities of the types (a comma-separated list) on the layer, the layer matched as
// written; a block name too when one is given.
ResbufChain AuditFilterOnLayer(const wchar_t* types, const CString& layer,
                               const wchar_t* blockName = nullptr);

// The layer name of a standard layer key; the layer is not made.
CString AuditLayerOf(const wchar_t* key);

// The decimal number at the start of the text after leading blanks; 0 when there is none.
double AuditLeadingNumber(const CString& text);

}  // namespace vexo
