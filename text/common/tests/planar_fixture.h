// Outlines, hatches and handles made for the tests of the hatch, Boolean and drawing-aid areas.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "host/db/curve.h"
#include "host/db/hatch.h"
#include "host/db/hatch_patterns.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/tests/model_space.h"

namespace texttest {

// The pattern file of the tree for the life of a test.
class TreePatterns {
 public:
  TreePatterns() {
    acdbSetHatchPatternFileLocator([] { return std::string(PXA_SOURCE_DIR "/dist/support/acad.pat"); });
  }
  ~TreePatterns() { acdbSetHatchPatternFileLocator(nullptr); }
};

inline AcDbObjectId append(AcDbEntity* entity) {
  AcDbObjectId id;
  if (!M_Append(entity, id)) {
    delete entity;
    return id;
  }
  entity->close();
  return id;
}

// The corners of an axis-parallel rectangle, counter-clockwise from (x, y).
inline AcGePoint2dArray rectangle(double x, double y, double w, double h) {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(x + w, y), AcGePoint2d(x + w, y + h),
                               AcGePoint2d(x, y + h)})
    points.append(p);
  return points;
}

inline AcDbObjectId addPolyline(const AcGePoint2dArray& points, bool closed = true,
                                double elevation = 0, const AcGeDoubleArray& bulges = {}) {
  auto* pline = new AcDbPolyline;
  for (int i = 0; i < points.length(); ++i)
    pline->addVertexAt(i, points[i], i < bulges.length() ? bulges[i] : 0.0);
  pline->setClosed(closed);
  pline->setElevation(elevation);
  return append(pline);
}

struct LoopSpec {
  Adesk::Int32 type;
  AcGePoint2dArray points;
};

// A hatch of the pattern with polyline loops.
inline AcDbObjectId addHatch(std::initializer_list<LoopSpec> loops, const wchar_t* pattern = L"NET",
                             double scale = 1, double angle = 0) {
  auto* hatch = new AcDbHatch;
  hatch->setPatternScale(scale);
  hatch->setPatternAngle(angle);
  hatch->setPattern(AcDbHatch::kPreDefined, pattern);
  for (const LoopSpec& loop : loops)
    hatch->appendLoop(loop.type | AcDbHatch::kPolyline, loop.points, AcGeDoubleArray());
  hatch->evaluateHatch();
  return append(hatch);
}

inline std::wstring handleOf(AcDbObjectId id) {
  Opened<AcDbObject> object(id, AcDb::kForRead);
  return object ? object->handle().text() : L"";
}

// The ids of model space's entities of the class (derived ones included).
template <class T>
std::vector<AcDbObjectId> entitiesOf(AcDbDatabase& db) {
  std::vector<AcDbObjectId> found;
  for (AcDbObjectId id : modelSpaceEntities(db)) {
    Opened<T> entity(id, AcDb::kForRead);
    if (entity) found.push_back(id);
  }
  return found;
}

inline double hatchArea(AcDbObjectId id) {
  Opened<AcDbHatch> hatch(id, AcDb::kForRead);
  double area = -1;
  if (hatch) hatch->getArea(area);
  return area;
}

}  // namespace texttest
