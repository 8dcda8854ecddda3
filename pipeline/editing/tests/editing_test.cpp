// The network editing commands played at the command line on small runs of every kind.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "pipeline/editing/editing_commands.h"
#include "pipeline/editing/editing_memory.h"
#include "pipeline/editing/run_dispatch.h"
#include "pipeline/module_state.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// Also sets how far from a well's centre wellPick aims: half of it, 1.75, so changing it moves
// those picks along with the drawn symbols.
constexpr double kTextHeight = 3.5;  // well symbols of radius 1.75

// A pipe run along y (well symbols shown) with wells every 50 in x, numbered from the first number.
template <class T>
AcDbObjectId addPipe(int wells, double y = 0, int firstNumber = 1, double x0 = 0) {
  auto* pipe = new T;
  AcGePoint3dArray points;
  for (int i = 0; i < wells; ++i) points.append(AcGePoint3d(x0 + 50.0 * i, y, 10));
  auto* run = static_cast<plandb::PipeRun*>(pipe);
  run->setTexthgt(kTextHeight);
  // Compiled only for runs derived from GravityRun, so the template also accepts a pipe class
  // without this setter.
  if constexpr (std::is_base_of_v<plandb::GravityRun, T>) pipe->setViewcirflg(1);
  // The points go in before the numbers, because setWellData addresses a well by its index in the
  // run. Code 0 is the number that wellsOf reads back.
  run->setWellPoints(points);
  for (int i = 0; i < wells; ++i) run->setWellData(0, i, firstNumber + i);
  pipe->setDatabaseDefaults();
  AcDbObjectId id;
  EXPECT_EQ(M_Append(pipe, id), 1);
  // Closed so that the commands and the tests can open it again by id. It is not deleted, since
  // the database owns an appended object.
  pipe->close();
  return id;
}

// A pole line along y with a pole every 50 in x from 0. No numbers are written here: the insertion
// test expects 1, 2, 3 from the line itself.
template <class T>
AcDbObjectId addLine(int poles, double y = 0) {
  auto* line = new T;
  AcGePoint3dArray points;
  for (int i = 0; i < poles; ++i) points.append(AcGePoint3d(50.0 * i, y, 10));
  line->setTexthgt(kTextHeight);
  line->setPolePoints(points);
  line->setDatabaseDefaults();
  AcDbObjectId id;
  EXPECT_EQ(M_Append(line, id), 1);
  line->close();
  return id;
}

// A well of a run as the tests compare it: plan x and number.
struct WellSeen {
  double x;
  int number;
  // Positions compare exactly, without a tolerance, so the tests use coordinates that survive the
  // commands unrounded.
  bool operator==(const WellSeen&) const = default;
};

