// Current-state records: closed polylines on a record layer carrying one xdata application per
// field of the current-state sheet, with a name text and, for land records, a solid fill on the
// land-use layer.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"

namespace rgix {

class CLineInfo;

// One kind of record: its sheet page, record layer key, field applications in order and the
// field that names the land-use fill (-1 for none).
struct XzKind {
  const wchar_t* layerKey;
  std::vector<const wchar_t*> fields;
  int fillIndex;
};
const std::vector<XzKind>& M_XzKinds();

// The drawing scale's denominator over 2000 (0.5 at 1:1000).
double M_XzScaleFactor();
// The closed outline, factor x 2.4 wide, linetype scale factor, on the layer: 1 with its area and
// id when appended.
int M_MakeXzOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                    const CString& layer, double factor, double* area, AcDbObjectId* id);
// The fields of the sheet's page as the record stores them (page 2's counts "%d", its density
// "%.2f").
void M_XzPageValues(const CLineInfo& sheet, int page, CStringArray& values);
// Writes a record: the fill, the name text, and a copy of the outline on the record layer with
// the fields as xdata, which replaces the outline.
void M_SaveXzRecord(const CStringArray& values, const CStringArray& names, AcDbObjectId outline,
                    AcDbObjectId textStyle, int textIndex, int fillIndex,
                    const CString& recordLayer, const CString& textLayer, double textHeight,
                    const AcGePoint2d& textPoint);
// One record from one boundary through the sheet; Cancel leaves nothing.
void M_EditXzInfo(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                  const CString& textLayer, AcDbObjectId textStyle, double factor);

}  // namespace rgix
