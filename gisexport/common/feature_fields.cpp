/*
 * Each setter looks up the field's position by name in the class's field list, then writes the
 * value at the same position of the buffer. The two lists run in parallel, so one index serves
 * both. The text setter does its own write because it needs the field's length first; the number
 * setters share putFieldValue.
 */
#include "gisexport/common/feature_fields.h"

namespace gisexport {
namespace {

// The buffer index of the field of the name; -1 when the class or the buffer has none.
int featureFieldIndex(const GisFields& fields, const GisFeatureBuffer& buffer,
                      const CString& name) {
  // A buffer with fewer values than the class has fields counts as having no such field, which
  // keeps the write within its bounds.
  const int index = findGisField(fields, name);
  return index >= 0 && std::size_t(index) < buffer.values.size() ? index : -1;
}

int putFieldValue(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                  GisValue value) {
  const int index = featureFieldIndex(fields, buffer, name);
  if (index < 0) return 0;
  buffer.values[std::size_t(index)] = std::move(value);
  return 1;
}

}  // namespace

int SetTextField(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                 CString value) {
  const int index = featureFieldIndex(fields, buffer, name);
  if (index < 0) return 0;
  const int length = fields[std::size_t(index)].length;
  // With length 4, "ABCDEF" is put as "ABCD"; a length of 0 sets no limit.
  if (length > 0 && value.GetLength() > length) value = value.Left(length);
  buffer.values[std::size_t(index)] = GisValue(std::move(value));
  return 1;
}

int SetDoubleField(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                   double value) {
  return putFieldValue(fields, buffer, name, GisValue(value));
}

int SetIntField(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                long value) {
  return putFieldValue(fields, buffer, name, GisValue(std::int64_t(value)));
}

}  // namespace gisexport
