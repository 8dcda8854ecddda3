// SavePxaF and LoadPxaF as the planner runs them: the selection, the file chooser with its replace
// question, the file written through a temporary file, and the file read into another drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "pxa/core/exchange/exchange_commands.h"

namespace {

namespace fs = std::filesystem;

// Runs the save and load commands against a small drawing and checks what they print, write and
// append. A test fills the fixture's drawing, queues the typed answers, calls the command's
// handler and then looks at the output, the file bytes or the entities. With FILEDIA at 0 the path
// is one of the typed answers; with 1 it comes from the file chooser, whose clicks are scripted
// beforehand with play. A load goes into the TestDrawing made last, so a test declares a second
// one just before it loads.
class ExchangeCommands : public RunnerTest {
 protected:
  // The variable is set both before and after a test, so one that switches the chooser on does not
  // leave it on for a later test that types its path.
  void SetUp() override { M_SetSysVar(L"FILEDIA", 0); }
  void TearDown() override { M_SetSysVar(L"FILEDIA", 0); }

  void add(AcDbEntity* entity) {
    // Once appended, the entity belongs to the drawing, so it is closed and not deleted.
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    space->appendAcDbEntity(entity);
    entity->close();
  }
  void addLine(double x) { add(new AcDbLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 10, 0))); }
  std::size_t entityCount() {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    std::size_t n = 0;
    // An erased entity keeps its id in the block's list, so it is passed over here.
    for (AcDbObjectId id : space->entityIds()) n += id.isErased() ? 0 : 1;
    return n;
  }
  // Runs a command's handler on the answers; true when it took them all.
  bool run(void (*command)(), std::initializer_list<std::wstring> answers) {
    // The queue has to exist before the command runs, because the command takes its answers from
    // it. An answer left over means that the command stopped early or asked for less than
    // expected.
    ScriptedAnswers queue(answers);
    command();
    return queue.remaining() == 0;
  }
  std::string fileText(const fs::path& path) {
    // Binary mode keeps line-end bytes as they are, so sizes and offsets taken from the text hold
    // for the file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  TestDrawing drawing;
  TemporaryFolder folder{L"pxa-exchange"};
};

TEST_F(ExchangeCommands, SavedEntitiesComeBackInAnotherDrawing) {
  addLine(0);
  addLine(5);
  const std::wstring path = (folder.path() + L"/lines.pxa").GetString();
  CapturedOutput out;
  // "all" selects the whole drawing, the empty answer ends the selection, and the path answers the
  // file question.
  ASSERT_TRUE(run(&pxa::SavePxaF, {L"all", L"", path})) << wideToUtf8(out.text());
  EXPECT_NE(out.text().find(L"选择对象:"), std::wstring::npos);
  ASSERT_TRUE(fs::exists(fs::path(wideToUtf8(path))));
  // The selection count leads the file.
  EXPECT_EQ(fileText(fs::path(wideToUtf8(path))).substr(0, 4), std::string("\x02\0\0\0", 4));

  TestDrawing other;
  ASSERT_TRUE(run(&pxa::LoadPxaF, {path})) << wideToUtf8(out.text());
  Opened<AcDbBlockTableRecord> space(other.db.modelSpaceId(), AcDb::kForRead);
  EXPECT_EQ(space->entityIds().size(), 2u);
}

TEST_F(ExchangeCommands, AnExistingFileIsReplacedOnlyAfterTheQuestionAndThroughACopy) {
  M_SetSysVar(L"FILEDIA", 1);
  addLine(0);
  const fs::path file = fs::path(wideToUtf8(folder.path().GetString())) / "old.pxa";
  // The stream is a temporary, closed at the end of the statement, so the content is on disk
  // before the link is made.
  std::ofstream(file) << "old content";
  // A second name of the old file sees whether the old file was written over in place.
  const fs::path keep = file.parent_path() / "kept-link";
  fs::create_hard_link(file, keep);
  const std::wstring path = utf8ToWideLenient(file.string());
  // Answering no to the replace question returns to the chooser, so the script needs a further
  // click to cancel it.
  play({(L"file " + path).c_str(), L"click no", L"click cancel"});
  ASSERT_TRUE(run(&pxa::SavePxaF, {L"all", L""}));
  EXPECT_TRUE(shown(L"message \"另存为\" \"" + CString(path.c_str()) +
                    L" 已存在。\n要替换它吗?\" yes/no"))
      << transcript();
  EXPECT_EQ(fileText(file), "old content");

  play({(L"file " + path).c_str(), L"click yes"});
  ASSERT_TRUE(run(&pxa::SavePxaF, {L"all", L""}));
  EXPECT_NE(fileText(file), "old content");
  EXPECT_EQ(fileText(keep), "old content");  // a new file took the name; the old one is whole
}

TEST_F(ExchangeCommands, ACancelledSelectionOrChooserWritesNothing) {
  addLine(0);
  const fs::path file = fs::path(wideToUtf8(folder.path().GetString())) / "none.pxa";
  // A cancelled selection ends the command at once: the single answer is used up and no path is
  // asked for.
  EXPECT_TRUE(run(&pxa::SavePxaF, {L"*cancel*"}));
  M_SetSysVar(L"FILEDIA", 1);
  play({L"click cancel"});
  EXPECT_TRUE(run(&pxa::SavePxaF, {L"all", L""}));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(entityCount(), 1u);
}

