// The field reader of the grid elevation file, on the standard library alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexo {

// Reads a grid elevation file a byte at a time. A line feed starts the next row at column 0; a
// comma ends a field and moves to the next column; other bytes below 32 are ignored; a field
// keeps its first kLongestField bytes. Only a field that a comma ends is given: a last field
// without its comma is dropped.
class TfCsvFieldReader {
 public:
  static constexpr std::size_t kLongestField = 250;

  // True when the byte was a comma that ended a field holding something; field(), row() and
  // column() then describe it.
  bool take(char byte);
  std::string_view field() const { return field_; }
  int row() const { return fieldRow_; }
  int column() const { return fieldColumn_; }

 private:
  std::string buffer_, field_;
  int row_ = 0, column_ = 0, fieldRow_ = 0, fieldColumn_ = 0;
};

}  // namespace vexo
