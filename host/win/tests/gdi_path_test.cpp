/*
 * Checks that text put out between BeginPath and EndPath comes back from GetPath as the font's own
 * outline. The expected points come straight from acgiTextPath on the same font file, and GetPath
 * is asked first for the count, then with buffers of that size.
 */
#include "host/win/gdi_path.h"

#include <cmath>
#include <cwchar>
#include <gtest/gtest.h>
#include <vector>

#include "host/gi/fonts.h"
#include "host/gi/text_path.h"

namespace {

TEST(GdiPath, TextOutRecordsTheOutlinesOfTheSelectedFontAtItsCharacterHeight) {
  LOGFONTW description;
  // A negative lfHeight asks for the character height, not the cell height, so -1000 matches the
  // 1000 given to acgiTextPath below.
  description.lfHeight = -1000;
  std::wcscpy(description.lfFaceName, L"DejaVu Sans");
  HFONT font = CreateFontIndirectW(&description);
  HDC dc = CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(CreateDCW(L"PRINTER", nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(SelectObject(dc, font), nullptr);
  SetBkMode(dc, TRANSPARENT);
  EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), -1);  // nothing recorded
  BeginPath(dc);
  // The count of 1 stops before the "!", so the path holds the O alone.
  EXPECT_TRUE(TextOutW(dc, 0, 0, L"O!", 1));
  EXPECT_EQ(GetPath(dc, nullptr, nullptr, 0), -1);  // not ended
  EndPath(dc);

  AcGiFontFile file;
  ASSERT_TRUE(acgiFindFontFile(L"DejaVu Sans", file));
  AcGiTextPath expected;
  acgiTextPath(file, L"O", 1000, 0, 0, expected);
  const int count = GetPath(dc, nullptr, nullptr, 0);
  ASSERT_EQ(count, static_cast<int>(expected.points.size()));
  std::vector<POINT> points(count);
  std::vector<BYTE> types(count);
  // Buffers one point short give -1, not a shortened path.
  EXPECT_EQ(GetPath(dc, points.data(), types.data(), count - 1), -1);
  ASSERT_EQ(GetPath(dc, points.data(), types.data(), count), count);
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(points[i].x, std::lround(expected.points[i].x)) << i;
    EXPECT_EQ(points[i].y, std::lround(expected.points[i].y)) << i;
    EXPECT_EQ(types[i], expected.types[i]) << i;
  }
  EXPECT_EQ(types[0], PT_MOVETO);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(font));
}

}  // namespace
