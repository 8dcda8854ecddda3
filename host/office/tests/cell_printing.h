// Cells as tests print them when an expectation fails ("B2 number 12.5"), and as they write them.
#pragma once

#include <ostream>

#include "host/base/codepage.h"
#include "host/office/cells.h"

inline void PrintTo(const CellValue& value, std::ostream* out) {
  static const char* const kKinds[] = {"empty", "text", "number", "boolean", "error"};
  *out << kKinds[int(value.kind)] << " \"" << wideToUtf8(value.displayText()) << "\"";
}

inline void PrintTo(const SheetCell& cell, std::ostream* out) {
  *out << cellReference(cell.at) << " ";
  PrintTo(cell.value, out);
}

namespace office_test {

inline CellValue text(const wchar_t* t) { return CellValue::ofText(t); }
inline CellValue number(double n) { return CellValue::ofNumber(n); }

}  // namespace office_test
