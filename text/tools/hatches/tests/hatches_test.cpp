// The hatch tools run as commands on small drawings, observed in the hatches left.
#include <gtest/gtest.h>

#include <cmath>

#include "host/base/codepage.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ge/hatch_pattern.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/planar_fixture.h"
#include "text/common/tests/run_as_command.h"
#include "text/module_state.h"
#include "text/tools/hatches/hatch_pattern_text.h"
#include "text/tools/hatches/hatches_commands.h"

namespace {

using namespace texttest;
constexpr double kPi = 3.14159265358979323846;
constexpr Adesk::Int32 kOuter = AcDbHatch::kExternal;
// No flag set: the commands treat a loop without the external flag as a hole.
constexpr Adesk::Int32 kHole = AcDbHatch::kDefault;

// Runs each test with system variables and remembered values reset, as ChgHatch would otherwise
// carry its last value from one test into the next. Output is captured so that tests can search
// what a command printed.
class Hatches : public ::testing::Test {
 protected:
  TestDrawing drawing;
  TreePatterns patterns;
  CapturedOutput printed;
  void SetUp() override {
    pxaResetSysVars();
    text::resetModuleState();
  }
  void TearDown() override { pxaResetSysVars(); }

  std::vector<AcDbObjectId> hatches() { return entitiesOf<AcDbHatch>(drawing.db); }
  size_t entityCount() { return modelSpaceEntities(drawing.db).size(); }
  std::vector<Adesk::Int32> loopTypes(AcDbObjectId id) {
    Opened<AcDbHatch> hatch(id, AcDb::kForRead);
    std::vector<Adesk::Int32> types;
    // A hatch that cannot be opened gives an empty list, which then fails the size checks.
    for (int i = 0; hatch && i < hatch->numLoops(); ++i) types.push_back(hatch->loopTypeAt(i));
    return types;
  }
};

// A hatch whose loops the host marked all external, one inside another, has no hole to remove:
// the command says so and fails.
TEST_F(Hatches, DelholeKeepsOnlyTheOuterLoopsThatAreNoTextBoxes) {
  struct Case {
    const char* name;
    std::initializer_list<LoopSpec> loops;
    // How many loops remain, and below it whether the command is expected to succeed.
    size_t left;
    bool ran;
  };
  const Case cases[] = {
      {"two holes", {{kOuter, rectangle(0, 0, 10, 10)}, {kHole, rectangle(1, 1, 2, 2)},
                     {kHole, rectangle(5, 5, 2, 2)}}, 1, true},
      {"no holes", {{kOuter, rectangle(0, 0, 10, 10)}, {kOuter, rectangle(20, 0, 5, 5)}}, 2, true},
      {"text box", {{kOuter, rectangle(0, 0, 10, 10)}, {kOuter | AcDbHatch::kTextbox,
                                                         rectangle(2, 2, 3, 1)}}, 1, true},
      {"both external, one inside", {{kOuter, rectangle(0, 0, 10, 10)},
                                     {kOuter, rectangle(4, 4, 2, 2)}}, 2, false},
  };
  for (const Case& c : cases) {
    // A new drawing for each case, so that "ALL" finds just the hatch of this case.
    TestDrawing fresh;
    const AcDbObjectId id = addHatch(c.loops);
    const size_t before = entityCount();
    ScriptedAnswers answers{L"ALL", L""};
    printed.clear();
    EXPECT_EQ(runAsCommand(L"delhole", &text::delhole), c.ran) << c.name;
    const std::wstring told = L"\n填充 " + id.handle().text() +
                              L": 一个边界在另一个之内, 但两者都标为外边界, 没有可删除的孔洞";
    // The message has to appear exactly when the command fails, so both directions are checked at
    // once.
    EXPECT_EQ(printed.text().find(told) != std::wstring::npos, !c.ran)
        << c.name << wideToUtf8(printed.text());
    EXPECT_EQ(entityCount(), before) << c.name << ": the outlines are erased";
    const std::vector<Adesk::Int32> types = loopTypes(id);
    ASSERT_EQ(types.size(), c.left) << c.name;
    // One comparison checks two flags: external must be set and text box must be clear.
    for (Adesk::Int32 type : types) EXPECT_EQ(type & (kOuter | AcDbHatch::kTextbox), kOuter) << c.name;
    if (c.ran) {
      // The 10 by 10 square gives 100, and the second outer loop of the "no holes" case adds 5 by
      // 5, so 125.
      EXPECT_NEAR(hatchArea(id), 100 + (c.left == 2 ? 25 : 0), 1e-9) << c.name;
    }
  }
}

TEST_F(Hatches, ViewhtchPrintsDefaultThenEachFlagOfEachLoop) {
  // Neither loop is given kPolyline here, yet the expected text has it for both: the flag comes
  // with the rectangle outlines.
  addHatch({{kOuter, rectangle(0, 0, 10, 10)}, {AcDbHatch::kDerived, rectangle(1, 1, 2, 2)}});
  ScriptedAnswers answers{L"ALL", L""};
  text::viewhtch();
  EXPECT_NE(printed.text().find(L"\n\nkDefault\nkExternal\nkPolyline\n\nkDefault\nkPolyline"
                                L"\nkkDerived"),
            std::wstring::npos)
      << printed.text();
}

TEST_F(Hatches, AddhtchlnTakesAClosedCurveAndLeavesTheRestToTheHost) {
  struct Case {
    bool closed;
    int loops;
  };
  // The circle becomes a second loop. The open line cannot bound an area, so the hatch keeps its
  // one loop.
  for (const Case& c : {Case{true, 2}, Case{false, 1}}) {
    TestDrawing fresh;
    const AcDbObjectId hatch = addHatch({{kOuter, rectangle(0, 0, 10, 10)}});
    const AcDbObjectId boundary =
        c.closed ? append(new AcDbCircle(AcGePoint3d(30, 5, 0), AcGeVector3d::kZAxis, 2))
                 : append(new AcDbLine(AcGePoint3d(30, 0, 0), AcGePoint3d(40, 0, 0)));
    // The answers follow the order of the prompts: boundary first, then hatch.
    ScriptedAnswers answers{handleOf(boundary), handleOf(hatch)};
    text::addhtchln();
    EXPECT_EQ(loopTypes(hatch).size(), size_t(c.loops)) << c.closed;
    // The circle of radius 2 lies clear of the square, so its area of 4 pi adds to 100, about
    // 112.57.
    if (c.closed) EXPECT_NEAR(hatchArea(hatch), 100 + kPi * 4, 1e-3);
    Opened<AcDbHatch> read(hatch, AcDb::kForRead);
    // Holds in both cases, since the command clears the flag whether or not the loop was taken.
    EXPECT_FALSE(read->associative());
  }
}

TEST_F(Hatches, HtchAssocMakesTheHatchFollowItsNewOutline) {
  const AcDbObjectId hatch = addHatch({{kOuter, rectangle(0, 0, 10, 10)}});
  ScriptedAnswers answers{L"ALL", L""};
  text::htchAssoc();
  const std::vector<AcDbObjectId> outlines = entitiesOf<AcDbPolyline>(drawing.db);
  // One loop gives one outline, and unlike in the other commands it stays in the drawing.
  ASSERT_EQ(outlines.size(), 1u);
  {
    Opened<AcDbPolyline> outline(outlines[0], AcDb::kForWrite);
    // Moves the right side from x = 10 to x = 20, so the square of 100 becomes a rectangle of 200.
    // The outline is closed at the end of the block, before the area is read, so that the hatch
    // has been notified.
    outline->setPointAt(1, AcGePoint2d(20, 0));
    outline->setPointAt(2, AcGePoint2d(20, 10));
  }
  EXPECT_NEAR(hatchArea(hatch), 200, 1e-9);
  Opened<AcDbHatch> read(hatch, AcDb::kForRead);
  EXPECT_TRUE(read->associative());
}

TEST_F(Hatches, MerghtchGathersAllLoopsIntoTheFirstWhichKeepsItsPatternAndLayer) {
  // A count of 1 covers the early return: the lone hatch must come through with its loop, pattern
  // and layer.
  for (int count : {1, 2, 3}) {
    TestDrawing fresh;
    std::vector<AcDbObjectId> made;
    const wchar_t* names[] = {L"NET", L"LINE", L"DASH"};
    for (int i = 0; i < count; ++i) {
      // The squares are 10 wide and start 20 apart, so they never touch and their areas simply add
      // up.
      made.push_back(addHatch({{kOuter, rectangle(20.0 * i, 0, 10, 10)}}, names[i]));
      M_GetLayerText(names[i], 1);
      Opened<AcDbEntity> hatch(made.back(), AcDb::kForWrite);
      hatch->setLayer(names[i]);
    }
    ScriptedAnswers answers{L"ALL", L""};
    text::merghtch();
    const std::vector<AcDbObjectId> left = entitiesOf<AcDbHatch>(fresh.db);
    // A single entity left means that the merged hatches and the temporary outlines are both gone.
    EXPECT_EQ(modelSpaceEntities(fresh.db).size(), 1u) << count;
    ASSERT_EQ(left.size(), 1u) << count;
    // The hatch made first is the first member of the selection, and therefore the target.
    EXPECT_EQ(left[0], made[0]);
    EXPECT_EQ(loopTypes(made[0]).size(), size_t(count));
    EXPECT_NEAR(hatchArea(made[0]), 100.0 * count, 1e-9);
    Opened<AcDbHatch> target(made[0], AcDb::kForRead);
    EXPECT_STREQ(target->patternName(), L"NET");
    EXPECT_EQ(M_GetEntLayer(target.get()), L"NET");
  }
}

TEST_F(Hatches, DivhatchGivesOneHatchPerOuterLoopWithTheHolesItHolds) {
  struct Case {
    const char* name;
    std::initializer_list<LoopSpec> loops;
    std::vector<double> areas;  // of the hatches made, in loop order
  };
  // The holes are listed in the opposite order to their outer loops: the 2 by 2 hole lies in the
  // second square and the 3 by 3 hole in the first. Matching by position gives 100 - 9 = 91 and
  // 100 - 4 = 96; pairing by index would swap the two.
  const Case cases[] = {
      {"two loops with a hole each",
       {{kOuter, rectangle(0, 0, 10, 10)}, {kOuter, rectangle(20, 0, 10, 10)},
        {kHole, rectangle(22, 2, 2, 2)}, {kHole, rectangle(2, 2, 3, 3)}},
       {91, 96}},
      {"one loop", {{kOuter, rectangle(0, 0, 10, 10)}}, {100}},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    // Pattern and scale are set to known values so that the pieces can be checked for having
    // inherited them.
    const AcDbObjectId original = addHatch(c.loops, L"LINE", 2);
    ScriptedAnswers answers{L"ALL", L""};
    text::divhatch();
    const std::vector<AcDbObjectId> left = entitiesOf<AcDbHatch>(fresh.db);
    ASSERT_EQ(left.size(), c.areas.size()) << c.name;
    EXPECT_EQ(modelSpaceEntities(fresh.db).size(), c.areas.size()) << c.name << ": outlines left";
    for (size_t i = 0; i < left.size(); ++i) {
      // Even a hatch with one loop is replaced by a new one, so the original must not be among
      // those left.
      EXPECT_NE(left[i], original);
      EXPECT_NEAR(hatchArea(left[i]), c.areas[i], 1e-9) << c.name;
      Opened<AcDbHatch> piece(left[i], AcDb::kForRead);
      EXPECT_FALSE(piece->associative());
      EXPECT_STREQ(piece->patternName(), L"LINE");
      EXPECT_EQ(piece->patternScale(), 2);
    }
  }
}

TEST_F(Hatches, EscDuringTheNestingTestKeepsTheHatchAndTakesTheOutlines) {
  const AcDbObjectId original =
      addHatch({{kOuter, rectangle(0, 0, 10, 10)}, {kHole, rectangle(2, 2, 3, 3)}});
  // The cancel is queued behind the selection, so the Esc check before the first nesting test
  // takes it. The hatch needs its hole for this: without holes that check is not reached.
  ScriptedAnswers answers{L"ALL", L"", L"*cancel*"};
  text::divhatch();
  const std::vector<AcDbObjectId> left = modelSpaceEntities(drawing.db);
  // The original is the only entity, so the outlines drawn before the Esc were erased as well.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], original);
}

TEST_F(Hatches, ChgHatchSetsOrMultipliesTheScaleAndEndsOnZero) {
  struct Case {
    // In order: the mode, the selection and its end, the value, and where the command would go on,
    // a cancel for the next selection.
    std::vector<std::wstring> answers;
    double scale;  // of a hatch at scale 3
  };
  // From scale 3, mode 0 with 2 sets 2, while Enter at the mode question means mode 1 and
  // multiplies to 6. Zero or a negative value ends the command by itself, so those cases need no
  // cancel and the scale stays 3.
  const Case cases[] = {
      {{L"0", L"ALL", L"", L"2", L"*cancel*"}, 2},
      {{L"", L"ALL", L"", L"2", L"*cancel*"}, 6},
      {{L"1", L"ALL", L"", L"", L"*cancel*"}, 3},  // Enter: the remembered 1
      {{L"1", L"ALL", L"", L"0"}, 3},
      {{L"0", L"ALL", L"", L"-1"}, 3},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    // Without this the 2 remembered from an earlier case would be the default for Enter, and the
    // third case would give 6 instead of 3.
    text::resetModuleState();
    const AcDbObjectId id = addHatch({{kOuter, rectangle(0, 0, 10, 10)}}, L"LINE", 3);
    ScriptedAnswers answers{};
    auto* queue = static_cast<QueueInput*>(pxaCurrentInput());
    // The cases differ in their number of answers, so they are pushed one at a time.
    for (const std::wstring& a : c.answers) queue->push(a);
    text::ChgHatch();
    Opened<AcDbHatch> hatch(id, AcDb::kForRead);
    EXPECT_DOUBLE_EQ(hatch->patternScale(), c.scale) << c.answers[0] << c.answers[3];
  }
}

TEST_F(Hatches, HtchDataPrintsLinesThePatternParserReadsBackAtScaleOne) {
  // Scale 3 and a turn of 30 degrees make both visible: the printed lines must have lost the scale
  // but kept the angle.
  const AcDbObjectId id = addHatch({{kOuter, rectangle(0, 0, 10, 10)}}, L"BRASS", 3, kPi / 6);
  ScriptedAnswers answers{handleOf(id)};
  text::HtchData();
  const std::wstring out = printed.text();
  const size_t head = out.find(L"\n*BRASS");
  ASSERT_NE(head, std::wstring::npos) << out;
  std::string file;
  // The printed lines hold just the pattern name, digits, signs, points and commas, so each
  // character fits in a char.
  for (wchar_t ch : out.substr(head + 1)) file += char(ch);
  std::vector<HatchPattern> parsed;
  int badLine = 0;
  ASSERT_EQ(parseHatchPatterns(file + "\n", parsed, &badLine), Acad::eOk) << file;
  const HatchPattern* original = acdbHatchPattern(L"BRASS");
  ASSERT_EQ(parsed.size(), 1u);
  ASSERT_EQ(parsed[0].lines.size(), original->lines.size());
  // Pins the number of lines, so the loop below cannot pass by comparing nothing.
  ASSERT_EQ(parsed[0].lines.size(), 2u);
  for (size_t i = 0; i < parsed[0].lines.size(); ++i) {
    const HatchPatternLine& got = parsed[0].lines[i];
    const HatchPatternLine& want = original->lines[i];
    EXPECT_NEAR(got.angle, want.angle + kPi / 6, 1e-7);
    // The line origin turns with the hatch, so the expected point is the original one rotated by
    // 30 degrees. The offsets below are compared unturned, because a pattern file gives them
    // relative to the direction of the line.
    const AcGePoint2d turned(want.origin.x * std::cos(kPi / 6) - want.origin.y * std::sin(kPi / 6),
                             want.origin.x * std::sin(kPi / 6) + want.origin.y * std::cos(kPi / 6));
    EXPECT_NEAR(got.origin.x, turned.x, 1e-7);
    EXPECT_NEAR(got.origin.y, turned.y, 1e-7);
    EXPECT_NEAR(got.offset.x, want.offset.x, 1e-7);
    EXPECT_NEAR(got.offset.y, want.offset.y, 1e-7);
    ASSERT_EQ(got.dashes.size(), want.dashes.size());
    for (size_t d = 0; d < got.dashes.size(); ++d) EXPECT_NEAR(got.dashes[d], want.dashes[d], 1e-7);
  }
}

TEST(HatchPatternText, TrailingZerosGoWhereACommaFollowsAndTheLastValueKeepsItsDecimals) {
  // The value 10.00000000 shows that a zero before the point survives, and 0.00000000 that a plain
  // 0 remains. No comma follows the last value, so it keeps all eight decimals.
  EXPECT_EQ(text::tidyPatternNumbers(L"45.00000000,0.00000000,0.50000000,10.00000000,0.25000000"),
            L"45,0,0.5,10,0.25000000");
}

}  // namespace
