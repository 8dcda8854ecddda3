/*
 * Checks the steps from a font name to drawable text: finding a font file, measuring advances in
 * ems, replacing control codes and loading a text style's fonts. Name lookups go against the fonts
 * installed on the machine, so the positive cases need those font files to be present.
 */
#include "host/gi/fonts.h"

#include <gtest/gtest.h>

#include "host/gi/textstyle.h"

namespace {
// The size test must come first: the sizes are unsigned, so the subtraction would wrap around for
// a text shorter than the tail.
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

TEST(Fonts, ChineseFontNamesFindTheInstalledCjkFonts) {
  struct Case {
    const wchar_t* name;
    const char* file;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"黑体", "wqy-microhei.ttc"},
           {L"SimHei", "wqy-microhei.ttc"},
           {L"宋体", "uming.ttc"},
           {L"simsun.ttc", "uming.ttc"},
           {L"DejaVu Sans", "DejaVuSans.ttf"},
       }) {
    AcGiFontFile font;
    // ASSERT leaves the whole test at the first missing font, so later cases do not run.
    ASSERT_TRUE(acgiFindFontFile(c.name, font)) << c.file;
    EXPECT_TRUE(endsWith(font.path, c.file)) << font.path;
  }
}

TEST(Fonts, NamesOfMissingFontsAreNotFound) {
  AcGiFontFile font;
  EXPECT_FALSE(acgiFindFontFile(L"", font));
  EXPECT_FALSE(acgiFindFontFile(L"No Such Family Here", font));
  EXPECT_FALSE(acgiFindFontFile(L"hztxt.shx", font));
}

TEST(Fonts, AdvancesComeFromTheFont) {
  const AcGiFontFile& standard = acgiStandardFontFile();
  // A CJK ideograph fills the em; Latin letters of a proportional face differ from each other.
  EXPECT_NEAR(acgiAdvanceInEms(standard, U'地'), 1.0, 0.05);
  EXPECT_LT(acgiAdvanceInEms(standard, U'i'), acgiAdvanceInEms(standard, U'W'));
  // A font file that cannot be opened gives an advance of zero, so callers get no separate error.
  EXPECT_EQ(acgiAdvanceInEms(AcGiFontFile{"no/such/font.ttf", 0}, U'a'), 0.0);
}

TEST(Fonts, ControlCodes) {
  struct Case {
    const wchar_t* text;
    bool raw;
    const wchar_t* shown;
  };
  // Only the code itself is replaced, so the 200 after %%c survives. The underline switches vanish
  // without a trace in the text, raw mode leaves codes alone, and a lone or unfinished percent
  // sequence stays as written.
  for (const Case& c : std::initializer_list<Case>{
           {L"%%c200", false, L"\u00D8200"},
           {L"45%%d", false, L"45\u00B0"},
           {L"%%p0.000", false, L"\u00B10.000"},
           {L"100%%%", false, L"100%"},
           {L"%%u下划线%%u", false, L"下划线"},
           {L"%%c200", true, L"%%c200"},
           {L"50%", false, L"50%"},
           {L"%%", false, L"%%"},
       }) {
    EXPECT_EQ(acgiInterpretControlCodes(c.text, c.raw), c.shown) << c.text;
  }
}

TEST(TextStyle, LoadStyleRecReportsWhichFontsAreThere) {
  AcGiTextStyle style;
  style.setFileName(L"宋体");
  style.setBigFontFileName(L"");
  EXPECT_EQ(style.loadStyleRec(), 1);
  style.setFileName(L"txt.shx");
  style.setBigFontFileName(L"hztxt.shx");
  EXPECT_EQ(style.loadStyleRec(), 0);
  // The style is reused from the step above, where nothing was found, so setFont must replace the
  // missing font name for the result to return to 1.
  style.setFont(L"黑体", false, false, 134, 34);
  EXPECT_EQ(style.loadStyleRec(), 1);
}
