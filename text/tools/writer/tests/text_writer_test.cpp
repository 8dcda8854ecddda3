// The text writer: its phrase commands filing usertext.dat, its buttons, OK with its range
// checks, and mmtext making what it prepared in each arrangement.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/damaged_file.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "text/module_state.h"
#include "text/tools/styles/font_names.h"
#include "text/tools/writer/dialogs/wtext.h"
#include "text/tools/writer/phrase_table.h"
#include "text/tools/writer/writer_commands.h"
#include "text/tools/writer/writer_memory.h"
#include "text/common/tests/model_space.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Gives every test its own installation folder, registry and drawing. Between dialogs of one test
// the phrase library travels only through the file on disk, which is why the tests can check what
// a command filed by loading that file again.
class TextWriter : public RunnerTest {
 protected:
  TemporaryFolder installation{L"writer"};
  TestRegistry registry;
  TestDrawing drawing;

  void SetUp() override {
    // The reset comes first so that a library index remembered by an earlier test cannot decide
    // which list this test's writer shows.
    pxaResetSysVars();
    text::resetModuleState();
    registry.set(L"PxaDir", installation.path());
    std::filesystem::create_directories(nativePath((installation.path() + L"/data/Code2011").GetString()));
  }
  void TearDown() override { pxaResetSysVars(); }

  // A helper that returns a value cannot use ASSERT, so a failed lookup is recorded and the test
  // goes on with whatever path it got.
  CString phraseFile() {
    CString path;
    EXPECT_TRUE(text::phraseFilePath(path));
    return path;
  }
  // Loads a fresh table from disk, so a comparison sees what the dialog wrote and not what it
  // holds in memory. The file must read as complete, so a damaged one fails here too.
  text::PhraseTable filed() {
    text::PhraseTable table;
    const plandb::ParameterFileRead read = table.load(phraseFile());
    EXPECT_TRUE(read.complete()) << wideToUtf8(read.why.GetString());
    return table;
  }
  // Runs a writer; `look` is called before the action numbered `at` (from 0) of this run.
  INT_PTR run(text::wtext& writer, std::initializer_list<const wchar_t*> lines,
              std::function<void()> look = nullptr, size_t at = 0) {
    // The script's actions pile up over the runs of one test, so the count before play() is the
    // offset that makes `at` relative to this run. With 12 actions already played and `at` 6,
    // `look` is called before action 18.
    const size_t first = actions.lines.size();
    actions.beforeAnswer = [&, first, at](size_t next) {
      if (look && next == first + at) look();
    };
    play(lines);
    const INT_PTR result = writer.DoModal();
    // The callback refers to `look`, a parameter that is gone once this function returns, so it
    // must not stay installed.
    actions.beforeAnswer = nullptr;
    return result;
  }
  // Reads the control's text and not the member behind it, so tests compare the value as it is
  // formatted for the user. It needs the window open, hence its use inside `look`.
  CString field(text::wtext& writer, int id) { return writer.GetDlgItem(id)->GetWindowText(); }
};

TEST_F(TextWriter, PhraseCommandsFileTheLibraryAtOnce) {
  text::wtext writer;
  // The text typed into 1006 serves both as a list title and as a phrase, depending on the command
  // that follows. The run ends with cancel, so whatever reaches the file was saved by the commands
  // themselves and not by OK.
  ASSERT_EQ(run(writer, {L"set 1006 道路", L"rclick 1002", L"menu 40009",   // 添加字库
                         L"set 1006 人民路", L"click 40006",                  // >>
                         L"set 1006 解放路", L"rclick 1002", L"menu 40006",   // 添加字串
                         L"set 1006 绿地", L"rclick 1002", L"menu 40009",     // a second list
                         L"click cancel"}),
            IDCANCEL)
      << transcript();
  text::PhraseTable table = filed();
  EXPECT_EQ(table.titles(), (std::vector<CString>{L"道路", L"绿地"}));
  EXPECT_EQ(table.phrases(0), (std::vector<CString>{L"人民路", L"解放路"}));
  EXPECT_TRUE(table.phrases(1).empty());

  // Removing a phrase leaves its slot empty; a list holding a phrase is not removed; picking a
  // phrase puts it into the text.
  text::wtext again;
  CString picked, libraryShown;
  // Position 6 is the closing cancel, so the field is read after the second phrase was chosen and
  // while the window still stands. Menu 40007 removes the chosen phrase; 40010 then tries to
  // remove the list, which still holds 解放路.
  ASSERT_EQ(run(again, {L"choose 1002 人民路", L"rclick 1002", L"menu 40007",
                        L"rclick 1002", L"menu 40010", L"choose 1002 解放路", L"click cancel"},
                [&] { picked = field(again, text::wtext::kText); }, 6),
            IDCANCEL)
      << transcript();
  EXPECT_EQ(picked, L"解放路");
  table = filed();
  // 人民路 was in slot 1 and 解放路 in slot 2. Had the phrases been moved up, slot 1 would now hold 解放路.
  EXPECT_EQ(table.at(0, 1), L"");
  EXPECT_EQ(table.at(0, 2), L"解放路");
  EXPECT_EQ(table.titles(), (std::vector<CString>{L"道路", L"绿地"}));

  // The second list, chosen in the combo, is empty and can go; the index is kept by the dialog.
  text::wtext third;
  ASSERT_EQ(run(third, {L"choose 1009 绿地", L"rclick 1002", L"menu 40010", L"click cancel"}),
            IDCANCEL)
      << transcript();
  // The removed list had index 1, and the dialog still holds 1 although only list 0 has a title
  // now.
  EXPECT_EQ(third.m_libraryIndex, 1);
  EXPECT_EQ(filed().titles(), std::vector<CString>{L"道路"});
}

