// Cells of a sheet: typed values, positions and their "A1" references, numbers as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class CellKind { Empty, Text, Number, Boolean, Error };

// A cell's value: text (also an error's text such as "#DIV/0!"), a number, or true or false.
struct CellValue {
  CellKind kind = CellKind::Empty;
  std::wstring text;
  double number = 0;  // a boolean's 0 or 1 too
  int decimals = -1;  // the decimals a number is shown with; -1 the general format

  static CellValue ofText(std::wstring text) { return {CellKind::Text, std::move(text), 0, -1}; }
  static CellValue ofNumber(double number, int decimals = -1) {
    return {CellKind::Number, {}, number, decimals};
  }
  static CellValue ofBoolean(bool value) { return {CellKind::Boolean, {}, value ? 1.0 : 0.0, -1}; }
  static CellValue ofError(std::wstring text) { return {CellKind::Error, std::move(text), 0, -1}; }

  // What a sheet shows: "" when empty, a number with its decimals when that is exact (else in
  // its shortest exact form), TRUE or FALSE.
  std::wstring displayText() const;
  // Values are equal whatever decimals they are shown with.
  bool operator==(const CellValue& other) const {
    return kind == other.kind && text == other.text && number == other.number;
  }
};

// A text as a sheet takes it typed into a cell: a number, shown with the text's decimals, when
// the whole text is a plain decimal number ("12", "-0.5", "1234.50": digits with at most one
// point between digits, a leading minus, at most 15 significant digits, no zero before another
// leading digit); any other text as it is ("0101", "R2", "A-01", "1e5", " 12", "1,000").
CellValue enteredValue(std::wstring text);

// A cell's row and column, from 0.
struct CellPosition {
  int row = 0;
  int column = 0;
  auto operator<=>(const CellPosition&) const = default;
};

// The largest sheet a workbook holds: columns A to XFD, rows 1 to 1048576.
constexpr int kSheetRows = 1048576;
constexpr int kSheetColumns = 16384;

// "B3" to row 2, column 1; false for anything else or beyond the largest sheet.
bool parseCellReference(std::string_view reference, CellPosition& position);
std::string cellReference(CellPosition position);
// The column's letters: "A" for 0, "IV" for 255.
std::string columnLetters(int column);

// The shortest text that reads back as the same number ("0.1", "12", "1e+100").
std::wstring numberText(double number);
// The number with the decimals ("12.50" for 12.5 and 2) when that text reads back as the same
// number; else numberText (also for decimals below 0).
std::wstring shownNumberText(double number, int decimals);
// A whole text as a number ("-1.5e3"; no blanks, no hexadecimal, nothing infinite); false else.
bool parseNumber(std::string_view text, double& number);

struct SheetCell {
  CellPosition at;
  CellValue value;
  bool operator==(const SheetCell&) const = default;
};
// The cells of a sheet that hold a value, row by row, left to right.
using SheetCells = std::vector<SheetCell>;
