#include "host/office/cells.h"

#include <charconv>
#include <cmath>

std::wstring CellValue::displayText() const {
  switch (kind) {
    case CellKind::Empty: return {};
    case CellKind::Number: return numberText(number);
    case CellKind::Boolean: return number != 0 ? L"TRUE" : L"FALSE";
    case CellKind::Text:
    case CellKind::Error: return text;
  }
  return {};
}

bool parseCellReference(std::string_view reference, CellPosition& position) {
  std::size_t i = 0;
  long column = 0, row = 0;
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
  for (int n = column + 1; n > 0; n = (n - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return letters;
}

std::string cellReference(CellPosition position) {
  return columnLetters(position.column) + std::to_string(position.row + 1);
}

std::wstring numberText(double number) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::wstring(buffer, result.ptr);
}

bool parseNumber(std::string_view text, double& number) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  double value = 0;
  auto result =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
    return false;
  number = value;
  return true;
}
