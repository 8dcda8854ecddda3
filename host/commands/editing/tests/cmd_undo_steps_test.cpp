// The everyday commands are each one step of the drawing's undo history: U takes a command back
// whole and REDO brings it again; the inquiries change nothing and leave no step.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/circularcurve.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/line.h"
#include "host/db/undo_history.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/tests/run_command.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/ed/undo.h"
#include "host/rx/print.h"

namespace {

// A fixed drawing for the command table: a line along the x axis, an edge at x = 20 that the line
// can be extended to, a circle, and a layer with nothing on it for PURGE to remove.
class EverydayUndo : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    line_ = pxaAppendToCurrentSpace(new AcDbLine({0, 0, 0}, {10, 0, 0}));
    edge_ = pxaAppendToCurrentSpace(new AcDbLine({20, -5, 0}, {20, 5, 0}));
    circle_ = pxaAppendToCurrentSpace(new AcDbCircle({50, 50, 0}, AcGeVector3d::kZAxis, 5));
    Opened<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForWrite);
    auto* unused = new AcDbLayerTableRecord;
    unused->setName(L"UNUSED");
    layers->add(unused);
    unused->close();
  }
  // The whole drawing as DXF without its handles: an undo does not give back the handle seed,
  // and the writer numbers the objects that keep no handle of their own from it.
  std::string drawing() {
    std::string bytes;
    DxfWriteReport report;
    EXPECT_EQ(acdbWriteDxf(db.get(), bytes, report), Acad::eOk);
    std::istringstream in(bytes);
    std::string code, value, out;
    // DXF text alternates a line with the group code and a line with its value, so lines are read
    // in pairs. Values under codes 5, 105 and 320 to 369 become #; everything else is compared as
    // written.
    while (std::getline(in, code) && std::getline(in, value)) {
      const int group = std::stoi(code);
      const bool handle = group == 5 || group == 105 || (group >= 320 && group <= 369);
      out += code + '\n' + (handle ? "#" : value) + '\n';
    }
    return out;
  }
  // The answers with #line, #edge and #circle standing for the fixture's objects.
  std::vector<std::wstring> picks(const std::vector<std::wstring>& answers) const {
    std::vector<std::wstring> out;
    for (const std::wstring& answer : answers)
      out.push_back(answer == L"#line"     ? line_.handle().text()
                    : answer == L"#edge"   ? edge_.handle().text()
                    : answer == L"#circle" ? circle_.handle().text()
                                           : answer);
    return out;
  }

  AcDbObjectId line_, edge_, circle_;
};

struct CommandRun {
  const wchar_t* command;
  std::vector<std::wstring> answers;
};

class EachCommand : public EverydayUndo, public ::testing::WithParamInterface<CommandRun> {};

TEST_P(EachCommand, IsOneStepThatUTakesBackAndRedoBringsAgain) {
  const CommandRun& run = GetParam();
  const std::string before = drawing();
  // Taken after SetUp, whose own additions may already be in the history; only the difference
  // counts.
  const std::size_t steps = pxaUndoHistory()->size();
  runWithAnswers(run.command, picks(run.answers));
  const std::string after = drawing();
  // A command that did nothing would pass the comparisons after U and REDO without proving
  // anything, so the test stops here.
  ASSERT_NE(after, before) << "changed nothing";
  EXPECT_EQ(pxaUndoHistory()->size(), steps + 1);

  CapturedOutput out;
  EXPECT_TRUE(pxaRunCommandLine(L"U"));
  // rfind from position 0 finds a match only at the very start: what U prints has to begin with a
  // line break and the name of the command taken back.
  EXPECT_EQ(out.text().rfind(L"\n" + std::wstring(run.command), 0), 0u) << wideToUtf8(out.text());
  EXPECT_EQ(drawing(), before);
  EXPECT_TRUE(pxaRunCommandLine(L"REDO"));
  // REDO has to give exactly the drawing the command left, not merely one that differs from
  // before.
  EXPECT_EQ(drawing(), after);
}

// The answers fit the fixture's geometry. EXTEND picks the line at (9, 0), near the end that faces
// the edge, and the crossing box of STRETCH holds only the end at (10, 0). The command name
// becomes the test's name, and GoogleTest wants those unique, so a second row for the same command
// needs another naming rule.
INSTANTIATE_TEST_SUITE_P(
    Everyday, EachCommand,
    ::testing::Values(
        CommandRun{L"OFFSET", {L"2", L"#line", L"5,5", L""}},
        CommandRun{L"EXTEND", {L"#edge", L"", L"#line", L"9,0", L""}},
        CommandRun{L"STRETCH", {L"c 9,-1 11,1", L"", L"0,0", L"5,0"}},
        CommandRun{L"LENGTHEN", {L"DE", L"2", L"#line", L"9,0", L""}},
        CommandRun{L"ARRAY", {L"#line", L"", L"R", L"2", L"1", L"10"}},
        CommandRun{L"MTEXT", {L"0,0", L"50,-20", L"道路红线", L""}},
        CommandRun{L"CIRCLE", {L"3P", L"0,0", L"10,0", L"5,5"}},
        CommandRun{L"CHPROP", {L"#line", L"", L"LW", L"0.3", L"C", L"T", L"10,200,30", L""}},
        CommandRun{L"LAYER",
                   {L"N", L"WALL", L"F", L"WALL", L"LW", L"0.5", L"WALL", L"LO", L"0", L""}},
        CommandRun{L"LINETYPE", {L"L", L"DASHED", L"", L"S", L"DASHED", L""}},
        CommandRun{L"LWEIGHT", {L"0.35"}}, CommandRun{L"PURGE", {L"LA", L"*", L"N"}},
        CommandRun{L"UNITS", {L"2", L"2", L"2", L"2", L"90", L"Y"}},
        CommandRun{L"SETVAR", {L"TEXTSIZE", L"7"}}),
    [](const ::testing::TestParamInfo<CommandRun>& info) {
      return wideToUtf8(info.param.command);
    });

TEST_F(EverydayUndo, InquiriesChangeNothingAndLeaveNoStep) {
  const std::string before = drawing();
  const std::size_t steps = pxaUndoHistory()->size();
  for (const CommandRun& run :
       {CommandRun{L"DIST", {L"0,0", L"3,4"}}, CommandRun{L"ID", {L"5,5"}},
        CommandRun{L"AREA", {L"O", L"#circle"}}, CommandRun{L"STATUS", {}}}) {
    runWithAnswers(run.command, picks(run.answers));
    // Checked after each inquiry so that a failure names the command; the drawing itself is
    // compared once, after all of them.
    EXPECT_EQ(pxaUndoHistory()->size(), steps) << wideToUtf8(run.command);
  }
  EXPECT_EQ(drawing(), before);
}

}  // namespace
