// Multiline text: plain text of formatted contents, layout with the real fonts, filing.
#include "host/db/mtext.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/roundtrip.h"
#include "host/db/text.h"
#include "host/gi/capture.h"
#include "host/gi/fonts.h"

namespace {

TEST(MTextPlainText, FormattingCodesAreRemoved) {
  struct Case {
    const wchar_t* contents;
    const wchar_t* plain;
  };
  // Stacks come out flat: in M\S2^; nothing follows the ^, so just the 2 is left, and 3#4 reads
  // 3/4. Of three percent signs one remains. Escaped braces and backslashes survive while grouping
  // braces go, and a height code with no closing semicolon is dropped up to the end of the text.
  for (const Case& c : std::initializer_list<Case>{
           {L"{\\fSimSun|b0|i0|c134|p2;城市}规划", L"城市规划"},
           {L"第一行\\P第二行", L"第一行\n第二行"},
           {L"\\H2.5x;大\\H1x;小\\W0.8;字", L"大小字"},
           {L"面积100M\\S2^;", L"面积100M2"},
           {L"\\S1/2;英寸 \\S3#4;", L"1/2英寸 3/4"},
           {L"%%c100 30%%d %%p0.05 50%%%", L"\u00D8100 30\u00B0 \u00B10.05 50%"},
           {L"a\\\\b\\{c\\}", L"a\\b{c}"},
           {L"\\U+5730\\U+5757编号", L"地块编号"},
           {L"\\LUnder\\l\\~\\Oover\\o", L"Under over"},
           {L"\\A1;\\C1;红\\c255;字\\Q15;斜\\T1.2;距", L"红字斜距"},
           {L"行一\r\n行二\n行三", L"行一\n行二\n行三"},
           {L"no end \\H3", L"no end "},
       }) {
    // The static function and the object's text() must agree, so each case goes through both.
    EXPECT_EQ(AcDbMText::plainText(c.contents), c.plain) << c.contents;
    AcDbMText mtext;
    mtext.setContents(c.contents);
    // text() and contents() return arrays that the caller has to free, hence the array form of
    // unique_ptr.
    std::unique_ptr<wchar_t[]> text(mtext.text());
    EXPECT_STREQ(text.get(), c.plain);
    // Stripping works on the result alone: the stored contents still come back with their codes.
    std::unique_ptr<wchar_t[]> contents(mtext.contents());
    EXPECT_STREQ(contents.get(), c.contents);
  }
}

// A Chinese multiline text of two paragraphs at height 2.
std::unique_ptr<AcDbMText> chineseText(AcDbMText::AttachmentPoint attachment) {
  auto mtext = std::make_unique<AcDbMText>();
  mtext->setLocation({10, 20, 0});
  mtext->setTextHeight(2);
  mtext->setAttachment(attachment);
  // The first line has four characters and the second two, so the first sets the width of the
  // whole text.
  mtext->setContents(L"城市规划\\P用地");
  return mtext;
}

TEST(MTextLayout, ChineseExtentsAreWhatIsDrawnAndSitOnTheAttachment) {
  // Measured from the font at height 2 rather than written as a number, so the expected places
  // follow the font in use.
  const double wide = acgiTextWidth(acgiStandardFontFile(), L"城市规划", 2, 1);
  // One text height for the first line plus one step of 5/3 of the height to the second: 2 + 3.33
  // = 5.33.
  const double tall = 2 + 2 * 5.0 / 3.0;
  ASSERT_GT(wide, 6.0);  // full-width characters, measured from the font
  struct Case {
    AcDbMText::AttachmentPoint at;
    double left, top;
  };
  // The location (10, 20) is the attachment point, so the box moves round it: the centre takes
  // half the width and height, and the bottom right lifts the top to 20 + 5.33 = 25.33.
  for (const Case& c : std::initializer_list<Case>{
           {AcDbMText::kTopLeft, 10, 20},
           {AcDbMText::kMiddleCenter, 10 - wide / 2, 20 + tall / 2},
           {AcDbMText::kBottomRight, 10 - wide, 20 + tall},
       }) {
    auto mtext = chineseText(c.at);
    EXPECT_NEAR(mtext->actualWidth(), wide, 1e-9);
    EXPECT_NEAR(mtext->actualHeight(), tall, 1e-9);
    AcDbExtents ext;
    ASSERT_EQ(mtext->getGeomExtents(ext), Acad::eOk);
    EXPECT_NEAR(ext.minPoint().x, c.left, 1e-9) << c.at;
    EXPECT_NEAR(ext.maxPoint().y, c.top, 1e-9) << c.at;
    // The box, and the last line's descenders below it.
    EXPECT_NEAR(ext.minPoint().y, c.top - tall - acgiDescent(acgiStandardFontFile(), 2), 1e-9)
        << c.at;

    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.draw(mtext.get());
    // One primitive for each line, in reading order, so index 1 is the second paragraph.
    ASSERT_EQ(list.primitives.size(), 2u);
    EXPECT_EQ(list.textOf(list.primitives[1])->text, L"用地");
    AcGePoint3d lo, hi;
    // The extents the entity reports must match those of what it draws on each side, or zooming
    // and picking would miss part of the text.
    ASSERT_TRUE(acgiDisplayListExtents(list, lo, hi));
    EXPECT_NEAR(lo.x, ext.minPoint().x, 1e-9);
    EXPECT_NEAR(lo.y, ext.minPoint().y, 1e-9);
    EXPECT_NEAR(hi.x, ext.maxPoint().x, 1e-9);
    EXPECT_NEAR(hi.y, ext.maxPoint().y, 1e-9);
  }
}

// Returns the strings of the exploded lines in order. Each piece is freed as the loop passes it,
// and one that is not single-line text fails the test and is skipped rather than read.
std::vector<std::wstring> explodedLines(const AcDbMText& mtext) {
  AcDbVoidPtrArray parts;
  EXPECT_EQ(mtext.explode(parts), Acad::eOk);
  std::vector<std::wstring> lines;
  for (int i = 0; i < parts.length(); ++i) {
    std::unique_ptr<AcDbEntity> part(static_cast<AcDbEntity*>(parts[i]));
    auto* text = AcDbText::cast(part.get());
    EXPECT_NE(text, nullptr);
    if (text) lines.push_back(text->textStringConst());
  }
  return lines;
}

TEST(MTextLayout, WrapsAtBlanksOrBetweenChineseCharacters) {
  const AcGiFontFile& font = acgiStandardFontFile();
  // The member fits is the longest text that should stay on the first line; its measured width
  // sets the wrapping width.
  struct Case {
    const wchar_t* contents;
    const wchar_t* fits;
    std::vector<std::wstring> lines;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"城市规划设计", L"城市规", {L"城市规", L"划设计"}},
           {L"alpha beta gamma", L"alpha beta", {L"alpha beta", L"gamma"}},
           {L"道路 红线\\P宽度", L"道路 红线", {L"道路 红线", L"宽度"}},
       }) {
    AcDbMText mtext;
    mtext.setTextHeight(1);
    mtext.setContents(c.contents);
    // One percent of slack keeps rounding from pushing the last character over. With room for
    // three Chinese characters, six break into three and three; at a blank, the blank itself is
    // dropped.
    mtext.setWidth(acgiTextWidth(font, c.fits, 1, 1) * 1.01);
    EXPECT_EQ(explodedLines(mtext), c.lines) << c.contents;
  }
}

