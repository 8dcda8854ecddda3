// The canvas takes its colour from the current profile's "Drawing Window" value "Background".
#include <gtest/gtest.h>

#include "host/gui/canvas.h"
#include "host/gui/tests/window_fixture.h"
#include "host/win/profile.h"
#include "host/win/registry.h"

namespace {

class ProfileCanvas : public WindowTest {
 protected:
  void SetUp() override {
    RegistryKey window;
    ASSERT_TRUE(window.create(HKEY_CURRENT_USER, pxaProfileKey(L"Drawing Window")));
    ASSERT_TRUE(window.setDword(L"Background", 0x00FF0000));  // blue, as a colour reference
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    RegistryKey window;
    if (window.open(HKEY_CURRENT_USER, pxaProfileKey(L"Drawing Window")))
      window.deleteValue(L"Background");
  }
};

TEST_F(ProfileCanvas, TheCanvasIsPaintedInTheProfilesBackground) {
  EXPECT_EQ(canvas().picture().background(), 0x0000FFu);
  const QImage shown = canvas().grab().toImage();
  EXPECT_EQ(shown.pixelColor(2, 2), QColor(0, 0, 255));
}

}  // namespace
