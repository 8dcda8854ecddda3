// The formula pictures: which bitmap each formula shows, and what it draws.
#include "plandb/helpers/rain/formula_pictures.h"

#include <gtest/gtest.h>

namespace {

// The indexes 5 and -1 lie just outside the valid range on either side and must both give the
// bitmap of formula 0.
TEST(FormulaPictures, EachFormulaHasItsBitmapAndAnyOtherTheFirst) {
  for (const auto& [formula, bitmap] :
       {std::pair{0, 142}, std::pair{1, 144}, std::pair{2, 146}, std::pair{3, 147},
        std::pair{4, 149}, std::pair{5, 142}, std::pair{-1, 142}})
    EXPECT_EQ(plandb::rain::rainFormulaBitmap(formula), bitmap) << formula;
}

TEST(FormulaPictures, TheFifthFormulaDrawsItsPartsOverAndUnderOneBar) {
  const auto picture = plandb::rain::rainFormulaPicture(4);
  ASSERT_NE(picture, nullptr);
  std::vector<std::wstring> texts;
  for (const AcGiTextPrimitive& t : picture->texts) texts.push_back(t.text);
  // The order is the drawing order: left side, numerator, denominator. The exact list also shows
  // that measuring the widths leaves no extra texts in the picture.
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"q =", L"aP", L"c", L"t", L"b", L"P", L"d"}));
  const AcGiTextPrimitive &numerator = picture->texts[1], &exponent = picture->texts[2],
                          &denominator = picture->texts[3];
  // The bar lies at y = 0, so the sign of y tells the two halves apart.
  EXPECT_GT(numerator.position.y, 0);
  EXPECT_LT(denominator.position.y, 0);
  EXPECT_GT(exponent.position.y, numerator.position.y) << "the exponent is raised";
  EXPECT_LT(exponent.height, numerator.height);
  int bars = 0;
  for (const AcGiPrimitive& p : picture->primitives)
    if (const auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape)) {
      ++bars;
      ASSERT_EQ(line->points.size(), 2u);
      EXPECT_EQ(line->points[0].y, 0);
      EXPECT_LE(line->points[0].x, numerator.position.x);
      // The last text is the exponent that ends the denominator, so the bar has to reach at least
      // to its right edge.
      const AcGiTextPrimitive& last = picture->texts.back();
      EXPECT_GE(line->points[1].x, last.position.x + last.width);
    }
  // Without this count a picture with no bar would pass, because the checks in the loop would not
  // run.
  EXPECT_EQ(bars, 1);
  EXPECT_EQ(plandb::rain::rainFormulaText(4), L"q = aP^c / (t^b P^d)");
}

}  // namespace
