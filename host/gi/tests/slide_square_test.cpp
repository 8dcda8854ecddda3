// Slides drawn into a square: where slide units fall, which pixels each record kind draws, the
// fill marker each caller chooses, and the frame.
#include "host/gi/slide_square.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/gi/tests/slide_bytes.h"

namespace {

using slidestest::SlideBytes;

// The canvas calls as text: "move X,Y" and "line X,Y #RRGGBB".
class RecordingCanvas : public AcGiSlideCanvas {
 public:
  std::vector<std::string> calls;
  void moveTo(int x, int y) override {
    calls.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  }
  void lineTo(int x, int y, std::uint32_t rgb) override {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06X", rgb);
    calls.push_back("line " + std::to_string(x) + "," + std::to_string(y) + " " + colour);
  }
};

// The calls followed by the frame of a square of that side.
std::vector<std::string> framed(std::vector<std::string> calls, int side = 32) {
  const std::string far = std::to_string(side - 1);
  calls.push_back("move 0,0");
  calls.push_back("line 0," + far + " #000000");
  calls.push_back("line " + far + "," + far + " #000000");
  calls.push_back("line " + far + ",0 #000000");
  calls.push_back("line 0,0 #000000");
  return calls;
}

TEST(SlideSquare, CentresTheSlideWithItsProportionsKept) {
  struct Case {
    std::uint16_t highX, highY;
    int side;
    double scale;
    int xOffset, yOffset;
  };
  for (const Case& c : std::initializer_list<Case>{
           {200, 100, 32, 0.16, 0, 8},          // wide: full width, centred vertically
           {100, 200, 32, 0.16, 8, 0},          // tall
           {0, 0, 32, 32, 16, 16},              // no dots: the scale is the side
           {640, 480, 182, 0.284375, 0, 22},    // offsets truncated
       }) {
    const AcGiSlideSquare square(c.highX, c.highY, c.side);
    EXPECT_DOUBLE_EQ(square.scale, c.scale) << c.highX << "x" << c.highY;
    EXPECT_EQ(square.xOffset, c.xOffset) << c.highX << "x" << c.highY;
    EXPECT_EQ(square.yOffset, c.yOffset) << c.highX << "x" << c.highY;
  }
}

TEST(SlideSquare, DrawsEachRecordKindAtItsPixels) {
  using Marker = AcGiSlideFillMarker;
  struct Case {
    const char* what;
    SlideBytes slide;
    Marker marker;
    std::vector<std::string> calls;  // before the frame
  };
  const std::vector<Case> cases = {
      // 200 x 100 at 32 pixels: scale 0.16, 8 rows down; rows count from the top.
      {"a wide slide's scale and offsets", SlideBytes(200, 100).vector(0, 50, 200, 50).end(),
       Marker::kFrom32767, {"move 0,16", "line 32,16 #000000"}},
      // Both ends on pixel (10, 22): drawn one pixel to the right.
      {"a one-pixel line", SlideBytes(320, 320).colour(1).vector(100, 100, 101, 101).end(),
       Marker::kFrom32767, {"move 10,22", "line 11,22 #FF0000"}},
      // dx-from 0xFF is one unit left of the last point (10, 10), the vector's from point; the
      // offset vector's from point is then the last point.
      {"an offset vector with dx-from 0xFF", SlideBytes(32, 32).vector(10, 10, 20, 10)
                                                 .offsetVector(0xFF, 0, 0xFF, 5)
                                                 .commonEndpoint(2, 0).end(),
       Marker::kFrom32767,
       {"move 10,22", "line 20,22 #000000", "move 9,22", "line 9,17 #000000", "move 9,22",
        "line 11,22 #000000"}},
      {"colour 0 keeps the colour", SlideBytes(32, 32).colour(3).colour(0).vector(1, 1, 5, 1).end(),
       Marker::kFrom32767, {"move 1,31", "line 5,31 #00FF00"}},
      // 32767 marks the fill: the vertices between are joined, each to one pixel right of it.
      {"a fill marked at 32767", SlideBytes(32, 32).fill(3, 0x7FFF).fill(5, 5).fill(25, 5)
                                     .fill(25, 25).fill(0, 0x7FFF).end(),
       Marker::kFrom32767, {"move 5,27", "line 26,27 #000000", "line 26,7 #000000"}},
      // Where only the top bit marks a fill, 32767 is a vertex far above the square.
      {"32767 a vertex under the top-bit rule", SlideBytes(32, 32).fill(3, 0x7FFF).fill(5, 5)
                                                    .fill(0, 0x8000).fill(5, 5).end(),
       Marker::kTopBit, {"move 3,-32735", "line 6,27 #000000", "move 5,27"}},
      {"an end record before more bytes", SlideBytes(32, 32).end().vector(2, 10, 30, 10),
       Marker::kFrom32767, {}},
      {"a record cut by the slide's end", SlideBytes(32, 32).vector(2, 10, 30, 10).word(5).word(5),
       Marker::kFrom32767, {"move 2,22", "line 30,22 #000000"}},
      {"records skipped", SlideBytes(32, 32).word(0x8000).word(0xFA12).vector(2, 10, 30, 10).end(),
       Marker::kFrom32767, {"move 2,22", "line 30,22 #000000"}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    const std::vector<std::uint8_t> bytes = c.slide.bytes();
    ASSERT_TRUE(acgiDrawSlideSquare(bytes, 32, c.marker, canvas)) << c.what;
    EXPECT_EQ(canvas.calls, framed(c.calls)) << c.what;
  }
}

TEST(SlideSquare, DrawsNothingForWhatIsNoLevelTwoSlide) {
  std::string otherText = SlideBytes(10, 10).end().text();
  otherText[0] = 'B';
  std::string otherCase = SlideBytes(10, 10).end().text();
  otherCase[0] = 'a';
  struct Case {
    const char* what;
    std::string bytes;
    bool drawn;
  };
  for (const Case& c : {Case{"another identification", otherText, false},
                        Case{"level 1", SlideBytes(10, 10, 1).end().text(), false},
                        Case{"shorter than its header", otherCase.substr(0, 30), false},
                        Case{"nothing", "", false},
                        Case{"the identification in another case", otherCase, true}}) {
    RecordingCanvas canvas;
    const std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(acgiDrawSlideSquare(bytes, 32, AcGiSlideFillMarker::kFrom32767, canvas), c.drawn)
        << c.what;
    EXPECT_EQ(canvas.calls.empty(), !c.drawn) << c.what;
  }
}

}  // namespace
