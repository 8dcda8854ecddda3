// Registered applications: found with their module path, or the reason they are not.
#include "host/win/app_info.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/rx/rxapp.h"
#include "host/win/registry.h"

namespace {

// Gives a test its own registry file in a temporary folder. The variable is set before the reload,
// so the reload runs with the new path in place; the teardown reloads again once the variable is
// gone, so later tests don't see this file.
class AppInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    setenv("PXA_REGISTRY", nativePath(joinPath(folder_.path(), L"registry.reg")).c_str(), 1);
    reloadRegistry();
  }
  void TearDown() override {
    unsetenv("PXA_REGISTRY");
    reloadRegistry();
  }
  TemporaryFolder folder_;
};

TEST_F(AppInfoTest, ReadsTheLoaderOfARegisteredApplication) {
  AcadAppInfo info;
  EXPECT_EQ(info.readFromRegistry(), AcadAppInfo::kNoAppName);
  info.setAppName(L"AcMPolygonObj17");
  EXPECT_EQ(info.readFromRegistry(), AcadAppInfo::kNoKey);

  RegistryKey key;
  // The bare key, with no values in it, moves the answer from kNoKey on to kNoLoader.
  ASSERT_TRUE(
      key.create(HKEY_CURRENT_USER,
                 (CString(acrxProductKey()) + L"\\Applications\\AcMPolygonObj17").GetString()));
  EXPECT_EQ(info.readFromRegistry(), AcadAppInfo::kNoLoader);

  AcadAppInfo written;
  written.setAppName(L"acmpolygonobj17");  // names compare without regard to case
  written.setModuleName(L"/opt/modules/多边形.so");
  ASSERT_EQ(written.writeToRegistry(), AcadAppInfo::kOk);
  // The reload stands between write and read, so the module path has to survive it.
  reloadRegistry();
  EXPECT_EQ(info.readFromRegistry(), AcadAppInfo::kOk);
  EXPECT_EQ(info.moduleName(), CString(L"/opt/modules/多边形.so"));
}

}  // namespace
