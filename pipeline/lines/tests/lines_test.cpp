// The power and telecom line commands played at the command line on small lines.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "pipeline/lines/line_attrs.h"
#include "pipeline/lines/lines_commands.h"
#include "pipeline/module_state.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/entities/pipes/telec.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// Adds a line of class T with poles at x 0 and 40. Voltage and count keep the class's own
// defaults, which the cases expect to be 3 and 0 for power, 0 and 0 for telecom.
template <class T>
AcDbObjectId addLine(double y, int isOld) {
  auto* line = new T;
  AcGePoint3dArray poles;
  poles.append(AcGePoint3d(0, y, 0));
  poles.append(AcGePoint3d(40, y, 0));
  line->setPolePoints(poles);
  line->setName(L"旧线");
  line->setIsoldflg(isOld);
  line->setDatabaseDefaults();
  AcDbObjectId id;
  EXPECT_EQ(M_Append(line, id), 1);
  // Appending leaves the object open, so it is closed here before a command opens it for writing.
  line->close();
  return id;
}

// What a test reads back of a line.
struct LineSeen {
  std::wstring name;
  double waywidth;
  int volrat, count, isold;
  // Compares all the fields, so a case also shows that the attributes it did not ask for stayed as
  // they were.
  bool operator==(const LineSeen&) const = default;
};

LineSeen seen(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  LineSeen s{};
  auto* line = dynamic_cast<plandb::PoleLine*>(entity.get());
  CString name;
  line->name(name);
  s.name = name.str();
  line->waywidth(s.waywidth);
  Adesk::UInt16 volts = 0, count = 0;
  line->volrat(volts);
  s.volrat = volts;
  // cast gives null for the other class, so just one of these two lines fills count.
  if (auto* power = AcdbPxaxgPower::cast(line)) power->loopnum(count);
  if (auto* telec = AcdbPxaxgTelec::cast(line)) telec->holenum(count);
  s.count = count;
  line->isoldflg(s.isold);
  return s;
}

class LineCommands : public ::testing::Test {
 protected:
  // The classes must be registered before a test creates entities, and the reset keeps values
  // remembered by one test out of the next.
  LineCommands() {
    plandb::registerClassesOnce();
    pipeline::resetModuleState();
  }
  TestDrawing drawing;
};

// Three existing lines; every selected line takes the value.
TEST_F(LineCommands, EachAttributeIsAskedWithTheFirstLinesValueAndWrittenToAll) {
  struct Case {
    const char* what;
    bool telecom;
    int index;
    std::wstring answer;
    std::wstring prompt;  // with its default
    LineSeen want;        // on every line
  };
  // An empty answer takes the default: the old name stays, while an existing flag of 1 turns to 0.
  // Voltage 20 lies past position 14, the last of kVoltageLevels, and is stored all the same. The
  // corridor and channel prompts are compared only up to the bracket, which leaves the format of a
  // real default unchecked.
  const Case cases[] = {
      {"power name", false, 0, L"新线", L"\n输入电力线路名称<旧线>:", {L"新线", 0, 3, 0, 1}},
      {"telecom name", true, 0, L"", L"\n输入电讯线路名称<旧线>:", {L"旧线", 0, 0, 0, 1}},
      {"power corridor", false, 8, L"25", L"\n输入高压走廊宽度<", {L"旧线", 25, 3, 0, 1}},
      {"telecom channel", true, 8, L"4", L"\n输入微波通道宽度<", {L"旧线", 4, 0, 0, 1}},
      {"power voltage past the list",
       false,
       10,
       L"20",
       L"\n输入电压等级<3>:",
       {L"旧线", 0, 20, 0, 1}},
      {"telecom holes", true, 11, L"12", L"\n输入管孔数量<0>:", {L"旧线", 0, 0, 12, 1}},
      {"power flag toggled",
       false,
       16,
       L"",
       L"\n选择是否为现状线路[否(0)/是(1)]<0>:",
       {L"旧线", 0, 3, 0, 0}},
      {"power flag 2 clears", false, 16, L"2", L"<0>:", {L"旧线", 0, 3, 0, 0}},
      {"telecom flag 2 sets", true, 16, L"2", L"<0>:", {L"旧线", 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh drawing for each case, so ALL finds just the three lines added below.
    TestDrawing own;
    std::vector<AcDbObjectId> lines;
    for (int i = 0; i < 3; ++i)
      lines.push_back(c.telecom ? addLine<AcdbPxaxgTelec>(30.0 * i, 1)
                                : addLine<AcdbPxaxgPower>(30.0 * i, 1));
    CapturedOutput out;
    // ALL picks the lines, the empty answer ends the selection, and the third goes to the
    // attribute prompt.
    ScriptedAnswers answers{L"ALL", L"", c.answer};
    EXPECT_EQ(c.telecom ? pipeline::M_ChgTelecAttr(c.index) : pipeline::M_ChgPowerAttr(c.index), 1);
    EXPECT_NE(out.text().find(c.prompt), std::wstring::npos) << wideToUtf8(out.text());
    for (AcDbObjectId id : lines) EXPECT_EQ(seen(id), c.want);
  }
}

TEST_F(LineCommands, ACancelOrAnEmptySelectionChangesNothing) {
  const AcDbObjectId line = addLine<AcdbPxaxgPower>(0, 1);
  const LineSeen before = seen(line);
  {
    // The selection succeeds and the cancel comes at the name prompt, so the write loop is not
    // reached.
    ScriptedAnswers answers{L"ALL", L"", L"*cancel*"};
    EXPECT_EQ(pipeline::M_ChgPowerAttr(0), 0);
  }
  {
    // The drawing holds just a power line, so the telecom selection ends empty and no attribute is
    // asked.
    ScriptedAnswers answers{L""};
    EXPECT_EQ(pipeline::M_ChgTelecAttr(0), 0) << "no telecom line to select";
  }
  EXPECT_EQ(seen(line), before);
}

TEST_F(LineCommands, PoleElevationsWithoutTerrainEndBeforeAnySelection) {
  addLine<AcdbPxaxgTelec>(0, 0);
  for (void (*command)() : {&pipeline::GetPowerElev, &pipeline::GetTelecElev}) {
    CapturedOutput out;
    // This answer must stay in the queue: one remaining shows that neither command got as far as
    // selecting.
    ScriptedAnswers answers{L"ALL"};
    command();
    EXPECT_EQ(answers.remaining(), 1u);
    EXPECT_EQ(out.text(), L"\n请先生成高程点或等高线!");
  }
}

}  // namespace
