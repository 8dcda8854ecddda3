// Text styles whose fonts are missing repaired, all styles switched, strings replaced in texts.
#include <gtest/gtest.h>
#include <string>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"
#include "host/base/filesearch.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/registry.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "text/common/tests/block_definition.h"
#include "text/module_state.h"
#include "text/tools/font_repairs/font_presence.h"
#include "text/tools/font_repairs/font_repairs_commands.h"
#include "text/tools/font_repairs/replace_texts.h"

namespace {

// Sets up a registry, a drawing, a fonts folder and a support folder for each test. The font files
// hold a single "x", since the presence check asks only whether a file exists.
class FontRepairs : public ::testing::Test {
 protected:
  TestRegistry registry;
  TestDrawing drawing;
  TemporaryFolder fonts{L"fonts"};
  TemporaryFolder support{L"support"};

  void SetUp() override {
    // The answer SetTxtSty remembers outlives a command, so it is reset to 0 here; otherwise an
    // earlier test would change the default shown.
    text::resetModuleState();
    RegistryKey key;
    key.create(HKEY_CURRENT_USER,
               L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
    // The stored path ends in two backslashes, so the commands run through the trimming in
    // fontIsPresent.
    key.setString(L"Fonts", fonts.path() + L"\\\\");
    // simsun is there only as a collection, which lets the tests tell the ".ttc" fallback from a
    // direct find.
    for (const wchar_t* name : {L"txt.shx", L"hzdx.shx", L"simsun.ttc", L"arial.ttf"})
      writeFileAtomically(joinPath(fonts.path(), name), "x");
    // This font is in the support folder alone, so only the host's file search can find it.
    writeFileAtomically(joinPath(support.path(), L"onpath.shx"), "x");
    pxaAddSupportFolder(std::wstring(support.path().GetString()));
  }

  // Adds a style with the given names and returns its id. The names need not belong to existing
  // files, which is how the tests make styles that lack fonts.
  AcDbObjectId addStyle(const wchar_t* name, const wchar_t* file, const wchar_t* bigFont,
                        bool shapeFile = false) {
    auto* style = new AcDbTextStyleTableRecord;
    style->setName(name);
    style->setFileName(file);
    style->setBigFontFileName(bigFont);
    style->setIsShapeFile(shapeFile);
    Opened<AcDbTextStyleTable> table(drawing.db.textStyleTableId(), AcDb::kForWrite);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, style), Acad::eOk);
    // The record stays open after being added; it must be closed before a command can open it for
    // write.
    style->close();
    return id;
  }
  struct StyleState {
    std::wstring file, bigFont, typeface;
  };
  // Reads back the three values the repairs change. The other results of font() are needed for the
  // call but are not compared.
  static StyleState stateOf(AcDbObjectId id) {
    Opened<AcDbTextStyleTableRecord> style(id, AcDb::kForRead);
    StyleState s{style->fileName(), style->bigFontFileName(), L""};
    bool bold, italic;
    int charset, pitch;
    style->font(s.typeface, bold, italic, charset, pitch);
    return s;
  }
};

TEST_F(FontRepairs, FontPresenceLooksInTheFontsFolderThenOnTheSupportPath) {
  struct Case {
    const wchar_t* name;
    bool present;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"", true},
           {L"txt", true},  // ".shx" appended
           {L"hzdx.shx", true},
           {L"simsun.ttf", true},  // found as ".ttc"
           {L"arial.ttf", true},
           {L"simsun.TTF", false},  // only a lower-case extension turns into ".ttc"
           {L"onpath", true},       // only on the support path
           {L"missing.shx", false},
           {L"missing.ttf", false},
       }) {
    // The folder is passed with a trailing backslash, as a registry value may have it.
    EXPECT_EQ(text::fontIsPresent(c.name, fonts.path() + L"\\"), c.present) << wideToUtf8(c.name);
  }
}

