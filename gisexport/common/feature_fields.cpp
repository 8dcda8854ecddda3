#include "gisexport/common/feature_fields.h"

namespace gisexport {
namespace {

template <class Value>
int putFieldValue(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                  Value value) {
  const int index = findGisField(fields, name);
  if (index < 0 || std::size_t(index) >= buffer.values.size()) return 0;
  buffer.values[std::size_t(index)] = GisValue(std::move(value));
  return 1;
}

}  // namespace

int SetTextField(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                 CString value) {
  const int index = findGisField(fields, name);
  if (index >= 0) {
    const int length = fields[std::size_t(index)].length;
    if (length > 0 && value.GetLength() > length) value = value.Left(length);
  }
  return putFieldValue(fields, buffer, name, value);
}

int SetDoubleField(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                   double value) {
  return putFieldValue(fields, buffer, name, value);
}

int SetIntField(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                long value) {
  return putFieldValue(fields, buffer, name, std::int64_t(value));
}

}  // namespace gisexport
