// A fresh drawing and an installation of the test's own whose data folder the test fills.
#pragma once

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/paths.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"

namespace legendstest {

class Legends : public RunnerTest {
 protected:
  TestRegistry registry;
  TestDrawing drawing;
  CapturedOutput out;
  TemporaryFolder install{L"vexo-legends"};
  // It is built from the folder above, so install must stay declared before it. The closing slash
  // is needed because file names are appended directly.
  CString data = install.path() + L"/data/Code2011/";

  void SetUp() override {
    plandb::registerClassesOnce();
    // The data folder is looked up through this value, so it must be set before a test loads or
    // saves the table.
    registry.set(L"pxadir", install.path().GetString());
    makeFolders(data.GetString());
  }
  void write(const CString& name, const std::vector<unsigned char>& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file when the test reads it.
    std::ofstream(nativePath((data + name).GetString()), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  std::vector<unsigned char> read(const CString& name) const {
    std::ifstream in(nativePath((data + name).GetString()), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

}  // namespace legendstest
