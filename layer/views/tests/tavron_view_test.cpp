// TavronView: the product's page opened through the host's BROWSER, the address given by the
// registry or else the README beside the installation.
#include <gtest/gtest.h>

#include "host/win/shell_open.h"
#include "layer/tests/support/command_runs.h"
#include "layer/views/views_commands.h"
#include "layer/views/web_page.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

// Shell requests are recorded for the length of each test, and the list is emptied first so that
// the counts start from zero.
class TavronView : public ::testing::Test {
 protected:
  void SetUp() override {
    pxaRecordShellRequests(true);
    pxaClearShellRequests();
  }
  void TearDown() override { pxaRecordShellRequests(false); }
  TestRegistry registry_;
  TestDrawing drawing_;
};

}  // namespace

// Nothing sets the registry value before the first run, so the README is used. The second run adds
// to the same list, hence two requests with the new one at index 1.
TEST_F(TavronView, OpensTheRegistrysAddressElseTheInstalledReadme) {
  layer_test::runCommand(&layer::TavronViewCmd, {});
  ASSERT_EQ(pxaShellRequests().size(), 1u);
  const CString readme = pxaShellRequests()[0].argument;
  EXPECT_EQ(readme.Left(8), L"file:///");
  EXPECT_EQ(readme.Right(10), L"/README.md");
  EXPECT_EQ(readme.Find(L".."), -1);

  registry_.set(L"TavronView", L"https://example.org/pxa/");
  layer_test::runCommand(&layer::TavronViewCmd, {});
  ASSERT_EQ(pxaShellRequests().size(), 2u);
  EXPECT_EQ(pxaShellRequests()[1].argument, L"https://example.org/pxa/");
}

TEST(WebPage, FileAddressesEscapeWhatAnAddressCannotHold) {
  // The space becomes %20 and # becomes %23, while each Chinese character gives three escapes, one
  // for each of its UTF-8 bytes.
  EXPECT_EQ(layer::fileAddress("/opt/pxa 6/说明#1.md"),
            L"file:///opt/pxa%206/%E8%AF%B4%E6%98%8E%231.md");
}
