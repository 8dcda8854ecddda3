// Loading images into raster catalogs: a raster table per image in a GeoPackage, raster WKB in
// PostGIS.
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "host/base/paths.h"
#include "host/gis/feature_class.h"
#include "host/gis/ogr_fields.h"
#include "host/gis/postgis_raster.h"
#include "host/gis/raster_dataset.h"
#include "host/gis/workspace.h"

namespace {

constexpr int kCatalogTile = 128;
constexpr int kLongestGeoPackageBands = 4;  // grey, grey and alpha, RGB, RGBA

GisGeometry footprintOf(const GisEnvelope& e) {
  GisGeometry footprint;
  footprint.type = esriGeometryPolygon;
  footprint.parts.push_back(
      {{e.xMin, e.yMin}, {e.xMin, e.yMax}, {e.xMax, e.yMax}, {e.xMax, e.yMin}, {e.xMin, e.yMin}});
  return footprint;
}

// The name in UTF-8 with its ASCII letters in lower case, as SQLite's lower() gives it.
std::string lowerCaseTableName(const CString& name) {
  std::string lower = gisUtf8(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return c < 0x80 ? char(std::tolower(c)) : char(c); });
  return lower;
}

// The tables of the GeoPackage in lower case, vector and raster alike.
std::set<std::string> geoPackageTableNames(GDALDataset& dataset) {
  std::set<std::string> names;
  OGRLayer* rows =
      dataset.ExecuteSQL("SELECT lower(table_name) FROM gpkg_contents", nullptr, nullptr);
  if (!rows) return names;
  for (auto& feature : *rows) names.insert(feature->GetFieldAsString(0));
  dataset.ReleaseResultSet(rows);
  return names;
}

// The catalog's name with the first free number: NAME_1, NAME_2, …
CString freeRasterTableName(GDALDataset& dataset, const CString& catalog) {
  const std::set<std::string> taken = geoPackageTableNames(dataset);
  for (int number = 1;; ++number) {
    CString name;
    name.Format(L"%s_%d", catalog.GetString(), number);
    if (!taken.count(lowerCaseTableName(name))) return name;
  }
}

// Takes a raster table that no catalog row will name out of the GeoPackage; GDAL's DROP TABLE
// also takes its tile matrices and contents entry.
void dropGeoPackageRasterTable(GDALDataset& dataset, const CString& table) {
  std::string statement = "DROP TABLE \"";
  for (char c : gisUtf8(table)) {
    statement += c;
    if (c == '"') statement += c;  // doubled inside the quoted name
  }
  dataset.ReleaseResultSet(dataset.ExecuteSQL((statement + "\"").c_str(), nullptr, nullptr));
}

}  // namespace

bool GisRasterCatalog::InsertRaster(const GisRasterDataset& raster, const CString& name,
                                    CString& error) {
  if (RasterFieldIndex() < 0) return error = L"the catalog has no raster field", false;
  switch (Workspace().kind()) {
    case GisWorkspaceKind::kGeoPackage: return insertGeoPackageRaster(raster, name, error);
    case GisWorkspaceKind::kPostgis: {
      GisPostgisRasterRow row;
      row.table = Name();
      row.nameColumn = L"NAME";
      row.rasterColumn = RasterFieldName();
      row.shapeColumn = ShapeFieldName();
      row.name = name;
      if (!gisPostgisRasterWkb(raster, row.raster, error)) return false;
      QuietGdalErrors quiet;
      std::unique_ptr<OGRGeometry> footprint = ogrGeometryOf(footprintOf(raster.Extent()), false);
      if (!footprint) return error = L"no footprint", false;
      row.footprint.resize(footprint->WkbSize());
      footprint->exportToWkb(wkbNDR, row.footprint.data(), wkbVariantIso);
      // A table GDAL made is written to the server only when the layer is first used.
      FeatureCount();
      Workspace().dataset()->FlushCache(false);
      return gisInsertPostgisRasterRow(Workspace().Connection(), row, error);
    }
    default: return error = L"a folder holds no raster catalog", false;
  }
}

