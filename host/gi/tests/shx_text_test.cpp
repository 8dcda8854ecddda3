/*
 * Checks that styles naming shape fonts measure and draw text with those fonts' strokes, use a
 * TrueType font for characters they lack, and report fonts that are missing or do not read. The
 * fixture writes small fonts to a folder and installs a finder that looks only there, so shape
 * fonts installed elsewhere cannot change the results. The measuring and font-report tests ask the
 * style directly. The drawing tests send text through a world draw into a capture, which fills the
 * fixture's display list, and compare the points of its primitives.
 */
#include "host/gi/shx_text.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>

#include <unistd.h>

#include "host/gi/capture.h"
#include "host/gi/tests/shx_test_fonts.h"
#include "host/gi/tests/world_probe.h"
#include "host/gi/textstyle.h"

namespace {

// A font search that finds the files of one folder.
std::filesystem::path& fontFolder() {
  // Static because the finder is a plain function pointer and cannot reach the fixture's members.
  static std::filesystem::path folder;
  return folder;
}

bool findInFontFolder(const std::wstring& name, std::wstring& path) {
  // The name is matched as given, so "pxmain" is found only if the caller adds ".shx" before
  // asking.
  const std::filesystem::path file = fontFolder() / std::filesystem::path(name);
  if (!std::filesystem::exists(file)) return false;
  path = file.wstring();
  return true;
}

using Drawable = WorldProbe;

// The test fonts as "pxmain.shx", "pxbig.shx" and "pxuni.shx" in a folder of their own; styles
// are 2.5 high with a width factor of 0.8, so a shape unit is 0.2 wide and 0.25 high.
class ShapeText : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from deleting each other's
    // fonts.
    fontFolder() =
        std::filesystem::temp_directory_path() / ("pxa_shx_text_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(fontFolder());
    ASSERT_TRUE(shx_test::writeFile((fontFolder() / "pxmain.shx").string(), shx_test::mainFont()));
    ASSERT_TRUE(shx_test::writeFile((fontFolder() / "pxbig.shx").string(), shx_test::bigFont()));
    ASSERT_TRUE(
        shx_test::writeFile((fontFolder() / "pxuni.shx").string(), shx_test::unicodeFont()));
    former_ = acgiSetFontFileFinder(&findInFontFolder);
  }
  void TearDown() override {
    // The finder is global, so the former one goes back before the folder it searches is removed.
    acgiSetFontFileFinder(former_);
    std::filesystem::remove_all(fontFolder());
  }

  static AcGiTextStyle style(const wchar_t* file, const wchar_t* big) {
    AcGiTextStyle style;
    style.setFileName(file);
    style.setBigFontFileName(big);
    style.setTextSize(2.5);
    style.setXScale(0.8);
    return style;
  }
  // Expected width of characters that no shape font holds; size and width factor must match those
  // in style(), or the sums in the cases fail.
  static double trueTypeWidth(const std::wstring& text) {
    return acgiTextWidth(acgiStandardFontFile(), text, 2.5, 0.8);
  }

  AcGiDisplayList list;
  AcGiFontFileFinder former_ = nullptr;
};

}  // namespace

