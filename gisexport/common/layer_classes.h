// The GIS layer of a mapping made when the workspace has none: a feature class of OBJECTID, a
// z-aware Shape and the mapped fields in sort order, after the target's check of their names; or,
// for the image kind, a raster catalog of OBJECTID, NAME, RASTER and SHAPE.
#pragma once

#include <memory>

#include "host/gis/feature_class.h"
#include "host/gis/field_checker.h"
#include "host/gis/workspace.h"
#include "plandb/helpers/gis_mapping/mapping_recordsets.h"

namespace gisexport {

// A spatial reference without coordinate system: z false origin 0 in 10000 units, then the XY
// false origin (0, 0) with 100000 units per map unit.
GisSpatialReference DefaultSpatialReference();

// The object id field "OBJECTID" (alias "标识码").
GisField ObjectIdField();
// A required geometry field of the type (alias "图形数据") with the default spatial reference and
// one index grid of 1000; without Z or M until the caller says so.
GisField ShapeField(const wchar_t* name, GisGeometryType geometry);

// The mapping's fields as the field recordset holds them (filtered to the mapping, in sort
// order), each of a known type word; rows of another word are left out.
GisFields MappedFields(CFieldListSet& fields);

// 1 when the target finds every name valid; else prints one line per problem with the layer
// and the name the target proposes, and gives 0. `fixed` is the corrected collection.
int CheckLayerFields(const GisWorkspace& workspace, const GisFields& fields, CString layer,
                     GisFields& fixed);

// 1 when the feature class was created; 0 with the reason without field rows, for a layer type
// of no vector kind, after a field check with problems, or when the workspace refuses it.
int CreateLayerFeatureClass(GisWorkspace& workspace, CFieldListSet& fields, CString layer,
                            CString layerType, std::unique_ptr<GisFeatureClass>& created,
                            CString& error);

// 1 when the raster catalog was created; no field check is made.
int CreateLayerRasterCatalog(GisWorkspace& workspace, CString name,
                             std::unique_ptr<GisRasterCatalog>& created);

}  // namespace gisexport
