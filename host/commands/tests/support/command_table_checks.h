// Checks that every command table of the host or of a module is sound: names unique, handlers
// set, each command run at least once by a test or a script, and the prompts a row names asked.
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/command_tables.h"
#include "host/ed/input.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace commandchecks {

// The text of the tests and scripts below `folders` (relative to the source tree): every .cpp
// of a tests/ folder and every .scr.
inline std::string testsAndScripts(const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  std::string all;
  for (const std::string& folder : folders) {
    fs::path root = fs::path(PXA_SOURCE_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const fs::path& path = entry.path();
      const bool test =
          path.extension() == ".cpp" && path.string().find("/tests/") != std::string::npos;
      if (!entry.is_regular_file() || !(test || path.extension() == ".scr")) continue;
      std::ifstream in(path);
      std::stringstream text;
      text << in.rdbuf();
      all += text.str() + "\n";
    }
  }
  return all;
}

// True when the text runs the command: a script line of its name (with the usual prefixes), or
// a string in a test that starts with it and ends or goes on to its first answer.
inline bool runsCommand(const std::string& text, const std::wstring& name) {
  const std::string n = wideToUtf8(name);
  const std::regex scriptLine("(^|\\n)[_.'-]*" + n + "[ \\t\\r]*(\\n|$)", std::regex::icase);
  const std::regex inString("\"[_.'-]*" + n + "(\\\\n|\")", std::regex::icase);
  return std::regex_search(text, scriptLine) || std::regex_search(text, inString);
}

// Runs each command whose row names its prompts on a new drawing, its first question cancelled,
// twice at most (a command that toggles asks on its second run): what it printed holds one of the
// prompts its row names, so that HELP tells what the handler asks.
inline void expectNamedPromptsAreAsked(const PxaCommandRow& row) {
  if (row.prompts.empty()) return;
  AcDbDatabase drawing;
  AcDbDatabase* const working = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&drawing);
  CapturedOutput out;
  bool asked = false;
  for (int run = 0; run < 2 && !asked; ++run) {
    {
      ScriptedAnswers answers{L"*cancel*"};
      row.handler();
    }
    for (const wchar_t* prompt : row.prompts)
      asked = asked || out.text().find(prompt) != std::wstring::npos;
  }
  acdbHostApplicationServices()->setWorkingDatabase(working);
  EXPECT_TRUE(asked) << wideToUtf8(row.name)
                     << " asked none of its row's prompts: " << wideToUtf8(out.text());
}

// Walks the tables: names unique without regard to case, handlers set, every command run, the
// prompts a row names asked.
inline void expectSoundTables(std::span<const PxaCommandTable> tables,
                              const std::vector<std::string>& testFolders) {
  const std::string text = testsAndScripts(testFolders);
  std::set<std::wstring> seen;
  for (const PxaCommandTable& table : tables) {
    for (const PxaCommandRow& row : table.rows) {
      ASSERT_NE(row.name, nullptr) << "a command of " << wideToUtf8(table.group);
      const std::wstring name = rxUpper(row.name);
      EXPECT_TRUE(seen.insert(name).second) << wideToUtf8(name) << " stands twice";
      EXPECT_NE(row.handler, nullptr) << wideToUtf8(name) << " has no handler";
      EXPECT_TRUE(runsCommand(text, name)) << wideToUtf8(name) << " of " << wideToUtf8(table.group)
                                           << " is run by no test and no script";
      if (row.handler) expectNamedPromptsAreAsked(row);
    }
  }
}

}  // namespace commandchecks
