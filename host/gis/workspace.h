// GIS workspaces on GDAL: a GeoPackage file (kind 0), a folder of shapefiles (kind 1) and a
// PostgreSQL database with PostGIS (kind 3), opened for writing; coverage folders (kind 2) have
// no writer and are refused. Feature classes and raster catalogs are opened and created here;
// a name holding a path separator or ".." is refused, so nothing is written outside the
// workspace. In PostGIS a dotted owner prefix names the schema, made when missing, and names keep
// their case.
#pragma once

#include <memory>
#include <vector>

#include "host/base/cstring.h"
#include "host/gis/gis_types.h"

class GDALDataset;
class GisFeatureClass;
class GisRasterCatalog;

// The connection values of a PostGIS workspace. SERVER is the host, INSTANCE the port (the digits
// it begins with, else 5432); DATABASE, USER and PASSWORD pass as open options; VERSION is
// unused (PostGIS has no versions).
struct GisConnectionProperties {
  CString server, instance, database, user, password, version;
};
int gisPortOfInstance(const CString& instance);

// What the target allows of field names.
struct GisNameRules {
  std::vector<CString> reservedWords;  // in capitals
  int longestNameBytes = 0;            // in UTF-8; 0: no limit
};

// True when the name can name a table: not empty, no path separator, no "..", no NUL (which
// would cut it).
bool isSafeGisTableName(const CString& name);
// The name as a message shows it: a NUL as "␀".
CString gisShownName(const CString& name);

class GisWorkspace {
 public:
  ~GisWorkspace();
  GisWorkspace(const GisWorkspace&) = delete;
  GisWorkspace& operator=(const GisWorkspace&) = delete;

  // An existing GeoPackage file or shapefile folder; null with the reason otherwise.
  static std::unique_ptr<GisWorkspace> OpenFromFile(GisWorkspaceKind kind, const CString& path,
                                                    CString& error);
  static std::unique_ptr<GisWorkspace> OpenFromProperties(const GisConnectionProperties& properties,
                                                          CString& error);
  // A new empty GeoPackage file folder/name (an existing file is not replaced).
  static bool CreateGeoPackage(const CString& folder, const CString& name, CString& error);

  GisWorkspaceKind kind() const { return kind_; }
  const CString& PathName() const { return path_; }
  // True for a folder of files, which holds no raster catalog.
  bool IsDirectory() const { return kind_ == GisWorkspaceKind::kShapefileFolder; }
  const GisNameRules& NameRules() const { return rules_; }
  // The tables of the workspace, as their names are written.
  std::vector<CString> TableNames() const;

  // Null when there is none of the name.
  std::unique_ptr<GisFeatureClass> OpenFeatureClass(const CString& name);
  // The fields hold the object id, one geometry field and the attributes; null with the
  // reason when the workspace refuses any of it (nothing is left behind).
  std::unique_ptr<GisFeatureClass> CreateFeatureClass(const CString& name, const GisFields& fields,
                                                      const CString& shapeFieldName,
                                                      CString& error);
  std::unique_ptr<GisRasterCatalog> OpenRasterCatalog(const CString& name);
  std::unique_ptr<GisRasterCatalog> CreateRasterCatalog(const CString& name,
                                                        const GisFields& fields,
                                                        const CString& shapeFieldName,
                                                        const CString& rasterFieldName,
                                                        CString& error);

  GDALDataset* dataset() const { return dataset_.get(); }
  // The connection values a PostGIS workspace was opened with.
  const GisConnectionProperties& Connection() const { return connection_; }
  // True while a layer write holds the workspace's transaction: cursors leave committing to it.
  bool InWrite() const { return writing_; }

 private:
  friend class GisLayerWrite;
  struct DatasetCloser {
    void operator()(GDALDataset* dataset) const;
  };
  using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;
  GisWorkspace(GisWorkspaceKind kind, const CString& path, GDALDataset* dataset);
  bool createTable(const CString& name, const GisFields& fields, CString& error);
  bool beginTransaction(CString& error);
  bool commitTransaction(CString& error);
  void rollbackTransaction();
  // Opens the dataset afresh, so that it sees what was written beside it or forgets what was
  // rolled back; the one before stays open for the feature classes taken from it.
  bool reopen(CString& error);

  GisWorkspaceKind kind_;
  CString path_;
  std::vector<Dataset> retired_;
  Dataset dataset_;
  bool writing_ = false;
  GisNameRules rules_;
  GisConnectionProperties connection_;
};
