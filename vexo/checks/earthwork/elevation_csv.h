// The grid elevation file: one line a grid row from the top, one field a column, "%.2f," for a
// node with a plain elevation of the kind and "," for one without, each line ended by CR LF;
// 8-bit text in the system code page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "vexo/checks/earthwork/elevations.h"

class CFile;

namespace vexo {

// The file's text for the nodes: only the plain values (slot 0) are written.
std::string TfCsvText(const TfNode* nodes, const TfGridInfo& grid, int kind);
// Writes the elevations of the kind that the drawing holds for its grid to the open file: 0
// when there is no grid (the file stays empty) or its nodes cannot be had.
int TfWriteCsv(CFile& file, int kind);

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
