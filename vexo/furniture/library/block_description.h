// What a library block carries in its definition's description text: its insertion flags, the
// layer it goes to and a comment; and the scale its flags give it in the drawing.
#pragma once

#include "host/base/cstring.h"

namespace vexo {

// Insertion rules of a library block, summed into its flag.
enum LibraryBlockFlag : int {
  kExplode = 1,       // exploded after insertion, the pieces on the block's layer
  kFreeScale = 2,     // inserted at scale 1, then sized by the user
  kMillimetre = 4,    // scale times the drawing-unit factor
  kDrawingScale = 8,  // scale times the drawing scale
  kHidden = 16,       // left out of the block list unless hidden blocks are shown
};

struct BlockDescription {
  CString flag, layer, comment;
  bool operator==(const BlockDescription&) const = default;
};

// The three fields of a description: each value runs from just behind the first occurrence of its
// key to the next ";" or the end of the text; a missing key gives an empty field.
BlockDescription ParseBlockDescription(const CString& text);
// "标志:%s;图层:%s;注释:%s;", the flag "0" when empty.
CString FormatBlockDescription(const BlockDescription& description);
// The flag text's leading decimal integer (spaces and a sign allowed); 0 when there is none.
int NumericFlag(const CString& flag);

// The uniform scale a block with these flags is inserted at: 1 with kFreeScale; otherwise the
// unit factor (kMillimetre) times the scale denominator (kDrawingScale), divided by 1000.
double InsertionScale(int flags, int unitFactor, int scaleDenominator);

}  // namespace vexo
