// DIMANGULAR: the angle of an arc, of a circle from a point on it, of two lines, or of a vertex
// and two points.
#include <memory>

#include "host/commands/dimensions/dim_placement.h"
#include "host/commands/dimensions/dimensions_commands.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"

namespace hostcmd {
namespace {

bool askPoint(const wchar_t* prompt, AcGePoint3d& point, const AcGePoint3d* from = nullptr) {
  ads_point base, p;
  if (from) pxaFromPoint(*from, base);
  if (acedGetPoint(from ? base : nullptr, prompt, p) != RTNORM) return false;
  point = pxaToPoint(p);
  return true;
}

// The line picked with the prompt; false when nothing (or no line) was picked.
bool pickLine(const wchar_t* prompt, AcGePoint3d& start, AcGePoint3d& end) {
  ads_name name;
  ads_point at;
  if (acedEntSel(prompt, name, at) != RTNORM) return false;
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  Opened<AcDbLine> line(id, AcDb::kForRead);
  if (!line) {
    acutPrintf(L"\nObject selected is not a line.");
    return false;
  }
  start = line->startPoint();
  end = line->endPoint();
  return true;
}

// What the first pick gives: a new dimension whose arc point is still to be placed.
AcDbDimension* dimensionOfPick(const AcDbObjectId& id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (auto* arc = AcDbArc::cast(entity.get())) {
    AcGePoint3d start, end;
    arc->getStartPoint(start);
    arc->getEndPoint(end);
    return new AcDb3PointAngularDimension(arc->center(), start, end, arc->center());
  }
  if (auto* circle = AcDbCircle::cast(entity.get())) {
    AcGePoint3d center = circle->center(), second;
    AcGePoint3d first = center + AcGeVector3d::kXAxis * circle->radius();
    if (!askPoint(L"\nSpecify second angle endpoint: ", second, &center)) return nullptr;
    return new AcDb3PointAngularDimension(center, first, second, center);
  }
  if (auto* line = AcDbLine::cast(entity.get())) {
    AcGePoint3d s1 = line->startPoint(), e1 = line->endPoint(), s2, e2;
    entity.close();
    if (!pickLine(L"\nSelect second line: ", s2, e2)) return nullptr;
    return new AcDb2LineAngularDimension(s1, e1, s2, e2, e2);
  }
  acutPrintf(L"\nObject selected is not an arc, circle or line.");
  return nullptr;
}

}  // namespace

void dimangularCommand() {
  ads_point at;
  std::unique_ptr<AcDbDimension> dimension;
  AcDbObjectId id;
  std::wstring none;
  int rc;
  // Enter (an empty answer) chooses the vertex; a pick that finds nothing asks again.
  while ((rc = pxaAskForEntityOrKeyword(L"\nSelect arc, circle, line, or <specify vertex>: ", L"",
                                        id, at, nullptr, none)) == RTERROR) {}
  if (rc == RTNORM) {
    dimension.reset(dimensionOfPick(id));
  } else if (rc == RTNONE) {
    AcGePoint3d vertex, first, second;
    if (!askPoint(L"\nSpecify angle vertex: ", vertex) ||
        !askPoint(L"\nSpecify first angle endpoint: ", first, &vertex) ||
        !askPoint(L"\nSpecify second angle endpoint: ", second, &vertex))
      return;
    dimension.reset(new AcDb3PointAngularDimension(vertex, first, second, vertex));
  }
  if (!dimension) return;
  ads_point place;
  wchar_t keyword[32] = L"";
  if (askDimensionPlace(dimension.get(), L"\nSpecify dimension arc line location or [Text/Angle]: ",
                        nullptr, place, keyword) != RTNORM)
    return;
  if (auto* twoLines = AcDb2LineAngularDimension::cast(dimension.get()))
    twoLines->setArcPoint(pxaToPoint(place));
  if (auto* threePoints = AcDb3PointAngularDimension::cast(dimension.get()))
    threePoints->setArcPoint(pxaToPoint(place));
  appendDimension(dimension.release());
}

}  // namespace hostcmd
