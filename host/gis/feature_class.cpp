/*
 * Presents one OGR layer as a class with a fixed field list and moves features in and out of it
 * through cursors. The constructor builds two parallel lists, the fields and their OGR attribute
 * indexes, on which inserting and reading values rely. An insert cursor goes through begin,
 * inserts and commit, and Flush starts that cycle again. Search and Update gather the matching ids
 * first and then work by id. Cursors hold a reference to their class and use its layer, so the
 * class must outlive them.
 */
#include "host/gis/feature_class.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "host/gis/ogr_fields.h"
#include "host/gis/workspace.h"

namespace {

// The constructor and InsertFeature look this name up in its narrow spelling, so all three change
// together.
constexpr wchar_t kObjectIdName[] = L"OBJECTID";

bool setOgrValue(OGRFeature& feature, int index, const GisValue& value) {
  if (std::holds_alternative<std::monostate>(value)) {
    feature.SetFieldNull(index);
  } else if (const auto* integer = std::get_if<std::int64_t>(&value)) {
    feature.SetField(index, GIntBig(*integer));
  } else if (const auto* real = std::get_if<double>(&value)) {
    feature.SetField(index, *real);
  } else if (const auto* text = std::get_if<CString>(&value)) {
    feature.SetField(index, gisUtf8(*text).c_str());
  } else if (const auto* blob = std::get_if<GisBlob>(&value)) {
    feature.SetField(index, int(blob->bytes.size()),
                     const_cast<std::uint8_t*>(blob->bytes.data()));
  }
  return true;
}

}  // namespace

// Puts the id first, then the shape, then the attributes, with ogrIndex_ kept in step. For
// attributes NAME, OBJECTID, AREA in a layer with a geometry but no id column of its own, the
// fields are OBJECTID, the shape, NAME, AREA and ogrIndex_ is -1, -1, 0, 2.
GisFeatureClass::GisFeatureClass(GisWorkspace& workspace, OGRLayer* layer)
    : workspace_(workspace), layer_(layer), name_(gisText(layer->GetName())) {
  OGRFeatureDefn* defn = layer->GetLayerDefn();
  const char* fid = layer->GetFIDColumn();
  int oidField = -1;
  if (fid && *fid) {
    oidName_ = gisText(fid);
  } else {
    oidField = defn->GetFieldIndex("OBJECTID");
    if (oidField >= 0) oidName_ = kObjectIdName, oidIsField_ = true;
  }
  // The id and the shape are the target's own columns, written by no attribute index.
  auto addOwnColumn = [this](const CString& name, GisFieldType type,
                             std::optional<GisGeometryDef> def) {
    GisField field;
    field.name = name;
    field.type = type;
    field.isNullable = type != esriFieldTypeOID;
    field.geometryDef = def;
    fields_.push_back(field);
    ogrIndex_.push_back(-1);
  };
  if (!oidName_.IsEmpty()) addOwnColumn(oidName_, esriFieldTypeOID, std::nullopt);
  if (defn->GetGeomFieldCount() > 0) {
    OGRGeomFieldDefn* geometry = defn->GetGeomFieldDefn(0);
    shapeName_ = *geometry->GetNameRef() ? gisText(geometry->GetNameRef()) : CString(L"Shape");
    shapeType_ = gisGeometryTypeOf(geometry->GetType());
    hasZ_ = OGR_GT_HasZ(geometry->GetType()) != 0;
    GisGeometryDef def;
    def.geometryType = shapeType_;
    def.hasZ = hasZ_;
    addOwnColumn(shapeName_, esriFieldTypeGeometry, def);
  }
  for (int i = 0; i < defn->GetFieldCount(); ++i) {
    if (i == oidField) continue;
    fields_.push_back(gisFieldOf(*defn->GetFieldDefn(i)));
    ogrIndex_.push_back(i);
  }
}

GisFeatureClass::~GisFeatureClass() = default;

long long GisFeatureClass::FeatureCount() const {
  QuietGdalErrors quiet;
  return layer_->GetFeatureCount(TRUE);
}

// Values start out null. In a class with a shape, the buffer has the shape's type but no parts,
// and InsertFeature refuses it until the shape is filled or its type set to esriGeometryNull.
GisFeatureBuffer GisFeatureClass::CreateFeatureBuffer() const {
  GisFeatureBuffer buffer;
  buffer.shape.type = shapeType_;
  buffer.values.resize(fields_.size());
  return buffer;
}