TEST(MTextLayout, ExplodedLinesFollowRotationAndSpacing) {
  AcDbMText mtext;
  mtext.setLocation({0, 0, 0});
  mtext.setTextHeight(3);
  mtext.setRotation(M_PI / 2);
  mtext.setLineSpacingFactor(2);
  mtext.setContents(L"一\\P二\\P三");
  // Each step is 5/3 * 3 * 2 = 10, so three lines take 3 + 2 * 10 = 23.
  EXPECT_NEAR(mtext.actualHeight(), 3 + 2 * (5.0 / 3.0 * 3 * 2), 1e-9);
  AcDbVoidPtrArray parts;
  ASSERT_EQ(mtext.explode(parts), Acad::eOk);
  ASSERT_EQ(parts.length(), 3);
  // The first baseline lies one text height from the location and the others 10 further each,
  // which the quarter turn lays along x: 3, 13 and 23.
  for (int i = 0; i < parts.length(); ++i) {
    std::unique_ptr<AcDbText> text(static_cast<AcDbText*>(parts[i]));
    EXPECT_NEAR(text->rotation(), M_PI / 2, 1e-9);
    EXPECT_NEAR(text->height(), 3, 1e-9);
    // Reading up the page, lines step to the right (the text's "down").
    EXPECT_NEAR(text->position().x, 3 + i * 10.0, 1e-9) << i;
    EXPECT_NEAR(text->position().y, 0, 1e-9) << i;
  }
  // A factor of 5 is beyond what the setter accepts.
  EXPECT_EQ(mtext.setLineSpacingFactor(5), Acad::eInvalidInput);
}

