/*
 * Checks that SHX fonts are read from bytes and that their shape programs run into the right
 * strokes. Fonts are built in memory by the shared test helpers, read by fontOf, and run one shape
 * at a time by glyphOf, which yields strokes and an advance: the place where the pen stops,
 * measured from the origin. Small shapes check the command codes against points worked out by
 * hand. The last tests feed damaged files and faulty or endless shapes, which must fail with a
 * matching status and leave no shapes or strokes.
 */
#include "host/gi/shx_font.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

#include "host/gi/shx_shape.h"
#include "host/gi/tests/shx_test_fonts.h"

using namespace shx_test;

namespace {

using Stroke = std::vector<AcGePoint2d>;

// The expectation does not stop the test, as a fatal assertion needs a function that returns
// nothing. Callers pass temporary bytes and use the font after they are gone, so read must not
// leave the font pointing into them.
AcGiShxFont fontOf(const Bytes& bytes) {
  AcGiShxFont font;
  EXPECT_EQ(font.read(bytes.data(), bytes.size()), Acad::eOk);
  return font;
}

AcGiShxGlyph glyphOf(const AcGiShxFont& font, std::uint16_t number, bool vertical = false) {
  AcGiShxGlyph glyph;
  EXPECT_EQ(acgiShxGlyph(font, number, vertical, glyph), Acad::eOk) << number;
  return glyph;
}

void expectStrokes(const AcGiShxGlyph& glyph, const std::vector<Stroke>& strokes,
                   const std::string& label = "") {
  ASSERT_EQ(glyph.strokes.size(), strokes.size()) << label;
  for (std::size_t s = 0; s < strokes.size(); ++s) {
    ASSERT_EQ(glyph.strokes[s].size(), strokes[s].size()) << label << " stroke " << s;
    for (std::size_t i = 0; i < strokes[s].size(); ++i) {
      EXPECT_NEAR(glyph.strokes[s][i].x, strokes[s][i].x, 1e-9)
          << label << " stroke " << s << " point " << i;
      EXPECT_NEAR(glyph.strokes[s][i].y, strokes[s][i].y, 1e-9)
          << label << " stroke " << s << " point " << i;
    }
  }
}

void expectNear(const AcGePoint2d& p, double x, double y, const std::string& label = "") {
  EXPECT_NEAR(p.x, x, 1e-9) << label;
  EXPECT_NEAR(p.y, y, 1e-9) << label;
}

// A shapes font whose shape 1 (and further shapes) are given, above 10.
AcGiShxFont shapes(const Bytes& one, std::vector<Shape> more = {}) {
  // Definition 0 carries the font information, its first byte the height above the baseline. It
  // and shape 1 go in front, so further shapes must be numbered from 2.
  more.insert(more.begin(), {{0, "f", {10, 0, 0, 0}}, {1, "", one}});
  return fontOf(shapesFile(more));
}

}  // namespace

TEST(ShxFont, ReadsTheThreeKindsWithTheirFontInformation) {
  const AcGiShxFont main = fontOf(mainFont());
  EXPECT_EQ(main.kind(), AcGiShxFont::kShapes);
  EXPECT_EQ(main.above(), 10);
  EXPECT_EQ(main.below(), 2);
  std::size_t size = 0;
  EXPECT_NE(main.shapeBytes('A', size), nullptr);
  EXPECT_EQ(main.shapeBytes('B', size), nullptr);

  const AcGiShxFont big = fontOf(bigFont());
  EXPECT_EQ(big.kind(), AcGiShxFont::kBigFont);
  EXPECT_EQ(big.above(), 10);
  EXPECT_TRUE(big.isLeadByte(0x81));
  EXPECT_TRUE(big.isLeadByte(0xD3));
  EXPECT_FALSE(big.isLeadByte(0x41));
  ASSERT_NE(big.shapeBytes(0xD3C3, size), nullptr);
  EXPECT_EQ(size, 10u);

  const AcGiShxFont uni = fontOf(
      unifontFile({0, "uni", {8, 2, 0, 0, 0, 0}}, {{0x5730, "", {0x84, 0}}, {'A', "", {0x80, 0}}}));
  EXPECT_EQ(uni.kind(), AcGiShxFont::kUnifont);
  EXPECT_EQ(uni.above(), 8);
  // 0x84 is length 8 in direction 4, straight up, and 0x80 is length 8 in direction 0, to the
  // right.
  expectStrokes(glyphOf(uni, 0x5730), {{{0, 0}, {0, 8}}});
  expectStrokes(glyphOf(uni, 'A'), {{{0, 0}, {8, 0}}});
}

