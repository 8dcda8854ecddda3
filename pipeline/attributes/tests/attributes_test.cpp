// The facility and attribute commands played at the command line on small pipe runs.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "pipeline/attributes/attributes_commands.h"
#include "pipeline/attributes/attributes_memory.h"
#include "pipeline/attributes/pipe_attrs.h"
#include "pipeline/module_state.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// A run of three wells along y, named after its kind.
template <class T>
AcDbObjectId addRun(double y) {
  // M_Append puts the entity in the drawing, which then owns it, so the run is closed at the end
  // and never deleted here.
  auto* pipe = new T;
  AcGePoint3dArray points;
  for (int i = 0; i < 3; ++i) points.append(AcGePoint3d(50.0 * i, y, 10));
  auto* run = static_cast<plandb::PipeRun*>(pipe);
  // These values return as defaults in the tests: 3.5 is offered as <3.50> by the text height
  // prompt and the name as <旧名>.
  run->setTexthgt(3.5);
  run->setWellPoints(points);
  run->setName(L"旧名");
  // The flag starts on, so the first prompt of the flag test has to offer 0, the opposite.
  run->setViewcodeflg(1);
  pipe->setDatabaseDefaults();
  AcDbObjectId id;
  // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that returns
  // a value.
  EXPECT_EQ(M_Append(pipe, id), 1);
  pipe->close();
  return id;
}

// Plays the answers and runs the command; the answers left over.
size_t play(void (*command)(), std::initializer_list<std::wstring> answers) {
  // The queue is moved into the input stack, so a plain pointer is kept to ask it for the unread
  // answers. They are counted before the pop, after which the pointer may no longer be valid.
  auto queue = std::make_unique<QueueInput>(answers);
  QueueInput* input = queue.get();
  pxaPushInput(std::move(queue));
  command();
  const size_t left = input->remaining();
  pxaPopInput();
  return left;
}

// Reads the facility codes at the start and the end of a rain or sewage run, as a pair. The 99s
// stand out in a comparison if a getter writes nothing.
std::pair<int, int> endBlocks(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  auto* run = dynamic_cast<plandb::GravityRun*>(entity.get());
  Adesk::UInt16 left = 99, right = 99;
  run->leftblock(left);
  run->righblock(right);
  return {left, right};
}

// Module state is reset before and after each test, because the commands remember their last
// answers and would otherwise offer them to the next test.
class PipeAttributes : public ::testing::Test {
 protected:
  PipeAttributes() {
    plandb::registerClassesOnce();
    pipeline::resetModuleState();
  }
  ~PipeAttributes() override { pipeline::resetModuleState(); }
  TestDrawing drawing;
};

