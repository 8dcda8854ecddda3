/*
 * Splits a byte stream into comma-ended fields; a finished field is swapped out and its position
 * saved, so later bytes leave it readable until the next one is given.
 */
#include "vexo/checks/earthwork/csv_field_reader.h"

namespace vexo {

bool TfCsvFieldReader::take(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (byte == '\n') {
    ++row_;
    column_ = 0;
    buffer_.clear();
    return false;
  }
  if (byte == ',') {
    const bool given = !buffer_.empty();
    if (given) {
      field_.swap(buffer_);
      fieldRow_ = row_;
      fieldColumn_ = column_;
    }
    buffer_.clear();
    ++column_;
    return given;
  }
  if (code >= 32 && buffer_.size() < kLongestField) buffer_ += byte;
  return false;
}

}  // namespace vexo
