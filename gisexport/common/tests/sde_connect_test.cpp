// The login dialog: its controls, the six values it sends in their order, and its preset
// password, which comes from a setting.
#include <gtest/gtest.h>

#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/gis_mapping/sde_connect.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

using plandb::CSdeConnect;
using Values = std::vector<std::pair<CString, CString>>;

// The registry is a fixture member, so it is in place before a test constructs its dialog. That
// matters because the password is already preset by the constructor.
class SdeConnect : public RunnerTest {
 protected:
  TestRegistry registry;
};

TEST_F(SdeConnect, OkSendsTheSixValuesInTheirOrderAsTyped) {
  CSdeConnect dialog;
  // Server and instance are given through the members and the other four values are typed into
  // their boxes, so both ways into the property set are covered.
  dialog.m_server = L"gis-host";
  dialog.m_instance = L"5432";
  // The script has to be handed over before DoModal, which does not return until the dialog is
  // closed.
  play({L"set 212 gisdb", L"set 214 planner", L"set 215 s3cret", L"set 216 SDE.DEFAULT",
        L"click ok"});
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  ASSERT_TRUE(dialog.m_propertySet);
  // The values are compared as a list of pairs, so a changed order fails just as a changed value
  // does.
  EXPECT_EQ(dialog.m_propertySet->values,
            (Values{{L"SERVER", L"gis-host"},
                    {L"INSTANCE", L"5432"},
                    {L"DATABASE", L"gisdb"},
                    {L"USER", L"planner"},
                    {L"PASSWORD", L"s3cret"},
                    {L"VERSION", L"SDE.DEFAULT"}}));
  EXPECT_TRUE(shown(L"open 143 \"用户登录\"")) << transcript();
}

TEST_F(SdeConnect, SixEmptyBoxesSendSixEmptyValues) {
  CSdeConnect dialog;
  // The constructor fills in a preset password, so it has to be emptied for all six boxes to be
  // empty.
  dialog.m_password = L"";
  play({L"click ok"});
  ASSERT_EQ(dialog.DoModal(), IDOK);
  ASSERT_TRUE(dialog.m_propertySet);
  EXPECT_EQ(dialog.m_propertySet->values,
            (Values{{L"SERVER", L""},
                    {L"INSTANCE", L""},
                    {L"DATABASE", L""},
                    {L"USER", L""},
                    {L"PASSWORD", L""},
                    {L"VERSION", L""}}));
}

TEST_F(SdeConnect, CancelLeavesNoPropertySet) {
  CSdeConnect dialog;
  play({L"set 212 gisdb", L"click cancel"});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The text typed before cancelling is dropped, so a caller can take a null property set as no
  // login.
  EXPECT_FALSE(dialog.m_propertySet);
}

TEST_F(SdeConnect, ThePresetPasswordIsTheSettingsValueAndItsDefaultWithout) {
  // Each check constructs a new dialog, because the setting is read on construction and an
  // existing dialog would keep its old value.
  EXPECT_STREQ(CSdeConnect().m_password, L"tandrim");
  {
    RegistryKey key;
    ASSERT_TRUE(key.create(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6\\gisexport"));
    ASSERT_TRUE(key.setString(L"SdePassword", L"from-settings"));
  }
  EXPECT_STREQ(CSdeConnect().m_password, L"from-settings");
}

}  // namespace
