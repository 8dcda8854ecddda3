/*
 * Cuts hatches and raster images by subtracting the clipping area from their outlines with
 * BoolCurves. Both paths append temporary outlines to the drawing, take the difference of each
 * with the clip, write the remainder back into the entity and erase the temporaries. A hatch is
 * rebuilt loop by loop and may end with more or fewer loops than before. An image takes a single
 * polygon in its pixel space, so its remainder is used only when it is one outline.
 */
#include "text/tools/booleans/clip_entities.h"

#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/entity_picks.h"
#include "text/common/hatch_outlines.h"
#include "text/common/text_selection.h"
#include "text/tools/booleans/bool_curves.h"

namespace text {
namespace {

constexpr int kDifference = 2;

// What the clipping area leaves of the outline, appended; nothing when it is not a curve.
void subtractClip(AcDbObjectId outline, const AcDbCurve* clip, AcDbObjectIdArray& left) {
  Opened<AcDbCurve> curve(outline, AcDb::kForRead);
  // The result code is not needed: a loop wholly inside the clip adds nothing to the list, and the
  // caller sees that from its length.
  if (curve) BoolCurves(curve.get(), clip, kDifference, left);
}

// Outlines and types run in parallel, entry i of one belonging to entry i of the other. If the
// hatch cannot be opened for writing it keeps its old loops.
void rebuildLoops(AcDbHatch* hatch, const AcDbObjectIdArray& outlines,
                  const AcArray<long>& types) {
  if (hatch->upgradeOpen() != Acad::eOk) return;
  while (hatch->numLoops() > 0) hatch->removeLoopAt(hatch->numLoops() - 1);
  // The outlines are erased right after the rebuild, so the hatch must not stay tied to them.
  hatch->setAssociative(false);
  for (int i = 0; i < outlines.length(); ++i) {
    AcDbObjectIdArray single;
    single.append(outlines[i]);
    hatch->appendLoop(types[i], single);
  }
  hatch->evaluateHatch();
}

// The closed polyline through the image's corners (or clip boundary), appended.
AcDbObjectId appendImageOutline(const AcDbRasterImage* image) {
  AcGePoint3dArray vertices;
  if (image->getVertices(vertices) != Acad::eOk || vertices.length() < 2) return AcDbObjectId();
  auto outline = std::make_unique<AcDbPolyline>();
  outline->setDatabaseDefaults();
  for (int i = 0; i < vertices.length(); ++i)
    outline->addVertexAt(i, AcGePoint2d(vertices[i].x, vertices[i].y));
  outline->setClosed(true);
  AcDbObjectId id;
  if (!M_Append(outline.get(), id)) return AcDbObjectId();
  outline.release()->close();
  return id;
}

// The outline's vertices in the image's pixel space, the first again at the end.
AcGePoint2dArray pixelPolygon(const AcDbRasterImage* image, const AcDbPolyline* outline) {
  AcGeMatrix3d pixelToModel;
  image->getPixelToModelTransform(pixelToModel);
  // The outline is in drawing coordinates while the clip boundary is set in pixels, hence the
  // inverse.
  const AcGeMatrix3d modelToPixel = pixelToModel.inverse();
  AcGePoint2dArray polygon;
  for (unsigned int i = 0; i < outline->numVerts(); ++i) {
    AcGePoint2d vertex;
    outline->getPointAt(i, vertex);
    const AcGePoint3d pixel = AcGePoint3d(vertex.x, vertex.y, 0).transformBy(modelToPixel);
    polygon.append(AcGePoint2d(pixel.x, pixel.y));
  }
  if (!polygon.isEmpty()) polygon.append(polygon.first());
  return polygon;
}

}  // namespace

void ClipHatch(AcDbHatch* hatch, const AcDbCurve* clip) {
  AcArray<AcDbObjectId> loops;
  AcArray<long> loopTypes;
  closedHatchOutlines(hatch, loops, loopTypes);
  if (loops.isEmpty()) return;
  AcDbObjectIdArray result;
  AcArray<long> resultTypes;
  for (int i = 0; i < loops.length(); ++i) {
    AcDbObjectIdArray left;
    subtractClip(loops[i], clip, left);
    for (AcDbObjectId id : left) {
      result.append(id);
      // Each piece inherits the type of the loop it was cut from, so one loop split in two gives
      // two entries of the same type.
      resultTypes.append(loopTypes[i]);
    }
  }
  eraseEntities(loops);
  // A clip covering the whole hatch leaves no outline; returning before the rebuild keeps the old
  // loops.
  if (result.isEmpty()) return;
  rebuildLoops(hatch, result, resultTypes);
  eraseEntities(result);
}

int ClipImage(AcDbRasterImage* image, const AcDbCurve* clip) {
  const AcDbObjectId outline = appendImageOutline(image);
  if (outline.isNull()) return 0;
  AcDbObjectIdArray result;
  {
    // The scope closes the outline before it is erased below.
    Opened<AcDbCurve> curve(outline, AcDb::kForRead);
    if (curve && isClassNamed(curve.get(), L"AcDbPolyline"))
      BoolCurves(curve.get(), clip, kDifference, result);
  }
  eraseEntities(AcDbObjectIdArray{outline});
  // Two pieces, or a piece with a hole, give several outlines, and then the present clip boundary
  // stays as it is.
  if (result.length() == 1) {
    Opened<AcDbPolyline> left(result[0], AcDb::kForRead);
    if (left && isClassNamed(left.get(), L"AcDbPolyline")) {
      const AcGePoint2dArray polygon = pixelPolygon(image, left.get());
      if (image->upgradeOpen() == Acad::eOk)
        image->setClipBoundary(AcDbRasterImage::kPoly, polygon);
    }
  }
  eraseEntities(result);
  return 1;
}

}  // namespace text
