// Every test program starts with the host's own commands added, as cadhost does at start.
#include <gtest/gtest.h>

#include "host/commands/commands.h"

namespace {

class HostCommands : public ::testing::Environment {
 public:
  void SetUp() override { pxaAddHostCommandTables(); }
  void TearDown() override { pxaRemoveHostCommandTables(); }
};

const ::testing::Environment* const gHostCommands =
    ::testing::AddGlobalTestEnvironment(new HostCommands);

}  // namespace
