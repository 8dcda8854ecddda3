// The cell formats of a workbook's styles part: which number format a cell format has, and
// variants of a cell format with another number format (a text format, or a number shown with
// fixed decimals), each made once.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <utility>

// The built-in number formats that the writers ask for.
constexpr unsigned kGeneralNumberFormat = 0;
constexpr unsigned kTextNumberFormat = 49;  // "@"

// The number format code that shows a number with the decimals: "0" for 0, "0.00" for 2.
std::string decimalsFormatCode(int decimals);

class CellFormats {
 public:
  // False when the part is no styles part or its cell formats are damaged.
  bool load(const std::string& xml);
  // The number format of the cell format (kGeneralNumberFormat for one the part lacks).
  unsigned numberFormatOf(unsigned style) const;
  // The decimals the cell format shows numbers with when its number format is a plain fixed one
  // ("0", "0.00", ...); -1 for any other.
  int fixedDecimalsOf(unsigned style) const;
  // A cell format like `style` but with the number format: `style` itself when it has it.
  unsigned withNumberFormat(unsigned style, unsigned numberFormat);
  // The id of the number format of the code, added to the part when it has none.
  unsigned numberFormatOfCode(const std::string& code);

  bool changed() const { return changed_; }
  std::string xml() const;

 private:
  pugi::xml_document document_;
  pugi::xml_node styleSheet_, cellFormats_;
  std::map<std::pair<unsigned, unsigned>, unsigned> variants_;
  bool changed_ = false;
};
