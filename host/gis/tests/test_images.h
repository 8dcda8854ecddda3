// Images for the raster tests, written through GDAL, and gdalinfo's figures of a raster.
#pragma once

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gdal_priv.h>

namespace gis_test {

// A width × height image of `bands` bands in the driver's format ("PNG", "JPEG", "GTiff", "BMP",
// "GIF"); band b of pixel (x, y) holds (x·7 + y·3 + b·50) mod 256. A `world` transform (GDAL's
// order) goes into the GeoTIFF's tags or a world file beside the others.
inline bool writeTestImage(const std::string& path, const char* driverName, int width, int height,
                           int bands, GDALDataType type = GDT_Byte,
                           const std::vector<double>& world = {}) {
  GDALAllRegister();
  GDALDriver* mem = GetGDALDriverManager()->GetDriverByName("MEM");
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
  if (!mem || !driver) return false;
  std::unique_ptr<GDALDataset> image(mem->Create("", width, height, bands, type, nullptr));
  std::vector<double> row(width);
  for (int b = 1; b <= bands; ++b)
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) row[x] = (x * 7 + y * 3 + b * 50) % 256;
      if (image->GetRasterBand(b)->RasterIO(GF_Write, 0, y, width, 1, row.data(), width, 1,
                                            GDT_Float64, 0, 0, nullptr) != CE_None)
        return false;
    }
  if (world.size() == 6) image->SetGeoTransform(const_cast<double*>(world.data()));
  const char* worldFile[] = {"WORLDFILE=YES", nullptr};
  GDALDataset* written = driver->CreateCopy(path.c_str(), image.get(), FALSE,
                                            world.size() == 6 && std::string(driverName) != "GTiff"
                                                ? const_cast<char**>(worldFile)
                                                : nullptr,
                                            nullptr, nullptr);
  if (!written) return false;
  GDALClose(written);
  return true;
}

// What gdalinfo says of a raster's size and placement.
struct GdalInfo {
  int width = -1, height = -1;
  double originX = 0, originY = 0, pixelX = 0, pixelY = 0;
  int overviews = 0;  // of the first band
};

// gdalinfo's answer on the raster, its errors included.
inline std::string gdalinfo(const std::string& arguments) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(
      ::popen(("gdalinfo " + arguments + " 2>&1").c_str(), "r"), ::pclose);
  std::string text;
  char chunk[4096];
  while (pipe && std::fgets(chunk, sizeof chunk, pipe.get())) text += chunk;
  return text;
}

inline GdalInfo readGdalInfo(const std::string& text) {
  GdalInfo info;
  auto after = [&](const char* label) -> const char* {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? nullptr : text.c_str() + at + std::strlen(label);
  };
  if (const char* s = after("Size is ")) std::sscanf(s, "%d, %d", &info.width, &info.height);
  if (const char* s = after("Origin = (")) std::sscanf(s, "%lf,%lf", &info.originX, &info.originY);
  if (const char* s = after("Pixel Size = ("))
    std::sscanf(s, "%lf,%lf", &info.pixelX, &info.pixelY);
  if (const char* s = after("Overviews: ")) {
    info.overviews = 1;
    for (const char* c = s; *c && *c != '\n'; ++c)
      if (*c == ',') ++info.overviews;
  }
  return info;
}

}  // namespace gis_test