// Of the ordinary styles, B lacks its big font and C its font, so SetUnTxtSty reports 2; A has
// both files, and D names none, which counts as present. Of the shape-file styles only E lacks its
// file, so DelShape reports 1 and F keeps its name.
TEST_F(FontRepairs, MissingFontsGetSongTiAndMissingShapeFilesAreCleared) {
  const AcDbObjectId present = addStyle(L"A", L"txt.shx", L"hzdx.shx");
  const AcDbObjectId noBigFont = addStyle(L"B", L"txt.shx", L"gone.shx");
  const AcDbObjectId noFont = addStyle(L"C", L"gone.shx", L"");
  const AcDbObjectId empty = addStyle(L"D", L"", L"");
  const AcDbObjectId shapes = addStyle(L"E", L"gone.shx", L"", true);
  const AcDbObjectId shapesPresent = addStyle(L"F", L"txt.shx", L"", true);
  {
    // Each command gets its own capture, so each message is compared alone.
    CapturedOutput out;
    text::SetUnTxtSty();
    EXPECT_EQ(out.text(), L"\n重新设置了2个字体。");
  }
  for (AcDbObjectId id : {noBigFont, noFont}) {
    const auto s = stateOf(id);
    EXPECT_EQ(s.file, L"");
    EXPECT_EQ(s.bigFont, L"");
    EXPECT_EQ(s.typeface, L"宋体");
  }
  EXPECT_EQ(stateOf(present).file, L"txt.shx");
  EXPECT_EQ(stateOf(empty).typeface, L"");
  EXPECT_EQ(stateOf(shapes).file, L"gone.shx");  // shape-file styles are DelShape's
  {
    CapturedOutput out;
    text::DelShape();
    EXPECT_EQ(out.text(), L"\n删除了1个形文件。");
  }
  EXPECT_EQ(stateOf(shapes).file, L"");
  EXPECT_EQ(stateOf(shapesPresent).file, L"txt.shx");
}

// With the value gone readFontsFolder fails and both commands return before their message, so not
// even a count of 0 is printed.
TEST_F(FontRepairs, WithoutAFontsFolderNothingIsChangedOrPrinted) {
  RegistryKey key;
  key.open(HKEY_CURRENT_USER,
           L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders");
  key.deleteValue(L"Fonts");
  const AcDbObjectId noFont = addStyle(L"C", L"gone.shx", L"");
  CapturedOutput out;
  text::SetUnTxtSty();
  text::DelShape();
  EXPECT_EQ(out.text(), L"");
  EXPECT_EQ(stateOf(noFont).file, L"gone.shx");
}

// The cases depend on their order: each default shown is the answer of the case before, from the
// initial 0 through 1 and 2 to 5. The last case presses Enter, which takes the 5 and gives the
// single-line fonts again.
TEST_F(FontRepairs, SetTxtStySwitchesEveryStyleAndRemembersTheAnswer) {
  const AcDbObjectId plain = addStyle(L"A", L"arial.ttf", L"");
  const AcDbObjectId shapes = addStyle(L"E", L"gone.shx", L"", true);
  struct Case {
    const wchar_t* answer;
    const wchar_t* defaultShown;
    std::wstring typeface, file, bigFont;
  };
  // The TrueType cases still expect "arial.ttf", because only the face is switched; the
  // single-line cases expect an empty face, since setFont clears it.
  for (const Case& c : std::initializer_list<Case>{
           {L"1", L"<0>", L"宋体", L"arial.ttf", L""},
           {L"2", L"<1>", L"黑体", L"arial.ttf", L""},
           {L"5", L"<2>", L"", L"txt.shx", L"hzdx.shx"},  // any other number: single-line
           {L"", L"<5>", L"", L"txt.shx", L"hzdx.shx"},
       }) {
    CapturedOutput out;
    {
      ScriptedAnswers answers{c.answer};
      text::SetTxtSty();
    }
    EXPECT_NE(out.text().find(std::wstring(L"全部转黑体(2)]") + c.defaultShown), std::wstring::npos)
        << wideToUtf8(out.text());
    // Shows that the command ended with its regen.
    EXPECT_NE(out.text().find(L"Regenerating"), std::wstring::npos) << wideToUtf8(out.text());
    for (AcDbObjectId id : {plain, shapes}) {
      const auto s = stateOf(id);
      EXPECT_EQ(s.typeface, c.typeface) << wideToUtf8(c.answer);
      // The file name is compared for the plain style only: the shape-file style starts from
      // "gone.shx" and would differ in the TrueType cases.
      if (id == plain) EXPECT_EQ(s.file, c.file) << wideToUtf8(c.answer);
      EXPECT_EQ(s.bigFont, c.bigFont) << wideToUtf8(c.answer);
    }
  }
  // A cancelled prompt returns before any style is touched, so the file of the last single-line
  // switch is still there.
  ScriptedAnswers cancel{L"\x1b"};
  text::SetTxtSty();
  EXPECT_EQ(stateOf(shapes).file, L"txt.shx");
}

// Checks the two string functions directly, without a drawing. The first table is for replaceAll:
// adjacent hits, case, overlap and an empty search string. In "AAA" the hit takes the first two
// letters and the search goes on at the third, giving "BA".
TEST(ReplaceTexts, StringsAndMultilineContents) {
  struct Case {
    const wchar_t* before;
    const wchar_t* from;
    const wchar_t* to;
    const wchar_t* after;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"ABAB", L"AB", L"C", L"CC"},
           {L"ab", L"AB", L"C", L"ab"},
           {L"AAA", L"AA", L"B", L"BA"},
           {L"ABAB", L"", L"C", L"ABAB"},
       }) {
    EXPECT_EQ(text::replaceAll(c.before, c.from, c.to), c.after) << wideToUtf8(c.before);
  }
  // In the last case "\C1;" is one piece showing nothing and is copied, "A" does not match and is
  // copied, and "B" is replaced by the escaped text.
  for (const Case& c : std::initializer_list<Case>{
           // no hit: the codes stay
           {L"{\\fSimSun;路}\\P绿", L"X", L"Y", L"{\\fSimSun;路}\\P绿"},
           // codes outside the hit stay
           {L"{\\fSimSun;道路}\\P绿地", L"绿", L"林", L"{\\fSimSun;道路}\\P林地"},
           // a hit across a code swallows the code
           {L"道{\\H2;路}", L"道路", L"街", L"街}"},
           // the new text is escaped
           {L"\\C1;AB", L"B", L"{\\}", L"\\C1;A\\{\\\\\\}"},
       }) {
    EXPECT_EQ(text::replaceInContents(c.before, c.from, c.to), c.after) << wideToUtf8(c.before);
  }
}

