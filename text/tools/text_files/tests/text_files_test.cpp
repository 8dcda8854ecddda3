// Texts to and from text files, codes decoded, texts found and walked, texts turned into
// multiline texts and underlined.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/module_state.h"
#include "text/tools/text_files/text_file_rows.h"
#include "text/tools/text_files/text_files_commands.h"
#include "text/tools/text_files/text_files_memory.h"
#include "text/tools/text_files/text_repairs.h"
#include "text/tools/texts/make_texts.h"
#include "text/common/tests/model_space.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Each test has its own drawing and folder. The last search and the stop index live in module
// state outside the drawing, so SetUp resets them; otherwise one test's walk would change the
// prompts of the next.
class TextFilesCommands : public RunnerTest {
 protected:
  TestDrawing drawing;
  TemporaryFolder folder{L"textfiles"};

  void SetUp() override {
    pxaResetSysVars();
    text::resetModuleState();
  }
  void TearDown() override { pxaResetSysVars(); }

  // Appends to the drawing and closes the entity, so commands can open it again by the id
  // returned. EXPECT is used because ASSERT cannot stand in a function that returns a value.
  AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(entity, id));
    entity->close();
    return id;
  }
  AcDbObjectId addText(const wchar_t* string, double x, double y, double height = 3) {
    return add(new AcDbText(AcGePoint3d(x, y, 0), string, drawing.db.textstyle(), height, 0));
  }
  AcDbObjectId addMText(const wchar_t* contents, double x, double y) {
    auto* mtext = new AcDbMText;
    mtext->setContents(contents);
    mtext->setTextHeight(3);
    mtext->setLocation(AcGePoint3d(x, y, 0));
    return add(mtext);
  }
  // The entities of model space, in drawing order.
  std::vector<AcDbObjectId> entities() {
    return texttest::modelSpaceEntities(drawing.db);
  }
  struct Made {
    std::wstring string;
    double x, y;
  };
  std::vector<Made> textsMade() {
    std::vector<Made> made;
    for (AcDbObjectId id : entities()) {
      // An entity that does not open as AcDbText is passed over.
      Opened<AcDbText> text(id, AcDb::kForRead);
      if (text) made.push_back({text->textStringCopy().str(), text->position().x, text->position().y});
    }
    return made;
  }
  CString file(const wchar_t* name, const std::string& bytes) {
    const CString path = folder.path() + L"/" + name;
    // Binary mode keeps the line ends exactly as given. The temporary stream closes at the end of
    // the statement, so the file is complete before its path is returned.
    std::ofstream(nativePath(path.GetString()), std::ios::binary) << bytes;
    return path;
  }
  std::string bytesOf(const CString& path) {
    std::ifstream in(nativePath(path.GetString()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void answer(std::initializer_list<std::wstring> lines) {
    auto* queue = static_cast<QueueInput*>(pxaCurrentInput());
    for (const std::wstring& line : lines) queue->push(line);
  }
};

TEST_F(TextFilesCommands, TextinWritesARowPerLineTwoHeightsApart) {
  struct Case {
    std::string bytes;
    std::vector<std::wstring> rows;
  };
  // The first case has an explicit length of 12 because its UTF-16 bytes include zeros, which
  // would cut a plain C string short. The second shows that an empty line keeps its row, the third
  // that a final line end adds none.
  for (const Case& c : std::vector<Case>{
           {std::string("\xFF\xFE\x53\x90\xEF\x8D\x0A\x00\xFF\x7EX\x00", 12), {L"道路", L"绿X"}},
           {"a\r\n\r\nc", {L"a", L"", L"c"}},
           {"a\nb\nc\n", {L"a", L"b", L"c"}},
       }) {
    // textin writes to the working database, so each case gets a drawing of its own and the rows
    // of the case before are not counted again.
    TestDrawing fresh;
    const CString path = file(L"in.txt", c.bytes);
    play({(L"file " + std::wstring(path.GetString())).c_str()});
    // The height, then the starting point, in the order textin asks.
    ScriptedAnswers answers{L"2", L"10,100"};
    text::textin();
    std::vector<std::wstring> rows;
    double y = 100;
    for (AcDbObjectId id : texttest::modelSpaceEntities(fresh.db)) {
      Opened<AcDbText> text(id, AcDb::kForRead);
      rows.push_back(text->textStringCopy().str());
      EXPECT_EQ(text->position().x, 10);
      EXPECT_EQ(text->position().y, y);
      EXPECT_EQ(M_GetEntLayer(text.get()), L"TX-SHO");
      // Two heights of 2.
      y -= 4;
    }
    EXPECT_EQ(rows, c.rows);
  }
}

TEST_F(TextFilesCommands, ALongLineGoesOnInTheNextRowsAndAMissingFileWritesNothing) {
  // 1200 characters give rows of 511, 511 and 178, the empty line one empty row, and the line of
  // exactly 511 a single row with no empty one after it: five in all.
  const std::vector<CString> rows =
      text::textFileRows({CString(L'字', 1200), L"", CString(L'a', 511)});
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], CString(L'字', 511));
  EXPECT_EQ(rows[2], CString(L'字', 1200 - 1022));
  EXPECT_EQ(rows[3], L"");
  EXPECT_EQ(rows[4], CString(L'a', 511));

  play({(L"file " + std::wstring(folder.path().GetString()) + L"/gone.txt").c_str()});
  // Both answers are needed although the file is missing, since it is read only after them.
  ScriptedAnswers answers{L"2", L"0,0"};
  CapturedOutput out;
  text::textin();
  EXPECT_TRUE(textsMade().empty());
}

