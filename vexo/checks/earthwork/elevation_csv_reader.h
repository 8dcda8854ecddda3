// The grid elevation file read whole against its grid, on the standard library alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// One line a grid row from the top, one field a column. A node's field is its elevation, a
// decimal number that may end in one of the corner suffixes L, D or B (either case), or empty
// for a node without one. A comma ends each field; the last field of a line may go without it.
// Blanks and control bytes around a field are dropped; lines end at line feeds; blank lines
// after the grid's rows are allowed.
struct TfCsvGrid {
  static constexpr std::size_t kLongestField = 250;

  std::vector<std::string> fields;  // columns x rows, row by row, as they stand in the file
  int line = 0;                     // refused: the line (from 1) that does not give its nodes
  std::string why;                  // refused: "line N: reason"

  bool refused() const { return !why.empty(); }
};

// Every node's field, or the first line that breaks the file with its reason (no field then).
TfCsvGrid TfReadElevationCsv(std::string_view bytes, int columns, int rows);
// Whether a field is an elevation: a finite decimal number, with at most one corner suffix.
bool TfIsElevationField(std::string_view field);

}  // namespace vexo
