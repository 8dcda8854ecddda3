/*
 * Checks the fixed version numbers, the window title built from them and the program icon. The
 * icon depends on the installation folder, so its test swaps in a registry of its own, first with
 * a folder that has the picture and then with one that does not exist.
 */
#include "plandb/helpers/registration.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "plandb/helpers/tests/test_registry.h"

namespace {

TEST(Registration, VersionIsFixed) {
  double major = 0, minor = 0;
  int build = 0;
  CString date = L"x";
  M_GetPxaVer(major, minor, build, date);
  EXPECT_EQ(major, 6.0);
  EXPECT_EQ(minor, 6.0);
  EXPECT_EQ(build, 1001);
  EXPECT_EQ(date, L"20120216");
}

TEST(Registration, VersionCheckAcceptsOnlySixAndSix) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double module, enabler;
    int result;
  };
  // Both numbers must equal 6.0 exactly: even the next double above it is refused. NaN equals
  // nothing, so it gives 0 on either side.
  for (const Case& c : std::initializer_list<Case>{
           {6.0, 6.0, 1},
           {6.0, 5.9, 0},
           {6.01, 6.0, 0},
           {5.0, 5.0, 0},
           {nan, 6.0, 0},
           {6.0, nan, 0},
           {std::nextafter(6.0, 7.0), 6.0, 0},
       }) {
    EXPECT_EQ(M_CheckPxaVer(c.module, c.enabler), c.result) << c.module << ' ' << c.enabler;
  }
}

TEST(Registration, MainWindowTitleCarriesTheMajorVersion) {
  EXPECT_EQ(plandb::mainWindowTitle(), L"PXA 城市规划设计 6.0");
  M_SetPxaWindowText();  // no terminal under the tests: nothing happens
}

TEST(Registration, IconIsThePictureOfTheImagesFolderAndNullWithoutIt) {
  {
    TestRegistry registry;
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
    HICON icon = M_GetPxaIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 32);
    EXPECT_EQ(icon->height, 32);
    EXPECT_EQ(icon->pixels[0], 0xFFC81E1Eu);  // the red border at the top-left
    EXPECT_EQ(M_GetPxaIcon(), icon);          // loaded once
  }
  // The first registry is gone by now. The icon loaded under it must not be handed out for the new
  // folder.
  TestRegistry elsewhere;
  elsewhere.set(L"pxadir", L"/nonexistent-pxa");
  EXPECT_EQ(M_GetPxaIcon(), nullptr);
}

}  // namespace