TEST_F(ShapeText, StylesMeasureWithTheShapeFontsTheyFind) {
  struct Case {
    const wchar_t* file;
    const wchar_t* big;
    const wchar_t* text;
    // 1 for the main font plus 2 for the big font: 2 means that only the big font loaded.
    int loaded;
    double width;
  };
  const double unit = 0.2;
  // Widths add up the advances in font units: "AO用" is 10 + 12 + 10 = 32 units, or 6.4. A
  // character missing from both fonts adds its TrueType width instead.
  const std::vector<Case> cases = {
      {L"pxmain.shx", L"pxbig.shx", L"AA", 3, 20 * unit},
      {L"pxmain", L"pxbig.shx", L"AO用", 3, 32 * unit},  // no extension: a shape font
      {L"pxmain.shx", L"pxbig.shx", L"AB", 3, 10 * unit + trueTypeWidth(L"B")},
      {L"missing.shx", L"pxbig.shx", L"A用", 2, trueTypeWidth(L"A") + 10 * unit},
      {L"pxmain.shx", L"", L"A用", 1, 10 * unit + trueTypeWidth(L"用")},
      {L"missing.shx", L"hztxt.shx", L"A用", 0, trueTypeWidth(L"A用")},
      {L"pxmain.shx", L"", L"A%%d", 1, 13 * unit},  // the degree sign's shape
      {L"pxuni.shx", L"pxbig.shx", L"地用A", 3, 20 * unit + trueTypeWidth(L"A")},
  };
  for (const Case& c : cases) {
    const AcGiTextStyle s = style(c.file, c.big);
    EXPECT_EQ(s.loadStyleRec(), c.loaded) << c.text;
    EXPECT_NEAR(s.extents(c.text).x, c.width, 1e-9) << c.text;
    EXPECT_NEAR(s.extents(c.text).y, 2.5, 1e-12) << c.text;
  }
  // A TrueType typeface takes the style over from its font files.
  AcGiTextStyle typeface = style(L"pxmain.shx", L"pxbig.shx");
  typeface.setFont(L"宋体", false, false, 134, 34);
  AcGiFontFile song;
  // The expected width comes from the file found for the same typeface, so no font metrics are
  // fixed here.
  ASSERT_TRUE(acgiFindFontFile(L"宋体", song));
  EXPECT_NEAR(typeface.extents(L"AA").x, acgiTextWidth(song, L"AA", 2.5, 0.8), 1e-9);
}