TEST(MTextLayout, TransformScalesHeightAndWidth) {
  auto mtext = chineseText(AcDbMText::kTopLeft);
  mtext->setWidth(10);
  // The turn applies first and the doubling after it: the location goes from (10, 20) to (-20, 10)
  // and then (-40, 20). The wrapping width grows with the text height, so the lines break where
  // they did before.
  ASSERT_EQ(
      mtext->transformBy(AcGeMatrix3d::scaling(2) * AcGeMatrix3d::rotation(M_PI / 2, {0, 0, 1})),
      Acad::eOk);
  EXPECT_NEAR(mtext->textHeight(), 4, 1e-9);
  EXPECT_NEAR(mtext->width(), 20, 1e-9);
  EXPECT_NEAR(mtext->rotation(), M_PI / 2, 1e-9);
  EXPECT_NEAR(mtext->location().x, -40, 1e-9);
  EXPECT_NEAR(mtext->location().y, 20, 1e-9);
}

TEST(MTextFiling, DrawingFileAndDxfKeepEverything) {
  AcDbDatabase db;
  AcDbObjectId styleId;
  {
    // The style is added first because the text below needs its id; the scope closes the table
    // before the text is made.
    Opened<AcDbTextStyleTable> styles(db.textStyleTableId(), AcDb::kForWrite);
    auto* style = new AcDbTextStyleTableRecord;
    style->setName(L"HZ");
    style->setFont(L"宋体", false, false, 134, 2);
    styles->add(styleId, style);
    style->close();
  }
  // The heading is 15 characters and the loop adds 240, so the 255 together pass the 250 that DXF
  // puts in one string group.
  std::wstring longContents = L"{\\fSimHei;标题}\\P";
  for (int i = 0; i < 120; ++i) longContents += L"地块";  // longer than one DXF group
  auto* mtext = new AcDbMText;
  mtext->setLocation({5, 6, 0});
  mtext->setTextHeight(2.5);
  mtext->setWidth(40);
  mtext->setAttachment(AcDbMText::kMiddleRight);
  mtext->setRotation(0.5);
  mtext->setLineSpacingFactor(1.5);
  mtext->setTextStyle(styleId);
  mtext->setContents(longContents.c_str());
  AcDbObjectId id;
  {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(id, mtext), Acad::eOk);
    mtext->close();
  }
  // The style to expect is a parameter because an object id belongs to one database, and the
  // loaded drawing has its own id for the same style.
  auto expectSame = [&](const AcDbMText& read, AcDbObjectId expectedStyle) {
    EXPECT_EQ(std::wstring(read.contentsConst()), longContents);
    EXPECT_NEAR(read.location().y, 6, 1e-9);
    EXPECT_NEAR(read.textHeight(), 2.5, 1e-9);
    EXPECT_NEAR(read.width(), 40, 1e-9);
    EXPECT_NEAR(read.rotation(), 0.5, 1e-9);
    EXPECT_NEAR(read.lineSpacingFactor(), 1.5, 1e-9);
    EXPECT_EQ(read.attachment(), AcDbMText::kMiddleRight);
    EXPECT_EQ(read.textStyle(), expectedStyle);
  };

  AcDbDatabase loaded(false);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  AcDbObjectId loadedId, loadedStyle;
  // Handles are what the two databases share, so the text and its style are looked up by the
  // handles they had in the first.
  ASSERT_EQ(loaded.getAcDbObjectId(loadedId, false, id.handle()), Acad::eOk);
  ASSERT_EQ(loaded.getAcDbObjectId(loadedStyle, false, styleId.handle()), Acad::eOk);
  {
    Opened<AcDbMText> read(loadedId, AcDb::kForRead);
    ASSERT_TRUE(read);
    expectSame(*read.get(), loadedStyle);
  }

  Opened<AcDbMText> original(id, AcDb::kForRead);
  // This copy stands outside any database. The round trip is given the first one, so the style
  // reference must come back as the original id.
  AcDbMText fromDxf;
  std::string text;
  ASSERT_EQ(dxfRoundTrip(original.get(), &fromDxf, &db, text), Acad::eOk);
  // Group codes are padded to three places, so this pattern matches a line holding just the code
  // 3.
  EXPECT_NE(text.find("\n  3\n"), std::string::npos);  // the leading pieces of long contents
  expectSame(fromDxf, styleId);
}

}  // namespace
