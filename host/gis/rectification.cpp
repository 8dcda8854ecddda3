/*
 * Fits an image to a drawing from two pairs of points and writes the result as a new GeoTIFF. The
 * first function solves the adjustment and combines it with the image's own transform; the second
 * puts that transform on an in-memory copy and lets GDAL warp it onto an upright grid. The opened
 * source dataset keeps its own placement.
 */
#include "host/gis/rectification.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

#include <gdal_priv.h>
#include <gdal_utils.h>

#include "host/base/paths.h"
#include "host/gis/ogr_fields.h"

namespace {

struct GdalDatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using OwnedGdalDataset = std::unique_ptr<GDALDataset, GdalDatasetCloser>;

struct WarpOptionsFree {
  void operator()(GDALWarpAppOptions* options) const { GDALWarpAppOptionsFree(options); }
};

// Seventeen significant digits bring a double back exactly, so the clip and pixel size reach GDAL
// unrounded.
std::string warpNumber(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace

bool gisTwoPointTransform(const GisGeoTransform& own, const GisPoint from[2], const GisPoint to[2],
                          GisGeoTransform& adjusted) {
  // As complex numbers the adjustment is z' = a·z + b: a turns and scales, b moves.
  const std::complex<double> f0(from[0].x, from[0].y), f1(from[1].x, from[1].y);
  const std::complex<double> t0(to[0].x, to[0].y), t1(to[1].x, to[1].y);
  if (std::abs(f1 - f0) == 0) return false;
  // Two pairs settle the four unknowns of a turn, one uniform scale and a move; shear and
  // mirroring cannot arise. Taking (0, 0), (10, 0) to (100, 50), (100, 70) gives a = 20i / 10 =
  // 2i, a quarter turn at double size, and b = 100 + 50i.
  const std::complex<double> a = (t1 - t0) / (f1 - f0);
  const std::complex<double> b = t0 - a * f0;
  const double c = a.real(), s = a.imag();
  // Applies the adjustment after the own transform: the origin is turned, scaled and moved, the
  // column and row steps only turned and scaled. With the numbers above, {0, 1, 0, 600, 0, -1}
  // becomes {-1100, 0, 2, 50, 2, 0}, and pixel corner (0, 600) lands on (100, 50).
  adjusted = {c * own[0] - s * own[3] + b.real(), c * own[1] - s * own[4], c * own[2] - s * own[5],
              s * own[0] + c * own[3] + b.imag(), s * own[1] + c * own[4], s * own[2] + c * own[5]};
  return true;
}

// Points and clip are checked before anything is written, so refusing them leaves an existing
// output file alone.
bool gisRectifyRaster(const GisRasterDataset& dataset, const GisPoint from[2], const GisPoint to[2],
                      const GisEnvelope& clip, const CString& outputPath, CString& error) {
  GisGeoTransform adjusted;
  if (!gisTwoPointTransform(dataset.GeoTransform(), from, to, adjusted))
    return error = L"the control points coincide", false;
  // Negating the whole test also refuses NaN bounds, for which every comparison is false.
  if (!(clip.xMax > clip.xMin && clip.yMax > clip.yMin))
    return error = L"the clip envelope is empty", false;
  QuietGdalErrors quiet;
  // A virtual copy carries the adjusted placement; the pixels are read from the file once.
  GDALDriver* vrt = GetGDALDriverManager()->GetDriverByName("VRT");
  // The copy refers to the source for its pixels, so `dataset` must stay open until the warp is
  // done.
  OwnedGdalDataset placed(
      vrt ? vrt->CreateCopy("", dataset.dataset(), FALSE, nullptr, nullptr, nullptr) : nullptr);
  if (!placed) return error = QuietGdalErrors::lastMessage(L"cannot read ") + dataset.Path(), false;
  placed->SetGeoTransform(adjusted.data());
  // These are the lengths of one column step and one row step in the drawing. Output pixels are
  // square, and the shorter step keeps the finer resolution: steps of 1 and 2 give pixels of 1.
  const double pixel =
      std::min(std::hypot(adjusted[1], adjusted[4]), std::hypot(adjusted[2], adjusted[5]));
  // Blending palette indexes would make colours the picture never had.
  const bool paletted = dataset.dataset()->GetRasterBand(1)->GetColorTable() != nullptr;
  // The extent and pixel size define an output grid without rotation. No target reference system
  // is given, so the transform set above does the placing.
  std::vector<std::string> arguments = {"-of",
                                        "GTiff",
                                        "-r",
                                        paletted ? "near" : "bilinear",
                                        "-multi",
                                        "-wo",
                                        "NUM_THREADS=2",
                                        "-te",
                                        warpNumber(clip.xMin),
                                        warpNumber(clip.yMin),
                                        warpNumber(clip.xMax),
                                        warpNumber(clip.yMax),
                                        "-tr",
                                        warpNumber(pixel),
                                        warpNumber(pixel),
                                        "-co",
                                        "TILED=YES",
                                        "-overwrite"};
  std::vector<char*> argv;
  // The pointers lead into the strings, so `arguments` must not change until GDAL has parsed them;
  // the null marks the end.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::unique_ptr<GDALWarpAppOptions, WarpOptionsFree> options(
      GDALWarpAppOptionsNew(argv.data(), nullptr));
  if (!options) return error = L"the warp options are refused", false;
  GDALDatasetH source = GDALDataset::ToHandle(placed.get());
  const std::string output = nativePath(outputPath);
  int usageError = FALSE;
  OwnedGdalDataset warped(GDALDataset::FromHandle(
      GDALWarp(output.c_str(), nullptr, 1, &source, options.get(), &usageError)));
  if (!warped || usageError) {
    error = QuietGdalErrors::lastMessage(L"cannot rectify ") + dataset.Path();
    // Closing comes before deleting, because closing can still write to the file and an open file
    // cannot be deleted on every platform.
    warped.reset();
    removeFile(outputPath);
    return false;
  }
  warped->FlushCache(true);
  warped.reset();
  return true;
}
