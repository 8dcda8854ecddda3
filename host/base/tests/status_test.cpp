/*
 * Pins the numbers of two status codes and the name lookup, which answers eUnknownStatus for a
 * value without a name, such as 9999.
 */
#include "host/base/status.h"

#include <gtest/gtest.h>

TEST(ErrorStatus, NewerFilingVersionIsThreeHundredOne) {
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  EXPECT_EQ(static_cast<int>(Acad::eHatchTooDense), 420);
}

TEST(ErrorStatus, NamesForMessages) {
  EXPECT_STREQ(Acad::errorStatusName(Acad::eOk), "eOk");
  EXPECT_STREQ(Acad::errorStatusName(Acad::eMakeMeProxy), "eMakeMeProxy");
  EXPECT_STREQ(Acad::errorStatusName(static_cast<Acad::ErrorStatus>(9999)), "eUnknownStatus");
}