TEST_F(ShapeText, StrokesAreDrawnAsPolylinesAndMissingCharactersAsText) {
  const AcGiTextStyle s = style(L"pxmain.shx", L"pxbig.shx");
  AcGiCapture capture(list);
  Drawable text([&](AcGiWorldDraw* draw) {
    draw->geometry().text({10, 20, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"AO用B", -1,
                          false, s);
  });
  capture.draw(&text);
  // A: two legs and the bar; O: one circle; 用: one square; B in the TrueType font.
  ASSERT_EQ(list.primitives.size(), 5u);
  auto points = [&](std::size_t i) {
    return acgiShapeAs<AcGiPolylinePrimitive>(list.primitives[i].shape).points;
  };
  auto expectPoint = [](const AcGePoint3d& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
  };
  const auto legs = points(0);
  ASSERT_EQ(legs.size(), 3u);
  expectPoint(legs[0], 10, 20);
  expectPoint(legs[1], 10.8, 22.5);
  expectPoint(legs[2], 11.6, 20);
  const auto bar = points(1);
  expectPoint(bar[0], 10.4, 21);
  expectPoint(bar[1], 11.2, 21);
  // x is 10 + (10 + 8) * 0.2 = 13.6 and y is 20 + 5 * 0.25 = 21.25.
  const auto circle = points(2);  // O starts 10 units on, at its (8, 5)
  expectPoint(circle.front(), 10 + 2 + 1.6, 21.25);
  const auto square = points(3);  // 用 starts 22 units on, at its (1, 0) to (9, 8)
  // Four sides give five points, as the last returns to the first; point 2 is the corner opposite
  // the start.
  ASSERT_EQ(square.size(), 5u);
  expectPoint(square[0], 10 + 4.4 + 0.2, 20);
  expectPoint(square[2], 10 + 4.4 + 1.8, 22);
  const AcGiTextPrimitive& b = *list.textOf(list.primitives[4]);
  EXPECT_EQ(b.text, L"B");
  // B follows 10 + 12 + 10 = 32 units of shapes, which is 6.4 along the line.
  expectPoint(b.position, 10 + 6.4, 20);
  EXPECT_NEAR(b.height, 2.5, 1e-12);
  EXPECT_NEAR(b.widthFactor, 0.8, 1e-12);
}

TEST_F(ShapeText, WidthObliqueMirroringAndDirectionMoveTheStrokes) {
  // Where the apex of A, at (4, 10) in the font, lands for a text at (10, 20).
  struct Case {
    const char* what;
    double oblique;
    int flags;
    AcGeVector3d direction;
    double x, y;
  };
  // Unchanged, the apex lies (0.8, 2.5) from the insertion point. Obliquing adds 2.5 * tan 45° to
  // x, giving 13.3; flag 2 negates the x offset and flag 4 the y offset; along y the offset turns
  // to (-2.5, 0.8).
  const std::vector<Case> cases = {
      {"plain", 0, 0, AcGeVector3d::kXAxis, 10.8, 22.5},
      {"obliqued 45 degrees", std::numbers::pi / 4, 0, AcGeVector3d::kXAxis, 13.3, 22.5},
      {"backward", 0, 2, AcGeVector3d::kXAxis, 9.2, 22.5},
      {"upside down", 0, 4, AcGeVector3d::kXAxis, 10.8, 17.5},
      {"along y", 0, 0, AcGeVector3d::kYAxis, 7.5, 20.8},
  };
  for (const Case& c : cases) {
    AcGiTextStyle s = style(L"pxmain.shx", L"");
    s.setObliquingAngle(c.oblique);
    s.setFlagBits(c.flags);
    // The list belongs to the fixture and would otherwise still hold the strokes of the case
    // before.
    list.clear();
    AcGiCapture capture(list);
    Drawable text([&](AcGiWorldDraw* draw) {
      draw->geometry().text({10, 20, 0}, AcGeVector3d::kZAxis, c.direction, L"A", -1, false, s);
    });
    capture.draw(&text);
    ASSERT_EQ(list.primitives.size(), 2u) << c.what;
    const AcGePoint3d apex =
        acgiShapeAs<AcGiPolylinePrimitive>(list.primitives[0].shape).points.at(1);
    EXPECT_NEAR(apex.x, c.x, 1e-9) << c.what;
    EXPECT_NEAR(apex.y, c.y, 1e-9) << c.what;
  }
}

// A font that is there but does not read is told as damaged, not as missing.
TEST_F(ShapeText, AFontThatDoesNotReadIsDamagedNotMissing) {
  shx_test::Bytes cut = shx_test::mainFont();
  // The last definition, "bar", takes 6 bytes: three letters, a 0 and two shape bytes. Only one of
  // them is left, while the index still gives the length as 6.
  cut.resize(cut.size() - 5);
  ASSERT_TRUE(shx_test::writeFile((fontFolder() / "pxcut.shx").string(), cut));
  const std::string junk = "no font at all";
  ASSERT_TRUE(shx_test::writeFile((fontFolder() / "pxjunk.shx").string(),
                                  shx_test::Bytes(junk.begin(), junk.end())));
  // The messages carry the full path the finder returned, so the expected text is built from the
  // same folder.
  const std::wstring folder = fontFolder().wstring() + L"/";
  struct Case {
    const wchar_t* file;
    const wchar_t* big;
    std::vector<std::wstring> missing;
    std::vector<std::pair<std::wstring, std::wstring>> damaged;
  };
  // A font is listed under its name with the extension, even where the style leaves it out, as
  // with "pxcut".
  for (const Case& c : std::initializer_list<Case>{
           {L"pxcut.shx", L"pxjunk.shx", {},
            {{L"pxcut.shx", folder + L"pxcut.shx is cut short"},
             {L"pxjunk.shx", folder + L"pxjunk.shx is no shape font"}}},
           {L"pxgone.shx", L"pxcut", {L"pxgone.shx"},
            {{L"pxcut.shx", folder + L"pxcut.shx is cut short"}}},
           {L"pxmain.shx", L"pxbig.shx", {}, {}},
       }) {
    const AcGiTextStyle s = style(c.file, c.big);
    EXPECT_EQ(s.missingFonts(), c.missing) << c.file;
    EXPECT_EQ(s.damagedFonts(), c.damaged) << c.file;
  }
}