TEST_F(TextFilesCommands, TextoutWritesTheStringsAndPlainTextsInGbkLines) {
  addText(L"道路", 0, 0);
  // The font code and braces must not reach the file; only 绿地 is expected.
  addMText(L"{\\fSimSun;绿}地", 0, 20);
  const CString path = folder.path() + L"/out.txt";
  play({(L"file " + std::wstring(path.GetString())).c_str()});
  // "ALL" selects everything and the empty line ends the selection.
  ScriptedAnswers answers{L"ALL", L""};
  text::textout();
  // Two bytes for each character, and CR LF after every line, the last one included.
  EXPECT_EQ(bytesOf(path), "\xB5\xC0\xC2\xB7\r\n\xC2\xCC\xB5\xD8\r\n");
}

TEST_F(TextFilesCommands, CodesAreDecodedInWholeTextsAndFormattingStays) {
  struct Case {
    const wchar_t* before;
    const wchar_t* after;
  };
  // A code is four hex digits in either case, naming a double-byte GBK character: B5C0 gives 道.
  // Three digits are left as they stand, and the last case checks that a character beyond U+FFFF
  // in front of a code survives.
  for (const Case& c : std::initializer_list<Case>{
           {L"\\U+B5C0路", L"道路"},
           {L"\\U+b5c0\\U+C2B7", L"道路"},
           {L"\\U+0041", L"\\U+0041"},  // no double-byte character: kept
           {L"\\U+B5C", L"\\U+B5C"},
           {L"\U0001F333\\U+B5C0", L"\U0001F333道"},
       }) {
    EXPECT_EQ(text::DecodeUPlusCodes(c.before), c.after) << wideToUtf8(c.before);
  }
  // The string has 300 + 7 + 300 = 607 characters and must come back with 601, so a decoder that
  // cut long texts short would fail.
  const AcDbObjectId longText = addText((CString(L'x', 300) + L"\\U+B5C0" + CString(L'y', 300)).GetString(), 0, 0);
  const AcDbObjectId mtext = addMText(L"{\\fSimSun;\\U+C2CC}\\P\\U+B5D8", 0, 20);
  // Has no code in it, so it must come through unchanged.
  const AcDbObjectId plain = addText(L"无码", 0, 40);
  CapturedOutput out;
  text::unicode();
  EXPECT_NE(out.text().find(L"\n乱码处理完成!"), std::wstring::npos);
  {
    Opened<AcDbText> text(longText, AcDb::kForRead);
    EXPECT_EQ(text->textStringCopy().str(),
              std::wstring(300, L'x') + L"道" + std::wstring(300, L'y'));
  }
  Opened<AcDbMText> decoded(mtext, AcDb::kForRead);
  EXPECT_EQ(std::wstring(decoded->contentsConst()), L"{\\fSimSun;绿}\\P地");
  Opened<AcDbText> untouched(plain, AcDb::kForRead);
  EXPECT_EQ(untouched->textStringCopy().str(), L"无码");
}

