#include "host/gi/text_path.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

AcGiFontFile fontNamed(const wchar_t* name) {
  AcGiFontFile font;
  EXPECT_TRUE(acgiFindFontFile(name, font));
  return font;
}

int figures(const AcGiTextPath& path) {
  return static_cast<int>(std::count(path.types.begin(), path.types.end(), kAcgiPathStart));
}

TEST(TextPath, AnOHasTwoClosedFiguresBelowTheTopOfItsCell) {
  AcGiTextPath path;
  ASSERT_TRUE(acgiTextPath(fontNamed(L"DejaVu Sans"), L"O", 1000, 0, 0, path));
  ASSERT_EQ(path.points.size(), path.types.size());
  EXPECT_EQ(figures(path), 2);
  double top = 1e9, bottom = -1e9;
  for (std::size_t i = 0; i < path.points.size(); ++i) {
    top = std::min(top, path.points[i].y);
    bottom = std::max(bottom, path.points[i].y);
    const bool last = i + 1 == path.types.size() || path.types[i + 1] == kAcgiPathStart;
    EXPECT_EQ((path.types[i] & kAcgiPathClose) != 0, last) << i;
  }
  // y grows downwards: the baseline lies the ascent below the cell's top; the O stands on it.
  double ascent, descent;
  acgiVerticalMetricsInEms(fontNamed(L"DejaVu Sans"), ascent, descent);
  EXPECT_NEAR(bottom, ascent * 1000, 20);
  EXPECT_GT(bottom - top, 650);
}

// TrueType glyphs are quadratic: each cubic segment has one control point Q behind both of its
// controls, C1 = P0 + 2/3 (Q - P0) and C2 = P3 + 2/3 (Q - P3).
TEST(TextPath, QuadraticSegmentsAreRaisedExactlyToCubicOnesAndTheStringAdvances) {
  AcGiTextPath one, two;
  ASSERT_TRUE(acgiTextPath(fontNamed(L"DejaVu Sans"), L"S", 1000, 0, 0, one));
  ASSERT_TRUE(acgiTextPath(fontNamed(L"DejaVu Sans"), L"SS", 1000, 100, 50, two));
  int cubics = 0;
  for (std::size_t i = 1; i + 2 < one.points.size(); ++i) {
    if ((one.types[i] & ~kAcgiPathClose) != kAcgiPathBezier) continue;
    const auto p0 = one.points[i - 1], c1 = one.points[i], c2 = one.points[i + 1],
               p3 = one.points[i + 2];
    EXPECT_NEAR((3 * c1.x - p0.x) / 2, (3 * c2.x - p3.x) / 2, 1e-9);
    EXPECT_NEAR((3 * c1.y - p0.y) / 2, (3 * c2.y - p3.y) / 2, 1e-9);
    ++cubics;
    i += 2;
  }
  EXPECT_GT(cubics, 4);
  ASSERT_EQ(two.points.size(), 2 * one.points.size());
  EXPECT_DOUBLE_EQ(two.points[0].x, one.points[0].x + 100);
  EXPECT_DOUBLE_EQ(two.points[0].y, one.points[0].y + 50);
  EXPECT_GT(two.points[one.points.size()].x, two.points[0].x + 400);  // the second S
}

}  // namespace