// Builds on the registry, drawing and module state of FontRepairs and adds single-line texts to
// replace in.
class ReplacTxtCommand : public FontRepairs {
 protected:
  // Appends to model space, or to paper space on request, and closes the text so that the command
  // can open it for write.
  AcDbObjectId addText(const wchar_t* string, bool paper = false) {
    auto* made = new AcDbText(AcGePoint3d(0, 0, 0), string, AcDbObjectId(), 2.5, 0);
    AcDbObjectId id;
    EXPECT_TRUE(paper ? M_AppendToPaper(made, id) : M_Append(made, id));
    made->close();
    return id;
  }
  static std::wstring stringOf(AcDbObjectId id) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    return text->textStringCopy().str();
  }
};

// The empty third answer declines the selection prompt, so the command falls back to selecting the
// whole drawing. That reaches model and paper space but not the text inside a block definition.
TEST_F(ReplacTxtCommand, EnterReachesEveryLayoutButNotBlocksAndSkipsLockedLayers) {
  const AcDbObjectId model = addText(L"旧路");
  const AcDbObjectId paper = addText(L"旧路", true);
  const AcDbObjectId locked = addText(L"旧路");
  M_MakeLayer(L"LOCKED", 1, true);
  {
    // The scope closes the entity again before the command runs; replaceInEntity would otherwise
    // find it open.
    Opened<AcDbEntity> e(locked, AcDb::kForWrite);
    e->setLayer(L"LOCKED");
  }
  const AcDbObjectId inBlock = texttest::addBlockWithText(drawing.db, L"B", L"旧路");
  // The new string ends in a space, which must survive: the prompt accepts spaces, so only Enter
  // ends the answer.
  ScriptedAnswers answers{L"旧", L"新 ", L""};
  text::ReplacTxt();
  EXPECT_EQ(stringOf(model), L"新 路");
  EXPECT_EQ(stringOf(paper), L"新 路");
  EXPECT_EQ(stringOf(locked), L"旧路");
  EXPECT_EQ(stringOf(inBlock), L"旧路");
}

// The cases cancel at the first string, at the second, and at the selection; each leaves the text
// as it was. In the third case the empty new string removes both hits, and "AB路AB" becomes "路".
TEST_F(ReplacTxtCommand, ACancelAtEitherPromptChangesNothingAndEnterMeansEmpty) {
  struct Case {
    std::initializer_list<std::wstring> answers;
    const wchar_t* after;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{L"\x1b"}, L"AB路AB"},
           {{L"AB", L"\x1b"}, L"AB路AB"},
           {{L"AB", L"", L""}, L"路"},
           {{L"AB", L"C", L"\x1b"}, L"AB路AB"},  // cancelled selection
       }) {
    const AcDbObjectId id = addText(L"AB路AB");
    {
      ScriptedAnswers answers(c.answers);
      text::ReplacTxt();
    }
    EXPECT_EQ(stringOf(id), c.after);
    // Erased so that a later case that selects the whole drawing meets only its own text.
    Opened<AcDbEntity>(id, AcDb::kForWrite)->erase();
  }
}

}  // namespace