TEST_F(TextFilesCommands, FindtxtWalksTheHitsAndRemembersWhereEscapeStoppedIt) {
  // The hits are A1-00 to A1-04, indexes 0 to 4. The lower-case text below them must not match, or
  // the counts further down would change.
  for (int i = 0; i < 5; ++i) addText(L"A1-0" + CString(std::to_wstring(i).c_str()), 100.0 * i, 0);
  addText(L"a1", 0, 50);  // another case
  CapturedOutput out;
  {
    // The search string, two empty answers that go on past hits 0 and 1, then Escape at hit 2,
    // which becomes the stop index.
    ScriptedAnswers answers{L"A1", L"", L"", L"*cancel*"};
    text::findtxt();
  }
  EXPECT_EQ(text::textFilesMemory().stopIndex, 2);
  EXPECT_EQ(text::textFilesMemory().lastSearch, L"A1");
  {
    // The empty answer keeps A1 and "1" resumes at hit 2. "U" and "u" go back to 1 and 0, and five
    // empty answers pass hits 0 to 4 and end the walk.
    ScriptedAnswers answers{L"", L"1", L"U", L"u", L"", L"", L"", L"", L""};
    out.clear();
    text::findtxt();
  }
  EXPECT_NE(out.text().find(L"\n输入文字<A1>:"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"\n选择[从头开始(0)/继续上次(1)]<0>:"), std::wstring::npos);
  EXPECT_EQ(text::textFilesMemory().stopIndex, 2);  // a walk to the end leaves it
  // the hits shown: 3rd, back to the 2nd, back to the 1st, then on to the end
  const std::wstring text = out.text();
  // Each hit shown prints the prompt once: 2, 1, 0, then 1, 2, 3 and 4 make seven.
  size_t prompts = 0;
  for (size_t at = text.find(L"任意键继续"); at != std::wstring::npos;
       at = text.find(L"任意键继续", at + 1))
    ++prompts;
  EXPECT_EQ(prompts, 7u);

  // The stop index is shared by every drawing: another one with more hits offers to go on.
  TestDrawing other;
  // Four hits, so the remembered index 2 still lies inside the list and the question is asked.
  // Escape at once then stores 2 again.
  for (int i = 0; i < 4; ++i)
    add(new AcDbText(AcGePoint3d(50.0 * i, 0, 0), L"A1", other.db.textstyle(), 2, 0));
  ScriptedAnswers answers{L"", L"1", L"*cancel*"};
  out.clear();
  text::findtxt();
  EXPECT_NE(out.text().find(L"继续上次(1)"), std::wstring::npos);
  EXPECT_EQ(text::textFilesMemory().stopIndex, 2);
}

TEST_F(TextFilesCommands, AnEmptySearchFindsEveryText) {
  text::textFilesMemory().lastSearch = L"";
  addText(L"甲", 0, 0);
  addMText(L"乙", 0, 20);
  CapturedOutput out;
  // One answer for the search and one for each of the two hits. The stop index is 0 after SetUp,
  // so no question about where to start comes between them.
  ScriptedAnswers answers{L"", L"", L""};
  text::findtxt();
  size_t prompts = 0;
  for (size_t at = out.text().find(L"任意键继续"); at != std::wstring::npos;
       at = out.text().find(L"任意键继续", at + 1))
    ++prompts;
  EXPECT_EQ(prompts, 2u);
}