TEST_F(ExchangeCommands, AFileThatCannotBeWrittenIsReported) {
  addLine(0);
  // The parent folders do not exist, so the file cannot be created there.
  const std::wstring path = (folder.path() + L"/no/such/folder/x.pxa").GetString();
  CapturedOutput out;
  EXPECT_TRUE(run(&pxa::SavePxaF, {L"all", L"", path}));
  // The report starts with the path and a colon; the reason after them is left unchecked.
  EXPECT_NE(out.text().find(path + L": "), std::wstring::npos) << wideToUtf8(out.text());
}

TEST_F(ExchangeCommands, WhatTheFileCannotCarryIsCountedAndNamedAfterSaving) {
  addLine(0);
  for (int i = 0; i < 2; ++i) {
    auto* mtext = new AcDbMText;
    mtext->setContents(L"多行");
    add(mtext);
  }
  const std::wstring path = (folder.path() + L"/kinds.pxa").GetString();
  CapturedOutput out;
  ASSERT_TRUE(run(&pxa::SavePxaF, {L"all", L"", path}));
  // The kind appears under its DXF name with its number, 2 here; the line was written and so is
  // not in the list.
  EXPECT_NE(out.text().find(L"\n交换文件不能携带的对象未写入: 2 MTEXT"), std::wstring::npos)
      << wideToUtf8(out.text());
}

// A damaged file adds nothing to the drawing, neither its layers nor the entities before the
// damage, and the planner reads where and why it broke.
TEST_F(ExchangeCommands, ADamagedFileAddsNothingAndSaysWhereItBroke) {
  // Three lines and a layer of its own give the file something to read before the damage, so a
  // load that appended as it went would show up.
  for (double x : {0.0, 5.0, 10.0}) addLine(x);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(L"道路");
  {
    Opened<AcDbSymbolTable> table(drawing.db.layerTableId(), AcDb::kForWrite);
    table->add(layer);
  }
  layer->close();
  const std::wstring whole = (folder.path() + L"/whole.pxa").GetString();
  ASSERT_TRUE(run(&pxa::SavePxaF, {L"all", L"", whole}));
  const std::string bytes = fileText(fs::path(wideToUtf8(whole)));
  const std::size_t n = bytes.size();
  // The second line's class name, renamed to one no record has.
  std::string renamed = bytes;
  // The name is eight UTF-16 characters, 16 bytes. The length is given because the literal holds
  // zero bytes.
  const std::string lineName("C\0P\0x\0a\0L\0i\0n\0e\0", 16);
  const std::size_t second = renamed.find(lineName, renamed.find(lineName) + 1);
  ASSERT_NE(second, std::string::npos);
  // Offset 14 is the low byte of the eighth character (7 * 2), so "CPxaLine" becomes "CPxaLinX".
  // The length of the name stays the same, and only the class is unknown.
  renamed[second + 14] = 'X';
  const struct {
    const char* name;
    std::string content;
    std::wstring says;
  } cases[] = {
      {"cut in the middle", bytes.substr(0, n / 2), L"记录或计数超出了文件末尾"},
      {"cut 4 bytes short", bytes.substr(0, n - 4), L"记录或计数超出了文件末尾"},
      {"bytes after the end mark", bytes + "x", L"最后一条记录之后还有字节"},
      {"an unknown record class", renamed, L"有不属于任何记录的值"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::wstring path = (folder.path() + L"/damaged.pxa").GetString();
    std::ofstream(fs::path(wideToUtf8(path)), std::ios::binary) << c.content;
    TestDrawing other;
    // A new drawing already has layers of its own, so they are counted before the load and
    // compared after it.
    const std::size_t layers = [&] {
      Opened<AcDbSymbolTable> table(other.db.layerTableId(), AcDb::kForRead);
      return table->recordIds().size();
    }();
    CapturedOutput out;
    ASSERT_TRUE(run(&pxa::LoadPxaF, {path}));
    const std::wstring said = out.text();
    const std::wstring::size_type at = said.find(L"\n" + path + L": 文件在第 ");
    ASSERT_NE(at, std::wstring::npos) << wideToUtf8(said);
    // The search starts at the message found above, so the size and the reason must follow that
    // path. The offset itself is left open here, since it differs from case to case.
    EXPECT_NE(said.find(L" 字节处损坏 (共 " + std::to_wstring(c.content.size()) + L" 字节, " +
                            c.says + L"); 没有读入任何对象",
                        at),
              std::wstring::npos)
        << wideToUtf8(said);
    Opened<AcDbBlockTableRecord> space(other.db.modelSpaceId(), AcDb::kForRead);
    // Erased ids are not filtered out here, so entities appended and then erased again would fail
    // the check as well.
    EXPECT_EQ(space->entityIds().size(), 0u);
    Opened<AcDbSymbolTable> table(other.db.layerTableId(), AcDb::kForRead);
    EXPECT_EQ(table->recordIds().size(), layers);
  }
  // The file cut 4 bytes short, byte for byte: it broke at the end mark's last character, of
  // which one byte of two is left.
  std::ofstream(fs::path(wideToUtf8(whole)), std::ios::binary) << bytes.substr(0, n - 4);
  TestDrawing other;
  CapturedOutput out;
  ASSERT_TRUE(run(&pxa::LoadPxaF, {whole}));
  // The comparison runs from the message's line break to the end of the output, so nothing may be
  // printed after it.
  EXPECT_EQ(out.text().substr(out.text().find(L"\n" + whole)),
            L"\n" + whole + L": 文件在第 " + std::to_wstring(n - 6) + L" 字节处损坏 (共 " +
                std::to_wstring(n - 4) + L" 字节, 记录或计数超出了文件末尾); 没有读入任何对象");
}

}  // namespace
