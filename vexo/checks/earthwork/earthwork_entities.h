// The entities every earthwork command makes, reads and erases: earthwork texts and circles, and
// the whole-drawing selections by layer.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/rx/resbuf.h"

namespace vexo {

// The application of the extended data that carries a volume text's area.
inline constexpr const wchar_t* kAreaApplication = L"TuFang";

// A single-line text at (x, y, 0), position and alignment point alike, centred on the baseline,
// rotation 0, width factor 0.7, in the style of that name when the drawing has one (else the
// host's default), with the drawing's current properties and then the layer; with attach 1 the
// area string as TuFang data. 1 when appended; else it is deleted and the answer is 0.
int TfMakeText(const CString& layer, const CString& style, const CString& text,
               const CString& area, double x, double y, double height, int attach);
// A circle with its centre in the current UCS. 1 when appended.
int TfMakeCircle(const CString& layer, const ads_point centre, double radius);
// 1 when the entity is a single-line text: its string, and its TuFang string when it has one
// (area left unchanged otherwise).
int TfReadText(const ads_name name, CString& text, CString& area);
// Replaces the string of a single-line text; anything else is left alone.
void TfSetTextString(const ads_name name, const CString& text);
// Erases every entity of the set (or of the list) that opens.
void TfEraseSet(const ads_name selection);
void TfEraseAll(const AcDbObjectIdArray& ids);
// Erases every entity of the drawing on the layer (its name matched as written).
void TfEraseLayer(const CString& layer);
// The entities of the whole drawing of the DXF types ("text", "LINE,ARC"; every type for null)
// on the layer (matched as written; every layer for an empty name, when types are given), in
// drawing order.
AcDbObjectIdArray TfSelectOnLayer(const wchar_t* types, const CString& layer);

}  // namespace vexo