TEST(ShxFont, GlyphsOfTheTestFontsPointByPoint) {
  const AcGiShxFont main = fontOf(mainFont());
  const AcGiShxGlyph a = glyphOf(main, 'A');
  expectStrokes(a, {{{0, 0}, {4, 10}, {8, 0}}, {{2, 4}, {6, 4}}});
  EXPECT_EQ(a.advance, AcGeVector2d(10, 0));

  // One stroke around the circle: the octant arc over the top, the bulge arc under the bottom.
  const AcGiShxGlyph o = glyphOf(main, 'O');
  ASSERT_EQ(o.strokes.size(), 1u);
  const Stroke& circle = o.strokes[0];
  expectNear(circle.front(), 8, 5);
  expectNear(circle.back(), 8, 5);
  double top = -1e9, bottom = 1e9;
  bool passesLeft = false;
  for (const AcGePoint2d& p : circle) {
    EXPECT_NEAR(std::hypot(p.x - 5, p.y - 5), 3, 1e-9);
    top = std::max(top, p.y);
    bottom = std::min(bottom, p.y);
    // (2, 5) is where the arc over the top meets the one under the bottom, so a vertex has to fall
    // there.
    passesLeft = passesLeft || (std::fabs(p.x - 2) < 1e-9 && std::fabs(p.y - 5) < 1e-9);
  }
  EXPECT_NEAR(top, 8, 0.01);  // chords stray from the arc by a fraction of its radius
  EXPECT_NEAR(bottom, 2, 0.01);
  EXPECT_TRUE(passesLeft);
  EXPECT_GE(circle.size(), 16u);
  EXPECT_EQ(o.advance, AcGeVector2d(12, 0));

  const AcGiShxGlyph yong = glyphOf(fontOf(bigFont()), 0xD3C3);
  expectStrokes(yong, {{{1, 0}, {9, 0}, {9, 8}, {1, 8}, {1, 0}}});
  EXPECT_EQ(yong.advance, AcGeVector2d(10, 0));
}

TEST(ShxFont, ShapeCommands) {
  struct Case {
    const char* what;
    Bytes bytes;
    bool vertical;
    std::vector<Stroke> strokes;
    AcGeVector2d advance;
  };
  // In a vector byte the high half is the length and the low half one of sixteen directions,
  // numbered counterclockwise from the right. Slanted ones measure along their longer axis: 0x11
  // goes to (1, 0.5), not to a point at distance 1, and 0x23 moves by (1, 2). Scale codes build on
  // each other: 4, 2 makes 0x10 two long, then 3, 4 leaves 2 / 4 = 0.5 for 0x14. Displacement
  // bytes are signed, so 0xFF is -1.
  const std::vector<Case> cases = {
      {"vector byte, pen down from the start", {0x11, 0}, false, {{{0, 0}, {1, 0.5}}}, {1, 0.5}},
      {"sixteen directions of length 2",
       {0x20, 0x23, 0x26, 0x29, 0x2C, 0x2F, 0},
       false,
       {{{0, 0}, {2, 0}, {3, 2}, {1, 4}, {-1, 3}, {-1, 1}, {1, 0}}},
       {1, 0}},
      {"pen up moves without drawing", {2, 0x30, 1, 0x14, 0}, false, {{{3, 0}, {3, 1}}}, {3, 1}},
      {"multiply then divide",
       {4, 2, 0x10, 3, 4, 0x14, 0},
       false,
       {{{0, 0}, {2, 0}, {2, 0.5}}},
       {2, 0.5}},
      {"displacements are scaled", {4, 3, 8, 1, 0xFF, 0}, false, {{{0, 0}, {3, -3}}}, {3, -3}},
      {"displacement series up to (0, 0)",
       {9, 1, 2, 3, 0xFF, 0, 0, 0x10, 0},
       false,
       {{{0, 0}, {1, 2}, {4, 1}, {5, 1}}},
       {5, 1}},
      {"pop returns to the pushed point",
       {5, 0x20, 6, 0x24, 0},
       false,
       {{{0, 0}, {2, 0}}, {{0, 0}, {0, 2}}},
       {0, 2}},
      {"vertical only: skipped in horizontal text",
       {14, 8, 5, 5, 0x10, 0},
       false,
       {{{0, 0}, {1, 0}}},
       {1, 0}},
      {"vertical only: run in vertical text",
       {14, 8, 5, 5, 0x10, 0},
       true,
       {{{0, 0}, {5, 5}, {6, 5}}},
       {6, 5}},
      {"vertical only skips a whole series",
       {14, 9, 1, 1, 2, 2, 0, 0, 0x10, 0},
       false,
       {{{0, 0}, {1, 0}}},
       {1, 0}},
      {"vertical only skips a subshape", {14, 7, 2, 0x10, 0}, false, {{{0, 0}, {1, 0}}}, {1, 0}},
      {"subshape takes the scale, its own scale ends with it",
       {4, 2, 7, 2, 0x10, 0},
       false,
       {{{0, 0}, {0, 2}, {0, 1}, {2, 1}}},
       {2, 1}},
      {"a missing subshape draws nothing", {7, 99, 0x10, 0}, false, {{{0, 0}, {1, 0}}}, {1, 0}},
      {"straight bulge arc", {12, 3, 4, 0, 0}, false, {{{0, 0}, {3, 4}}}, {3, 4}},
      {"bytes run out without an end code", {0x10}, false, {{{0, 0}, {1, 0}}}, {1, 0}},
  };
  for (const Case& c : cases) {
    // Shape 2 goes up 1 at the caller's scale, then halves its own scale and comes down half that.
    const AcGiShxFont font = shapes(c.bytes, {{2, "", {0x14, 3, 2, 0x1C, 0}}});
    // In the subshape case the caller's scale is 2, so shape 2 climbs to (0, 2), halves its scale
    // to 1 and drops to (0, 1). Back in shape 1 the scale is 2 again, and 0x10 ends at (2, 1).
    const AcGiShxGlyph glyph = glyphOf(font, 1, c.vertical);
    expectStrokes(glyph, c.strokes, c.what);
    EXPECT_EQ(glyph.advance, c.advance) << c.what;
  }
}

