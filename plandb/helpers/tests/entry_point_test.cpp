/*
 * Loads the plandb module and checks what its entry point leaves behind: the registered service,
 * the solid module and the classes listed in the class table. It then unloads the module and
 * checks that these are gone again, so the steps depend on their order.
 */
#include <gtest/gtest.h>

#include "host/rx/rxapp.h"
#include "host/rx/rxdict.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/registration.h"

namespace {

TEST(EntryPoint, LoadRegistersTheServiceAndTheSolidModuleAndUnloadRemovesThem) {
  ASSERT_TRUE(acrxLoadModule(L"plandb", false)) << acrxLastLoadError();
  EXPECT_TRUE(acrxServiceIsRegistered(L"PLANDB_DBXSERVICE"));
  EXPECT_EQ(M_IsModuleLoaded(L"acismui.arx"), 1);
  EXPECT_EQ(M_IsModuleLoaded(L"ACISMUI.ARX"), 1);  // letter case does not count
  EXPECT_EQ(M_IsModuleLoaded(L"acismui"), 0);      // the whole name must match
  EXPECT_EQ(M_IsModuleLoaded(L"acwipeout.arx"), 0);
  EXPECT_EQ(M_IsModuleLoaded(nullptr), 0);
  EXPECT_FALSE(acrxApplicationIsLocked(L"plandb.so"));
  EXPECT_TRUE(acrxIsAppMDIAware(L"plandb.so"));
  for (const plandb::ClassRow& row : plandb::classTable()) {
    AcRxClass* cls = acrxFindClassByDxfName(row.dxfName);
    // A class must be found exactly when its row says it is present; the skip below leaves out
    // rows with nothing to compare.
    EXPECT_EQ(cls != nullptr, row.present()) << row.dxfName;
    if (!cls) continue;
    EXPECT_STREQ(cls->name(), row.name);
    EXPECT_STREQ(cls->appName(), row.appName);
    EXPECT_EQ(cls->proxyFlags(), row.proxyFlags);
  }

  ASSERT_TRUE(acrxUnloadModule(L"plandb.so"));
  EXPECT_FALSE(acrxServiceIsRegistered(L"PLANDB_DBXSERVICE"));
  EXPECT_EQ(M_IsModuleLoaded(L"acismui.arx"), 0);
  for (const plandb::ClassRow& row : plandb::classTable())
    EXPECT_EQ(acrxFindClass(row.name), nullptr) << row.name;
}

}  // namespace
