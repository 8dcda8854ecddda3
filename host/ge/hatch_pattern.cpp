/*
 * Turns pattern-file text into named patterns, looks them up by name and builds simple ones from a
 * spacing. The text is walked line by line: a header opens a pattern, and a data line adds a line
 * family to the latest one, so order in the text matters. Reading a file only loads its bytes and
 * hands them to the text parser. Name lookup and the solid-fill test share one comparison that
 * ignores case.
 */
#include "host/ge/hatch_pattern.h"

#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <sstream>

#include "host/base/codepage.h"

namespace {

// The result is a view into the same characters, so the text must outlive it; blank input gives an
// empty view.
std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// Comma-separated numbers; false when a field is empty or not a whole number.
bool parseNumbers(std::string_view line, std::vector<double>& numbers) {
  numbers.clear();
  size_t start = 0;
  // The <= lets a trailing comma yield a last, empty field, so "1,2," is rejected, and so is an
  // empty line.
  while (start <= line.size()) {
    size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) comma = line.size();
    // Copied because strtod needs a terminated string, which a view into the text is not.
    const std::string field(trimmed(line.substr(start, comma - start)));
    if (field.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    // Leftover characters, as in "3x", make the field fail, and so do infinities and NaN.
    if (end != field.c_str() + field.size() || !std::isfinite(value)) return false;
    numbers.push_back(value);
    start = comma + 1;
  }
  return true;
}

bool sameName(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::towupper(a[i]) != std::towupper(b[i])) return false;
  }
  return true;
}

}  // namespace

bool isSolidHatchPattern(std::wstring_view name, const std::vector<HatchPatternLine>& lines) {
  // Both conditions count: a pattern named SOLID that has lines is drawn as lines.
  return lines.empty() && sameName(name, L"SOLID");
}

bool HatchPattern::isSolid() const { return isSolidHatchPattern(name, lines); }

Acad::ErrorStatus parseHatchPatterns(std::string_view text, std::vector<HatchPattern>& patterns,
                                     int* badLine) {
  // Filled apart and moved out at the end, so a bad line leaves the caller's vector untouched.
  std::vector<HatchPattern> read;
  std::vector<double> numbers;
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank and comment lines are skipped, so the number matches the text as an
    // editor shows it.
    ++number;
    auto fail = [&] {
      if (badLine) *badLine = number;
      return Acad::eInvalidInput;
    };
    line = trimmed(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '*') {
      const size_t comma = line.find(',');
      HatchPattern p;
      // For "*AB, x" the comma is at index 3, so the two characters after the star are taken.
      const std::string_view name =
          trimmed(line.substr(1, comma == std::string_view::npos ? line.npos : comma - 1));
      if (name.empty()) return fail();
      p.name = utf8ToWideLenient(name);
      if (comma != std::string_view::npos)
        p.description = utf8ToWideLenient(trimmed(line.substr(comma + 1)));
      read.push_back(std::move(p));
      continue;
    }
    const size_t comment = line.find(';');
    if (comment != std::string_view::npos) line = trimmed(line.substr(0, comment));
    // A data line needs a header before it and at least five numbers; with exactly five the dashes
    // stay empty, meaning a continuous line.
    if (read.empty() || !parseNumbers(line, numbers) || numbers.size() < 5) return fail();
    HatchPatternLine l;
    l.angle = numbers[0] * M_PI / 180;
    l.origin.set(numbers[1], numbers[2]);
    l.offset.set(numbers[3], numbers[4]);
    l.dashes.assign(numbers.begin() + 5, numbers.end());
    read.back().lines.push_back(std::move(l));
  }
  patterns = std::move(read);
  return Acad::eOk;
}

Acad::ErrorStatus readHatchPatternFile(const std::string& path, std::vector<HatchPattern>& patterns,
                                       int* badLine) {
  // Binary mode keeps carriage returns, which the parser trims off each line.
  std::ifstream in(path, std::ios::binary);
  if (!in) return Acad::eFileNotFound;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Acad::eFileAccessErr;
  return parseHatchPatterns(text.str(), patterns, badLine);
}

// The pointer refers into the given vector and holds only while that vector is neither changed nor
// destroyed.
const HatchPattern* findHatchPattern(const std::vector<HatchPattern>& patterns,
                                     std::wstring_view name) {
  for (const HatchPattern& p : patterns) {
    if (sameName(p.name, name)) return &p;
  }
  return nullptr;
}

HatchPattern userDefinedHatchPattern(double spacing, bool doubled) {
  HatchPattern p;
  p.name = L"_USER";
  HatchPatternLine l;
  l.offset.set(0, spacing);
  p.lines.push_back(l);
  if (doubled) {
    // The offset is measured in the line's own frame, so turning the copy is enough: spacing 3
    // puts both families 3 apart.
    l.angle = M_PI / 2;
    p.lines.push_back(l);
  }
  return p;
}