TEST(ShxFont, ArcsEndWhereTheirOctantsSay) {
  const double r2 = std::sqrt(2.0);
  const double deg = std::numbers::pi / 180;
  struct Case {
    const char* what;
    Bytes bytes;
    AcGePoint2d center;
    double radius;
    AcGePoint2d end;
  };
  // The pen starts at (0, 0) on the arc, so the centres are relative to that. In the first case
  // 0xEE is -18, or -0x12: clockwise, from octant 1, over two octants. The arc runs from 45
  // degrees to -45, which ends at (0, -2 * r2). A count of 0, as in 0x20, means all eight octants.
  // A fraction byte counts 256ths of an octant: 128 / 256 * 45 = 22.5 degrees. The radius of a
  // fractional arc takes two bytes, high one first, so 1, 0 is 256.
  const std::vector<Case> cases = {
      // Clockwise (negative) from octant 1 over two octants.
      {"clockwise octant arc", {10, 2, 0xEE, 0}, {-r2, -r2}, 2, {0, -2 * r2}},
      {"full circle", {10, 1, 0x20, 0}, {0, -1}, 1, {0, 0}},
      {"scaled octant arc", {4, 2, 10, 1, 0x02, 0}, {-2, 0}, 2, {-2, 2}},
      // 22.5 degrees into octant 0, over two octants, ending 22.5 degrees into octant 1.
      {"fractional arc",
       {11, 128, 128, 0, 10, 0x02, 0},
       AcGePoint2d(-10 * std::cos(22.5 * deg), -10 * std::sin(22.5 * deg)),
       10,
       AcGePoint2d(10 * (std::cos(67.5 * deg) - std::cos(22.5 * deg)),
                   10 * (std::sin(67.5 * deg) - std::sin(22.5 * deg)))},
      {"fractional arc to its octant's end",
       {11, 0, 0, 1, 0, 0x01, 0},
       {-256, 0},
       256,
       {256 * (std::cos(45 * deg) - 1), 256 * std::sin(45 * deg)}},
      {"half-circle bulge below the chord", {12, 4, 0, 127, 0}, {2, 0}, 2, {4, 0}},
      {"bulge series up to (0, 0)", {13, 0, 4, 0x81, 0, 4, 127, 0, 0, 0}, {0, 2}, 2, {0, 8}},
  };
  for (const Case& c : cases) {
    const AcGiShxGlyph glyph = glyphOf(shapes(c.bytes), 1);
    ASSERT_EQ(glyph.strokes.size(), 1u) << c.what;
    const Stroke& arc = glyph.strokes[0];
    expectNear(arc.front(), 0, 0, c.what);
    expectNear(arc.back(), c.end.x, c.end.y, c.what);
    EXPECT_GT(arc.size(), 3u) << c.what;
    for (const AcGePoint2d& p : arc) {
      if (p.y > 4 + 1e-9) continue;  // the second bulge of the series has its own centre
      EXPECT_NEAR(std::hypot(p.x - c.center.x, p.y - c.center.y), c.radius, 1e-9) << c.what;
    }
  }
  // A negative bulge turns clockwise, its half circle left of the chord; a positive one to the
  // right.
  const AcGiShxGlyph series = glyphOf(shapes({13, 0, 4, 0x81, 0, 4, 127, 0, 0, 0}), 1);
  double minX = 1e9, maxX = -1e9;
  for (const AcGePoint2d& p : series.strokes[0]) {
    if (p.y < 4 - 1e-9) minX = std::min(minX, p.x);
    if (p.y > 4 + 1e-9) maxX = std::max(maxX, p.x);
  }
  // A bulge of 127 or -127 over a chord of 4 is a half circle of radius 2. The tight margin needs
  // a vertex at the arc's very middle, here (-2, 2).
  EXPECT_NEAR(minX, -2, 1e-9);
  EXPECT_NEAR(maxX, 2, 1e-9);
  const AcGiShxGlyph below = glyphOf(shapes({12, 4, 0, 127, 0}), 1);
  double minY = 1e9;
  for (const AcGePoint2d& p : below.strokes[0]) minY = std::min(minY, p.y);
  EXPECT_NEAR(minY, -2, 1e-9);
}