// Reads a run or a line back in stored order, which the reversing test depends on. An id that does
// not open, or an erased entity, gives an empty list; the linking test uses that to see that the
// second run is gone.
std::vector<WellSeen> wellsOf(AcDbObjectId id) {
  std::vector<WellSeen> seen;
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (!entity || entity->isErased()) return seen;
  if (auto* pipe = dynamic_cast<plandb::PipeRun*>(entity.get())) {
    for (const plandb::pipes::Well& w : pipe->record().wells)
      seen.push_back({w.position.x, w.number});
  } else if (auto* line = dynamic_cast<plandb::PoleLine*>(entity.get())) {
    AcGeDoubleArray flat;
    line->getWells(flat);
    // A line returns seven values per pole, with x at offset 0 and the number at offset 3. The
    // bound admits whole groups only: 21 values give i = 0, 7 and 14.
    for (int i = 0; i + 6 < flat.length(); i += 7)
      seen.push_back({flat[i], static_cast<int>(flat[i + 3])});
  }
  return seen;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
size_t occurrences(const std::wstring& text, const std::wstring& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Lists model space in the order the record gives its ids. The breaking test relies on that order
// when it takes the second entry as the newly appended copy.
std::vector<AcDbObjectId> liveEntities() {
  std::vector<AcDbObjectId> ids;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbEntity> e(id, AcDb::kForRead);
    if (e && !e->isErased()) ids.push_back(id);
  }
  return ids;
}

// A pick on well i's symbol where it meets the run's line, and one on the middle of span i.
std::wstring wellPick(int i, double y = 0) {
  // The run's line leaves well 0 to the right and reaches the later wells from the left. Well 0 is
  // therefore picked at x = 1.75 and well 2 at 100 - 1.75 = 98.25.
  const double x = 50.0 * i + (i == 0 ? kTextHeight / 2 : -kTextHeight / 2);
  return std::to_wstring(x) + L"," + std::to_wstring(y);
}
// Span i ends at well i, counted from 0, so i starts at 1: spanPick(2) gives x = 75, halfway
// between the wells at 50 and 100.
std::wstring spanPick(int i, double y = 0) {
  return std::to_wstring(50.0 * i - 25) + L"," + std::to_wstring(y);
}

// Commands keep their last answers as defaults in module state. Resetting it on both sides of a
// test keeps those answers from deciding what an empty reply means in the next one.
class NetworkEditing : public ::testing::Test {
 protected:
  NetworkEditing() {
    plandb::registerClassesOnce();
    pipeline::resetModuleState();
  }
  ~NetworkEditing() override { pipeline::resetModuleState(); }
  TestDrawing drawing;
};

// The run is broken at index 2, number 3. The picked entity keeps the wells from there to the end,
// the appended copy takes those from the start up to it, and both hold well 3 at x = 100.
TEST_F(NetworkEditing, BreakingAtAMiddleWellLeavesTwoRunsSharingIt) {
  const AcDbObjectId run = addPipe<AcdbPxaxgRain>(5);
  CapturedOutput out;
  {
    ScriptedAnswers answers{spanPick(2), wellPick(2), L""};
    pipeline::PipeBreak();
    EXPECT_EQ(answers.remaining(), 0u) << "a span pick is passed over and asked again";
  }
  // One prompt for each scripted answer: the span pick, the well pick and the empty answer that
  // ends the command.
  EXPECT_EQ(occurrences(out.text(), L"\n选择需要断开的管井:"), 3u);
  EXPECT_EQ(occurrences(out.text(), L"\n断开成功!"), 1u);
  EXPECT_EQ(wellsOf(run), (std::vector<WellSeen>{{100, 3}, {150, 4}, {200, 5}}));
  const std::vector<AcDbObjectId> all = liveEntities();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(wellsOf(all[1]), (std::vector<WellSeen>{{0, 1}, {50, 2}, {100, 3}}));
  Opened<AcDbEntity> copy(all[1], AcDb::kForRead);
  Opened<AcDbEntity> picked(run, AcDb::kForRead);
  EXPECT_TRUE(AcdbPxaxgRain::cast(copy.get()));
  EXPECT_EQ(copy->layerId(), picked->layerId());
}

TEST_F(NetworkEditing, BreakingAtAnEndOrWithoutRoomForTheCopyChangesNothing) {
  const AcDbObjectId run = addPipe<AcdbPxaxgSewage>(5);
  const std::vector<WellSeen> before = wellsOf(run);
  // Indexes 0 and 4 are the first and last of the five wells, where one side of the break would
  // have no span.
  for (int end : {0, 4}) {
    SCOPED_TRACE(end);
    CapturedOutput out;
    ScriptedAnswers answers{wellPick(end), L""};
    pipeline::PipeBreak();
    EXPECT_NE(out.text().find(L"\n断开失败!"), std::wstring::npos);
    EXPECT_EQ(wellsOf(run), before);
  }
  // The current space held open: the copy cannot be appended, so the run stays whole.
  {
    // The braces end this write open before liveEntities opens the same record for read.
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    EXPECT_EQ(pipeline::M_BreakLineAt(run, 2), 0);
  }
  EXPECT_EQ(wellsOf(run), before);
  EXPECT_EQ(liveEntities().size(), 1u);
}

// The pick at 48.25 lies on the line beside the pole at 50. Neither result text may appear, so the
// command never gets as far as trying a break.
TEST_F(NetworkEditing, WellPicksOnLinesFindNoWellAndBreakNothing) {
  const AcDbObjectId power = addLine<AcdbPxaxgPower>(3);
  CapturedOutput out;
  ScriptedAnswers answers{wellPick(1), L""};
  pipeline::PipeBreak();
  // Both counts are unsigned, so a sum of 0 means that each of them is 0.
  EXPECT_EQ(occurrences(out.text(), L"\n断开成功!") + occurrences(out.text(), L"\n断开失败!"), 0u);
  EXPECT_EQ(wellsOf(power).size(), 3u);
  EXPECT_EQ(liveEntities().size(), 1u);
}

// The positions swap ends while the numbers stay with their indexes: the well at x = 100 had
// number 3 and becomes the first well with number 1.
TEST_F(NetworkEditing, ReversingKeepsTheNumbersInTheirPlaces) {
  const AcDbObjectId run = addPipe<AcdbPxaxgDrain>(3);
  ScriptedAnswers answers{L"ALL", L""};
  pipeline::PipeResv();
  EXPECT_EQ(wellsOf(run), (std::vector<WellSeen>{{100, 1}, {50, 2}, {0, 3}}));
}

// At x = 70 the pipe's new well follows well 4 and gets 104, and numbering from 3 shows that this
// comes from the number and not the index. On the line it follows pole 2 and gets 3, and the old 3
// stays, so the number occurs twice. The refused points lie 1.5 from a well and 0.5 off the line.
TEST_F(NetworkEditing, InsertingAWellNumbersItByKind) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture. The run is created
    // only when the loop calls it, after the case's own drawing exists.
    AcDbObjectId (*add)();
    std::wstring point;
    std::wstring message;
    std::vector<WellSeen> after;
  };
  const Case cases[] = {
      {"on a pipe",
       [] { return addPipe<AcdbPxaxgSupwt>(3, 0, 3); },
       L"70,0",
       L"\n插入节点成功!",
       {{0, 3}, {50, 4}, {70, 104}, {100, 5}}},
      {"on a line",
       [] { return addLine<AcdbPxaxgTelec>(3); },
       L"70,0",
       L"\n插入节点成功!",
       {{0, 1}, {50, 2}, {70, 3}, {100, 3}}},
      {"near a well",
       [] { return addPipe<AcdbPxaxgRain>(3); },
       L"51.5,0",
       L"\n插入节点失败，请检查点是否在线上!",
       {{0, 1}, {50, 2}, {100, 3}}},
      {"beside a span",
       [] { return addPipe<AcdbPxaxgRain>(3); },
       L"70,0.5",
       L"\n插入节点失败，请检查点是否在线上!",
       {{0, 1}, {50, 2}, {100, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh drawing for each case, so that ALL selects this case's run and none from an earlier
    // one.
    TestDrawing own;
    const AcDbObjectId run = c.add();
    CapturedOutput out;
    ScriptedAnswers answers{L"ALL", c.point};
    pipeline::PipeInsWell();
    EXPECT_EQ(answers.remaining(), 0u);
    EXPECT_NE(out.text().find(c.message), std::wstring::npos) << wideToUtf8(out.text());
    EXPECT_EQ(wellsOf(run), c.after);
  }
}

// Removing well 1 of two leaves no span, yet the entity stays alive with its remaining well.
TEST_F(NetworkEditing, DeletingTheWellsOfATwoWellRunLeavesOne) {
  const AcDbObjectId run = addPipe<AcdbPxaxgSewage>(2);
  CapturedOutput out;
  ScriptedAnswers answers{wellPick(1), L""};
  pipeline::PipeDelWell();
  EXPECT_NE(out.text().find(L"\n删除节点成功!"), std::wstring::npos);
  EXPECT_EQ(wellsOf(run), (std::vector<WellSeen>{{0, 1}}));
}

// One run is held open for read elsewhere: read for its length, it still counts.
TEST_F(NetworkEditing, TheLengthCountsEveryRunWhetherOrNotItOpensForWrite) {
  addPipe<AcdbPxaxgRain>(2, 0);
  const AcDbObjectId held = addLine<AcdbPxaxgPower>(2, 40);
  {
    // The write open must end with this block, or the read open below could not be had.
    Opened<AcDbEntity> line(held, AcDb::kForWrite);
    // The stored length differs from the 50 between the poles, so the expected total of 50 + 20.5
    // = 70.5 shows that the stored value is the one counted.
    static_cast<plandb::PoleLine*>(line.get())->setPipeLen(1, 20.5);
  }
  Opened<AcDbEntity> reader(held, AcDb::kForRead);
  CapturedOutput out;
  ScriptedAnswers answers{L"ALL", L""};
  pipeline::PipeLength();
  EXPECT_NE(out.text().find(L"\n总长度为:70.500米。"), std::wstring::npos)
      << wideToUtf8(out.text());
}

// Each case queues its answers and then ALL. One answer left over means that the command stopped
// at the bad value before it asked for a selection.
TEST_F(NetworkEditing, LimitsEndTheCommandsBeforeAnyPickAndTheValueStaysRemembered) {
  struct Case {
    const char* what;
    void (*command)();
    std::vector<std::wstring> answers;  // a pick follows that must stay unasked
  };
  const Case cases[] = {
      {"length below 1", &pipeline::ChgPipeLength, {L"0.5"}},
      {"slope mode 3", &pipeline::ChgPipePodu, {L"3"}},
      {"slope 0", &pipeline::ChgPipePodu, {L"", L"0"}},
      {"factor 1", &pipeline::ChgPipeScale, {L"1", L"1"}},
      {"mode 2", &pipeline::ChgPipeScale, {L"2"}},
  };
  addPipe<AcdbPxaxgRain>(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto queue = std::make_unique<QueueInput>(std::initializer_list<std::wstring>{});
    for (const std::wstring& a : c.answers) queue->push(a);
    queue->push(L"ALL");
    // The queue's ownership moves to the input stack on the next line. This pointer is kept to
    // count what is left and must not be used after pxaPopInput.
    QueueInput* input = queue.get();
    pxaPushInput(std::move(queue));
    pipeline::resetModuleState();
    c.command();
    EXPECT_EQ(input->remaining(), 1u);
    pxaPopInput();
  }
  pipeline::resetModuleState();
  {
    ScriptedAnswers answers{L"0.5"};
    pipeline::ChgPipeLength();
  }
  // 0.5 is refused as a length and still remembered: the answer is stored before its limit is
  // tested.
  EXPECT_EQ(pipeline::editingMemory().spanLength, 0.5);
  ScriptedAnswers again{L"", L"0"};
  pipeline::ChgPipePodu();
  EXPECT_EQ(pipeline::editingMemory().slope, 0);
}

// Per well: incoming bottom, outgoing bottom, diameter; per pole: height.
std::vector<double> levelsOf(AcDbObjectId id) {
  std::vector<double> levels;
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  if (auto* pipe = dynamic_cast<plandb::PipeRun*>(entity.get())) {
    for (const plandb::pipes::Well& w : pipe->record().wells)
      levels.insert(levels.end(), {w.inInvert, w.outInvert, w.diameter});
  } else if (auto* line = dynamic_cast<plandb::PoleLine*>(entity.get())) {
    AcGeDoubleArray flat;
    line->getWells(flat);
    // The height is at offset 4 of a pole's seven values.
    for (int i = 0; i + 6 < flat.length(); i += 7) levels.push_back(flat[i + 4]);
  }
  return levels;
}

// Three wells with bottoms 9 (in) and 8.9 (out), diameters 300, 400, 500.
AcDbObjectId addLevelledPipe() {
  const AcDbObjectId id = addPipe<AcdbPxaxgRain>(3);
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  auto* pipe = static_cast<plandb::PipeRun*>(entity.get());
  for (int i = 0; i < 3; ++i) {
    // Codes 1, 2 and 3 are the incoming bottom, the outgoing bottom and the diameter, which
    // levelsOf reads back in that order.
    pipe->setWellData(1, i, 9);
    pipe->setWellData(2, i, 8.9);
    pipe->setWellData(3, i, 300 + 100 * i);
  }
  return id;
}

// Inside the run 9 becomes 9.5 and 8.9 becomes 9.4. The first well's incoming and the last well's
// outgoing bottom belong to no span of the run, so they stay at 9 and 8.9.
TEST_F(NetworkEditing, ElevationShiftMovesBottomsInsideTheRunAndEveryPoleHeight) {
  const AcDbObjectId pipe = addLevelledPipe();
  const AcDbObjectId line = addLine<AcdbPxaxgPower>(2, 40);
  // Read before the command runs, because the expected heights are these plus 0.5.
  const std::vector<double> poles = levelsOf(line);
  ScriptedAnswers answers{L"ALL", L"", L"0.5"};
  pipeline::ChgPipeElev();
  EXPECT_EQ(levelsOf(pipe), (std::vector<double>{9, 9.4, 300, 9.5, 9.4, 400, 9.5, 8.9, 500}));
  EXPECT_EQ(levelsOf(line), (std::vector<double>{poles[0] + 0.5, poles[1] + 0.5}));
}

// A slope of 2 per mille over 50 falls 0.1. On span 2 with tops level, well 1's outgoing bottom is
// 9 + 0.4 - 0.5 = 8.9 and well 2's incoming one 8.8. With bottoms level they are 9 and 8.9. Span 1
// starts from well 0's outgoing 8.9 and arrives at 8.8.
TEST_F(NetworkEditing, SpanLengthAndSlopeGoToThePickedSpan) {
  struct Case {
    const char* what;
    void (*command)();
    // The list does not own its strings. They live as long as the cases array, so a Case copied
    // out of this scope would be left dangling.
    std::initializer_list<std::wstring> answers;
    std::vector<double> levels;
    double secondX;
  };
  const Case cases[] = {
      {"length 30 on span 1",
       &pipeline::ChgPipeLength,
       {L"30", spanPick(1), L""},
       {9, 8.9, 300, 9, 8.9, 400, 9, 8.9, 500},
       30},
      {"tops level on span 1",
       &pipeline::ChgPipePodu,
       {L"1", L"2", spanPick(1), L""},
       {9, 8.9, 300, 8.8, 8.9, 400, 9, 8.9, 500},
       50},
      {"tops level on span 2",
       &pipeline::ChgPipePodu,
       {L"1", L"2", spanPick(2), L""},
       {9, 8.9, 300, 9, 8.9, 400, 8.8, 8.9, 500},
       50},
      {"bottoms level on span 2",
       &pipeline::ChgPipePodu,
       {L"2", L"2", spanPick(2), L""},
       {9, 8.9, 300, 9, 9, 400, 8.9, 8.9, 500},
       50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawing own;
    pipeline::resetModuleState();
    const AcDbObjectId pipe = addLevelledPipe();
    CapturedOutput out;
    auto queue = std::make_unique<QueueInput>(c.answers);
    pxaPushInput(std::move(queue));
    c.command();
    pxaPopInput();
    EXPECT_EQ(occurrences(out.text(), L"成功!"), 1u) << wideToUtf8(out.text());
    const std::vector<double> levels = levelsOf(pipe);
    ASSERT_EQ(levels.size(), c.levels.size());
    // The slopes are computed in floating point, so the levels are compared within a tolerance.
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], c.levels[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(wellsOf(pipe)[1].x, c.secondX);
  }
}

// Mode 0 asks for the height alone. 7 differs from the 3.5 the run was created with, so the check
// on the height cannot pass on an unchanged run.
TEST_F(NetworkEditing, OneTextHeightSetsWidthAndLinetypeScaleFromIt) {
  const AcDbObjectId pipe = addPipe<AcdbPxaxgSewage>(2);
  ScriptedAnswers answers{L"0", L"7", L"ALL", L""};
  pipeline::ChgPipeScale();
  Opened<AcdbPxaxgSewage> run(pipe, AcDb::kForRead);
  double height = 0, width = 0, scale = 0;
  run->texthgt(height);
  run->linewith(width);
  run->lnscale(scale);
  EXPECT_DOUBLE_EQ(height, 7);
  EXPECT_DOUBLE_EQ(width, 1.6);
  EXPECT_DOUBLE_EQ(scale, 12);
}

// With ends 0.5 apart, the first run keeps its well 2, the second run's well 7 is dropped and well
// 8 follows. At 1.5 apart, both 2 and 7 stay. Runs of different kinds are left as two.
TEST_F(NetworkEditing, LinkingJoinsRunsOfOneKindAndDropsAWellWithinOne) {
  struct Case {
    const char* what;
    AcDbObjectId (*second)();
    std::vector<WellSeen> first;
    size_t runs;
  };
  const Case cases[] = {
      {"0.5 apart",
       [] { return addPipe<AcdbPxaxgRain>(2, 0, 7, 50.5); },
       {{0, 1}, {50, 2}, {100.5, 8}},
       1},
      {"1.5 apart",
       [] { return addPipe<AcdbPxaxgRain>(2, 0, 7, 51.5); },
       {{0, 1}, {50, 2}, {51.5, 7}, {101.5, 8}},
       1},
      {"of another kind",
       [] { return addPipe<AcdbPxaxgSewage>(2, 0, 7, 51.5); },
       {{0, 1}, {50, 2}},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestDrawing own;
    const AcDbObjectId first = addPipe<AcdbPxaxgRain>(2);
    const AcDbObjectId second = c.second();
    // x = 25 is on the first run's span, and x = 80 on the second's in all three cases.
    ScriptedAnswers answers{L"25,0", L"80,0"};
    pipeline::PipeLink();
    EXPECT_EQ(answers.remaining(), 0u);
    EXPECT_EQ(wellsOf(first), c.first);
    EXPECT_EQ(liveEntities().size(), c.runs);
    // A joined second run is erased and reads as empty; one that was not joined still has its
    // wells.
    EXPECT_EQ(wellsOf(second).empty(), c.runs == 1);
  }
  TestDrawing own;
  const AcDbObjectId only = addPipe<AcdbPxaxgRain>(2);
  // Both picks hit the same run, which must not be joined to itself.
  ScriptedAnswers twice{L"25,0", L"25,0"};
  pipeline::PipeLink();
  EXPECT_EQ(wellsOf(only), (std::vector<WellSeen>{{0, 1}, {50, 2}}));
}

}  // namespace