// The answers are the position (0 start, 1 end), the facility code and the selection. Two rain
// runs show that the whole selection changes, and the sewage run that a rain command leaves other
// kinds alone.
TEST_F(PipeAttributes, EndFacilitiesGoToTheChosenEndOfEverySelectedRun) {
  const AcDbObjectId rain1 = addRun<AcdbPxaxgRain>(0);
  const AcDbObjectId rain2 = addRun<AcdbPxaxgRain>(30);
  const AcDbObjectId sewage = addRun<AcdbPxaxgSewage>(60);
  struct Case {
    const char* what;
    void (*command)();
    std::initializer_list<std::wstring> answers;
    size_t left;  // answers not asked
    std::pair<int, int> rain, sewage;
  };
  // The cases run in order on the same runs, so the expected pairs build up: 1 at the end gives
  // {0, 1}, then 2 at the start gives {2, 1}, and blank answers repeat that 0 and 2. Both numbers
  // are asked before their range is checked, so a refused case leaves just the selection unread,
  // as does a cancel at the second prompt.
  const Case cases[] = {
      {"none at the end", &pipeline::ChgRainBlk, {L"1", L"1", L"ALL"}, 0, {0, 1}, {0, 0}},
      {"outlet at the start", &pipeline::ChgRainBlk, {L"0", L"2", L"ALL"}, 0, {2, 1}, {0, 0}},
      {"remembered answers", &pipeline::ChgRainBlk, {L"", L"", L"ALL"}, 0, {2, 1}, {0, 0}},
      {"sewage refuses an outlet", &pipeline::ChgSewgBlk, {L"0", L"2", L"ALL"}, 1, {2, 1}, {0, 0}},
      {"a negative position", &pipeline::ChgSewgBlk, {L"-1", L"1", L"ALL"}, 1, {2, 1}, {0, 0}},
      {"a negative code", &pipeline::ChgSewgBlk, {L"1", L"-1", L"ALL"}, 1, {2, 1}, {0, 0}},
      {"none at the sewage end", &pipeline::ChgSewgBlk, {L"1", L"1", L"ALL"}, 0, {2, 1}, {0, 1}},
      {"a cancel", &pipeline::ChgRainBlk, {L"0", L"*cancel*", L"ALL"}, 1, {2, 1}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(play(c.command, c.answers), c.left);
    EXPECT_EQ(endBlocks(rain1), c.rain);
    EXPECT_EQ(endBlocks(rain2), c.rain);
    EXPECT_EQ(endBlocks(sewage), c.sewage);
  }
  // Out-of-range answers stay remembered.
  EXPECT_EQ(pipeline::attributesMemory().blockPosition[int(pipeline::Network::kSewage)], 1);
}

// The prompt has to show the run's present value between the angle brackets, and the value read
// back has to be the one answered. In the name case the blank answer accepts the default and so
// keeps the old name.
TEST_F(PipeAttributes, EachChoiceAsksItsValueWithThePipesValueAsDefault) {
  struct Case {
    const char* what;
    void (*command)();
    std::initializer_list<std::wstring> answers;
    std::wstring prompt;  // the value prompt with its default
    // The attribute number, which can differ from the choice typed: choice 2 of ChgDrainLnWid is
    // attribute 8.
    int number;
    std::wstring text;
    int integer;
    double real;
  };
  // Commands with several attributes take the choice first, then the selection, then the value;
  // the stake and cost commands start with the selection. Text defaults appear as they are, reals
  // with two decimals.
  const Case cases[] = {
      {"name",
       &pipeline::ChgDrainName,
       {L"0", L"ALL", L""},
       L"\n输入雨污合流管管线名称<旧名>:",
       0,
       L"旧名",
       0,
       0},
      {"number",
       &pipeline::ChgDrainName,
       {L"1", L"ALL", L"W-3"},
       L"\n输入管线编号<>:",
       1,
       L"W-3",
       0,
       0},
      {"stake",
       &pipeline::ChgDrainStake,
       {L"ALL", L"120.5"},
       L"\n输入起始桩号里程<0.00>:",
       4,
       L"",
       0,
       120.5},
      {"text height",
       &pipeline::ChgDrainLnWid,
       {L"2", L"ALL", L"5"},
       L"\n输入文字高度<3.50>:",
       8,
       L"",
       0,
       5},
      {"cost",
       &pipeline::ChgDrainCost,
       {L"ALL", L"800"},
       L"\n输入每米造价(元)<0.00>:",
       9,
       L"",
       0,
       800},
  };
  const AcDbObjectId drain = addRun<AcdbPxaxgDrain>(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture per case, so a prompt printed by an earlier case can't satisfy the search.
    CapturedOutput out;
    EXPECT_EQ(play(c.command, c.answers), 0u);
    EXPECT_NE(out.text().find(c.prompt), std::wstring::npos) << wideToUtf8(out.text());
    CString text;
    int integer = 0;
    double real = 0;
    // The getter fills just the variable that fits the number's type. The others keep the blank
    // and the 0 set above, which is what the cases expect for them.
    ASSERT_EQ(pipeline::M_GetDrainAttr(drain, c.number, text, integer, real), 1);
    EXPECT_EQ(std::wstring(text.GetString()), c.text);
    EXPECT_EQ(real, c.real);
  }
}

TEST_F(PipeAttributes, FlagsOfferTheirOppositeAndStoreTheLowEightBits) {
  const AcDbObjectId rain = addRun<AcdbPxaxgRain>(0);
  // Opens the run anew at each call and closes it on return, so the next command can open it for
  // write. The -1 would show a getter that wrote nothing.
  auto flag = [&] {
    Opened<AcdbPxaxgRain> pipe(rain, AcDb::kForRead);
    int shown = -1;
    pipe->viewcodeflg(shown);
    return shown;
  };
  CapturedOutput out;
  // Choice 1 is the well number flag. It is on, so 0 is offered and the blank answer stores 0.
  EXPECT_EQ(play(&pipeline::ChgRainView, {L"1", L"ALL", L""}), 0u);
  EXPECT_NE(out.text().find(L"\n修改是否显示井号[否(0)/是(1)]<0>:"), std::wstring::npos);
  EXPECT_EQ(flag(), 0) << "Enter toggles";
  // 257 is 256 + 1, so its low eight bits are 1 and the flag goes on; 256 has none of them set and
  // turns it off. The blank first answer repeats choice 1.
  EXPECT_EQ(play(&pipeline::ChgRainView, {L"", L"ALL", L"257"}), 0u);
  EXPECT_EQ(flag(), 1);
  EXPECT_EQ(play(&pipeline::ChgRainView, {L"", L"ALL", L"256"}), 0u);
  EXPECT_EQ(flag(), 0);
  // 65537 is 65536 + 1, which leaves 1 in 16 bits. The blank answer to ChgRainType then writes
  // back the default, so the shape has to be 1 still.
  EXPECT_EQ(pipeline::M_SetRainAttr(rain, 10, L"", 65537, 0), 1);  // 16 bits: 1
  EXPECT_EQ(play(&pipeline::ChgRainType, {L"ALL", L""}), 0u);
  Opened<AcdbPxaxgRain> pipe(rain, AcDb::kForRead);
  Adesk::UInt16 shape = 0;
  pipe->type(shape);
  EXPECT_EQ(shape, 1);
}

TEST_F(PipeAttributes, AChoiceOutOfRangeEndsSilentlyAndIsOfferedNextTime) {
  addRun<AcdbPxaxgSupwt>(0);
  CapturedOutput out;
  // The choices run from 0 to 2. With 3 the command ends before the selection, so "ALL" stays
  // unread, and the next call offers 3 as its default; the cancel is there just to get that prompt
  // printed.
  EXPECT_EQ(play(&pipeline::ChgSupwtLnWid, {L"3", L"ALL"}), 1u);
  EXPECT_EQ(play(&pipeline::ChgSupwtLnWid, {L"*cancel*"}), 0u);
  EXPECT_NE(out.text().find(L"\n选择修改[线宽(0)/线型比例(1)/文字高度(2)]<3>:"),
            std::wstring::npos);
}

// The selection holds three runs, but one value is asked and written, to the first: 12 there and 0
// in the other two.
TEST_F(PipeAttributes, AWindowOverSeveralPipesChangesTheFirstOnly) {
  const AcDbObjectId ids[] = {addRun<AcdbPxaxgRain>(0), addRun<AcdbPxaxgRain>(30),
                              addRun<AcdbPxaxgRain>(60)};
  EXPECT_EQ(play(&pipeline::ChgRainCost, {L"ALL", L"12"}), 0u);
  std::vector<double> costs;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaxgRain> pipe(id, AcDb::kForRead);
    double cost = -1;
    pipe->cost(cost);
    costs.push_back(cost);
  }
  EXPECT_EQ(costs, (std::vector<double>{12, 0, 0}));
}

// A rain run opened as sewage or supply gives 0 for reading and writing alike, and 18 is past the
// last number, 17.
TEST_F(PipeAttributes, ReadingAsAnotherKindOrPastTheLastNumberFails) {
  const AcDbObjectId rain = addRun<AcdbPxaxgRain>(0);
  CString text;
  int integer = 0;
  double real = 0;
  EXPECT_EQ(pipeline::M_GetSewageAttr(rain, 0, text, integer, real), 0);
  EXPECT_EQ(pipeline::M_GetRainAttr(rain, 18, text, integer, real), 0);
  EXPECT_EQ(pipeline::M_SetSupwtAttr(rain, 0, L"x", 0, 0), 0);
  EXPECT_EQ(pipeline::M_GetRainAttr(rain, 15, text, integer, real), 1);
  EXPECT_EQ(integer, 0) << "numbers shown: the opposite offered";
}

}  // namespace
