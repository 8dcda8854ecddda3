/*
 * Checks the making and finding of text styles and which style is current afterwards. Each test
 * works in its own TestDrawing, since the helpers act on the host's working database, and reads a
 * style back through its id to compare face and width.
 */
#include "plandb/helpers/text_styles.h"

#include <gtest/gtest.h>
#include <string>

#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

struct Style {
  std::wstring face;
  double width;
  int charset, pitch;
};

Style styleOf(AcDbObjectId id) {
  Opened<AcDbTextStyleTableRecord> record(id, AcDb::kForRead);
  Style s{};
  // Both start as true so that the checks below fail unless font() really writes false.
  bool bold = true, italic = true;
  record->font(s.face, bold, italic, s.charset, s.pitch);
  EXPECT_FALSE(bold);
  EXPECT_FALSE(italic);
  s.width = record->xScale();
  return s;
}

TEST(TextStyles, NewStylesTakeTheAbsoluteWidthAndBecomeCurrent) {
  struct Case {
    double given, width;
  };
  // The sign of the width is dropped, and 0 becomes 1.
  for (const Case& c : std::initializer_list<Case>{{-0.7, 0.7}, {0, 1}, {1.2, 1.2}}) {
    TestDrawing drawing;
    AcDbObjectId id;
    ASSERT_EQ(M_MakeCurFontstyle(L"标注", L"宋体", c.given, id), 1);
    EXPECT_EQ(drawing.db.textstyle(), id);
    const Style s = styleOf(id);
    EXPECT_EQ(s.face, L"宋体");
    EXPECT_DOUBLE_EQ(s.width, c.width) << c.given;
    EXPECT_EQ(s.charset, 134);
    EXPECT_EQ(s.pitch, 49);
  }
}

TEST(TextStyles, AnExistingStyleKeepsItsFontButBecomesCurrent) {
  TestDrawing drawing;
  AcDbObjectId first, second;
  M_MakeCurFontstyle(L"S1", L"黑体", 0.5, first);
  M_MakeCurFontstyle(L"S2", L"宋体", 1, second);
  AcDbObjectId again;
  // The name decides: the other face and the width of 2 are ignored, but the style becomes current
  // again in place of S2.
  EXPECT_EQ(M_MakeCurFontstyle(L"S1", L"宋体", 2, again), 1);
  EXPECT_EQ(again, first);
  EXPECT_EQ(drawing.db.textstyle(), first);
  EXPECT_EQ(styleOf(first).face, L"黑体");
  EXPECT_EQ(styleOf(first).width, 0.5);
  EXPECT_EQ(M_MakeCurFontstyle(L"", L"宋体", 1), 0);
}

TEST(TextStyles, StandardStyles) {
  TestDrawing drawing;
  // Starts as a valid id, so the null check shows that a failed M_GetPxaStyle clears it, whereas a
  // failed M_GetTextstyleId leaves it alone.
  AcDbObjectId id = drawing.db.textstyle();
  EXPECT_EQ(M_GetPxaStyle(0, id), 0);
  EXPECT_TRUE(id.isNull());

  AcDbObjectId bold;
  ASSERT_EQ(M_MakePxaStyle(5, bold), 1);
  EXPECT_EQ(styleOf(bold).face, L"黑体");
  EXPECT_DOUBLE_EQ(styleOf(bold).width, 0.8);
  EXPECT_EQ(M_GetTextstyleId(L"DIMHT", id), 1);
  EXPECT_EQ(id, bold);
  EXPECT_EQ(M_MakePxaStyle(0), 1);
  EXPECT_EQ(M_GetPxaStyle(0, id), 1);
  EXPECT_EQ(drawing.db.textstyle(), id);
  EXPECT_EQ(styleOf(id).face, L"宋体");
}

TEST(TextStyles, WithoutADrawingOrANameTheIdIsLeftAlone) {
  AcDbObjectId id;
  // No drawing is the working database yet, so both calls have to fail without one.
  EXPECT_EQ(M_GetTextstyleId(L"DIMST", id), 0);
  EXPECT_EQ(M_MakePxaStyle(0), 0);
  TestDrawing drawing;
  id = drawing.db.textstyle();
  EXPECT_EQ(M_GetTextstyleId(L"", id), 0);
  EXPECT_EQ(id, drawing.db.textstyle());
}

}  // namespace