// A phrase file cut short: the writer says where it broke and keeps its bytes beside it; a list
// command asks before it writes over the file, and No leaves the file as it was.
TEST_F(TextWriter, ADamagedPhraseFileIsToldKeptAndAskedAboutBeforeItIsReplaced) {
  {
    text::PhraseTable table;
    table.addList(L"道路");
    CString why;
    ASSERT_TRUE(table.save(phraseFile(), why));
  }
  // Must follow the save above, since it damages the file that is there. It also knows the message
  // expected for that damage and can check the file and its copy afterwards.
  const DamagedFile damaged(phraseFile());
  text::wtext writer;
  // The first OK answers the damage message shown on opening; only then does the script reach the
  // writer's own controls. The later No answers the question raised by the list command.
  ASSERT_EQ(run(writer, {L"click ok", L"set 1006 绿地", L"rclick 1002", L"menu 40009", L"click no",
                         L"click cancel"}),
            IDCANCEL)
      << transcript();
  EXPECT_NE(transcript().find(wideToUtf8(damaged.told())), std::string::npos) << transcript();
  EXPECT_NE(transcript().find("打开时已损坏"), std::string::npos) << transcript();
  damaged.expectLeftAndKept();

  text::wtext again;
  // No left the damaged file in place, so this writer opens with the same message and needs the
  // same first OK.
  ASSERT_EQ(run(again, {L"click ok", L"set 1006 绿地", L"rclick 1002", L"menu 40009", L"click yes",
                        L"click cancel"}),
            IDCANCEL)
      << transcript();
  // filed() accepts only a complete file, so this also proves that Yes replaced the damaged one
  // with a whole one. The title 道路 is string 0 of the file and was read before the break.
  EXPECT_EQ(filed().titles(), (std::vector<CString>{L"道路", L"绿地"})) << "the lists read, and the new one";
}

TEST_F(TextWriter, PickingATextTakesItsValuesAndTheHeightButtonAsksADistance) {
  // Each value differs from what a new writer would show by itself, so a field that was not taken
  // from the picked text is noticed. The angle is given in radians, and pi/2 must appear as 90.00
  // degrees.
  auto* rotated = new AcDbText(AcGePoint3d(10, 10, 0), L"公园", drawing.db.textstyle(), 6, kPi / 2);
  rotated->setWidthFactor(0.7);
  AcDbObjectId id;
  ASSERT_TRUE(M_Append(rotated, id));
  // Closed before the writer runs, because the dialog has to open the same entity when it is
  // picked.
  rotated->close();

  text::wtext writer;
  CString rotation, height, width, string, asked;
  // One answer for each dialog below. Turned by 90 degrees, the text runs upward from 10,10, so
  // the point 10,11 lies on its baseline and picks it; 12 is the distance for the height button.
  ScriptedAnswers answers{L"10,11", L"12"};
  ASSERT_EQ(run(writer, {L"click 1011", L"click cancel"},
                [&] {
                  rotation = field(writer, text::wtext::kRotation);
                  height = field(writer, text::wtext::kHeight);
                  width = field(writer, text::wtext::kWidthFactor);
                  string = field(writer, text::wtext::kText);
                },
                1),
            IDCANCEL)
      << transcript();
  EXPECT_EQ(rotation, L"90.00");
  EXPECT_EQ(height, L"6.00");
  EXPECT_EQ(width, L"0.70");
  EXPECT_EQ(string, L"公园");

  text::wtext heightOnly;
  // Made after the first run, so the output searched below is that of the second writer alone.
  CapturedOutput out;
  ASSERT_EQ(run(heightOnly, {L"click 1013", L"click cancel"},
                [&] { asked = field(heightOnly, text::wtext::kHeight); }, 1),
            IDCANCEL);
  EXPECT_EQ(asked, L"12.00");
  // The prompt offers 2.50, so the height 6 taken by the first writer has not carried over to this
  // one.
  EXPECT_NE(out.text().find(L"\n输入字体高度<2.50>:"), std::wstring::npos);
}

