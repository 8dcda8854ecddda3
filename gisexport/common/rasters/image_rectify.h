// One image entity rectified into a GeoTIFF: its file opened as a raster dataset, the control
// points of its clip boundary, and the two-point adjustment that lays the file where the entity
// shows it, clipped to the boundary's rectangle.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/gis/gis_types.h"

class AcDbRasterImage;
class GisRasterDataset;

namespace gisexport {

// The clip boundary's points (the whole picture's corners when it is not clipped; a rectangle's
// four corners, 0 and 2 opposite) in the dataset's own coordinates and in the drawing; true when
// at least one pair was made.
bool GetImageClipPoints(const AcDbRasterImage& image, const GisRasterDataset& dataset,
                        std::vector<GisPoint>& datasetPoints, std::vector<GisPoint>& drawingPoints);
// Carries dataset points 0 and 2 onto drawing points 0 and 2 and clips to the envelope of the
// drawing points 0 and 2; true when the file was written.
bool RectifyRaster(const GisRasterDataset& dataset, const std::vector<GisPoint>& datasetPoints,
                   const std::vector<GisPoint>& drawingPoints, const CString& outputPath);
// Writes the image's file rectified into `folder` as its stem + ".tif" (a number added when a
// file of that name is there) and gives the path; false when the file has no folder, does not
// open, or cannot be rectified.
bool RectifyImage(const AcDbRasterImage& image, const CString& folder, CString& outputPath);

}  // namespace gisexport
