// The construction note's layout in the four quadrants, its lines and its measured form.
#include <gtest/gtest.h>

#include "text/tools/leaders/construction_note.h"

namespace {

using text::NoteLayout;

constexpr double kH = 2;

// Each measured line is as wide as its characters, so that placement by width shows.
double charactersWide(const CString& measured) { return measured.GetLength(); }

TEST(ConstructionNote, LinesSplitAtEveryBreakWithoutEmptyOnes) {
  // The doubled breaks would give empty pieces, and the closing \r ends "c" without starting a
  // further line.
  EXPECT_EQ(text::noteLines(L"a\r\n\r\nb\n\nc\r"), (std::vector<CString>{L"a", L"b", L"c"}));
  EXPECT_TRUE(text::noteLines(L"\r\n\n").empty());
}

TEST(ConstructionNote, AreaFormsAreMeasuredAsM2) {
  // Both forms stand in one line with plain text around them, so a missed replacement or a damaged
  // neighbour shows.
  const CString line = CString(L"面积100") + text::kAreaRaised + L"/" + text::kAreaLowered;
  EXPECT_EQ(text::measuredForm(line), L"面积100M2/M2");
}

TEST(ConstructionNote, TheStackFollowsTheQuadrantOfP1AndP3AboutP2) {
  // One, two and three characters give the widths 1, 2 and 3, so a line at the wrong level also
  // shows in its x on the left side.
  const std::vector<CString> lines{L"一", L"二二", L"三三三"};
  const AcGePoint3d p2(100, 100, 0);
  struct Case {
    const char* name;
    AcGePoint3d p1, p3;
    double levelY[3];         // by level k
    const wchar_t* shown[3];  // the line at each level
    double textX[3];
    double tickEndX;
    double verticalEndY;
  };
  // Right: texts 3.5h right of P2; left: each ends 3.5h left of P2 by its measured width.
  const Case cases[] = {
      {"P1 below, P3 right", {90, 90, 0}, {120, 100, 0}, {108, 104, 100},
       {L"一", L"二二", L"三三三"}, {107, 107, 107}, 106, 108},
      {"P1 below, P3 left", {90, 90, 0}, {80, 100, 0}, {108, 104, 100},
       {L"一", L"二二", L"三三三"}, {93 - 1, 93 - 2, 93 - 3}, 94, 108},
      {"P1 above, P3 right", {90, 110, 0}, {120, 100, 0}, {92, 96, 100},
       {L"三三三", L"二二", L"一"}, {107, 107, 107}, 106, 92},
      {"P1 above, P3 left", {110, 110, 0}, {80, 100, 0}, {92, 96, 100},
       {L"三三三", L"二二", L"一"}, {93 - 3, 93 - 2, 93 - 1}, 94, 92},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NoteLayout note = text::layoutNote(c.p1, p2, c.p3, lines, kH, charactersWide);
    // Fatal, because the loop below indexes three levels.
    ASSERT_EQ(note.levels.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      const text::NoteLevel& level = note.levels[k];
      EXPECT_DOUBLE_EQ(level.tick.from.y, c.levelY[k]);
      EXPECT_DOUBLE_EQ(level.tick.from.x, 100);
      EXPECT_DOUBLE_EQ(level.tick.to.x, c.tickEndX);
      EXPECT_EQ(level.contents, CString(L"\\A1;") + c.shown[k]);
      EXPECT_DOUBLE_EQ(level.corner.x, c.textX[k]);
      // The lift above the tick is upward in all four cases, also where the stack grows downwards.
      EXPECT_DOUBLE_EQ(level.corner.y, c.levelY[k] + 0.6 * kH);
      EXPECT_DOUBLE_EQ(level.width, level.contents.GetLength() * kH * 0.8);
    }
    EXPECT_EQ(note.leader.from, c.p1);
    EXPECT_EQ(note.leader.to, p2);
    EXPECT_EQ(note.vertical.from, p2);
    // The vertical line ends at level 0, the one farthest from P2: 100 + 2 * 4 = 108 upwards, 92
    // downwards.
    EXPECT_DOUBLE_EQ(note.vertical.to.y, c.verticalEndY);
    EXPECT_DOUBLE_EQ(note.vertical.to.x, 100);
  }
}

TEST(ConstructionNote, ALineOnTheLeftIsPlacedByItsMeasuredFormButShowsTheAreaForm) {
  const CString line = CString(L"10") + text::kAreaRaised;
  CString measured;
  // P3 lies left of P2, otherwise the callback would not be called and measured would stay empty.
  // Its fixed width 4 makes the expected corner 100 - 7 - 4 = 89.
  const NoteLayout note = text::layoutNote({90, 90, 0}, {100, 100, 0}, {80, 100, 0}, {line}, kH,
                                           [&](const CString& m) {
                                             measured = m;
                                             return 4.0;
                                           });
  EXPECT_EQ(measured, L"10M2");
  // The shortened form must not leak into what is drawn.
  EXPECT_EQ(note.levels[0].contents, L"\\A1;" + line);
  EXPECT_DOUBLE_EQ(note.levels[0].corner.x, 100 - 3.5 * kH - 4);
}

}  // namespace
