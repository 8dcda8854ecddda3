// Values of control-index blocks by their 33 captions: of one block in the drawing, or of every
// block on the index layer of another drawing.
#pragma once

#include <array>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"

namespace rgix {

inline constexpr int kIndexCaptions = 33;
using IndexValues = std::array<CString, kIndexCaptions>;

// Positions of the captions that these tools read.
enum IndexCaption : int {
  kNumberCaption = 0,
  kCodeCaption = 1,
  kFloorAreaCaption = 11,
  kFacilitiesCaption = 23,
};

// For each caption i that an attribute names (the caption or the other name of its field, case
// ignored), values[i] = the attribute's text; other entries are left as they are. 1 when any
// attribute named a caption; 0 for other entities.
int M_ReadIndexBlockValues(AcDbObjectId entity, IndexValues& values);
// The index blocks of a drawing file (those on the layer of key KZ-KZB, case ignored, whose
// attributes name any caption): their insertion points, value `field` and land-use code, in
// model-space order. 1 when any block was taken; 0 when the file cannot be read or holds none,
// and then `why`, when given, says which ("FILE: reason").
int M_ReadIndexBlocksFromDwg(const CString& path, int field, AcGePoint3dArray& points,
                             CStringArray& values, CStringArray& codes, CString* why = nullptr);
// Sorts ascending, case ignored.
void M_SortNoCase(CStringArray& texts);
// The file chosen to read index blocks from, "控制指标规划图.dwg" beside the current drawing
// preset; false on cancel.
bool M_ChooseIndexPlanFile(CString& path);

}  // namespace rgix
