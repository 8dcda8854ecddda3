/*
 * Copies the boundary's vertices relative to the first one, builds the hatch near (0, 0) and
 * settles its pattern scale there. Only then is it appended and moved back to its place. A failed
 * evaluation returns 0 before the drawing is touched.
 */
#include "text/landscape/common/boundary_hatch.h"

#include <memory>

#include "host/db/hatch.h"
#include "host/db/polyline.h"
#include "host/ge/matrix3d.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/hatch_density.h"

namespace text {

int MakeBoundaryHatch(const CString& layer, int colourIndex, const AcDbPolyline* boundary,
                      const CString& pattern, double scale) {
  if (!boundary || boundary->numVerts() < 2) return 0;
  AcGePoint2d origin;
  boundary->getPointAt(0, origin);
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  for (unsigned int i = 0; i < boundary->numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    if (boundary->getPointAt(i, p) != Acad::eOk || boundary->getBulgeAt(i, bulge) != Acad::eOk)
      continue;
    vertices.append(AcGePoint2d(p.x - origin.x, p.y - origin.y));
    bulges.append(bulge);
  }
  if (vertices.isEmpty()) return 0;
  // The loop closes by repeating its first vertex: a 10 by 10 square gives (0, 0), (10, 0), (10,
  // 10), (0, 10), (0, 0), with one bulge for each entry.
  vertices.append(vertices[0]);
  bulges.append(0);

  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setPatternScale(scale);
  hatch->setPattern(AcDbHatch::kPreDefined, pattern);
  hatch->setDatabaseDefaults();
  hatch->setColorIndex(static_cast<Adesk::UInt16>(colourIndex));
  hatch->setLayer(layer);
  hatch->appendLoop(AcDbHatch::kExternal, vertices, bulges);
  hatch->setPattern(AcDbHatch::kPreDefined, pattern);
  if (plandb::evaluateDoublingScale(*hatch, pattern, scale) != Acad::eOk) return 0;
  if (!M_Append(hatch.get())) return 0;
  // Once appended the hatch belongs to the drawing, so the unique_ptr must not delete it.
  AcDbHatch* added = hatch.release();
  added->transformBy(AcGeMatrix3d::translation(AcGeVector3d(origin.x, origin.y, 0)));
  added->close();
  return 1;
}

}  // namespace text
