/*
 * Renders slides built in memory and checks single pixels of the bitmap, so that scaling, centring
 * and each record kind are pinned without comparing whole pictures. A table pairs slide bytes with
 * the pixels expected, and further tests cover the black frame and the input that gives no bitmap.
 * Slide y grows upwards while bitmap rows count downwards, so most expected rows are the size less
 * the scaled y.
 */
#include "vexo/furniture/slides/slide_render.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/gi/color.h"
#include "host/gi/tests/slide_bytes.h"

namespace {

using slidestest::SlideBytes;

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;

// The top byte is forced to 0xFF so that the looked-up colour can be compared directly with a
// stored pixel.
std::uint32_t paletteColour(int index) {
  return 0xFF000000u | AcCmEntityColor::lookUpRGB(static_cast<std::uint8_t>(index));
}

// Without a colour a pixel is expected black, which the frame test relies on.
struct Pixel {
  int x, y;
  std::uint32_t colour = kBlack;
};

struct Rendering {
  const char* what;
  SlideBytes slide;
  std::vector<Pixel> pixels;
};

// Rows are stored one after another from the top. Nothing checks the range, so the point must lie
// inside the picture.
std::uint32_t pixelAt(const CDC& dc, int x, int y) {
  return dc.picture().pixels[std::size_t(y) * dc.picture().width + x];
}

TEST(RenderSlide, DrawsEachRecordKindWhereTheSlideUnitsFallOnTheBitmap) {
  const std::uint32_t red = paletteColour(1), green = paletteColour(3);
  // For the wide slide, y = 50 is 8 rows above the slide's lower edge at row 24, so row 16. For
  // the vector within one pixel the scale is 0.1: (100, 100) lands at column 10, row 32 - 10 = 22,
  // and (101, 101) on the same pixel, which must still be drawn.
  const std::vector<Rendering> cases = {
      // 200 x 100 at 32 pixels: scale 0.16, centred 8 rows down.
      {"a wide slide centred", SlideBytes(200, 100).colour(1).vector(0, 50, 200, 50)
                                   .vector(100, 0, 100, 100).end(),
       {{5, 16, red}, {30, 16, red}, {16, 23, red}, {16, 9, red}, {16, 7, kWhite},
        {16, 25, kWhite}}},
      // No dots: the scale is the size and the slide's origin the bitmap's middle.
      {"zero dots", SlideBytes(0, 0).colour(1).vector(0, 0, 0, 0).end(),
       {{16, 16, red}, {17, 16, kWhite}, {15, 16, kWhite}}},
      {"a vector within one pixel", SlideBytes(320, 320).colour(1).vector(100, 100, 101, 101).end(),
       {{10, 22, red}, {11, 22, kWhite}, {10, 21, kWhite}}},
      // The offset vector runs from (5, 5) to (5, 15); the next path starts at its from point.
      {"negative offsets", SlideBytes(32, 32).colour(1).vector(10, 10, 20, 10)
                               .offsetVector(-5, -5, -5, 5).commonEndpoint(3, 0).end(),
       {{5, 26, red}, {5, 20, red}, {7, 27, red}, {5, 16, kWhite}}},
      {"a common-endpoint path", SlideBytes(32, 32).colour(1).vector(10, 10, 11, 10)
                                     .commonEndpoint(5, 0).commonEndpoint(0, 5).end(),
       {{12, 22, red}, {15, 20, red}, {15, 18, red}}},
      // Vectors before any colour record are black; colour 0 keeps the colour before it.
      {"colour 0", SlideBytes(32, 32).vector(2, 10, 30, 10).colour(3).colour(0)
                       .vector(2, 20, 30, 20).end(),
       {{16, 22, kBlack}, {16, 12, green}}},
      // An open outline through the vertices (each to end one pixel right of its vertex).
      {"a four-vertex fill", SlideBytes(32, 32).colour(1).fill(4, 0x8000).fill(5, 5).fill(25, 5)
                                 .fill(25, 25).fill(5, 25).fill(0, 0xFFFF).end(),
       {{15, 27, red}, {26, 17, red}, {15, 7, red}, {5, 17, kWhite}}},
      {"an end record before more bytes", SlideBytes(32, 32).colour(1).end()
                                              .vector(2, 10, 30, 10),
       {{16, 22, kWhite}}},
      {"a record cut off by the end of the bytes", SlideBytes(32, 32).colour(1)
                                                       .vector(2, 10, 30, 10).word(5).word(5),
       {{16, 22, red}}},
  };
  for (const Rendering& c : cases) {
    const std::vector<std::uint8_t> bytes = c.slide.bytes();
    const std::unique_ptr<CDC> dc = vexo::RenderSlide(bytes, 32);
    // Stops here on a null result, since the checks below read through the pointer.
    ASSERT_TRUE(dc) << c.what;
    // The bitmap is a square of the requested size whatever the slide's proportions.
    ASSERT_EQ(dc->picture().width, 32u);
    ASSERT_EQ(dc->picture().height, 32u);
    for (const Pixel& p : c.pixels)
      EXPECT_EQ(pixelAt(*dc, p.x, p.y), p.colour) << c.what << " at " << p.x << "," << p.y;
  }
}

TEST(RenderSlide, FramesTheBitmapInBlack) {
  // A slide without vectors, so black at the edges can come from the frame alone. The corners and
  // two points along the edges are checked, and the middle must stay white.
  const std::vector<std::uint8_t> bytes = SlideBytes(10, 10).end().bytes();
  const std::unique_ptr<CDC> dc = vexo::RenderSlide(bytes, 40);
  ASSERT_TRUE(dc);
  for (const Pixel& p : {Pixel{0, 0}, Pixel{0, 39}, Pixel{39, 39}, Pixel{39, 0}, Pixel{20, 0},
                         Pixel{0, 20}})
    EXPECT_EQ(pixelAt(*dc, p.x, p.y), kBlack) << p.x << "," << p.y;
  EXPECT_EQ(pixelAt(*dc, 20, 20), kWhite);
}

TEST(RenderSlide, GivesNoBitmapForWhatIsNoLevelTwoSlide) {
  // Only the first letter differs in each text: another letter is refused, the same letter in the
  // other case is accepted.
  std::string otherText = SlideBytes(10, 10).end().text();
  otherText[0] = 'B';
  std::string otherCase = SlideBytes(10, 10).end().text();
  otherCase[0] = 'a';
  // The header takes 31 bytes, so 30 is the longest input that is still too short.
  const std::string shortHeader = SlideBytes(10, 10).text().substr(0, 30);
  struct Case {
    const char* what;
    std::string bytes;
    bool drawn;
  };
  for (const Case& c : {Case{"another identification", otherText, false},
                        Case{"level 1", SlideBytes(10, 10, 1).end().text(), false},
                        Case{"shorter than its header", shortHeader, false},
                        Case{"nothing", "", false},
                        Case{"the identification in another case", otherCase, true}}) {
    const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(vexo::RenderSlide(bytes, 32) != nullptr, c.drawn) << c.what;
  }
}

}  // namespace