TEST_F(TextWriter, OkWithAValueOutOfRangeStaysOpenAndMakesNoStyle) {
  const std::vector<CString> families = text::chineseTrueTypeFamilies();
  // The families depend on the machine; front() on an empty list would be undefined, so the test
  // stops here.
  ASSERT_FALSE(families.empty());
  // The script takes bare pointers, so the joined string is kept in a variable that outlives the
  // run.
  const std::wstring choose = L"choose 1003 " + std::wstring(families.front().GetString());
  text::wtext writer;
  // The first OK is the dialog's own and is refused because of the height -1; the second closes
  // the message. That cancel still finds a window to close shows that the writer stayed open.
  ASSERT_EQ(run(writer, {choose.c_str(), L"set 1005 -1", L"click ok", L"click ok", L"click cancel"}),
            IDCANCEL)
      << transcript();
  EXPECT_TRUE(shown(L"message \"cadhost\" \"请输入一个介于 0 和 100000 之间的数。\" ok"))
      << transcript();
  AcDbObjectId style;
  Opened<AcDbTextStyleTable> table(drawing.db.textStyleTableId(), AcDb::kForRead);
  // The family was chosen before OK, so a style made ahead of the range check would be found here.
  EXPECT_NE(table->getAt(families.front().GetString(), style), Acad::eOk);
  EXPECT_EQ(text::currentTextStyleName(&drawing.db), L"Standard");
}

TEST_F(TextWriter, OkMakesAFixedPitchStyleOfTheFamilyCurrent) {
  const std::vector<CString> families = text::chineseTrueTypeFamilies();
  ASSERT_FALSE(families.empty());
  const std::wstring choose = L"choose 1003 " + std::wstring(families.front().GetString());
  text::wtext writer;
  ASSERT_EQ(run(writer, {choose.c_str(), L"click ok"}), IDOK) << transcript();
  EXPECT_EQ(text::currentTextStyleName(&drawing.db), families.front());
  // Opened through the drawing's current style id, so the font checked belongs to the style that
  // OK made current, not merely to one of that name.
  Opened<AcDbTextStyleTableRecord> style(drawing.db.textstyle(), AcDb::kForRead);
  std::wstring face;
  bool bold = true, italic = true;
  int charset = 0, pitch = 0;
  ASSERT_EQ(style->font(face, bold, italic, charset, pitch), Acad::eOk);
  EXPECT_EQ(face, families.front().GetString());
  EXPECT_EQ(charset, 134);
  EXPECT_EQ(pitch, 49);
}

TEST_F(TextWriter, MmtextMakesTheTextInEachArrangementAndKeepsTheLibraryIndex) {
  // Two lists, so that the index can be 1.
  {
    text::PhraseTable table;
    table.addList(L"道路");
    table.addList(L"绿地");
    CString why;
    ASSERT_TRUE(table.save(phraseFile(), why));
  }
  struct Case {
    const wchar_t* arrangement;
    AcGeVector3d along;
  };
  for (const Case& c : {Case{L"横排", AcGeVector3d(1, 0, 0)}, Case{L"竖排", AcGeVector3d(0, -1, 0)},
                        Case{L"上斜", AcGeVector3d(1, 1, 0).normal()},
                        Case{L"下斜", AcGeVector3d(1, -1, 0).normal()}}) {
    // A new drawing for each arrangement keeps the count of entities below at the two made in this
    // round.
    TestDrawing fresh;
    const std::wstring arrangement = std::wstring(L"choose 1008 ") + c.arrangement;
    // Queued before mmtext, which opens its dialog itself and returns only when the script has
    // closed it.
    play({L"choose 1009 绿地", L"set 1006 绿地", L"set 1005 5", L"click 1010", arrangement.c_str(),
          L"click ok"});
    ScriptedAnswers answers{L"100,50"};
    text::mmtext();
    EXPECT_EQ(text::writerMemory().libraryIndex, 1);
    const std::vector<AcDbObjectId> ids = texttest::modelSpaceEntities(fresh.db);
    // The string 绿地 has two characters and each becomes a text entity of its own, in reading
    // order.
    ASSERT_EQ(ids.size(), 2u) << wideToUtf8(c.arrangement) << transcript();
    Opened<AcDbText> first(ids[0], AcDb::kForRead), second(ids[1], AcDb::kForRead);
    EXPECT_EQ(first->textStringCopy().str(), L"绿");
    EXPECT_NEAR(first->position().x, 100, 1e-9);
    EXPECT_NEAR(first->position().y, 50, 1e-9);
    EXPECT_NEAR(first->rotation(), 0, 1e-12);  // upright
    // Normalised before the comparison, so only the direction from the first character to the
    // second is tested, not their spacing. For 上斜 both components must be about 0.707.
    const AcGeVector3d step = second->position() - first->position();
    EXPECT_NEAR(step.normal().x, c.along.x, 1e-9) << wideToUtf8(c.arrangement);
    EXPECT_NEAR(step.normal().y, c.along.y, 1e-9) << wideToUtf8(c.arrangement);
  }
  // Cancel keeps the index shown last.
  play({L"click cancel"});
  // This script does not touch the library combo, so the 1 expected below can only be the index
  // remembered from the runs before.
  text::mmtext();
  EXPECT_EQ(text::writerMemory().libraryIndex, 1);
}

}  // namespace
