// Height points from the drawing: contour samples, elevation-point markers and elevation blocks.
#include <cwchar>
#include <memory>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/curve.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/terrain.h"

namespace {

// The ids of the whole drawing's entities that pass the filter.
AcDbObjectIdArray selectAll(resbuf* filter) {
  ResbufChain chain(filter);
  SelectionSetGuard selection;
  // The "X" mode searches the whole drawing. Any answer but RTNORM, a search that finds nothing
  // included, gives an empty array.
  if (acedSSGet(L"X", nullptr, nullptr, chain.get(), selection.name()) != RTNORM) return {};
  return pxaSelectionSetIds(selection.name());
}

AcDbObjectIdArray selectOnLayer(const wchar_t* key, const wchar_t* type) {
  const CString layer = M_GetLayerText(key, 0);
  if (!type) return selectAll(acutBuildList(8, layer.GetString(), 0));
  // Group code 8 is the layer name, and the -4 pair requires layer and entity type together.
  return selectAll(acutBuildList(-4, L"<AND", 8, layer.GetString(), RTDXF0, type, -4, L"AND>", 0));
}

// Samples every curve on the key's layer a text height apart from its start, its end left out.
int sampleContours(const wchar_t* key, AcGePoint3dArray& points) {
  double step = 3.5;
  M_GetTextHgt(step);
  int found = 0;
  for (AcDbObjectId id : selectOnLayer(key, nullptr)) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    double start = 0, end = 0, length = 0;
    // The order matters: the end parameter must be read before the distance to it is asked for.
    // Entities that are not curves are passed over here too, since the contour selection filters
    // by layer alone.
    if (!curve || curve->getStartParam(start) != Acad::eOk ||
        curve->getEndParam(end) != Acad::eOk || curve->getDistAtParam(end, length) != Acad::eOk)
      continue;
    // Rounded down: a length of 10 with a step of 3.5 gives 2 samples, at the start and at half
    // the parameter range. A curve shorter than one step gives none.
    const int n = static_cast<int>(length / step);
    for (int j = 0; j < n; ++j) {
      AcGePoint3d point;
      if (curve->getPointAtParam(start + (end - start) * j / n, point) != Acad::eOk) continue;
      points.append(point);
      found = 1;
    }
  }
  return found;
}

}  // namespace

int M_GetLsdData(AcGePoint3dArray& points, int warn) {
  int found = sampleContours(L"DX-DGX", points);
  const AcDbObjectIdArray markers = selectOnLayer(L"DX-LSD", L"LWPOLYLINE");
  for (AcDbObjectId id : markers) {
    Opened<AcDbPolyline> marker(id, AcDb::kForRead);
    if (!marker || marker->numVerts() < 2) continue;
    AcGePoint2d first, second;
    marker->getPointAt(0, first);
    marker->getPointAt(1, second);
    // The x is midway between the first two vertices and the y is the first one's: (10, 5) and
    // (14, 5) give (12, 5), with the polyline's elevation as z.
    points.append(AcGePoint3d((first.x + second.x) / 2, first.y, marker->elevation()));
    found = 1;
  }
  if (markers.isEmpty() && warn == 1 && !found) acutPrintf(L"\n请先生成高程点或等高线!");
  return found;
}

int M_GetDimHgtPtData(AcGePoint3dArray& points) {
  int found = sampleContours(L"DX-SDGX", points);
  const AcDbObjectIdArray blocks = selectOnLayer(L"DM-BG", L"INSERT");
  for (AcDbObjectId id : blocks) {
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    if (!reference) continue;
    // The caller owns the iterator, hence the unique_ptr.
    std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
    bool tagged = false;
    AcGePoint3d point;
    for (; it && !it->done(); it->step()) {
      Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
      if (!attribute || std::wcscmp(attribute->tagConst(), L"标高") != 0) continue;
      const AcGePoint3d at = reference->position();
      // The text is read as a number from its start, so "12.50" gives 12.5 and text with no
      // leading number gives 0. A later attribute with the same tag replaces the value.
      point.set(at.x, at.y, std::wcstod(attribute->textStringConst(), nullptr));
      tagged = true;
    }
    // Without this a block lacking the tag would add the untouched default point.
    if (!tagged) continue;
    points.append(point);
    found = 1;
  }
  if (blocks.isEmpty() && !found) acutPrintf(L"\n没有找到标高块或设计等高线!");
  return found;
}
