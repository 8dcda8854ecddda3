// The elevation commands at the command line: picks by well and segment, the whole-run modes'
// prompts and refusals, and ground elevations from the terrain points.
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "pipeline/elevations/elevations_commands.h"
#include "pipeline/elevations/elevations_memory.h"
#include "pipeline/elevations/run_elevations.h"
#include "pipeline/elevations/tests/elevation_fixture.h"

namespace {

using elevationtest::ElevationTest;
using elevationtest::expectNear;

// Wells stand at x 0, 50 and 100, so a marker of 1000 + i names well i, and 100 + i the segment
// that ends at well i.
class ElevationCommands : public ElevationTest {
 protected:
  // Wells 1 and 2 get an incoming bottom (code 1) that differs from the outgoing one (code 2), so
  // a value written to the wrong side shows up. Both are 10 at well 0.
  AcDbObjectId threeWells() {
    return addRain({{0, 20, 300, 10, 10}, {50, 20, 300, 9, 8.5}, {100, 20, 300, 8, 7.5}});
  }
};

// Interior wells ask twice, each answer on its own; end wells once, for both bottoms.
TEST_F(ElevationCommands, ByWellAsksPerWellPosition) {
  struct Case {
    const char* what;
    int marker;
    std::initializer_list<std::wstring> answers;
    std::vector<double> incoming, outgoing;
  };
  // At well 1 the first answer goes to the incoming bottom and the second to the outgoing one; a
  // cancelled first question keeps 9 and still asks the second. At the last well an empty answer
  // takes the offered 8 and writes it to both sides, so the outgoing 7.5 becomes 8.
  const Case cases[] = {
      {"interior", 1001, {L"6", L"5"}, {10, 6, 8}, {10, 5, 7.5}},
      {"interior, Esc first", 1001, {L"*cancel*", L"5"}, {10, 9, 8}, {10, 5, 7.5}},
      {"first", 1000, {L"12"}, {12, 9, 8}, {12, 8.5, 7.5}},
      {"last", 1002, {L""}, {10, 9, 8}, {10, 8.5, 8}},
  };
  for (const Case& c : cases) {
    // A new run per case, since each expectation starts from the untouched elevations.
    const AcDbObjectId id = threeWells();
    ScriptedAnswers answers{};
    // The case's list is pushed answer by answer into the input that is current, so the
    // ScriptedAnswers must already be in place for the cast to hold.
    for (const std::wstring& a : c.answers) static_cast<QueueInput*>(pxaCurrentInput())->push(a);
    CapturedOutput out;
    pipeline::changeAtWell(pipeline::rainHeights(), id, c.marker);
    EXPECT_EQ(answers.remaining(), 0u) << c.what;
    expectNear(data(id, 1), c.incoming, c.what);
    expectNear(data(id, 2), c.outgoing, c.what);
  }
}

TEST_F(ElevationCommands, BySegmentSetsItsTwoEnds) {
  const AcDbObjectId id = threeWells();
  ScriptedAnswers answers{L"9.2", L"*cancel*"};
  // Marker 102 is the segment from well 1 to well 2. Its start is the outgoing bottom of well 1,
  // which goes from 8.5 to 9.2; its end is the incoming bottom of well 2, which stays 8 because
  // that question is cancelled.
  pipeline::changeAtSegment(pipeline::rainHeights(), id, 102);
  expectNear(data(id, 1), {10, 9, 8}, "end kept");
  expectNear(data(id, 2), {10, 9.2, 7.5}, "start set");
}

// A segment label for by-well, a well for by-segment, or a run of another kind: the kind's text.
TEST_F(ElevationCommands, WrongPicksPrintTheKindsText) {
  const AcDbObjectId rain = threeWells();
  struct Case {
    const pipeline::HeightKind& kind;
    // Both commands share this signature, so one table can drive them.
    void (*change)(const pipeline::HeightKind&, AcDbObjectId, int);
    int marker;
    const wchar_t* text;
  };
  const Case cases[] = {
      {pipeline::rainHeights(), &pipeline::changeAtWell, 101, L"\n选择错误!需选择雨水标高标注!"},
      {pipeline::drainHeights(), &pipeline::changeAtWell, 1001,
       L"\n选择错误!需选择雨污合流管标高标注!"},
      {pipeline::sewageHeights(), &pipeline::changeAtWell, 1001, L"\n选择错误!需选择污水标高标注!"},
      {pipeline::rainHeights(), &pipeline::changeAtSegment, 1001,
       L"\n选择错误!请选择雨水管径标注文字!"},
      {pipeline::sewageHeights(), &pipeline::changeAtSegment, 101,
       L"\n选择错误!需选择污水管径的标注文字。"},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    c.change(c.kind, rain, c.marker);
    // The whole output is compared, so a wrong pick must be refused before any prompt is printed.
    EXPECT_EQ(out.text(), c.text);
  }
  expectNear(data(rain, 1), {10, 9, 8}, "unchanged");
}

TEST_F(ElevationCommands, TheWholeRunModesThroughTheCommand) {
  const AcDbObjectId id = threeWells();
  struct Case {
    const char* what;
    std::initializer_list<std::wstring> answers;
    const wchar_t* printed;
    std::vector<double> incoming;
  };
  // The cases share one run and its remembered inputs, so the one that changes elevations comes
  // last. By ends, 10 down to 9.5 over 100 m is a slope of 5‰, which puts the well at 50 m at
  // 9.75. The negative slope is refused after the alignment has been answered too, because no
  // answer may be left over.
  const Case cases[] = {
      {"negative slope",
       {L"2", L"ALL", L"10", L"-1", L"0"},
       L"\n坡度值必须大于或等于零!",
       {10, 9, 8}},
      {"alignment 2", {L"2", L"ALL", L"10", L"1", L"2"}, L"", {10, 9, 8}},
      {"Esc at the end elevation", {L"3", L"ALL", L"10", L"*cancel*"}, L"", {10, 9, 8}},
      {"mode 4", {L"4"}, L"", {10, 9, 8}},
      {"by ends", {L"3", L"ALL", L"10", L"9.5", L"1"}, L"\n坡度为：5.000‰", {10, 9.75, 9.5}},
  };
  for (const Case& c : cases) {
    ScriptedAnswers answers{};
    for (const std::wstring& a : c.answers) static_cast<QueueInput*>(pxaCurrentInput())->push(a);
    CapturedOutput out;
    pipeline::ChgRainHgt();
    EXPECT_EQ(answers.remaining(), 0u) << c.what;
    // An empty text means that the output is not checked, not that nothing is printed.
    if (*c.printed) { EXPECT_NE(out.text().find(c.printed), std::wstring::npos) << c.what; }
    expectNear(data(id, 1), c.incoming, c.what);
  }
  // The last case leaves its mode 3 and end elevation 9.5 in the entry of the rain runs; the entry
  // at 0 keeps mode 0, so kinds do not share their inputs.
  const pipeline::ElevationsMemory::Kind& rain = pipeline::elevationsMemory().kinds[1];
  EXPECT_EQ(rain.mode, 3);
  EXPECT_EQ(rain.endsEnd, 9.5);
  EXPECT_EQ(pipeline::elevationsMemory().kinds[0].mode, 0);
}

// Points (0, -10, 10), (100, -10, 20) and (50, 40, 30): the plane z = 10 + 0.1 x + 0.3 (y + 10)
// gives the well at (50, 0) 18; the wells at 0 and 200 lie outside the triangle.
TEST_F(ElevationCommands, GroundFromTheTerrainPoints) {
  // The ground starts at 1 in every well, so a kept value (1) differs from the -1 given to a well
  // outside the terrain.
  const AcDbObjectId id = addRain({{0, 1, 300, 0, 0}, {50, 1, 300, 0, 0}, {200, 1, 300, 0, 0}});
  {
    CapturedOutput out;
    ScriptedAnswers answers{L"ALL", L""};
    pipeline::GetRainElev();
    EXPECT_EQ(out.text(), L"\n请先生成高程点或等高线!");
    // Both answers are still queued: without points the command stops before it asks for a
    // selection.
    EXPECT_EQ(answers.remaining(), 2u) << "nothing selected";
  }
  addElevationPoint(0, -10, 10);
  addElevationPoint(100, -10, 20);
  {
    ScriptedAnswers answers{L"ALL", L""};
    pipeline::GetRainElev();
    expectNear(data(id, 10), {1, 1, 1}, "two points make no terrain");
  }
  addElevationPoint(50, 40, 30);
  ScriptedAnswers answers{L"ALL", L""};
  pipeline::GetRainElev();
  // At y = 0 the triangle spans x from 10 to 90, so only the middle well gets a height from it.
  expectNear(data(id, 10), {-1, 18, -1}, "triangulated");
}

}  // namespace
