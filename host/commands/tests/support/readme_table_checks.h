// Checks that a module's README lists every command of its table, so that HELP and the README
// never drift: under "## Commands" one row a command, `name` | its help text word for word |
// `the file that defines its handler`.
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/ed/command_tables.h"

namespace readmechecks {

// One row of a README's command table, backticks taken off the name and the file.
struct ReadmeRow {
  std::string name, words, file;
};

// The whole file, or nothing when it cannot be read.
inline bool readText(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

inline std::string trimmed(const std::string& text, const char* strip = " \t\r`") {
  const std::size_t first = text.find_first_not_of(strip);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(strip) - first + 1);
}

// The cells of a table line "| a | b | c |".
inline std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(trimmed(line, " \t\r|"));
  for (std::string cell; std::getline(in, cell, '|');) cells.push_back(cell);
  return cells;
}

// The rows of the first table under the heading "## Commands", without its header and rule.
inline std::vector<ReadmeRow> commandRows(const std::string& readme) {
  std::vector<ReadmeRow> rows;
  std::stringstream in(readme);
  std::string line;
  while (std::getline(in, line) && trimmed(line, " \t\r") != "## Commands") {}
  bool inTable = false;
  int skipped = 0;
  while (std::getline(in, line)) {
    const std::string text = trimmed(line, " \t\r");
    if (text.rfind('|', 0) != 0) {
      if (inTable || text.rfind('#', 0) == 0) break;
      continue;
    }
    inTable = true;
    if (skipped < 2) {  // the header and the rule under it
      ++skipped;
      continue;
    }
    const std::vector<std::string> cells = cellsOf(text);
    ReadmeRow row;
    if (cells.size() > 0) row.name = trimmed(cells[0]);
    if (cells.size() > 1) row.words = trimmed(cells[1], " \t\r");
    if (cells.size() > 2) row.file = trimmed(cells[2]);
    rows.push_back(row);
  }
  return rows;
}

// The handler that each row of a command table's source names: {L"name", &Handler, ...}.
inline std::map<std::string, std::string> handlerNames(const std::string& source) {
  std::map<std::string, std::string> handlers;
  const std::regex row(R"re(\{\s*L"([^"]+)"\s*,\s*&?\s*([A-Za-z_]\w*))re");
  for (std::sregex_iterator it(source.begin(), source.end(), row), end; it != end; ++it)
    handlers[(*it)[1]] = (*it)[2];
  return handlers;
}

// Whether the source defines the handler: its name after a return type at the start of a line,
// then "()" and its body, or a function pointer of that name given its value.
inline bool definesHandler(const std::string& source, const std::string& handler) {
  const std::string type = R"(^\s*(?:[\w:<>*&]+\s+)+)";
  const std::regex function(type + handler + R"(\s*\(\s*(?:void)?\s*\)\s*(?:const\s*)?(\{.*)?$)");
  const std::regex pointer(type + handler + R"(\s*=)");
  const std::regex bodyOpens(R"(^\s*\{)");
  std::vector<std::string> lines;
  std::stringstream in(source);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(handler) == std::string::npos) continue;
    if (std::regex_search(lines[i], pointer)) return true;
    std::smatch match;
    if (!std::regex_search(lines[i], match, function)) continue;
    if (match[1].matched) return true;
    if (i + 1 < lines.size() && std::regex_search(lines[i + 1], bodyOpens)) return true;
  }
  return false;
}

// What is wrong with a command's README row: its words, or the file that should define its
// handler (named in commands.cpp).
inline void checkRow(const std::filesystem::path& module, const PxaCommandRow& command,
                     const ReadmeRow& row, const std::map<std::string, std::string>& handlers,
                     std::vector<std::string>& problems) {
  const std::string name = wideToUtf8(command.name);
  const std::string help = command.help ? wideToUtf8(command.help) : "";
  if (help.empty())
    problems.push_back("the row of " + name + " in commands.cpp has no help text");
  else if (row.words != help)
    problems.push_back("README.md: " + name + " is described as \"" + row.words +
                       "\", its help says \"" + help + "\"");
  const auto handler = handlers.find(name);
  std::string text;
  if (handler == handlers.end())
    problems.push_back("commands.cpp names no handler for " + name);
  else if (row.file.empty() || !readText(module / row.file, text))
    problems.push_back("README.md: the file of " + name + ", \"" + row.file + "\", cannot be read");
  else if (!definesHandler(text, handler->second))
    problems.push_back(row.file + " does not define " + handler->second + ", the handler of " +
                       name);
}

// What is wrong between the table and the README.md of the module's folder (whose commands.cpp
// holds the table's source); empty when nothing is.
inline std::vector<std::string> readmeProblems(const std::filesystem::path& module,
                                               std::span<const PxaCommandRow> table) {
  std::string readme, source;
  if (!readText(module / "README.md", readme)) return {"README.md cannot be read"};
  if (!readText(module / "commands.cpp", source)) return {"commands.cpp cannot be read"};
  std::vector<std::string> problems;
  std::map<std::string, ReadmeRow> rows;
  for (const ReadmeRow& row : commandRows(readme))
    if (!rows.emplace(row.name, row).second)
      problems.push_back("README.md lists " + row.name + " twice");
  const std::map<std::string, std::string> handlers = handlerNames(source);
  for (const PxaCommandRow& command : table) {
    const auto row = rows.find(wideToUtf8(command.name));
    if (row == rows.end()) {
      problems.push_back("README.md has no row for " + wideToUtf8(command.name));
      continue;
    }
    checkRow(module, command, row->second, handlers, problems);
    rows.erase(row);
  }
  for (const auto& [name, row] : rows)
    problems.push_back("README.md lists " + name + ", which is no command of the table");
  return problems;
}

// Fails for each problem between the table and the README of the module's folder (relative to the
// source tree), naming the module.
inline void expectReadmeTable(const std::string& module, std::span<const PxaCommandRow> table) {
  for (const std::string& problem :
       readmeProblems(std::filesystem::path(PXA_SOURCE_DIR) / module, table))
    ADD_FAILURE() << module << ": " << problem;
}

}  // namespace readmechecks
