// Text widths and the linetype that carries a text.
#include <gtest/gtest.h>

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/text_styles.h"

namespace {

class TextMetrics : public ::testing::Test {
 protected:
  AcDbObjectId standard() {
    AcDbObjectId id;
    M_GetTextstyleId(L"Standard", id);
    return id;
  }
  TestDrawing drawing;
};

TEST_F(TextMetrics, WidthOfTwoTextsTogether) {
  EXPECT_EQ(M_GetTextLen(L"", L"", L"Standard", 1, 2.5), 0.0);
  // The two texts are measured as one string, so the result has to equal the width of "ABCD" with
  // the same factor and height.
  const double together = M_GetTextLen(L"AB", L"CD", L"Standard", 0.8, 2.5);
  double whole = 0;
  ASSERT_EQ(M_GetTextDist(L"ABCD", standard(), 0.8, 2.5, whole), 1);
  EXPECT_GT(together, 0);
  EXPECT_DOUBLE_EQ(together, whole);
  EXPECT_DOUBLE_EQ(M_GetTextLen(L"AB", L"CD", L"没有的样式", 0.8, 2.5),
                   together);  // measured with "standard"
}

TEST_F(TextMetrics, DistRefusesWhatHasNoWidth) {
  struct Case {
    const wchar_t* text;
    double widthFactor, height;
  };
  // An empty text, a zero width factor and a negative height are each refused, and the 7 put in
  // beforehand shows that the output is not written.
  for (const Case& c : std::initializer_list<Case>{{L"", 1, 2.5}, {L"A", 0, 2.5}, {L"A", 1, -1}}) {
    double width = 7;
    EXPECT_EQ(M_GetTextDist(c.text, standard(), c.widthFactor, c.height, width), 0) << c.text;
    EXPECT_EQ(width, 7);
  }
}

TEST_F(TextMetrics, WidthAndHeightWithAStyleOrTheFallbackFont) {
  // The null id takes the fallback font. In both rounds doubling the width factor from 1 to 2 has
  // to double the width, whatever the font measures.
  for (AcDbObjectId style : {standard(), AcDbObjectId()}) {
    double width = 0, height = 0, wider = 0;
    M_GetTextLen(L"用地", style, 3, 1, width, height);
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    M_GetTextLen(L"用地", style, 3, 2, wider, height);
    EXPECT_NEAR(wider, 2 * width, 1e-9);
  }
}

TEST_F(TextMetrics, LinetypeCarriesItsNameInAGapAsWideAsThePaddedText) {
  AcDbObjectId id;
  ASSERT_EQ(M_MakeTextLinetype(L"GAS", AcDbObjectId(), 6, 2, id), 1);
  // The gap is as wide as the name with an "A" on either side, measured in the current text style
  // at factor 1 and height 2.
  double w = 0;
  ASSERT_EQ(M_GetTextDist(L"AGASA", drawing.db.textstyle(), 1, 2, w), 1);
  {
    Opened<AcDbLinetypeTableRecord> linetype(id, AcDb::kForRead);
    ASSERT_TRUE(linetype);
    EXPECT_EQ(linetype->comments(), L"GAS");
    // The pattern is a dash of 6 and two gaps of w / 2, the negative lengths counting by their
    // size: 6 + w / 2 + w / 2.
    EXPECT_DOUBLE_EQ(linetype->patternLength(), 6 + w);
    ASSERT_EQ(linetype->numDashes(), 3);
    EXPECT_DOUBLE_EQ(linetype->dashLengthAt(0), 6);
    EXPECT_DOUBLE_EQ(linetype->dashLengthAt(2), -w / 2);
    AcDbLinetypeDash text;
    ASSERT_EQ(linetype->dashAt(1, text), Acad::eOk);
    EXPECT_DOUBLE_EQ(text.length, -w / 2);
    EXPECT_EQ(text.text, L"GAS");
    EXPECT_EQ(text.shapeStyle, drawing.db.textstyle());
    EXPECT_DOUBLE_EQ(text.shapeScale, 2);
    // The text hangs on the first gap and starts w / 5 after that gap's beginning, at -0.3w; a y
    // of -1 is half the text height of 2 and centres it on the line.
    EXPECT_DOUBLE_EQ(text.shapeOffset.x, -w / 2 + w / 5);
    EXPECT_DOUBLE_EQ(text.shapeOffset.y, -1);
  }
  AcDbObjectId again;
  // A linetype of that name already exists, so its id comes back and the dash length of 99 is
  // ignored; the first dash is still 6.
  EXPECT_EQ(M_MakeTextLinetype(L"GAS", AcDbObjectId(), 99, 2, again), 1);  // taken as it is
  EXPECT_EQ(again, id);
  Opened<AcDbLinetypeTableRecord> linetype(id, AcDb::kForRead);
  EXPECT_DOUBLE_EQ(linetype->dashLengthAt(0), 6);
  AcDbObjectId none;
  EXPECT_EQ(M_MakeTextLinetype(L"", AcDbObjectId(), 6, 2, none), 0);
  EXPECT_EQ(M_MakeTextLinetype(L"FLAT", AcDbObjectId(), 6, 0, none), 0);
}

}  // namespace
