// Elevation marks (the library blocks 室外标高 and 室内标高 with the height in their attribute
// 标高) and elevation points (a dot with its height beside it).
#pragma once

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace object {

// The count of characters after the last "." of the text (0 without one), at most 6.
int M_GetTextDecimals(const CString& text);
// The number at the start of the text; 0 when it begins with none.
double leadingNumber(const CString& text);

// An elevation mark at the point on the layer, scaled s, its 标高 the value with the decimals
// (negative: as many as the block's default text has); the outdoor block unless outdoor is 0.
// 1 when it is in the drawing; 0 when the block cannot be had or the append fails.
int M_InsertElevMark(const CString& layer, const AcGePoint3d& point, double value, double s,
                     int decimals, int outdoor);
// The marks of the height commands: outdoor, scaled h, the block's decimals.
int insertMark(const CString& layer, const AcGePoint3d& point, double value, double h);

// The 标高 attribute of a block reference: read (its text, the insertion point and the handle)
// or, with write 1, set to the new text. 1 when the reference has one; 0 for anything else.
int M_ElevMarkText(AcDbObjectId entity, const CString& newText, AcGePoint3d& position,
                   CString& text, CString& handle, int write);
// The value of the first mark of the layer near the point (within 10), else 0.
double markValueNear(const CString& layer, const AcGePoint3d& point);

// An elevation point of size h: a dot with the height to two decimals beside it.
void M_MakeElevPoint(const AcGePoint3d& point, const CString& layer, AcDbObjectId style, double h);

// A number text (text, attribute definition or multiline text) made an elevation mark at its
// place, the text erased once the mark is in the drawing. With keepText the text stays, an
// attribute definition gives its tag, a multiline text its plain text, and an empty text makes no
// mark. 1 when a mark was made.
int M_TextToElevMark(AcDbObjectId entity, const CString& layer, double s, int keepText = 0);

}  // namespace object
