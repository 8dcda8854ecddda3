// Index-block kinds: the five block definitions a parcel draws by theme, their library drawings,
// the parcel attribute tags an index block's attributes take their values by, and the running
// parcel codes written into index blocks.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/win/arrays.h"

class AcDbBlockReference;
class AcdbPxaLand;

namespace rgix {

// One kind: the block name, the mask of its drawings in the data folder and the chooser's title.
struct IndexBlockKind {
  int theme;  // -1 for the control-index kind of every other theme
  const wchar_t* blockName;
  const wchar_t* mask;
  const wchar_t* title;
};
// The kind a theme shows.
const IndexBlockKind& indexBlockKind(int theme);
// Stores the definition as the parcel's block of the theme's kind.
void setIndexBlockOf(AcdbPxaLand& land, int theme, AcDbObjectId block);

// The 50 parcel attribute tags: the 33 captions, then empty entries. Always 1.
int M_GetLandAttTags(CStringArray& tags);
// Appends to the reference an attribute per non-constant attribute definition of the block,
// its text the value of the first tag entry naming it (else its default), heights and offsets
// scaled; 1 when at least one was appended.
int M_AddBlockAttribs(AcDbBlockReference* reference, AcDbObjectId block, const CStringArray& tags,
                      const CStringArray& values, double scale);

// Defines the theme's kind from the drawing file; 0 with nothing changed when the file cannot be
// read or the definition not made.
int defineIndexBlockKind(const CString& path, int theme, AcDbObjectId& block);
// Writes the code counted on from `first` into the 地块编码 attributes of each block reference
// in order; 0 with nothing changed when `first` gives no code.
int renumberIndexBlocks(const AcDbObjectIdArray& blocks, const CString& first);

}  // namespace rgix