std::unique_ptr<GisInsertCursor> GisFeatureClass::Insert(bool useBuffering) {
  std::unique_ptr<GisInsertCursor> cursor(new GisInsertCursor(*this, useBuffering));
  if (!cursor->begin()) {
    // Marked released so that the destructor does not commit a cursor that never began.
    cursor->released_ = true;
    return nullptr;
  }
  if (oidIsField_) cursor->nextOid_ = FeatureCount() + 1;
  return cursor;
}

GisInsertCursor::GisInsertCursor(GisFeatureClass& featureClass, bool buffered)
    : class_(featureClass), buffered_(buffered) {}

GisInsertCursor::~GisInsertCursor() { Release(); }

bool GisInsertCursor::begin() {
  // Inside a layer write the write's transaction takes the features and commits them.
  if (!buffered_ || class_.workspace_.InWrite()) return true;
  QuietGdalErrors quiet;
  // FALSE asks for no emulated transaction: a driver without an efficient one of its own answers
  // unsupported, and commit then syncs the layer to disk instead.
  const OGRErr started = class_.workspace_.dataset()->StartTransaction(FALSE);
  // Shapefiles know no transactions: their buffer is the driver's, written at each flush.
  if (started == OGRERR_UNSUPPORTED_OPERATION) return true;
  inTransaction_ = started == OGRERR_NONE;
  return inTransaction_;
}

bool GisInsertCursor::InsertFeature(const GisFeatureBuffer& buffer, long long* oid) {
  if (released_ || failed_) return false;
  QuietGdalErrors quiet;
  OGRLayer* layer = class_.layer_;
  OGRFeature feature(layer->GetLayerDefn());
  // A null shape inserts a row without geometry; a type other than the class's is refused.
  if (buffer.shape.type != esriGeometryNull) {
    if (buffer.shape.type != class_.shapeType_) return false;
    std::unique_ptr<OGRGeometry> shape = ogrGeometryOf(buffer.shape, class_.hasZ_);
    if (!shape) return false;
    feature.SetGeometryDirectly(shape.release());
  }
  // A short buffer leaves the remaining fields unset, and values given for the id and the shape
  // are passed over.
  for (std::size_t i = 0; i < class_.fields_.size() && i < buffer.values.size(); ++i)
    if (class_.ogrIndex_[i] >= 0) setOgrValue(feature, class_.ogrIndex_[i], buffer.values[i]);
  const int oidField =
      class_.oidIsField_ ? layer->GetLayerDefn()->GetFieldIndex("OBJECTID") : -1;
  if (oidField >= 0) feature.SetField(oidField, GIntBig(nextOid_));
  if (layer->CreateFeature(&feature) != OGRERR_NONE) return false;
  if (oid) *oid = oidField >= 0 ? nextOid_ : feature.GetFID();
  // Counts up only after success, so a refused feature uses up no number.
  ++nextOid_;
  return true;
}

bool GisInsertCursor::commit() {
  QuietGdalErrors quiet;
  if (failed_) return false;
  if (class_.workspace_.InWrite()) return true;
  if (!inTransaction_) return class_.layer_->SyncToDisk() == OGRERR_NONE;
  // Cleared before the attempt, so neither outcome leaves the cursor believing a transaction is
  // open.
  inTransaction_ = false;
  if (class_.workspace_.dataset()->CommitTransaction() == OGRERR_NONE) return true;
  // What the transaction held is given up; the cursor takes nothing more.
  class_.workspace_.dataset()->RollbackTransaction();
  failed_ = true;
  return false;
}

// Commits, then opens the next transaction so that inserts can go on. The count rises before
// begin, so it stands even when begin fails and this returns false.
bool GisInsertCursor::Flush() {
  if (released_) return false;
  if (!commit()) return false;
  ++flushes_;
  return begin();
}

bool GisInsertCursor::Release() {
  if (released_) return !failed_;
  released_ = true;
  return commit();
}

std::unique_ptr<GisUpdateCursor> GisFeatureClass::Search(const CString& whereClause) {
  return matching(whereClause, false);
}

