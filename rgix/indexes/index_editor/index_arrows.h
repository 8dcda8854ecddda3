// Leader arrows from index blocks to the target each keeps in its extended data.
#pragma once

#include "host/base/cstring.h"

class AcDbBlockReference;

namespace rgix {

// The application name of an index block's arrow target, stored as "%.3f,%.3f".
inline constexpr const wchar_t* kArrowTarget = L"BASEPT";

// Draws the arrow of the block reference (open for writing) on the layer: a side line from near
// the outline corner nearest the target and a line from that corner, both to the target. A block
// without a target takes its insertion point as one. A target without a comma draws nothing, and
// so does a definition without an outline of more than three vertices (the target still stored).
void drawIndexArrow(AcDbBlockReference* block, const CString& layer);

}  // namespace rgix
