// An image file opened as a raster dataset through GDAL (JPEG, PNG, TIFF, BMP, GIF). Its own
// coordinates are those of its world file or GeoTIFF tags; without them, its pixel grid with y
// up: the lower-left corner at (0, 0), the upper-right at (width, height).
#pragma once

#include <array>
#include <memory>

#include "host/base/cstring.h"
#include "host/gis/gis_types.h"

class GDALDataset;

// Pixel to own coordinates: x = t[0] + t[1]·column + t[2]·row, y = t[3] + t[4]·column + t[5]·row.
using GisGeoTransform = std::array<double, 6>;

struct GisEnvelope {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

class GisRasterDataset {
 public:
  ~GisRasterDataset();
  GisRasterDataset(const GisRasterDataset&) = delete;
  GisRasterDataset& operator=(const GisRasterDataset&) = delete;

  // Null with the reason when the file is missing or no image of the formats above.
  static std::unique_ptr<GisRasterDataset> Open(const CString& path, CString& error);

  const CString& Path() const { return path_; }
  int Width() const;
  int Height() const;
  int BandCount() const;
  // True when every band holds 8-bit values.
  bool HasByteBands() const;
  const GisGeoTransform& GeoTransform() const { return transform_; }
  // The envelope of the four corners in the dataset's own coordinates.
  GisEnvelope Extent() const;

  // The reduced copies of the image, kept beside the file (an .ovr file for a TIFF).
  bool HasPyramids() const;
  // Halves the image until it fits one 128 × 128 tile; false when GDAL fails.
  bool BuildPyramids(CString& error);

  GDALDataset* dataset() const { return dataset_.get(); }

 private:
  struct DatasetCloser {
    void operator()(GDALDataset* dataset) const;
  };
  GisRasterDataset(const CString& path, GDALDataset* dataset);
  CString path_;
  std::unique_ptr<GDALDataset, DatasetCloser> dataset_;
  GisGeoTransform transform_{};
};

// The levels 2, 4, 8, … that halve a width × height image until it fits one tile of `tile`
// pixels; none for an image that fits already.
std::vector<int> gisPyramidLevels(int width, int height, int tile);
