/*
 * Builds one circular hatch about the origin, on the given layer, and hands its id back so that
 * the caller can go on working with it.
 */
#include "object/tools/hatch_drawing/grass_hatch.h"

#include <memory>

#include "host/db/hatch.h"
#include "plandb/helpers/entity_creation.h"

namespace object {

bool MakeGrassHatch(const CString& layer, double diameter, const wchar_t* pattern, double scale,
                    AcDbObjectId& id) {
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setAssociative(false);
  if (hatch->setPattern(AcDbHatch::kPreDefined, pattern) != Acad::eOk) return false;
  hatch->setDatabaseDefaults();
  hatch->setLayer(layer.GetString());
  const double r = diameter / 2;
  // Two arcs of bulge 1 (tan of a quarter of 180 degrees) make the circle: diameter 10 runs
  // (-5,0), (5,0) and back to (-5,0).
  const AcGePoint2dArray circle{AcGePoint2d(-r, 0), AcGePoint2d(r, 0), AcGePoint2d(-r, 0)};
  const AcGeDoubleArray bulges{1.0, 1.0, 0.0};
  if (hatch->appendLoop(AcDbHatch::kExternal, circle, bulges) != Acad::eOk) return false;
  hatch->setPatternScale(scale);
  hatch->setPatternAngle(0);
  hatch->setNormal(AcGeVector3d(0, 0, 1));
  hatch->setElevation(0);
  hatch->setPattern(AcDbHatch::kPreDefined, pattern);
  hatch->evaluateHatch();
  if (!M_Append(hatch.get(), id)) return false;
  hatch.release()->close();
  return true;
}

}  // namespace object
