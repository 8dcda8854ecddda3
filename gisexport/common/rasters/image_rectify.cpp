/*
 * Places an image's file in the drawing by pairing points of its clip boundary. Each boundary
 * pixel is computed twice, once in the dataset's coordinates and once through the entity's
 * pixel-to-model transform, and the pairs at 0 and 2 then drive the two-point adjustment.
 * RectifyImage runs the chain and stops at the first step that fails.
 */
#include "gisexport/common/rasters/image_rectify.h"

#include <algorithm>
#include <memory>

#include "gisexport/common/rasters/image_paths.h"
#include "host/base/paths.h"
#include "host/db/rasterimage.h"
#include "host/gis/raster_dataset.h"
#include "host/gis/rectification.h"

namespace gisexport {
namespace {

// The clip boundary in pixels (origin at the upper-left corner, y down); a rectangle and the
// unclipped picture as four corners from the lower left, so that 0 and 2 are opposite.
AcGePoint2dArray imageClipCorners(const AcDbRasterImage& image) {
  const AcGePoint2dArray& clip = image.clipBoundary();
  const bool clipped = image.isClipped();
  if (clipped && image.clipBoundaryType() == AcDbRasterImage::kPoly) return clip;
  double x0 = 0, y0 = 0, x1 = image.imageSize().x, y1 = image.imageSize().y;
  if (clipped && clip.length() == 2) {
    // The two clip corners may come in any order, so they are sorted first: (10, 5) and (30, 15)
    // give (10, 15), (10, 5), (30, 5), (30, 15).
    x0 = std::min(clip[0].x, clip[1].x), x1 = std::max(clip[0].x, clip[1].x);
    y0 = std::min(clip[0].y, clip[1].y), y1 = std::max(clip[0].y, clip[1].y);
  }
  AcGePoint2dArray corners;
  for (const AcGePoint2d& corner :
       {AcGePoint2d(x0, y1), AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1)})
    corners.append(corner);
  return corners;
}

// stem.tif in the folder, or stem(2).tif, stem(3).tif, … when that is taken.
CString freeRectifiedPath(const CString& folder, const CString& stem) {
  CString path = joinPath(folder, stem + L".tif");
  // The number starts at 2 because the plain name counts as the first; the loop ends at the first
  // name that no file holds.
  for (int number = 2; fileExists(path); ++number) {
    CString name;
    name.Format(L"%s(%d).tif", stem.GetString(), number);
    path = joinPath(folder, name);
  }
  return path;
}

}  // namespace

// Both arrays are appended to and not cleared, so they must come in empty for index 0 and 2 to be
// the corners meant.
bool GetImageClipPoints(const AcDbRasterImage& image, const GisRasterDataset& dataset,
                        std::vector<GisPoint>& datasetPoints,
                        std::vector<GisPoint>& drawingPoints) {
  AcGeMatrix3d pixelToModel;
  if (image.getPixelToModelTransform(pixelToModel) != Acad::eOk) return false;
  const AcGeVector2d pixels = image.imageSize();
  const GisEnvelope extent = dataset.Extent();
  // The picture stretched over the dataset's extent, as the image would be placed on it.
  const double across = (extent.xMax - extent.xMin) / pixels.x;
  const double down = (extent.yMax - extent.yMin) / pixels.y;
  for (const AcGePoint2d& pixel : imageClipCorners(image)) {
    AcGePoint3d drawing(pixel.x, pixel.y, 0);
    drawing.transformBy(pixelToModel);
    drawingPoints.push_back({drawing.x, drawing.y, drawing.z});
    // Pixel rows run down while the dataset's y runs up, hence the subtraction from yMax. With 40
    // × 20 pixels over an extent of 0..40 by 0..20, pixel (10, 15) becomes (10, 5).
    datasetPoints.push_back({extent.xMin + pixel.x * across, extent.yMax - pixel.y * down, 0});
  }
  return !datasetPoints.empty();
}

bool RectifyRaster(const GisRasterDataset& dataset, const std::vector<GisPoint>& datasetPoints,
                   const std::vector<GisPoint>& drawingPoints, const CString& outputPath) {
  // Index 2 is read below, so three points are the least, and both lists must pair up one to one.
  if (datasetPoints.size() < 3 || datasetPoints.size() != drawingPoints.size()) return false;
  const GisPoint from[2] = {datasetPoints[0], datasetPoints[2]};
  const GisPoint to[2] = {drawingPoints[0], drawingPoints[2]};
  // A turned image can carry corner 2 to the left of corner 0, so the envelope is sorted: (0, 0)
  // and (-10, 20) give x from -10 to 0 and y from 0 to 20.
  const GisEnvelope clip{std::min(to[0].x, to[1].x), std::min(to[0].y, to[1].y),
                         std::max(to[0].x, to[1].x), std::max(to[0].y, to[1].y)};
  CString error;
  return gisRectifyRaster(dataset, from, to, clip, outputPath, error);
}

bool RectifyImage(const AcDbRasterImage& image, const CString& folder, CString& outputPath) {
  CString path;
  if (!GetImageFileName(&image, path)) return false;
  const CString fileFolder = GetFileFolder(path), fileName = GetFileName(path);
  if (fileFolder.IsEmpty() || fileName.IsEmpty()) return false;
  CString error;
  const std::unique_ptr<GisRasterDataset> dataset = GisRasterDataset::Open(path, error);
  if (!dataset) return false;
  std::vector<GisPoint> datasetPoints, drawingPoints;
  if (!GetImageClipPoints(image, *dataset, datasetPoints, drawingPoints)) return false;
  const CString output = freeRectifiedPath(folder, ImageFileStem(fileName));
  if (!RectifyRaster(*dataset, datasetPoints, drawingPoints, output)) return false;
  // Set only after the file was written, so a failure leaves the caller's path as it was.
  outputPath = output;
  return true;
}

}  // namespace gisexport
