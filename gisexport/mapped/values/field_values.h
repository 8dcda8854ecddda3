// CAD property values put into the GIS fields of a feature buffer: the mapping's field rows,
// read once per mapping, each evaluated on the piece written and converted by its type word.
#pragma once

#include <vector>

#include "gisexport/mapped/values/cad_properties.h"
#include "host/gis/feature_class.h"
#include "plandb/helpers/gis_mapping/mapping_recordsets.h"

namespace gisexport {

struct FieldValueRow {
  CadPropertyName property;
  CString gisName;
  CString typeWord;  // [field].gistype
};
using FieldValueRows = std::vector<FieldValueRow>;

// The rows of the field recordset as it stands (filtered to one mapping, in sort order); none
// when it is closed or empty.
FieldValueRows ReadFieldValueRows(CFieldListSet& fields);

// Each row's property evaluated on the entity and put into the buffer's field of its gisname
// by its type word; 1 when at least one value was put. The extended properties of a land parcel
// or street block ("扩展.容积率") are the values of its own record.
int SetFieldValues(const FieldValueRows& rows, const AcDbEntity* entity, const GisFields& fields,
                   GisFeatureBuffer& buffer);

// The text converted by the type word ("整型", "长整型", "单精度型", "双精度型", "文本",
// "日期时间", without regard to case) and put into the field of the name; 1 when it was put.
// Other words put nothing; a date that does not parse leaves the field null.
int PutFieldValue(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                  const CString& typeWord, const CString& text);

// Find the field by name and put the value; 1 when found. Texts are cut to the field's length.
int PutTextValue(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                 CString text);
int PutShortValue(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                  short value);
// The date as days since 30 December 1899 with the time as fraction.
int PutDateValue(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                 double date);

}  // namespace gisexport
