/*
 * Turns selected polylines or a traced outline into one area, using the host's polyline
 * measurement for both.
 */
#include "pipeline/flows/area_pickers.h"

#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/outlines.h"

namespace pipeline {

int M_GetSelPlineArea(double& area) {
  area = 0;
  const wchar_t* prompts[2] = {kSelectClosedPlines, L""};
  ResbufChain filter(acutBuildList(RTDXF0, L"LWPOLYLINE", 0));
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
  int read = 0;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
    double one = 0;
    // An entity that cannot be opened or measured is passed over, and the others still count.
    if (!polyline || polyline->getArea(one) != Acad::eOk) continue;
    area += one;
    read = 1;
  }
  return read;
}

int M_GetTraceArea(double& area) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (!M_GetPlineByLineOut(points, bulges)) return 0;
  auto polyline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i) polyline->addVertexAt(unsigned(i), points[i]);
  double traced = 0;
  if (polyline->getArea(traced) != Acad::eOk) return 0;
  // The caller's value is replaced only here, so a failed trace leaves it alone, whereas the
  // selection above sets it to 0 at the start.
  area = traced;
  return 1;
}

}  // namespace pipeline
