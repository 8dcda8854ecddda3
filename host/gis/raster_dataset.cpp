/*
 * Opens image files through GDAL and answers for their size, bands, placement and reduced copies.
 * Open is the way in: it registers the drivers, checks the file and hands the dataset to the
 * constructor, which fixes the pixel-to-coordinate transform that Extent later uses. One level
 * calculation decides both whether pyramids are needed and which ones are built.
 */
#include "host/gis/raster_dataset.h"

#include <algorithm>
#include <mutex>

#include <gdal_priv.h>

#include "host/base/paths.h"
#include "host/gis/ogr_fields.h"

namespace {

constexpr int kPyramidTile = 128;

void registerRasterDrivers() {
  static std::once_flag once;
  std::call_once(once, [] { GDALAllRegister(); });
}

}  // namespace

std::vector<int> gisPyramidLevels(int width, int height, int tile) {
  std::vector<int> levels;
  // factor / 2 is the reduction reached so far. For 1000 × 600 and tile 128, 1000 exceeds 128, 256
  // and 512 but not 1024, giving 2, 4, 8. A tile of 0 would never end the loop, hence the guard.
  for (int factor = 2; tile > 0 && std::max(width, height) > tile * (factor / 2); factor *= 2)
    levels.push_back(factor);
  return levels;
}

void GisRasterDataset::DatasetCloser::operator()(GDALDataset* dataset) const {
  QuietGdalErrors quiet;
  GDALClose(dataset);
}

// Takes ownership of the dataset. The fallback is kept only in transform_, so code that passes
// dataset() on to GDAL must set the placement there itself.
GisRasterDataset::GisRasterDataset(const CString& path, GDALDataset* dataset)
    : path_(path), dataset_(dataset) {
  // GDAL's default for a dataset without georeference has y down; the pixel grid here has y up.
  if (dataset->GetGeoTransform(transform_.data()) != CE_None)
    transform_ = {0, 1, 0, double(dataset->GetRasterYSize()), 0, -1};
}

GisRasterDataset::~GisRasterDataset() = default;

std::unique_ptr<GisRasterDataset> GisRasterDataset::Open(const CString& path, CString& error) {
  registerRasterDrivers();
  if (!fileExists(path)) return error = L"no such file: " + path, nullptr;
  // GDAL tries only these drivers, so other formats it knows are refused.
  static const char* const kDrivers[] = {"GTiff", "PNG", "JPEG", "BMP", "GIF", "BIGGIF", nullptr};
  QuietGdalErrors quiet;
  auto* dataset = GDALDataset::FromHandle(GDALOpenEx(
      nativePath(path).c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY, kDrivers, nullptr, nullptr));
  // Nothing owns the dataset yet, so it is closed by hand. Refusing files without bands lets other
  // code fetch band 1 unchecked.
  if (!dataset || dataset->GetRasterCount() < 1) {
    if (dataset) GDALClose(dataset);
    error = QuietGdalErrors::lastMessage(L"not an image: ") + path;
    return nullptr;
  }
  return std::unique_ptr<GisRasterDataset>(new GisRasterDataset(path, dataset));
}

int GisRasterDataset::Width() const { return dataset_->GetRasterXSize(); }
int GisRasterDataset::Height() const { return dataset_->GetRasterYSize(); }
int GisRasterDataset::BandCount() const { return dataset_->GetRasterCount(); }

bool GisRasterDataset::HasByteBands() const {
  for (int band = 1; band <= BandCount(); ++band)
    if (dataset_->GetRasterBand(band)->GetRasterDataType() != GDT_Byte) return false;
  return BandCount() > 0;
}

GisEnvelope GisRasterDataset::Extent() const {
  const GisGeoTransform& t = transform_;
  // Starts inside out so that the first corner replaces every bound. All four corners count
  // because a turned image can have its extremes at any of them.
  GisEnvelope extent{1e300, 1e300, -1e300, -1e300};
  for (double column : {0.0, double(Width())}) {
    for (double row : {0.0, double(Height())}) {
      const double x = t[0] + t[1] * column + t[2] * row;
      const double y = t[3] + t[4] * column + t[5] * row;
      extent.xMin = std::min(extent.xMin, x);
      extent.yMin = std::min(extent.yMin, y);
      extent.xMax = std::max(extent.xMax, x);
      extent.yMax = std::max(extent.yMax, y);
    }
  }
  return extent;
}

// Also true for an image too small to need pyramids. Only the first band is asked, as
// BuildPyramids covers all bands together.
bool GisRasterDataset::HasPyramids() const {
  return dataset_->GetRasterBand(1)->GetOverviewCount() > 0 ||
         gisPyramidLevels(Width(), Height(), kPyramidTile).empty();
}

bool GisRasterDataset::BuildPyramids(CString& error) {
  const std::vector<int> levels = gisPyramidLevels(Width(), Height(), kPyramidTile);
  // GDAL takes a request for zero levels as an order to remove the existing overviews.
  if (levels.empty()) return true;
  QuietGdalErrors quiet;
  // The 0 and null after the levels select all bands.
  if (GDALBuildOverviews(dataset_.get(), "AVERAGE", int(levels.size()), levels.data(), 0, nullptr,
                         nullptr, nullptr) != CE_None)
    return error = QuietGdalErrors::lastMessage(L"cannot build the pyramids of ") + path_, false;
  return true;
}