bool GisRasterCatalog::insertGeoPackageRaster(const GisRasterDataset& raster, const CString& name,
                                              CString& error) {
  if (!raster.HasByteBands() || raster.BandCount() > kLongestGeoPackageBands)
    return error = L"a GeoPackage holds only images of one to four 8-bit bands", false;
  QuietGdalErrors quiet;
  GDALDataset& workspace = *Workspace().dataset();
  const CString table = freeRasterTableName(workspace, Name());
  workspace.FlushCache(false);
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
  CPLStringList options;
  options.SetNameValue("APPEND_SUBDATASET", "YES");
  options.SetNameValue("RASTER_TABLE", gisUtf8(table).c_str());
  // Identifiers are unique in a GeoPackage; names of images need not be.
  options.SetNameValue("RASTER_IDENTIFIER", gisUtf8(table).c_str());
  options.SetNameValue("RASTER_DESCRIPTION", gisUtf8(name).c_str());
  options.SetNameValue("TILE_FORMAT", "PNG");  // lossless
  options.SetNameValue("BLOCKSIZE", std::to_string(kCatalogTile).c_str());
  options.SetNameValue("ZLEVEL", "1");
  struct Closer {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
  };
  // A picture without georeference is stored on its pixel grid, as it was opened.
  std::unique_ptr<GDALDataset, Closer> placed;
  GDALDataset* source = raster.dataset();
  double own[6];
  if (source->GetGeoTransform(own) != CE_None) {
    GDALDriver* vrt = GetGDALDriverManager()->GetDriverByName("VRT");
    placed.reset(vrt ? vrt->CreateCopy("", source, FALSE, nullptr, nullptr, nullptr) : nullptr);
    if (!placed) return error = QuietGdalErrors::lastMessage(L"cannot read ") + name, false;
    placed->SetGeoTransform(const_cast<double*>(raster.GeoTransform().data()));
    source = placed.get();
  }
  std::unique_ptr<GDALDataset, Closer> copy(
      driver ? driver->CreateCopy(nativePath(Workspace().PathName()).c_str(), source, FALSE,
                                  options.List(), nullptr, nullptr)
             : nullptr);
  if (!copy) return error = QuietGdalErrors::lastMessage(L"cannot store ") + name, false;
  std::vector<int> levels = gisPyramidLevels(raster.Width(), raster.Height(), kCatalogTile);
  const bool pyramids =
      levels.empty() || GDALBuildOverviews(copy.get(), "AVERAGE", int(levels.size()), levels.data(),
                                           0, nullptr, nullptr, nullptr) == CE_None;
  copy.reset();
  if (!pyramids) {
    error = QuietGdalErrors::lastMessage(L"cannot build the pyramids of ") + name;
    dropGeoPackageRasterTable(workspace, table);
    return false;
  }
  if (!geoPackageTableNames(workspace).count(lowerCaseTableName(table)))
    return error = QuietGdalErrors::lastMessage(L"cannot store ") + name, false;
  const std::string tableName = gisUtf8(table);
  if (insertCatalogRow(name, GisBlob{{tableName.begin(), tableName.end()}},
                       footprintOf(raster.Extent()), error))
    return true;
  dropGeoPackageRasterTable(workspace, table);
  return false;
}

bool GisRasterCatalog::insertCatalogRow(const CString& name, const GisBlob& rasterValue,
                                        const GisGeometry& footprint, CString& error) {
  std::unique_ptr<GisInsertCursor> cursor = Insert(false);
  if (!cursor) return error = L"the catalog takes no row now", false;
  GisFeatureBuffer buffer = CreateFeatureBuffer();
  buffer.shape = footprint;
  const int nameField = FindField(L"NAME");
  if (nameField >= 0) buffer.values[nameField] = name;
  buffer.values[RasterFieldIndex()] = rasterValue;
  if (!cursor->InsertFeature(buffer) || !cursor->Release())
    return error = QuietGdalErrors::lastMessage(L"cannot add the row of ") + name, false;
  return true;
}