TEST_F(TextFilesCommands, ChgtomtxtPutsTheMultilineTextOnTheBoxOfARotatedText) {
  auto* text = new AcDbText(AcGePoint3d(10, 20, 0), L"绿地", drawing.db.textstyle(), 5,
                            30 * kPi / 180);
  const AcDbObjectId id = add(text);
  std::vector<AcGePoint2d> outline;
  {
    // Measured before the command runs, because afterwards the multiline text is the only entity
    // left.
    Opened<AcDbText> opened(id, AcDb::kForRead);
    ASSERT_TRUE(text::TextBoxOutline(*opened.get(), outline));
  }
  // Four corners with the first repeated to close the outline. Sides are taken along the rotated
  // text: 0 to 1 is the base, and 3 is the top left corner, where the new text is attached.
  ASSERT_EQ(outline.size(), 5u);
  EXPECT_EQ(outline[0], outline[4]);
  ScriptedAnswers answers{L"ALL", L""};
  text::chgtomtxt();
  const std::vector<AcDbObjectId> left = entities();
  ASSERT_EQ(left.size(), 1u);
  Opened<AcDbMText> mtext(left[0], AcDb::kForRead);
  ASSERT_TRUE(mtext);
  EXPECT_EQ(std::wstring(mtext->contentsConst()), L"绿地");
  EXPECT_NEAR(mtext->rotation(), 30 * kPi / 180, 1e-12);
  EXPECT_NEAR(mtext->location().x, outline[3].x, 1e-9);
  EXPECT_NEAR(mtext->location().y, outline[3].y, 1e-9);
  EXPECT_EQ(mtext->attachment(), AcDbMText::kTopLeft);
  EXPECT_DOUBLE_EQ(mtext->textHeight(), 5);
  // The width is the length of the box's base plus one text height, here 5.
  EXPECT_NEAR(mtext->width(), outline[0].distanceTo(outline[1]) + 5, 1e-9);
}

TEST_F(TextFilesCommands, AddundlnDrawsAWideAndAThinLineUnderTheBox) {
  const AcDbObjectId id = addText(L"道路", 0, 0, 5);
  std::vector<AcGePoint2d> outline;
  {
    Opened<AcDbText> opened(id, AcDb::kForRead);
    ASSERT_TRUE(text::TextBoxOutline(*opened.get(), outline));
  }
  ScriptedAnswers answers{L"ALL", L""};
  text::addundln();
  std::vector<AcDbObjectId> all = entities();
  // The text itself stays and comes first in drawing order, so the two lines are at indexes 1 and
  // 2, hence the i + 1 below.
  ASSERT_EQ(all.size(), 3u);
  struct Line {
    double below, width;
  };
  // For a text of height 5: the wide line lies 1 below the box and is 0.5 wide, the thin one lies
  // 2 below with no width.
  const Line lines[] = {{1, 0.5}, {2, 0}};
  for (int i = 0; i < 2; ++i) {
    Opened<AcDbPolyline> pline(all[i + 1], AcDb::kForRead);
    ASSERT_TRUE(pline);
    AcGePoint2d start, end;
    pline->getPointAt(0, start);
    pline->getPointAt(1, end);
    EXPECT_NEAR(start.y, outline[0].y - lines[i].below, 1e-9) << i;
    EXPECT_NEAR(start.x, outline[0].x, 1e-9);
    EXPECT_NEAR(end.x, outline[1].x, 1e-9);
    // No expected width is negative, so a width that was never read fails the check.
    double width = -1;
    pline->getConstantWidth(width);
    EXPECT_NEAR(width, lines[i].width, 1e-12) << i;
  }
}

}  // namespace