TEST(ShxFont, BigFontSubshapesTakeTwoBytesAndExtendedPrimitivesTheirCell) {
  // Cell 10 high and 20 wide; primitive 0x0102 is a stroke of 10 up and 20 across.
  const AcGiShxFont font =
      fontOf(bigFontFile({{0x81, 0xFE}}, {
                                             {0, "extended", {10, 0, 0, 20, 0}},
                                             {0x0102, "", {8, 0, 10, 8, 20, 0, 0}},
                                             {0x0103, "", {0x24, 0}},
                                             {0xB0A1, "", {7, 1, 3, 0x10, 0}},
                                             {0xB0A2, "", {7, 0, 1, 2, 4, 2, 10, 5, 0x10, 0}},
                                         }));
  EXPECT_EQ(font.cellHeight(), 10);
  EXPECT_EQ(font.cellWidth(), 20);
  // The two bytes after code 7 form one number: 1, 3 is 0x0103, which goes up 2.
  expectStrokes(glyphOf(font, 0xB0A1), {{{0, 0}, {0, 2}, {1, 2}}});
  // At (4, 2), half the cell's width and height; the pen comes back to the origin.
  const AcGiShxGlyph glyph = glyphOf(font, 0xB0A2);
  // A first byte of 0 marks the extended form: number 0x0102, origin (4, 2), width 10, height 5.
  // In a cell 20 wide and 10 high both scales are 0.5, so 10 up becomes 5 and 20 across becomes
  // 10, ending at (14, 7). The advance comes from the 0x10 that follows, not from the subshape.
  expectStrokes(glyph, {{{4, 2}, {4, 7}, {14, 7}}, {{0, 0}, {1, 0}}});
  EXPECT_EQ(glyph.advance, AcGeVector2d(1, 0));
}

