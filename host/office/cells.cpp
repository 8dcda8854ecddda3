/*
 * Converts typed text, "A1" references and numbers to cell values and back. enteredValue decides
 * between number and text and leaves the conversion to parseNumber; displayText goes the other way
 * through shownNumberText, which falls back to numberText when fixed decimals would not give the
 * exact value. Rows count from 1 in a reference but from 0 in a CellPosition. No function here
 * keeps state.
 */
#include "host/office/cells.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "host/base/codepage.h"

std::wstring CellValue::displayText() const {
  switch (kind) {
    case CellKind::Empty: return {};
    case CellKind::Number: return shownNumberText(number, decimals);
    case CellKind::Boolean: return number != 0 ? L"TRUE" : L"FALSE";
    case CellKind::Text:
    case CellKind::Error: return text;
  }
  return {};
}

namespace {

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The end of the run of digits from `i`.
std::size_t digitsEnd(const std::wstring& text, std::size_t i) {
  while (i < text.size() && isDigit(text[i])) ++i;
  return i;
}

// A number keeps 15 significant digits; a longer run of digits is a code.
constexpr int kSignificantDigits = 15;
constexpr int kMostShownDecimals = 30;

}  // namespace

CellValue enteredValue(std::wstring text) {
  const std::size_t start = !text.empty() && text[0] == L'-' ? 1 : 0;
  const std::size_t point = digitsEnd(text, start);
  const bool hasPoint = point < text.size() && text[point] == L'.';
  const std::size_t end = hasPoint ? digitsEnd(text, point + 1) : point;
  const std::size_t whole = point - start;
  const int decimals = hasPoint ? int(end - point - 1) : 0;
  const bool plain = end == text.size() && whole > 0 && (!hasPoint || decimals > 0) &&
                     !(whole > 1 && text[start] == L'0');
  // Leading zeros do not count but trailing ones do: "0.0012" has 2 significant digits, "1234.50"
  // has 6.
  const auto firstSignificant = std::find_if(text.begin() + long(start), text.end(),
                                             [](wchar_t c) { return c != L'0' && c != L'.'; });
  const long significant =
      std::count_if(firstSignificant, text.end(), [](wchar_t c) { return isDigit(c); });
  double number = 0;
  if (!plain || significant > kSignificantDigits || !parseNumber(wideToUtf8(text), number))
    return CellValue::ofText(std::move(text));
  return CellValue::ofNumber(number, decimals);
}

bool parseCellReference(std::string_view reference, CellPosition& position) {
  std::size_t i = 0;
  long column = 0, row = 0;
  // Four letters are already beyond XFD (AAAA is 18279), so reading more could not make a valid
  // column.
  for (; i < reference.size() && i < 4; ++i) {
    char c = reference[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') break;
    column = column * 26 + (c - 'A' + 1);
  }
  if (i == 0 || i == reference.size() || reference[i] == '0') return false;
  for (std::size_t digits = 0; i < reference.size(); ++i, ++digits) {
    char c = reference[i];
    if (c < '0' || c > '9' || digits == 7) return false;
    row = row * 10 + (c - '0');
  }
  if (column > kSheetColumns || row > kSheetRows) return false;
  position = CellPosition{int(row - 1), int(column - 1)};
  return true;
}

std::string columnLetters(int column) {
  std::string letters;
  // The letters have no zero digit, hence the n - 1: column 27 gives n = 28, 'B', then n = 1, 'A',
  // so "AB".
  for (int n = column + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters;
}

std::string cellReference(CellPosition position) {
  return columnLetters(position.column) + std::to_string(position.row + 1);
}

std::wstring shownNumberText(double number, int decimals) {
  if (decimals < 0 || !std::isfinite(number)) return numberText(number);
  // The largest double takes 309 digits, which with sign, point and 30 decimals still fits.
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed,
                              std::min(decimals, kMostShownDecimals));
  double back = 0;
  if (result.ec != std::errc() ||
      !parseNumber(std::string_view(buffer, std::size_t(result.ptr - buffer)), back) ||
      back != number)
    return numberText(number);
  return std::wstring(buffer, result.ptr);
}

std::wstring numberText(double number) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::wstring(buffer, result.ptr);
}

bool parseNumber(std::string_view text, double& number) {
  // from_chars takes no plus sign, so one is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  double value = 0;
  auto result =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Text left over after the number fails, and so do "inf" and "nan", which from_chars accepts;
  // `number` then stays untouched.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
    return false;
  number = value;
  return true;
}
