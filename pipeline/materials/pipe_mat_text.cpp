/*
 * Reads the catalogue's text in one pass into a local table. Each line is trimmed, split at '|'
 * and taken as a material or a row by its number of fields and first word. A row joins the last
 * material read, so the order of lines matters. The caller's table is replaced only after the last
 * line passes; the first bad line ends the parse and leaves it alone.
 */
#include "pipeline/materials/pipe_mat_text.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/base/codepage.h"

namespace pipeline {
namespace {

std::string trimmedField(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  // An empty field between bars counts, so "a||b" gives three fields, but a bar at the very end
  // adds none.
  for (std::string field; std::getline(in, field, '|');) fields.push_back(trimmedField(field));
  return fields;
}

bool numberOf(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // The number must fill the whole field: for "3x" strtod stops at the x and the field is refused.
  return !text.empty() && end && *end == '\0';
}

}  // namespace

bool pipeMatTableFromText(std::string_view text, PipeMatTable& table, CString& why) {
  PipeMatTable read;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    const std::string trimmed = trimmedField(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const std::vector<std::string> f = fieldsOf(trimmed);
    bool ok = false;
    if (f.size() == 6 && f[0] == "material") {
      PipeMatEntry m;
      m.name = utf8ToWideLenient(f[1]).c_str();
      m.label = utf8ToWideLenient(f[2]).c_str();
      ok = numberOf(f[3], m.hazen) && numberOf(f[4], m.colebrook) && numberOf(f[5], m.manning);
      read.materials.push_back(std::move(m));
    } else if (f.size() == 3 && !read.materials.empty()) {
      PipeDiaRow r;
      ok = numberOf(f[0], r.nominal) && numberOf(f[1], r.outer) && numberOf(f[2], r.wall);
      read.materials.back().rows.push_back(r);
    }
    if (!ok) {
      why = (L"格式错误的行 \"" + utf8ToWideLenient(trimmed) + L"\"").c_str();
      return false;
    }
  }
  table = std::move(read);
  return true;
}

}  // namespace pipeline
