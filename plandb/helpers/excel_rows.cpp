// The row list of M_WriteToExcel read as data: column names, typed columns and rows of
// literals, never run as statement text.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "host/base/codepage.h"
#include "plandb/helpers/excel.h"

namespace {

enum class ColumnKind { Text, Number };

struct ColumnType {
  const wchar_t* name;
  ColumnKind kind;
};

constexpr ColumnType kColumnTypes[] = {
    {L"TEXT", ColumnKind::Text},       {L"CHAR", ColumnKind::Text},
    {L"VARCHAR", ColumnKind::Text},    {L"MEMO", ColumnKind::Text},
    {L"INT", ColumnKind::Number},      {L"INTEGER", ColumnKind::Number},
    {L"LONG", ColumnKind::Number},     {L"SHORT", ColumnKind::Number},
    {L"NUMBER", ColumnKind::Number},   {L"DOUBLE", ColumnKind::Number},
    {L"FLOAT", ColumnKind::Number},    {L"REAL", ColumnKind::Number},
    {L"CURRENCY", ColumnKind::Number},
};

// The entry's items at the commas outside quotes; false when a quote is left open.
bool splitItems(const CString& entry, std::vector<CString>& items) {
  items.clear();
  CString item;
  wchar_t quote = 0;
  for (int i = 0; i < entry.GetLength(); ++i) {
    wchar_t c = entry[i];
    if (quote && c == quote)
      quote = 0;
    else if (!quote && (c == L'\'' || c == L'"'))
      quote = c;
    else if (!quote && c == L',') {
      items.push_back(item.Trim());
      item.Empty();
      continue;
    }
    item += c;
  }
  items.push_back(item.Trim());
  return quote == 0;
}

// The text between a leading quote and its closing one, a doubled quote standing for one;
// `rest` takes what follows. False when the text does not start with the quote or is not closed.
bool unquote(const CString& text, wchar_t quote, CString& inside, CString& rest) {
  if (text.IsEmpty() || text[0] != quote) return false;
  inside.Empty();
  for (int i = 1; i < text.GetLength(); ++i) {
    if (text[i] != quote) {
      inside += text[i];
    } else if (text[i + 1] == quote) {
      inside += quote;
      ++i;
    } else {
      rest = text.Mid(i + 1);
      return true;
    }
  }
  return false;
}

// A column name, double-quoted or bare; `rest` takes what follows a quoted one or a bare one's
// first blank.
bool parseName(const CString& text, CString& name, CString& rest) {
  if (unquote(text, L'"', name, rest)) return !name.IsEmpty();
  int end = 0;
  while (end < text.GetLength() && !std::iswspace(wint_t(text[end]))) ++end;
  name = text.Left(end);
  rest = text.Mid(end);
  return !name.IsEmpty() && name.Find(L'"') < 0 && name.Find(L'\'') < 0;
}

bool parseNumberText(const CString& text, double& number) {
  return parseNumber(wideToUtf8(text.str()), number);
}

// A number literal's value, shown with the decimals it is written with.
CellValue numberOfLiteral(double number, const CString& literal) {
  const CellValue entered = enteredValue(literal.str());
  return CellValue::ofNumber(number, entered.kind == CellKind::Number ? entered.decimals : -1);
}

// A literal of a row: 'text', a bare number or NULL, as the column's kind.
bool parseValue(const CString& literal, ColumnKind kind, CellValue& value) {
  CString text, rest;
  double number = 0;
  if (unquote(literal, L'\'', text, rest)) {
    if (!rest.Trim().IsEmpty()) return false;
    if (kind == ColumnKind::Text)
      value = CellValue::ofText(text.str());
    else if (parseNumberText(CString(text).Trim(), number))
      value = numberOfLiteral(number, CString(text).Trim());
    else
      return false;
    return true;
  }
  if (literal.CompareNoCase(L"NULL") == 0) {
    value = CellValue{};
    return true;
  }
  if (!parseNumberText(literal, number)) return false;
  value = kind == ColumnKind::Number ? numberOfLiteral(number, literal)
                                     : CellValue::ofText(literal.str());
  return true;
}

int findName(const std::vector<std::wstring>& names, const CString& name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (name.CompareNoCase(names[i].c_str()) == 0) return int(i);
  return -1;
}

}  // namespace

bool plandb::parseExcelRows(const CStringArray& rows, const CString& sheet, Table& table) {
  if (rows.GetSize() < 3) return false;
  Table parsed{sheet.str(), {}, {}};
  std::vector<ColumnKind> kinds;
  std::vector<CString> items;
  CString name, rest;
  if (!splitItems(rows[1], items)) return false;
  for (const CString& item : items) {
    if (!parseName(item, name, rest) || findName(parsed.columns, name) >= 0) return false;
    auto type =
        std::find_if(std::begin(kColumnTypes), std::end(kColumnTypes),
                     [&](const ColumnType& t) { return rest.Trim().CompareNoCase(t.name) == 0; });
    if (type == std::end(kColumnTypes)) return false;
    parsed.columns.push_back(name.str());
    kinds.push_back(type->kind);
  }
  // Entry 0 says which column each value of a row goes into.
  std::vector<int> order;
  if (!splitItems(rows[0], items)) return false;
  for (const CString& item : items) {
    int column =
        parseName(item, name, rest) && rest.Trim().IsEmpty() ? findName(parsed.columns, name) : -1;
    if (column < 0 || std::find(order.begin(), order.end(), column) != order.end()) return false;
    order.push_back(column);
  }
  for (int r = 2; r < rows.GetSize(); ++r) {
    if (!splitItems(rows[r], items) || items.size() != order.size()) return false;
    TableRow row(parsed.columns.size());
    for (std::size_t i = 0; i < items.size(); ++i)
      if (!parseValue(items[i], kinds[std::size_t(order[i])], row[std::size_t(order[i])]))
        return false;
    parsed.rows.push_back(std::move(row));
  }
  table = std::move(parsed);
  return true;
}

CellValue plandb::numberCell(const CString& text) {
  const CellValue entered = enteredValue(text.str());
  if (entered.kind == CellKind::Number) return entered;
  const double leading = std::wcstod(text.GetString(), nullptr);
  return CellValue::ofNumber(std::isfinite(leading) ? leading : 0);
}
