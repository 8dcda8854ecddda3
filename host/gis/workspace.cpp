/*
 * Opens GeoPackages, shapefile folders and PostGIS databases through GDAL as one kind of
 * workspace, and makes the feature classes and raster catalogs in them. The openers fetch a
 * dataset and pass it to the constructor, which sets the naming rules of the kind. Both ways of
 * creating a class go through createTable, which drops its new layer again when a later step
 * fails, and then look the layer up by name. A failed commit rolls back, and a rollback puts a
 * freshly opened dataset in place of the old one, which is kept because layers handed out earlier
 * belong to it.
 */
#include "host/gis/workspace.h"

#include <memory>
#include <mutex>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "host/base/paths.h"
#include "host/gis/aliases.h"
#include "host/gis/feature_class.h"
#include "host/gis/ogr_fields.h"
#include "host/gis/reserved_words.h"

namespace {

// A dotted owner prefix names a PostGIS schema, made when the database has none of that name.
void makeOwnerSchema(GDALDataset& dataset, const CString& name) {
  // Covers both a name without a dot (-1) and one that begins with a dot (0): neither has an
  // owner. "planning.ZbPoint" gives the schema planning.
  const int dot = name.Find(L'.');
  if (dot <= 0) return;
  std::string schema;
  for (char c : gisUtf8(name.Left(dot))) {
    schema += c;
    if (c == '"') schema += c;  // doubled inside the quoted name
  }
  // The quotes keep the schema's case. IF NOT EXISTS lets every table of the same owner run the
  // statement again.
  const std::string statement = "CREATE SCHEMA IF NOT EXISTS \"" + schema + "\"";
  dataset.ReleaseResultSet(dataset.ExecuteSQL(statement.c_str(), nullptr, nullptr));
}

// The entry points that open or create call this first, since GDAL finds no driver by name before
// the registration. The flag makes it run once, even with several threads.
void registerGdalDrivers() {
  static std::once_flag once;
  std::call_once(once, [] { GDALAllRegister(); });
}

// Options of a new table in the target: names kept, the id and the shape named as given.
CPLStringList tableOptions(GisWorkspaceKind kind, const CString& oidName, const CString& shapeName) {
  // The id and shape columns are made by the driver with the table, so their names have to be
  // passed here and not as fields. A shapefile has neither column and takes only the encoding of
  // its texts.
  CPLStringList options;
  switch (kind) {
    case GisWorkspaceKind::kGeoPackage:
      options.SetNameValue("FID", gisUtf8(oidName).c_str());
      if (!shapeName.IsEmpty()) options.SetNameValue("GEOMETRY_NAME", gisUtf8(shapeName).c_str());
      break;
    case GisWorkspaceKind::kShapefileFolder: options.SetNameValue("ENCODING", "UTF-8"); break;
    case GisWorkspaceKind::kPostgis:
      options.SetNameValue("FID", gisUtf8(oidName).c_str());
      if (!shapeName.IsEmpty()) options.SetNameValue("GEOMETRY_NAME", gisUtf8(shapeName).c_str());
      // By default the driver turns names into lower case. createTable compares the names
      // afterwards and would then refuse a table such as ZbPoint.
      options.SetNameValue("LAUNDER", "NO");
      // Keeps width and decimals, so that a field of 15 digits with 3 decimals becomes a numeric
      // column of that size.
      options.SetNameValue("PRECISION", "YES");
      break;
    case GisWorkspaceKind::kCoverageFolder: break;
  }
  return options;
}

// A spatial reference without a coordinate system: the plan's coordinates are metres on the
// drawing's own grid. A GeoPackage records it as its undefined Cartesian system (srs_id -1);
// left out, it would record the undefined geographic one and readers would take the metres for
// degrees. The other targets record none.
std::unique_ptr<OGRSpatialReference> tableSpatialReference(GisWorkspaceKind kind) {
  if (kind != GisWorkspaceKind::kGeoPackage) return nullptr;
  auto srs = std::make_unique<OGRSpatialReference>();
  srs->importFromWkt(R"(LOCAL_CS["Undefined cartesian SRS",UNIT["metre",1]])");
  return srs;
}

// The dataset of a GeoPackage file or a shapefile folder, opened for writing; null with the
// reason.
GDALDataset* openFileDataset(GisWorkspaceKind kind, const CString& path, CString& error) {
  const char* driver = kind == GisWorkspaceKind::kGeoPackage ? "GPKG" : "ESRI Shapefile";
  QuietGdalErrors quiet;
  // GeoPackages write ahead in a log, so that a commit costs one write to the disk, not a
  // dozen; the log goes back into the file when the workspace closes.
  CPLConfigOptionSetter journal("OGR_SQLITE_JOURNAL", "WAL", true);
  // NORMAL syncs the log less often than each commit. Both setters act until the function returns,
  // and their last argument lets a value that is already configured win.
  CPLConfigOptionSetter synchronous("OGR_SQLITE_SYNCHRONOUS", "NORMAL", true);
  // Names the one driver that may open the path, so that a file of another format is refused and
  // not opened as something else.
  const char* const drivers[] = {driver, nullptr};
  auto* dataset = GDALDataset::FromHandle(GDALOpenEx(
      nativePath(path).c_str(), GDAL_OF_VECTOR | GDAL_OF_UPDATE, drivers, nullptr, nullptr));
  // A folder without shapefiles yet opens as a new data source in it.
  if (!dataset && kind == GisWorkspaceKind::kShapefileFolder) {
    // Opening fails on an empty folder because there is nothing in it to recognise, so the driver
    // is asked to create its data source there instead.
    GDALDriver* shapefiles = GetGDALDriverManager()->GetDriverByName(driver);
    if (shapefiles)
      dataset = shapefiles->Create(nativePath(path).c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  }
  if (!dataset) error = QuietGdalErrors::lastMessage(L"not a workspace of this kind: ") + path;
  return dataset;
}

// Serves the first opening and each reopening after a rollback. The values go in as open options,
// and "PG:" alone only selects the driver. Without a server no host is set, which leaves the
// choice to the PostgreSQL client library.
GDALDataset* openPostgisDataset(const GisConnectionProperties& properties, CString& error) {
  CPLStringList options;
  // GDAL quotes each value into the connection it makes.
  if (!properties.server.IsEmpty())
    options.SetNameValue("HOST", gisUtf8(properties.server).c_str());
  options.SetNameValue("PORT", std::to_string(gisPortOfInstance(properties.instance)).c_str());
  options.SetNameValue("DBNAME", gisUtf8(properties.database).c_str());
  options.SetNameValue("USER", gisUtf8(properties.user).c_str());
  options.SetNameValue("PASSWORD", gisUtf8(properties.password).c_str());
  QuietGdalErrors quiet;
  const char* const drivers[] = {"PostgreSQL", nullptr};
  auto* dataset = GDALDataset::FromHandle(
      GDALOpenEx("PG:", GDAL_OF_VECTOR | GDAL_OF_UPDATE, drivers, options.List(), nullptr));
  if (!dataset) {
    // The driver's own message may repeat the connection values, so the password is replaced in it
    // before the text leaves this function.
    error = QuietGdalErrors::lastMessage(L"the database cannot be reached");
    // The reason must not carry the password back to a screen.
    if (!properties.password.IsEmpty()) error.Replace(properties.password, L"*");
  }
  return dataset;
}

// GDAL deletes layers by their index, while createTable holds a pointer. The result is -1 when the
// dataset does not list the layer.
int layerIndexOf(GDALDataset& dataset, OGRLayer* layer) {
  for (int i = 0; i < dataset.GetLayerCount(); ++i)
    if (dataset.GetLayer(i) == layer) return i;
  return -1;
}

}  // namespace

// Reads at most five digits, so the number cannot overflow. "5151/esri_sde" gives 5151, while
// "99999", "0" and a text without leading digits give 5432.
int gisPortOfInstance(const CString& instance) {
  int port = 0, digits = 0;
  for (; digits < instance.GetLength() && iswdigit(wint_t(instance[digits])) && digits < 5; ++digits)
    port = port * 10 + (instance[digits] - L'0');
  return digits > 0 && port > 0 && port < 65536 ? port : 5432;
}

// In a shapefile folder the name becomes a file name, so separators and ".." could lead out of it,
// and a NUL would cut the name short in GDAL's C strings. A single dot stays allowed because it
// divides owner and table.
bool isSafeGisTableName(const CString& name) {
  return !name.IsEmpty() && name.Find(L'/') < 0 && name.Find(L'\\') < 0 && name.Find(L"..") < 0 &&
         name.Find(L'\0') < 0;
}

// A NUL would end a message early where it is read as a C string, so it is shown as the visible
// sign for it.
CString gisShownName(const CString& name) {
  std::wstring shown = name.str();
  for (wchar_t& c : shown)
    if (c == L'\0') c = L'\u2400';
  return shown;
}

// Closing may still write data and report errors, and these are kept off GDAL's usual output.
void GisWorkspace::DatasetCloser::operator()(GDALDataset* dataset) const {
  QuietGdalErrors quiet;
  GDALClose(dataset);
}

// Takes the dataset over. The lengths are those of a field name: 10 bytes in a shapefile's table,
// 63 in PostgreSQL, and 0 for no limit. PostgreSQL's reserved words are asked from the connection
// itself; the other kinds use SQLite's list.
GisWorkspace::GisWorkspace(GisWorkspaceKind kind, const CString& path, GDALDataset* dataset)
    : kind_(kind), path_(path), dataset_(dataset) {
  rules_.longestNameBytes = kind == GisWorkspaceKind::kShapefileFolder ? 10
                            : kind == GisWorkspaceKind::kPostgis       ? 63
                                                                       : 0;
  rules_.reservedWords = kind == GisWorkspaceKind::kPostgis ? postgresReservedWords(*dataset)
                                                            : sqliteReservedWords();
}

GisWorkspace::~GisWorkspace() = default;

// The path is checked before GDAL sees it, so a missing file gets a plain reason and a missing
// folder is not created by the fallback in openFileDataset. The returns use the comma operator:
// the reason is set first, then null is returned.
std::unique_ptr<GisWorkspace> GisWorkspace::OpenFromFile(GisWorkspaceKind kind,
                                                         const CString& path, CString& error) {
  registerGdalDrivers();
  switch (kind) {
    case GisWorkspaceKind::kGeoPackage:
      if (!fileExists(path)) return error = L"no such file: " + path, nullptr;
      break;
    case GisWorkspaceKind::kShapefileFolder:
      if (!folderExists(path)) return error = L"no such folder: " + path, nullptr;
      break;
    case GisWorkspaceKind::kCoverageFolder:
      error = L"coverages are read only: no writer exists";
      return nullptr;
    case GisWorkspaceKind::kPostgis:
      error = L"a PostGIS workspace opens from connection values";
      return nullptr;
  }
  GDALDataset* dataset = openFileDataset(kind, path, error);
  if (!dataset) return nullptr;
  return std::unique_ptr<GisWorkspace>(new GisWorkspace(kind, path, dataset));
}

std::unique_ptr<GisWorkspace> GisWorkspace::OpenFromProperties(
    const GisConnectionProperties& properties, CString& error) {
  registerGdalDrivers();
  GDALDataset* dataset = openPostgisDataset(properties, error);
  if (!dataset) return nullptr;
  std::unique_ptr<GisWorkspace> workspace(
      new GisWorkspace(GisWorkspaceKind::kPostgis, properties.database, dataset));
  // Kept, password included, because reopening after a rollback has to log in again. The path of
  // such a workspace is only the database's name.
  workspace->connection_ = properties;
  return workspace;
}

// Makes the file and closes it again; the caller opens it through OpenFromFile. An existing file
// or folder of that name is an error, so nothing is overwritten.
bool GisWorkspace::CreateGeoPackage(const CString& folder, const CString& name, CString& error) {
  registerGdalDrivers();
  if (!folderExists(folder)) return error = L"no such folder: " + folder, false;
  const CString path = joinPath(folder, name);
  if (fileExists(path) || folderExists(path)) return error = L"the file exists: " + path, false;
  QuietGdalErrors quiet;
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
  GDALDataset* created = driver ? driver->Create(nativePath(path).c_str(), 0, 0, 0, GDT_Unknown,
                                                 nullptr)
                                : nullptr;
  if (!created) return error = QuietGdalErrors::lastMessage(L"cannot create ") + path, false;
  GDALClose(created);
  return true;
}

// FALSE asks for real transactions only: a driver that could merely imitate them refuses, and the
// caller gets the reason.
bool GisWorkspace::beginTransaction(CString& error) {
  QuietGdalErrors quiet;
  if (dataset_->StartTransaction(FALSE) != OGRERR_NONE) {
    error = QuietGdalErrors::lastMessage(L"the workspace takes no transaction");
    return false;
  }
  writing_ = true;
  return true;
}

bool GisWorkspace::commitTransaction(CString& error) {
  QuietGdalErrors quiet;
  writing_ = false;
  if (dataset_->CommitTransaction() == OGRERR_NONE) return true;
  // The message is taken before the rollback, whose own GDAL calls could replace it.
  error = QuietGdalErrors::lastMessage(L"the commit failed");
  rollbackTransaction();
  return false;
}

void GisWorkspace::rollbackTransaction() {
  QuietGdalErrors quiet;
  writing_ = false;
  dataset_->RollbackTransaction();
  // The driver may still list a layer the rollback took away.
  CString ignored;
  // If reopening fails, the old dataset simply stays in use; the rollback has no way to report it.
  reopen(ignored);
}

// The new dataset is opened first, so a failure leaves the workspace as it was. The old one moves
// to retired_ and is not closed, since feature classes made earlier hold pointers to its layers.
bool GisWorkspace::reopen(CString& error) {
  GDALDataset* fresh = kind_ == GisWorkspaceKind::kPostgis ? openPostgisDataset(connection_, error)
                                                           : openFileDataset(kind_, path_, error);
  if (!fresh) return false;
  retired_.push_back(std::move(dataset_));
  dataset_.reset(fresh);
  return true;
}

std::vector<CString> GisWorkspace::TableNames() const {
  std::vector<CString> names;
  for (int i = 0; i < dataset_->GetLayerCount(); ++i)
    names.push_back(gisText(dataset_->GetLayer(i)->GetName()));
  return names;
}

// Returns null without a reason, both for a refused name and for an unknown one. The layer belongs
// to the dataset, so the workspace has to outlive the class.
std::unique_ptr<GisFeatureClass> GisWorkspace::OpenFeatureClass(const CString& name) {
  if (!isSafeGisTableName(name)) return nullptr;
  QuietGdalErrors quiet;
  OGRLayer* layer = dataset_->GetLayerByName(gisUtf8(name).c_str());
  if (!layer) return nullptr;
  return std::make_unique<GisFeatureClass>(*this, layer);
}

std::unique_ptr<GisRasterCatalog> GisWorkspace::OpenRasterCatalog(const CString& name) {
  if (IsDirectory() || !isSafeGisTableName(name)) return nullptr;
  QuietGdalErrors quiet;
  OGRLayer* layer = dataset_->GetLayerByName(gisUtf8(name).c_str());
  if (!layer) return nullptr;
  OGRFeatureDefn* defn = layer->GetLayerDefn();
  // Nothing marks a raster column in the table, so the first binary field is taken for it; a table
  // without one is no catalog.
  for (int i = 0; i < defn->GetFieldCount(); ++i)
    if (defn->GetFieldDefn(i)->GetType() == OFTBinary)
      return std::make_unique<GisRasterCatalog>(*this, layer,
                                                gisText(defn->GetFieldDefn(i)->GetNameRef()));
  return nullptr;
}

// Refuses what it can before touching the target, then creates the layer, the fields and the
// aliases in that order. From the layer on, each failure drops it again, so no half-made table is
// left under the name.
bool GisWorkspace::createTable(const CString& name, const GisFields& fields, CString& error) {
  if (!isSafeGisTableName(name))
    return error = L"not a name for a table: " + gisShownName(name), false;
  if (kind_ == GisWorkspaceKind::kCoverageFolder) return error = L"coverages are read only", false;
  QuietGdalErrors quiet;
  if (dataset_->GetLayerByName(gisUtf8(name).c_str()))
    return error = L"a table of the name exists: " + name, false;
  CString oidName = L"OBJECTID", shapeName;
  const GisGeometryDef* geometry = nullptr;
  // The id keeps the name OBJECTID when no field is of the id type. The first geometry field that
  // has a definition gives the shape; without one the table has no geometry.
  for (const GisField& field : fields) {
    if (field.type == esriFieldTypeOID) oidName = field.name;
    if (field.type == esriFieldTypeGeometry && field.geometryDef && !geometry) {
      geometry = &*field.geometryDef;
      shapeName = field.name;
    }
  }
  // The schema has to exist before CreateLayer names a table in it. dropLayer does not take it
  // away again.
  if (kind_ == GisWorkspaceKind::kPostgis) makeOwnerSchema(*dataset_, name);
  CPLStringList options = tableOptions(kind_, oidName, shapeName);
  const auto srs = geometry ? tableSpatialReference(kind_) : nullptr;
  OGRLayer* layer = dataset_->CreateLayer(gisUtf8(name).c_str(), srs.get(),
                                          geometry ? ogrGeometryTypeOf(*geometry) : wkbNone,
                                          options.List());
  if (!layer) return error = QuietGdalErrors::lastMessage(L"cannot create ") + name, false;
  auto dropLayer = [&] {
    const int index = layerIndexOf(*dataset_, layer);
    if (index >= 0) dataset_->DeleteLayer(index);
  };
  // A name the target would change names another table than the one asked for.
  if (const CString kept = gisText(layer->GetName()); kept != name) {
    error = L"the target would change the name " + name + L" to " + kept;
    dropLayer();
    return false;
  }
  // The driver makes no id column here, so one is added as an ordinary field, and before the
  // others, so that it comes first as in the other targets.
  if (kind_ == GisWorkspaceKind::kShapefileFolder) {
    OGRFieldDefn oid(gisUtf8(oidName).c_str(), OFTInteger);
    oid.SetWidth(9);  // a wider one reads back as a 64-bit integer
    if (layer->CreateField(&oid) != OGRERR_NONE) {
      error = QuietGdalErrors::lastMessage(L"cannot create the field ") + oidName;
      dropLayer();
      return false;
    }
  }
  for (const GisField& field : fields) {
    // These columns exist already: the id from the table options or the step above, the shape from
    // CreateLayer.
    if (field.type == esriFieldTypeOID || (field.type == esriFieldTypeGeometry && field.geometryDef))
      continue;
    if (field.name.Find(L'\0') >= 0) {
      error = L"a NUL would cut the field name " + gisShownName(field.name);
      dropLayer();
      return false;
    }
    const auto defn = ogrFieldOf(field);
    // FALSE forbids the driver to put a similar type in place of one it cannot store; it has to
    // fail instead.
    if (layer->CreateField(defn.get(), FALSE) != OGRERR_NONE) {
      error = QuietGdalErrors::lastMessage(L"cannot create the field ") + field.name;
      dropLayer();
      return false;
    }
    // A new field is appended, so the last one is the field just made. A shapefile cuts names to
    // 10 characters: ABCDEFGHIJKL would become ABCDEFGHIJ, and the table is dropped with a reason.
    OGRFeatureDefn* made = layer->GetLayerDefn();
    if (const CString kept = gisText(made->GetFieldDefn(made->GetFieldCount() - 1)->GetNameRef());
        kept != field.name) {
      error = L"the target would change the field name " + field.name + L" to " + kept;
      dropLayer();
      return false;
    }
  }
  // Drivers may put off creating the table until something is written. It has to exist before the
  // aliases refer to it.
  if (layer->SyncToDisk() != OGRERR_NONE) {
    error = QuietGdalErrors::lastMessage(L"cannot write ") + name;
    dropLayer();
    return false;
  }
  if (!writeGisAliases(*this, name, fields, error)) {
    dropLayer();
    return false;
  }
  return true;
}

std::unique_ptr<GisFeatureClass> GisWorkspace::CreateFeatureClass(const CString& name,
                                                                  const GisFields& fields,
                                                                  const CString& shapeFieldName,
                                                                  CString& error) {
  (void)shapeFieldName;  // the geometry field of the collection names the shape
  // The layer is looked up again by name, so the class returned comes the same way as one opened
  // later.
  if (!createTable(name, fields, error)) return nullptr;
  return OpenFeatureClass(name);
}

std::unique_ptr<GisRasterCatalog> GisWorkspace::CreateRasterCatalog(const CString& name,
                                                                    const GisFields& fields,
                                                                    const CString& shapeFieldName,
                                                                    const CString& rasterFieldName,
                                                                    CString& error) {
  (void)shapeFieldName;
  if (IsDirectory()) return error = L"a folder holds no raster catalog", nullptr;
  // Checked before createTable, so that a wrong field name leaves no table behind.
  if (findGisField(fields, rasterFieldName) < 0)
    return error = L"no raster field " + rasterFieldName, nullptr;
  if (!createTable(name, fields, error)) return nullptr;
  QuietGdalErrors quiet;
  OGRLayer* layer = dataset_->GetLayerByName(gisUtf8(name).c_str());
  if (!layer) return error = L"cannot open " + name, nullptr;
  // The catalog gets the raster field's name from the caller, while OpenRasterCatalog has to find
  // it by its type.
  return std::make_unique<GisRasterCatalog>(*this, layer, rasterFieldName);
}
