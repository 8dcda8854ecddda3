// Every test program process keeps its settings in a registry file of its own, beside the one its
// CTest properties name: CTest runs each test as a process of its own, side by side, and tests
// that write the same settings must not read each other's values.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "host/win/registry.h"

namespace {

class OwnRegistry : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* shared = std::getenv("PXA_REGISTRY");
    if (!shared || !*shared) return;
    own_ = std::string(shared) + "." + std::to_string(::getpid());
    ::setenv("PXA_REGISTRY", own_.c_str(), 1);
    reloadRegistry();
  }
  void TearDown() override {
    if (!own_.empty()) std::remove(own_.c_str());
  }

 private:
  std::string own_;
};

const ::testing::Environment* const gOwnRegistry =
    ::testing::AddGlobalTestEnvironment(new OwnRegistry);

}  // namespace
