/*
 * Turns CAD property values into values of a GIS feature buffer. ReadFieldValueRows resolves the
 * mapping's rows once, so that SetFieldValues can apply them to one entity after another without
 * going back to the recordset. Each value travels as text: it comes from the parcel record or from
 * CadPropertyValue, and PutFieldValue converts it by the row's type word and passes it to the
 * setter for that kind. The setters answer 1 or 0, which SetFieldValues folds into one answer.
 */
#include "gisexport/mapped/values/field_values.h"

#include <cstdint>
#include <cwchar>

#include "gisexport/common/feature_fields.h"
#include "gisexport/common/parcel_records.h"
#include "host/base/date_value.h"

namespace gisexport {
namespace {

enum class ValueKind { kNone, kShort, kLong, kReal, kText, kDate };

struct TypeWordKind {
  const wchar_t* word;
  ValueKind kind;
};

// Both real words share one kind, so single and double precision take the same path. A word
// without a row here ends as kNone.
constexpr TypeWordKind kTypeWordKinds[] = {
    {L"整型", ValueKind::kShort},     {L"长整型", ValueKind::kLong},
    {L"单精度型", ValueKind::kReal},  {L"双精度型", ValueKind::kReal},
    {L"文本", ValueKind::kText},      {L"日期时间", ValueKind::kDate},
};

ValueKind valueKindOf(const CString& typeWord) {
  for (const TypeWordKind& row : kTypeWordKinds)
    if (typeWord.CompareNoCase(row.word) == 0) return row.kind;
  return ValueKind::kNone;
}

// Both parsers take the leading number and ignore the rest: "12.7m" gives 12 here and 12.7 as a
// real. Text without a leading number, the empty text included, gives 0, so a numeric field then
// receives 0.
long integerPrefix(const CString& text) { return std::wcstol(text, nullptr, 10); }
double realPrefix(const CString& text) { return std::wcstod(text, nullptr); }

}  // namespace

FieldValueRows ReadFieldValueRows(CFieldListSet& fields) {
  FieldValueRows rows;
  if (!fields.IsOpen() || fields.GetRecordCount() <= 0) return rows;
  for (fields.MoveFirst(); !fields.IsEOF(); fields.MoveNext())
    rows.push_back({ResolveCadProperty(fields.m_cadname), fields.m_gisname, fields.m_gistype});
  return rows;
}

int SetFieldValues(const FieldValueRows& rows, const AcDbEntity* entity, const GisFields& fields,
                   GisFeatureBuffer& buffer) {
  // The extended properties of a parcel or street block are the values of its own record.
  const NamedValues record = ParcelValues(entity);
  int put = 0;
  for (const FieldValueRow& row : rows) {
    // A value of that name in the parcel record wins; a null pointer sends the row on to
    // CadPropertyValue.
    const CString* own = row.property.property == CadProperty::kXdata
                             ? FindValueNamed(record, row.property.application)
                             : nullptr;
    const CString text = own ? *own : CadPropertyValue(entity, row.property);
    if (PutFieldValue(fields, buffer, row.gisName, row.typeWord, text)) put = 1;
  }
  return put;
}

int PutFieldValue(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                  const CString& typeWord, const CString& text) {
  switch (valueKindOf(typeWord)) {
    case ValueKind::kShort: return PutShortValue(fields, buffer, name, short(integerPrefix(text)));
    case ValueKind::kLong: return SetIntField(fields, buffer, name, integerPrefix(text));
    case ValueKind::kReal: return SetDoubleField(fields, buffer, name, realPrefix(text));
    case ValueKind::kText: return PutTextValue(fields, buffer, name, text);
    case ValueKind::kDate: {
      double date = 0;
      return parseDateValue(text, date) ? PutDateValue(fields, buffer, name, date) : 0;
    }
    case ValueKind::kNone: return 0;
  }
  return 0;
}

int PutTextValue(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                 CString text) {
  return SetTextField(fields, buffer, name, std::move(text));
}

int PutShortValue(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                  short value) {
  return SetIntField(fields, buffer, name, long(std::int16_t(value)));
}

int PutDateValue(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                 double date) {
  // The index comes from the field list but is used on the buffer, so it is checked against the
  // buffer's own size as well.
  const int index = findGisField(fields, name);
  if (index < 0 || std::size_t(index) >= buffer.values.size()) return 0;
  buffer.values[std::size_t(index)] = formatDateValue(date);
  return 1;
}

}  // namespace gisexport
