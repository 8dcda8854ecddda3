/*
 * Builds the field collection of a new GIS layer and asks the workspace to create it. For a
 * feature class the mapping's rows become fields, the object id and geometry fields go before
 * them, and the whole collection passes the name check before anything is created. The raster
 * catalog has a fixed set of fields and takes neither rows nor check. Both kinds share the object
 * id field, the geometry field and the spatial reference made here.
 */
#include "gisexport/common/layer_classes.h"

#include "gisexport/common/gis_schema_words.h"
#include "host/rx/print.h"

namespace gisexport {
namespace {

bool mappedField(const CFieldListSet& row, GisField& field) {
  GisFieldType type;
  if (!FieldTypeOfWord(row.m_gistype, type)) return false;
  field.name = row.m_gisname;
  field.aliasName = row.m_aliasnm;
  field.isNullable = true;
  field.required = true;
  field.editable = true;
  field.type = type;
  // Precision and scale are set for the two real types alone, and a length for text alone; the
  // other types keep the defaults of GisField.
  if (type == esriFieldTypeSingle || type == esriFieldTypeDouble) {
    field.precision = kRealPrecision;
    field.scale = kRealScale;
  }
  if (type == esriFieldTypeString) field.length = int(row.m_fieldsize);
  return true;
}

}  // namespace

GisField ObjectIdField() {
  GisField field;
  field.name = L"OBJECTID";
  field.aliasName = L"标识码";
  field.type = esriFieldTypeOID;
  return field;
}

GisField ShapeField(const wchar_t* name, GisGeometryType geometry) {
  GisField field;
  field.name = name;
  field.aliasName = L"图形数据";
  field.type = esriFieldTypeGeometry;
  field.isNullable = true;
  field.required = true;
  GisGeometryDef definition;
  definition.geometryType = geometry;
  definition.spatialReference = DefaultSpatialReference();
  definition.gridSizes = {1000};
  field.geometryDef = definition;
  return field;
}

GisSpatialReference DefaultSpatialReference() {
  GisSpatialReference reference;
  // The units are steps per map unit: 10000 keeps z to 0.0001, and 100000 keeps x and y to
  // 0.00001.
  reference.SetZFalseOriginAndUnits(0, 10000);
  reference.SetFalseOriginAndUnits(0, 0, 100000);
  return reference;
}

GisFields MappedFields(CFieldListSet& fields) {
  GisFields mapped;
  // Moves the recordset's cursor and leaves it at the end, so a caller that reads rows afterwards
  // must move it back first.
  for (fields.MoveFirst(); !fields.IsEOF(); fields.MoveNext()) {
    GisField field;
    if (mappedField(fields, field)) mapped.push_back(field);
  }
  return mapped;
}

int CheckLayerFields(const GisWorkspace& workspace, const GisFields& fields, CString layer,
                     GisFields& fixed) {
  GisFieldChecker checker;
  checker.putValidateWorkspace(workspace);
  const std::vector<GisFieldError> problems = checker.Validate(fields, fixed);
  if (problems.empty()) return 1;
  for (const GisFieldError& problem : problems) {
    // The problem's index is applied to the corrected collection, which therefore has to keep the
    // fields in the order of the checked one.
    const CString proposed = fixed[problem.FieldIndex].name;
    acutPrintf(L"%s", FieldProblemLine(layer, proposed, int(problem.FieldError)));
  }
  return 0;
}

int CreateLayerFeatureClass(GisWorkspace& workspace, CFieldListSet& fields, CString layer,
                            CString layerType, std::unique_ptr<GisFeatureClass>& created,
                            CString& error) {
  // The comma expression stores the reason and then returns 0.
  if (!fields.IsOpen() || fields.GetRecordCount() <= 0) return error = L"没有字段!", 0;
  GisGeometryType geometry;
  if (!GeometryOfLayerType(layerType, geometry))
    return error = L"不是矢量图层类型: " + layerType, 0;
  GisFields all{ObjectIdField()};
  GisField shape = ShapeField(L"Shape", geometry);
  shape.geometryDef->hasZ = true;
  shape.geometryDef->hasM = false;
  all.push_back(shape);
  // If no row has a known type word, nothing is added here and the class is made of the object id
  // and geometry fields alone.
  for (const GisField& field : MappedFields(fields)) all.push_back(field);
  GisFields fixed;
  if (!CheckLayerFields(workspace, all, layer, fixed)) return error = L"字段名称不合要求!", 0;
  // Created from the corrected collection, not from the one put together above. The geometry field
  // is named again here, so this name must match the one given to ShapeField.
  created = workspace.CreateFeatureClass(layer, fixed, L"Shape", error);
  return created ? 1 : 0;
}

int CreateLayerRasterCatalog(GisWorkspace& workspace, CString name,
                             std::unique_ptr<GisRasterCatalog>& created) {
  GisField nameField;
  nameField.name = L"NAME";
  nameField.aliasName = L"名称";
  nameField.type = esriFieldTypeString;
  GisField raster;
  raster.name = L"RASTER";
  raster.aliasName = L"图像";
  raster.type = esriFieldTypeRaster;
  GisRasterDef rasterDef;
  rasterDef.isManaged = true;
  rasterDef.spatialReference = DefaultSpatialReference();
  raster.rasterDef = rasterDef;
  GisField shape = ShapeField(L"SHAPE", esriGeometryPolygon);
  // ShapeField makes a required geometry; a catalog row may go without its outline.
  shape.isNullable = true;
  shape.required = false;
  shape.geometryDef->avgNumPoints = 4;
  const GisFields fields{ObjectIdField(), nameField, raster, shape};
  // The workspace's reason stays in this local text; the caller learns only 1 or 0.
  CString error;
  created = workspace.CreateRasterCatalog(name, fields, L"Shape", L"RASTER", error);
  return created ? 1 : 0;
}

}  // namespace gisexport
