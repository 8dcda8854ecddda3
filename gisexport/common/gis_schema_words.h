// The words of the mapping database that name GIS types: a field's type word ([field].gistype)
// and a GIS layer's geometry kind ([layer].gislaytype), both compared without regard to case,
// and the messages of the field-name check.
#pragma once

#include "host/base/cstring.h"
#include "host/gis/gis_types.h"

namespace gisexport {

// The field type of a type word; false for a word outside the table (the field is left out).
bool FieldTypeOfWord(const CString& word, GisFieldType& type);

// Reals carry precision 15 and scale 3.
constexpr int kRealPrecision = 15;
constexpr int kRealScale = 3;

// The geometry of a GIS layer kind: "点" and "注记" points, "线" polylines, "面" polygons; false
// for any other kind ("图像" included), which gets no feature class.
bool GeometryOfLayerType(const CString& layerType, GisGeometryType& geometry);

// True for the image kind "图像", which gets a raster catalog.
bool IsImageLayerType(const CString& layerType);

// The message of a field-name problem kind, taken modulo 5: "无错误", "字段名包含SQL保留词",
// "字段名重复", "字段名包含无效字符", "字段名太长".
CString FieldProblemMessage(int kind);

// The command-line line of one problem: \n["layer"->"proposed name"]:message!
CString FieldProblemLine(const CString& layer, const CString& proposedName, int kind);

}  // namespace gisexport
