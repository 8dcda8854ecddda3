// The two-point adjustment of an image: the move, turn and scale that carry two points of the
// dataset's own coordinates onto two points of the drawing, done by GDAL's warp into a north-up
// GeoTIFF clipped to an envelope of the drawing.
#pragma once

#include "host/base/cstring.h"
#include "host/gis/raster_dataset.h"

// The pixel-to-drawing transform of the dataset once `from` points lie on `to` points; false
// when the two `from` points coincide.
bool gisTwoPointTransform(const GisGeoTransform& own, const GisPoint from[2], const GisPoint to[2],
                          GisGeoTransform& adjusted);

// Writes the adjusted dataset within `clip` to `outputPath` as a GeoTIFF whose pixels are as
// large as the source's in the drawing; false with the reason when the points coincide, the
// envelope is empty or GDAL fails (no file is left then).
bool gisRectifyRaster(const GisRasterDataset& dataset, const GisPoint from[2], const GisPoint to[2],
                      const GisEnvelope& clip, const CString& outputPath, CString& error);