std::unique_ptr<GisUpdateCursor> GisFeatureClass::Update(const CString& whereClause) {
  return matching(whereClause, true);
}

std::unique_ptr<GisUpdateCursor> GisFeatureClass::matching(const CString& whereClause,
                                                           bool updating) {
  QuietGdalErrors quiet;
  // The ids are taken before any deletion, so that deleting never disturbs the reading.
  if (layer_->SetAttributeFilter(gisUtf8(whereClause).c_str()) != OGRERR_NONE) {
    layer_->SetAttributeFilter(nullptr);
    return nullptr;
  }
  std::vector<long long> fids;
  layer_->ResetReading();
  // GetNextFeature gives null both at the end and on an error. Clearing the error state first lets
  // the check in the loop tell them apart, so a partial list is not handed out as complete.
  CPLErrorReset();
  bool readFailed = false;
  while (true) {
    std::unique_ptr<OGRFeature> feature(layer_->GetNextFeature());
    if (!feature) {
      readFailed = CPLGetLastErrorType() >= CE_Failure;
      break;
    }
    fids.push_back(feature->GetFID());
  }
  // The filter sits on the shared layer and would otherwise narrow FeatureCount and later
  // readings.
  layer_->SetAttributeFilter(nullptr);
  layer_->ResetReading();
  if (readFailed) return nullptr;
  return std::unique_ptr<GisUpdateCursor>(new GisUpdateCursor(*this, updating, std::move(fids)));
}

GisUpdateCursor::GisUpdateCursor(GisFeatureClass& featureClass, bool updating,
                                 std::vector<long long> fids)
    : class_(featureClass), updating_(updating), fids_(std::move(fids)) {}

// next_ stands one past the current feature. With two ids it is 1, then 2 as they are fetched; the
// third call sets it to 3, which Value and DeleteFeature take as no current feature.
bool GisUpdateCursor::NextFeature(long long* oid) {
  if (next_ >= fids_.size()) {
    next_ = fids_.size() + 1;
    return false;
  }
  if (oid) *oid = fids_[next_];
  ++next_;
  return true;
}

// Deleted shapefile records are only marked until a repack, which also renumbers the records that
// stay, so ids read earlier no longer hold after it.
GisUpdateCursor::~GisUpdateCursor() {
  if (!deleted_ || class_.workspace_.kind() != GisWorkspaceKind::kShapefileFolder) return;
  QuietGdalErrors quiet;
  // The driver takes the rest of the statement as the layer's name, unquoted.
  const std::string repack = "REPACK " + gisUtf8(class_.name_);
  class_.workspace_.dataset()->ReleaseResultSet(
      class_.workspace_.dataset()->ExecuteSQL(repack.c_str(), nullptr, nullptr));
}

bool GisUpdateCursor::DeleteFeature() {
  if (!updating_ || next_ == 0 || next_ > fids_.size()) return false;
  QuietGdalErrors quiet;
  // The position does not move, so NextFeature goes on with the following id.
  if (class_.layer_->DeleteFeature(fids_[next_ - 1]) != OGRERR_NONE) return false;
  deleted_ = true;
  return true;
}

GisRasterCatalog::GisRasterCatalog(GisWorkspace& workspace, OGRLayer* layer,
                                   const CString& rasterFieldName)
    : GisFeatureClass(workspace, layer), rasterName_(rasterFieldName) {}

// Fetches the feature by its id on each call, so it shows the layer's present state rather than
// that of the search, at the cost of one fetch per value.
GisValue GisUpdateCursor::Value(int field) const {
  if (next_ == 0 || next_ > fids_.size()) return {};
  if (field < 0 || field >= int(class_.ogrIndex_.size()) || class_.ogrIndex_[field] < 0) return {};
  QuietGdalErrors quiet;
  std::unique_ptr<OGRFeature> feature(class_.layer_->GetFeature(fids_[next_ - 1]));
  const int index = class_.ogrIndex_[field];
  if (!feature || !feature->IsFieldSetAndNotNull(index)) return {};
  switch (feature->GetFieldDefnRef(index)->GetType()) {
    case OFTInteger:
    case OFTInteger64: return std::int64_t(feature->GetFieldAsInteger64(index));
    case OFTReal: return feature->GetFieldAsDouble(index);
    default: return gisText(feature->GetFieldAsString(index));
  }
}
