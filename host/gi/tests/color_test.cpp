/*
 * Checks a colour value that holds either a palette index or an RGB triple, along with the method
 * saying which applies. Three tests set, construct or default a colour and read it back. The other
 * two check the palette in both directions, from index to RGB and from RGB to the nearest index.
 */
#include "host/gi/color.h"

#include <gtest/gtest.h>

TEST(EntityColor, IndexValuesThatStandForMethods) {
  struct Case {
    std::int16_t index;
    AcCmEntityColor::ColorMethod method;
  };
  // 0, 256 and 257 lie just outside the palette range, and 1 and 255 are its two ends, so a
  // shifted boundary fails here.
  for (const Case& c : std::initializer_list<Case>{
           {0, AcCmEntityColor::kByBlock},
           {256, AcCmEntityColor::kByLayer},
           {257, AcCmEntityColor::kNone},
           {1, AcCmEntityColor::kByACI},
           {255, AcCmEntityColor::kByACI},
       }) {
    AcCmEntityColor color;
    color.setColorIndex(c.index);
    EXPECT_EQ(color.colorMethod(), c.method) << c.index;
    EXPECT_EQ(color.colorIndex(), c.index) << c.index;
  }
}

TEST(EntityColor, TrueColourPacksMethodAndRgb) {
  AcCmEntityColor white(255, 255, 255);
  // The top byte, 0xC2, is the method; red, green and blue follow in the lower three. Below, 0xDC
  // is 220 in each channel.
  EXPECT_EQ(white.color(), 0xC2FFFFFFu);
  AcCmEntityColor grey;
  grey.setColor(0xC2DCDCDC);
  EXPECT_TRUE(grey.isByColor());
  EXPECT_EQ(grey.red(), 220);
  EXPECT_EQ(grey.green(), 220);
  EXPECT_EQ(grey.blue(), 220);
  EXPECT_NE(grey, white);
}

TEST(EntityColor, DefaultIsByLayer) {
  EXPECT_TRUE(AcCmEntityColor().isByLayer());
  EXPECT_EQ(AcCmEntityColor().colorIndex(), 256);
}

TEST(Palette, NamedColoursAndGreys) {
  struct Case {
    std::uint8_t index;
    std::uint32_t rgb;
  };
  for (const Case& c : std::initializer_list<Case>{
           {1, 0xFF0000},
           {2, 0xFFFF00},
           {3, 0x00FF00},
           {4, 0x00FFFF},
           {5, 0x0000FF},
           {6, 0xFF00FF},
           {7, 0xFFFFFF},
           {8, 0x808080},
           {9, 0xC0C0C0},
           {10, 0xFF0000},
           {11, 0xFF8080},
           {30, 0xFF8000},
           {50, 0xFFFF00},
           {130, 0x00FFFF},
           {250, 0x333333},
           {255, 0xFFFFFF},
       }) {
    EXPECT_EQ(AcCmEntityColor::lookUpRGB(c.index), c.rgb) << int(c.index);
  }
}

TEST(Palette, IndexColourReportsItsPaletteRgbAndTrueColourItsNearestIndex) {
  AcCmEntityColor index;
  index.setColorIndex(5);
  EXPECT_EQ(index.blue(), 255);
  EXPECT_EQ(index.red(), 0);
  // Indices 1 and 10 are both 0xFF0000 in the table above, so expecting 1 also requires a tie to
  // go to the lower index.
  EXPECT_EQ(AcCmEntityColor(250, 2, 3).colorIndex(), 1);
  EXPECT_EQ(AcCmEntityColor::lookUpACI(0, 0, 250), 5);
}