TEST(ShxFont, DamagedFilesAreRefused) {
  const Bytes main = mainFont();
  const Bytes big = bigFont();
  // Takes the bytes by value, so the good font stays whole, and overwrites in place, so the length
  // does not change. The patch has to fit inside the bytes.
  auto patched = [](Bytes bytes, std::size_t at, std::vector<std::uint8_t> with) {
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
  };
  const std::string text = "not a font\r\n\x1A and more";
  const std::size_t bigIndex = 25 + 6 + 4;  // signature, counts, one escape range
  struct Case {
    const char* what;
    Bytes bytes;
    Acad::ErrorStatus status;
  };
  // Patched numbers are little-endian: {0xFF, 0x7F} is a length of 32767, and {0x00, 0x01} is 256,
  // one more than a byte holds. The status tells apart a foreign file, one that ends too soon, and
  // one whose values are out of range.
  const std::vector<Case> cases = {
      {"empty", {}, Acad::eNotThatKindOfClass},
      {"another kind of file", Bytes(text.begin(), text.end()), Acad::eNotThatKindOfClass},
      {"signature without its ^Z", patched(main, 23, {'X'}), Acad::eNotThatKindOfClass},
      {"shape count past the end", patched(main, 28, {0xFF, 0xFF}), Acad::eEndOfFile},
      {"definition longer than the file", patched(main, 32, {0xFF, 0x7F}), Acad::eEndOfFile},
      {"big font entry count past the end", patched(big, 27, {0xFF, 0xFF}), Acad::eEndOfFile},
      {"big font range count past the end", patched(big, 29, {0xFF, 0xFF}), Acad::eEndOfFile},
      {"big font offset outside the file", patched(big, bigIndex + 4, {0xFF, 0xFF, 0xFF, 0x7F}),
       Acad::eInvalidIndex},
      {"big font escape range beyond a byte", patched(big, 31, {0x00, 0x01}), Acad::eInvalidInput},
      {"unifont count past the end",
       patched(unifontFile({0, "u", {8, 2, 0, 0, 0, 0}}, {}), 25, {0xFF, 0xFF, 0xFF, 0xFF}),
       Acad::eEndOfFile},
  };
  for (const Case& c : cases) {
    AcGiShxFont font;
    EXPECT_EQ(font.read(c.bytes.data(), c.bytes.size()), c.status) << c.what;
    std::size_t size = 0;
    EXPECT_EQ(font.shapeBytes('A', size), nullptr) << c.what;
  }
  // Every cut of a font short of its end is refused.
  for (const Bytes* whole : {&main, &big}) {
    // Starts at 0 bytes and stops one short of the whole, so losing just the last byte must be
    // noticed too.
    for (std::size_t size = 0; size < whole->size(); ++size) {
      AcGiShxFont font;
      EXPECT_NE(font.read(whole->data(), size), Acad::eOk) << size;
    }
  }
  AcGiShxFont missing;
  EXPECT_EQ(missing.readFile("no/such/font.shx"), Acad::eFileNotFound);
}

TEST(ShxFont, ShapesThatCannotBeRunAreRefused) {
  Bytes fanOut;  // ten calls of shape 2, which calls shape 3 ten times, and so on: 10^9 commands
  for (int i = 0; i < 10; ++i) fanOut.insert(fanOut.end(), {7, 2});
  fanOut.push_back(0);
  std::vector<Shape> levels;
  // Shapes 2 to 9 call the next one ten times, as shape 1 does shape 2. No shape reaches itself,
  // so the check for self-reference does not end this; a limit on the work has to.
  for (std::uint16_t n = 2; n < 10; ++n) {
    Bytes calls;
    for (int i = 0; i < 10; ++i) calls.insert(calls.end(), {7, static_cast<std::uint8_t>(n + 1)});
    calls.push_back(0);
    levels.push_back({n, "", calls});
  }
  levels.push_back({10, "", {0x10, 0}});
  struct Case {
    const char* what;
    AcGiShxFont font;
    Acad::ErrorStatus status;
  };
  // Running out of bytes between commands is accepted in the test of shape commands, but running
  // out inside an operand or a series is not.
  const std::vector<Case> cases = {
      {"a shape that calls itself", shapes({7, 1, 0}), Acad::eSelfReference},
      {"two shapes that call each other", shapes({7, 2, 0}, {{2, "", {7, 1, 0}}}),
       Acad::eSelfReference},
      {"five pushes", shapes({5, 5, 5, 5, 5, 0}), Acad::eInvalidInput},
      {"a pop with nothing pushed", shapes({0x10, 6, 0}), Acad::eInvalidInput},
      {"an operand past the end", shapes({8, 1}), Acad::eInvalidInput},
      {"a series without its end", shapes({9, 1, 1, 2, 2}), Acad::eInvalidInput},
      {"a division by 0", shapes({3, 0, 0x10, 0}), Acad::eInvalidInput},
      {"endless work", shapes(fanOut, levels), Acad::eInvalidInput},
      {"a shape the font lacks", shapes({0}), Acad::eKeyNotFound},
  };
  for (const Case& c : cases) {
    AcGiShxGlyph glyph;
    // A stroke left in the glyph beforehand shows that a refused shape clears the output and does
    // not just leave it alone.
    glyph.strokes.push_back({{1, 1}});
    const std::uint16_t number = c.status == Acad::eKeyNotFound ? 77 : 1;
    EXPECT_EQ(acgiShxGlyph(c.font, number, false, glyph), c.status) << c.what;
    EXPECT_TRUE(glyph.strokes.empty()) << c.what;
  }
  // Four pushes are allowed.
  expectStrokes(glyphOf(shapes({5, 5, 5, 5, 0x10, 6, 6, 6, 6, 0}), 1), {{{0, 0}, {1, 0}}});
}
