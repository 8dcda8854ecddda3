// A drawing, an installation with the office templates of dist/ and a scripted runner for the
// report tests.
#pragma once

#include <string>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/ed/sysvars.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace reportstest {

// The data folder of the test's installation, below it.
inline CString dataFile(const wchar_t* name) { return CString(L"data/Code2011/") + name; }

class ReportsTest : public RunnerTest {
 protected:
  void SetUp() override {
    for (const wchar_t* name : {L"EXCEL表格.xlt", L"WORD表格.dot", L"LandCode.dat"}) install(name);
  }

  // Copies a file of dist/'s data folder into the test's data folder.
  void install(const wchar_t* name) {
    std::string bytes;
    ASSERT_TRUE(readWholeFile(
        joinPath(CString(PXA_SOURCE_DIR), CString(L"dist/data/Code2011/") + name), bytes))
        << name;
    dist.write(dataFile(name).GetString(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
  // A path in the test's installation folder.
  CString file(const wchar_t* name) const { return joinPath(dist.path(), name); }
  // The scripted answer to a file chooser.
  void chooseFile(const wchar_t* name) { actions.lines.push_back(L"file " + file(name)); }

  PxaShortVarScope fileDialogs{L"FILEDIA", 1};  // choosers answered by the runner's actions
  TestDist dist;
  TestDrawing drawing;
};

}  // namespace reportstest
