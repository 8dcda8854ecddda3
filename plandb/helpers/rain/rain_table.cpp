/*
 * Builds the rain table from text and answers the lookups on it. A caller can go from the
 * provinces to the rows of one, or straight from a city to its row, and turn that row into the
 * parameters for stormIntensity. Cells are kept as text throughout; numbers are parsed only when a
 * row's parameters are asked for. The lookups test the table's width first, and rainParamsOfRow
 * leaves that to its caller.
 */
#include "plandb/helpers/rain/rain_table.h"

#include <cstdlib>
#include <cwchar>
#include <sstream>

#include "host/base/codepage.h"
#include "plandb/helpers/data_files.h"

namespace plandb::rain {

std::string_view rainParmTable();

namespace {

const wchar_t* const kHead[kRainColumns] = {L"城市",  L"参数a", L"参数b", L"参数c",
                                            L"参数d", L"参数e", L"公式",  L"省份"};

std::string trimmed(const std::string& text) {
  // Taking off the carriage return as well lets text with Windows line ends parse alike.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

CString formatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

// Reads the leading number, so "12x" gives 12 and a text that starts with none gives 0.
double number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// Wider rows pass too; the province is then still the last column, not column 7.
bool hasFullRows(const RainTable& table) { return int(table.head.size()) >= kRainColumns; }

}  // namespace

int rainParmPath(CString& path) { return M_GetDataFilePath(kRainParmFile, path); }

RainTable rainTableFromText(std::string_view text) {
  RainTable table;
  table.head.assign(std::begin(kHead), std::end(kHead));
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    if (trimmed(line).empty() || trimmed(line)[0] == '#') continue;
    std::istringstream fields(line);
    std::string field;
    std::vector<std::string> row;
    while (std::getline(fields, field, '|')) row.push_back(trimmed(field));
    // A line with any other number of fields is left out whole, so the cells remain full rows. A
    // line that ends in '|' yields no field after it, so an empty province also drops the row.
    if (row.size() != std::size_t(kRainColumns)) continue;
    table.cells.push_back(CString(utf8ToWideLenient(row[0]).c_str()));
    // Columns 1 to 5 hold a to e; they are rounded here, so "10.12345" is kept as "10.123".
    for (int j = 1; j < kRainFormulaColumn; ++j)
      table.cells.push_back(formatted(L"%.3f", std::atof(row[j].c_str())));
    CString formula;
    formula.Format(L"%d", std::atoi(row[kRainFormulaColumn].c_str()));
    table.cells.push_back(formula);
    table.cells.push_back(CString(utf8ToWideLenient(row[kRainColumns - 1]).c_str()));
  }
  return table;
}

RainTable M_DefaultRainTable() { return rainTableFromText(rainParmTable()); }

std::vector<CString> rainProvinces(const RainTable& table) {
  std::vector<CString> provinces;
  if (!hasFullRows(table)) return provinces;
  for (int r = 0; r < table.rows(); ++r) {
    bool known = false;
    // The spelling of the province's first row is the one that is kept.
    for (const CString& p : provinces) known = known || p.CompareNoCase(table.province(r)) == 0;
    if (!known) provinces.push_back(table.province(r));
  }
  return provinces;
}

std::vector<int> rainRowsOfProvince(const RainTable& table, const CString& province) {
  std::vector<int> rows;
  if (!hasFullRows(table)) return rows;
  for (int r = 0; r < table.rows(); ++r)
    if (table.province(r).CompareNoCase(province) == 0) rows.push_back(r);
  return rows;
}

int rainRowOfCity(const RainTable& table, const CString& city) {
  if (!hasFullRows(table)) return -1;
  for (int r = 0; r < table.rows(); ++r)
    if (table.city(r).CompareNoCase(city) == 0) return r;
  return -1;
}

// The row must come from a lookup or lie below table.rows(), as the cells are read unchecked.
StormParams rainParamsOfRow(const RainTable& table, int row) {
  StormParams p;
  p.a = number(table.cell(row, 1));
  p.b = number(table.cell(row, 2));
  p.c = number(table.cell(row, 3));
  p.d = number(table.cell(row, 4));
  p.e = number(table.cell(row, 5));
  // The table counts formulas from 1 and StormParams from 0. An empty cell becomes -1, for which
  // stormIntensity answers kNoFormula.
  p.formula = int(number(table.cell(row, kRainFormulaColumn))) - 1;
  return p;
}

}  // namespace plandb::rain
