// A feature class of a GIS workspace: its fields as the target holds them (the object id, the
// shape, the attributes), feature buffers, and insert cursors. A buffered cursor writes in a
// transaction committed at each flush and at its release; a failed commit is a failure. Inside
// a layer write (GisLayerWrite) the cursor commits nothing: the write commits its layer whole.
#pragma once

#include <memory>

#include "host/base/cstring.h"
#include "host/gis/gis_types.h"

class GisWorkspace;
class OGRLayer;

struct GisFeatureBuffer {
  GisGeometry shape;
  std::vector<GisValue> values;  // one per field of the class; the id and shape are not read
};

class GisInsertCursor;
class GisUpdateCursor;

class GisFeatureClass {
 public:
  GisFeatureClass(GisWorkspace& workspace, OGRLayer* layer);
  virtual ~GisFeatureClass();
  GisFeatureClass(const GisFeatureClass&) = delete;
  GisFeatureClass& operator=(const GisFeatureClass&) = delete;

  const CString& Name() const { return name_; }
  GisWorkspace& Workspace() const { return workspace_; }
  const GisFields& Fields() const { return fields_; }
  int FindField(const wchar_t* name) const { return findGisField(fields_, name); }
  const CString& OIDFieldName() const { return oidName_; }
  const CString& ShapeFieldName() const { return shapeName_; }
  GisGeometryType ShapeType() const { return shapeType_; }
  bool HasZ() const { return hasZ_; }
  long long FeatureCount() const;

  GisFeatureBuffer CreateFeatureBuffer() const;
  // Null when the workspace cannot write now (another cursor's transaction is open).
  std::unique_ptr<GisInsertCursor> Insert(bool useBuffering);
  // The features whose attributes pass the where clause, written in the target's SQL; null when
  // the target refuses the clause. A search cursor only reads, an updating one also deletes.
  std::unique_ptr<GisUpdateCursor> Search(const CString& whereClause);
  std::unique_ptr<GisUpdateCursor> Update(const CString& whereClause);

 private:
  friend class GisInsertCursor;
  friend class GisUpdateCursor;
  std::unique_ptr<GisUpdateCursor> matching(const CString& whereClause, bool updating);
  GisWorkspace& workspace_;
  OGRLayer* layer_;
  CString name_;
  GisFields fields_;
  CString oidName_;
  CString shapeName_;
  GisGeometryType shapeType_ = esriGeometryNull;
  bool hasZ_ = false;
  bool oidIsField_ = false;    // shapefiles: the id is a field the cursor numbers
  std::vector<int> ogrIndex_;  // per field: its attribute index, -1 for the id and the shape
};

class GisInsertCursor {
 public:
  ~GisInsertCursor();  // releases
  GisInsertCursor(const GisInsertCursor&) = delete;
  GisInsertCursor& operator=(const GisInsertCursor&) = delete;

  // The new feature's object id in `oid` when given. False when the class refuses the feature.
  bool InsertFeature(const GisFeatureBuffer& buffer, long long* oid = nullptr);
  // Commits what is buffered; false when the commit fails, after which the cursor takes nothing
  // more and what it buffered is given up.
  bool Flush();
  // Commits and ends the cursor; false when the commit fails now or failed before.
  bool Release();
  // The commits made by Flush so far.
  int FlushCount() const { return flushes_; }

 private:
  friend class GisFeatureClass;
  GisInsertCursor(GisFeatureClass& featureClass, bool buffered);
  bool begin();
  bool commit();
  GisFeatureClass& class_;
  bool buffered_;
  bool inTransaction_ = false;
  bool released_ = false;
  bool failed_ = false;
  long long nextOid_ = 1;
  int flushes_ = 0;
};

// The features that matched a where clause when the cursor was made, fetched one after the other.
class GisUpdateCursor {
 public:
  ~GisUpdateCursor();  // a shapefile drops its deleted records here
  GisUpdateCursor(const GisUpdateCursor&) = delete;
  GisUpdateCursor& operator=(const GisUpdateCursor&) = delete;

  // Moves to the next feature and gives its id in the target in `oid`; false after the last.
  bool NextFeature(long long* oid = nullptr);
  // Deletes the current feature; false for a search cursor, before the first fetch, or when the
  // target refuses.
  bool DeleteFeature();
  // The current feature's value of the class's field; null before the first fetch, for the id
  // and the shape, or when the feature cannot be read.
  GisValue Value(int field) const;

 private:
  friend class GisFeatureClass;
  GisUpdateCursor(GisFeatureClass& featureClass, bool updating, std::vector<long long> fids);
  GisFeatureClass& class_;
  bool updating_;
  std::vector<long long> fids_;
  std::size_t next_ = 0;
  bool deleted_ = false;
};

class GisRasterDataset;

// A raster catalog: a feature class whose items carry a name, a footprint and an image. In a
// GeoPackage each image is a raster table of its own in the same file (lossless 128 × 128 tiles,
// every pyramid level), whose name the raster field holds; in PostGIS the raster field holds the
// image as raster WKB.
class GisRasterCatalog : public GisFeatureClass {
 public:
  GisRasterCatalog(GisWorkspace& workspace, OGRLayer* layer, const CString& rasterFieldName);
  const CString& RasterFieldName() const { return rasterName_; }
  int RasterFieldIndex() const { return FindField(rasterName_); }

  // Adds one item holding the image under `name`, its footprint the image's extent; false with
  // the reason when nothing was added (a GeoPackage takes only images of 8-bit bands).
  bool InsertRaster(const GisRasterDataset& raster, const CString& name, CString& error);

 private:
  bool insertGeoPackageRaster(const GisRasterDataset& raster, const CString& name, CString& error);
  bool insertCatalogRow(const CString& name, const GisBlob& rasterValue,
                        const GisGeometry& footprint, CString& error);
  CString rasterName_;
};
