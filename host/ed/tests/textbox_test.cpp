// Text boxes measured with the drawing's styles.
#include "host/ed/textbox.h"

#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/hostappservices.h"

namespace {

class TextBox : public ::testing::Test {
 protected:
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  int box(const wchar_t* text, double height, double width, const wchar_t* style, double& x,
          double& y) {
    // The list alternates group codes and values: 1 the text, 40 the height, 41 the width factor,
    // 51 the slant and 7 the style name. The final 0 ends it.
    ResbufChain ent(acutBuildList(1, text, 40, height, 41, width, 51, 0.0, 7, style, 0));
    // Both corners start out equal, so a call that wrote neither would give a size of 0 and fail
    // the checks for a positive one.
    ads_point p1 = {9, 9, 9}, p2 = {9, 9, 9};
    const int rc = acedTextBox(ent.get(), p1, p2);
    x = p2[0] - p1[0];
    y = p2[1] - p1[1];
    return rc;
  }

  AcDbDatabase db;
};

TEST_F(TextBox, WidthGrowsWithTheTextTheHeightAndTheWidthFactor) {
  double one = 0, two = 0, wide = 0, tall = 0, y = 0;
  ASSERT_EQ(box(L"AB", 2.5, 1, L"Standard", one, y), RTNORM);
  EXPECT_GT(one, 0);
  EXPECT_GT(y, 0);
  ASSERT_EQ(box(L"ABAB", 2.5, 1, L"standard", two, y), RTNORM);  // style names ignore case
  // Four letters need not be exactly twice as wide as two, so a quarter of a width is allowed.
  // Scaling by factor or height below has to be exact.
  EXPECT_NEAR(two, 2 * one, 0.25 * one);
  ASSERT_EQ(box(L"AB", 2.5, 2, L"Standard", wide, y), RTNORM);
  EXPECT_NEAR(wide, 2 * one, 1e-9);
  ASSERT_EQ(box(L"AB", 5, 1, L"Standard", tall, y), RTNORM);
  EXPECT_NEAR(tall, 2 * one, 1e-9);
}

TEST_F(TextBox, NoTextOrAMissingStyleIsAnError) {
  double x = 0, y = 0;
  EXPECT_EQ(box(L"AB", 2.5, 1, L"没有", x, y), RTERROR);
  // This list has a height but no group 1, so there is no text to measure.
  ResbufChain noText(acutBuildList(40, 2.5, 0));
  ads_point p1, p2;
  EXPECT_EQ(acedTextBox(noText.get(), p1, p2), RTERROR);
}

}  // namespace
