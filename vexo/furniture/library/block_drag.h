// What the block list offers when a block's name is dragged out of it: one block of global
// memory under the clipboard's text format, laid out as a dropped-files header (name offset 20,
// point 0,0, non-client and wide-character flags 0), the name in 16-bit characters and 10 zero
// bytes: 2n + 30 bytes for a name of n characters.
#pragma once

#include "host/base/cstring.h"
#include "host/win/clipboard.h"

namespace vexo {

constexpr int kDraggedNameLimit = 254;  // longer names are cut

// A new block (zero-filled, movable, shareable) for the name; null when memory cannot be had.
HGLOBAL MakeBlockDragData(const CString& name);

}  // namespace vexo
