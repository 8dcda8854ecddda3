// What the areas remember: one instance per area, back to a fresh load's values on the reset.
#include "rgix/module_state.h"

#include <gtest/gtest.h>

#include "host/base/cstring.h"

namespace {

struct CountMemory {
  int count = 1;
};
struct TextMemory {
  CString text = L"A-01";
};

TEST(RgixModuleState, EachAreaHasOneInstance) {
  rgix::remembered<CountMemory>().count = 4;
  EXPECT_EQ(&rgix::remembered<CountMemory>(), &rgix::remembered<CountMemory>());
  EXPECT_EQ(rgix::remembered<CountMemory>().count, 4);
  rgix::resetModuleState();
}

TEST(RgixModuleState, TheResetBringsBackEveryAreasDefaults) {
  rgix::remembered<CountMemory>().count = 7;
  rgix::remembered<TextMemory>().text = L"B-03";
  rgix::resetModuleState();
  EXPECT_EQ(rgix::remembered<CountMemory>().count, 1);
  EXPECT_EQ(rgix::remembered<TextMemory>().text, L"A-01");
}

}  // namespace
