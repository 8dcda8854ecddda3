// The library blocks of the data folder (title block, countersign block, wind rose, scale bar):
// their definitions found in the drawing or loaded from the drawing of their name, the
// attributes a new reference takes from its definition, and attribute values by tag.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"

class AcDbBlockReference;

namespace vexo {

inline constexpr const wchar_t* kTitleBlock = L"图签";
inline constexpr const wchar_t* kCountersignBlock = L"会签";
inline constexpr const wchar_t* kWindRoseBlock = L"风玫瑰";
inline constexpr const wchar_t* kScaleBarBlock = L"比例尺";

// The working drawing's block of that name, or the whole drawing "<data folder><name>.dwg"
// defined as it. 1 with its id; 0 without a drawing or a data folder, when the library drawing
// is missing or unreadable, or when it cannot be defined.
int FindOrLoadLibraryBlock(const CString& name, AcDbObjectId& id);
// Gives the new reference one attribute per attribute definition of the block that is not
// constant: the definition's text, tag, flags, style and properties, its position and height
// times the scale. The attributes follow the reference's rotation about its insertion point, so
// those of an unturned reference stand exactly at the scaled definition positions.
void AddBlockAttributes(AcDbObjectId block, AcDbBlockReference* reference, double scale);
// A reference of the block at the world point with one scale on all axes and the rotation, the
// drawing's default properties, then the layer, and its attributes; appended to the current
// space: 1 with its name, else it is deleted and the answer is 0.
int InsertLibraryReference(AcDbObjectId block, const AcGePoint3d& at, double scale,
                           double rotation, const CString& layer, ads_name name);
// Writes the value into (set 1) or reads it from (set 0; the last match wins) every attribute of
// the reference with that tag (case ignored); 1 when any matched, the value untouched otherwise.
int AccessBlockAttribute(const ads_name reference, const CString& tag, CString& value, int set);

}  // namespace vexo
