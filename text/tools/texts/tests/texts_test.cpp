// Texts changed one attribute at a time, and texts written whole or one a character.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/hostappservices.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/module_state.h"
#include "text/tools/texts/change_texts.h"
#include "text/tools/texts/make_texts.h"
#include "text/tools/texts/texts_commands.h"
#include "text/common/tests/model_space.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Gives each test a drawing of its own and helpers to add texts to it and read them back. System
// variables are reset on both sides of a test, because MakeTexts changes TEXTSIZE and that value
// is the default height of other commands.
class Texts : public RunnerTest {
 protected:
  TestDrawing drawing;
  void SetUp() override {
    pxaResetSysVars();
    text::resetModuleState();
  }
  void TearDown() override { pxaResetSysVars(); }

  // Null style and zero rotation; the width factor and oblique angle keep the values the
  // constructor gives, which the tables below expect to be 1 and 0. After the append the database
  // owns the object, so it is closed and not deleted.
  AcDbObjectId addText(const wchar_t* string, double height, double x = 0) {
    auto* made = new AcDbText(AcGePoint3d(x, 0, 0), string, AcDbObjectId(), height, 0);
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(made, id));
    made->close();
    return id;
  }
  AcDbObjectId addMText(const wchar_t* contents, double height) {
    auto* made = new AcDbMText;
    made->setContents(contents);
    made->setTextHeight(height);
    made->setLocation(AcGePoint3d(0, 50, 0));
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(made, id));
    made->close();
    return id;
  }
  // The single-line texts of model space in drawing order.
  std::vector<AcDbObjectId> textsMade() {
    std::vector<AcDbObjectId> ids;
    for (AcDbObjectId id : texttest::modelSpaceEntities(*acdbHostApplicationServices()->workingDatabase())) {
      // Opening as AcDbText gives nothing for an entity of another class, which is how multiline
      // texts drop out.
      Opened<AcDbText> text(id, AcDb::kForRead);
      if (text) ids.push_back(id);
    }
    return ids;
  }
};

// The values are copied out, so the entity is closed again before anything is compared.
struct TextState {
  double height, widthFactor, rotation, oblique;
  std::wstring string;
};
// The id has to name a single-line text that can be opened, as the pointer is used unchecked.
TextState stateOf(AcDbObjectId id) {
  Opened<AcDbText> text(id, AcDb::kForRead);
  return {text->height(), text->widthFactor(), text->rotation(), text->oblique(),
          text->textStringCopy().str()};
}
struct MTextState {
  double height, rotation;
  std::wstring contents;
};
MTextState mstateOf(AcDbObjectId id) {
  Opened<AcDbMText> mtext(id, AcDb::kForRead);
  return {mtext->textHeight(), mtext->rotation(), mtext->contentsConst()};
}

// Runs each command on one single-line text of height 3.5 and one multiline text of height 5. A
// row holds the expected state of both, so attributes the command must leave alone are checked
// along with the one it changes.
TEST_F(Texts, EachCommandChangesItsAttributeOfTextsAndWhereItSaysMultilineTexts) {
  struct Case {
    const wchar_t* command;
    const wchar_t* answer;  // "" takes the default
    TextState text;
    MTextState mtext;
  };
  // The empty answers exercise the defaults: txtsiz takes 0.5 and gives 1.75 and 2.5, txthgt takes
  // TEXTSIZE and gives 2.5 for both. The txtwid and textob rows expect the multiline text to stay
  // at height 5 and rotation 0.
  for (const Case& c : std::initializer_list<Case>{
           {L"txthgt", L"7", {7, 1, 0, 0, L"路"}, {7, 0, L"\\fSimSun;绿"}},
           {L"txthgt", L"", {2.5, 1, 0, 0, L"路"}, {2.5, 0, L"\\fSimSun;绿"}},  // TEXTSIZE
           {L"txtwid", L"0.8", {3.5, 0.8, 0, 0, L"路"}, {5, 0, L"\\fSimSun;绿"}},
           {L"txtwid", L"", {3.5, 1, 0, 0, L"路"}, {5, 0, L"\\fSimSun;绿"}},
           {L"txtang", L"90", {3.5, 1, kPi / 2, 0, L"路"}, {5, kPi / 2, L"\\fSimSun;绿"}},
           {L"txtsiz", L"2", {7, 1, 0, 0, L"路"}, {10, 0, L"\\fSimSun;绿"}},
           {L"txtsiz", L"", {1.75, 1, 0, 0, L"路"}, {2.5, 0, L"\\fSimSun;绿"}},
           {L"textob", L"15", {3.5, 1, 0, 15 * kPi / 180, L"路"}, {5, 0, L"\\fSimSun;绿"}},
       }) {
    // A fresh drawing per row, so that "ALL" selects just the two entities added below.
    TestDrawing fresh;
    const AcDbObjectId text = addText(L"路", 3.5);
    const AcDbObjectId mtext = addMText(L"\\fSimSun;绿", 5);
    {
      // In the order the commands ask: the value, the selection, then Enter to end the selecting.
      ScriptedAnswers answers{c.answer, L"ALL", L""};
      std::wstring line = c.command;
      CapturedOutput out;
      // A name not listed here runs textob, so a row for a further command needs its own branch.
      if (line == L"txthgt") text::txthgt();
      else if (line == L"txtwid") text::txtwid();
      else if (line == L"txtang") text::txtang();
      else if (line == L"txtsiz") text::txtsiz();
      else text::textob();
    }
    const TextState t = stateOf(text);
    const MTextState m = mstateOf(mtext);
    EXPECT_DOUBLE_EQ(t.height, c.text.height) << wideToUtf8(c.command) << wideToUtf8(c.answer);
    EXPECT_DOUBLE_EQ(t.widthFactor, c.text.widthFactor) << wideToUtf8(c.command);
    // Angles are compared with a tolerance because they went through the conversion from degrees
    // to radians.
    EXPECT_NEAR(t.rotation, c.text.rotation, 1e-12) << wideToUtf8(c.command);
    EXPECT_NEAR(t.oblique, c.text.oblique, 1e-12) << wideToUtf8(c.command);
    EXPECT_DOUBLE_EQ(m.height, c.mtext.height) << wideToUtf8(c.command);
    EXPECT_NEAR(m.rotation, c.mtext.rotation, 1e-12) << wideToUtf8(c.command);
  }
}

TEST_F(Texts, PromptsShowTheirDefaultsAndAWrongAnswerEndsWithoutChange) {
  const AcDbObjectId id = addText(L"路", 3.5);
  CapturedOutput out;
  {
    ScriptedAnswers answers{L"*cancel*"};
    text::txthgt();
  }
  {
    ScriptedAnswers answers{L"*cancel*"};
    text::txtwid();
  }
  // The height prompt is given its default at run time, from TEXTSIZE, while the width factor
  // prompt has 1.0 written into its text.
  EXPECT_NE(out.text().find(L"输入字体高度<2.50>:"), std::wstring::npos) << wideToUtf8(out.text());
  EXPECT_NE(out.text().find(L"\n输入宽度因子<1.0>:"), std::wstring::npos);
  EXPECT_DOUBLE_EQ(stateOf(id).height, 3.5);
  {
    // A height below zero brings the message, and the text keeps its 3.5.
    ScriptedAnswers answers{L"-1"};
    text::txthgt();
  }
  EXPECT_NE(out.text().find(L"数值须大于零!"), std::wstring::npos);
  EXPECT_DOUBLE_EQ(stateOf(id).height, 3.5);
}

// Shows that each text is asked separately: Enter keeps the offered string, and a cancel skips one
// text without ending the command.
TEST_F(Texts, TxtstrAsksEachTextWithItsStringAndEscapeLeavesOneAsItWas) {
  const AcDbObjectId ids[3] = {addText(L"甲", 3.5, 0), addText(L"乙", 3.5, 20),
                               addText(L"丙", 3.5, 40)};
  struct Case {
    std::vector<std::wstring> answers;
    std::wstring strings[3];
  };
  for (const Case& c : std::initializer_list<Case>{
           {{L"", L"", L""}, {L"甲", L"乙", L"丙"}},
           {{L"一", L"*cancel*", L"三"}, {L"一", L"乙", L"三"}},
       }) {
    // Both cases use the same three texts, so their strings are put back before each run.
    for (int i = 0; i < 3; ++i) {
      Opened<AcDbText> text(ids[i], AcDb::kForWrite);
      text->setTextString(i == 0 ? L"甲" : i == 1 ? L"乙" : L"丙");
    }
    CapturedOutput out;
    ScriptedAnswers answers{L"ALL", L""};
    // The answers to the string prompts go into the queue behind the two for the selection,
    // because their number comes from the case.
    auto* queue = static_cast<QueueInput*>(pxaCurrentInput());
    for (const std::wstring& answer : c.answers) queue->push(answer);
    text::txtstr();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(stateOf(ids[i]).string, c.strings[i]) << i;
    // The second text's prompt has to show its current string, also in the case where that prompt
    // is cancelled.
    EXPECT_NE(out.text().find(L"\n输入文字<乙>:"), std::wstring::npos);
  }
}

// The contents hold a font code and a paragraph break, but the prompt must offer the text without
// the font code. The answer differs from it, so it replaces the whole contents, formatting
// included.
TEST_F(Texts, TxtstrOffersAMultilineTextsPlainTextAndReplacesItsContents) {
  const AcDbObjectId id = addMText(L"{\\fSimSun;绿地}\\P率", 5);
  CapturedOutput out;
  ScriptedAnswers answers{L"ALL", L"", L"绿化率"};
  text::txtstr();
  EXPECT_NE(out.text().find(L"<绿地"), std::wstring::npos) << wideToUtf8(out.text());
  EXPECT_EQ(mstateOf(id).contents, L"绿化率");
}

TEST_F(Texts, WritingTextsAsksHeightWidthAngleThenPointsAndStrings) {
  struct Case {
    const wchar_t* command;
    std::vector<std::wstring> answers;
    std::vector<std::wstring> made;
  };
  // Each row ends the command in a different way: an empty answer to the point prompt, a cancel at
  // the point prompt, and a width factor of 0 before any point is asked.
  for (const Case& c : std::vector<Case>{
           {L"mctext", {L"5", L"1", L"0", L"0,0", L"道路红线", L"0,20", L"绿地", L""},
            {L"道路红线", L"绿地"}},
           {L"cctext", {L"5", L"1", L"0", L"0,0", L"用地A1", L"*cancel*"},
            {L"用", L"地", L"A", L"1"}},
           {L"mctext", {L"5", L"0", L"0", L"0,0", L"x"}, {}},  // width factor 0 ends silently
       }) {
    TestDrawing fresh;
    CapturedOutput out;
    ScriptedAnswers answers{};
    auto* queue = static_cast<QueueInput*>(pxaCurrentInput());
    for (const std::wstring& answer : c.answers) queue->push(answer);
    if (std::wstring(c.command) == L"mctext")
      text::mctext();
    else
      text::cctext();
    const std::vector<AcDbObjectId> made = textsMade();
    // Stops the test on a wrong count, since the loop below indexes the expected strings by the
    // texts made.
    ASSERT_EQ(made.size(), c.made.size()) << wideToUtf8(c.command);
    for (size_t i = 0; i < made.size(); ++i) {
      Opened<AcDbText> text(made[i], AcDb::kForRead);
      EXPECT_EQ(text->textStringCopy().str(), c.made[i]);
      EXPECT_DOUBLE_EQ(text->height(), 5);
      EXPECT_EQ(M_GetEntLayer(text.get()), L"TX-TXT");
    }
    // When nothing is made, the start point must not even have been asked for: the width factor is
    // rejected ahead of the loop.
    if (c.made.empty()) EXPECT_EQ(out.text().find(L"起    点"), std::wstring::npos);
  }
}

// Checks each character's place against the width of the string's first i characters, so the first
// stands at the record's position and the third after the width of the two before it.
TEST_F(Texts, CharacterTextsFollowEachOtherByTheWidthOfWhatCameBefore) {
  text::TextRecord record;
  record.height = 4;
  record.widthFactor = 0.8;
  record.string = L"用地A1";
  record.position = AcGePoint3d(10, 5, 0);
  struct Case {
    double advance;
    AcGeVector3d along;
  };
  // The second case advances along 3*pi/2, straight down, while the record's rotation stays 0. The
  // cosine of that angle is not exactly 0 in floating point, so places are compared with a
  // tolerance.
  for (const Case& c : {Case{0, AcGeVector3d(1, 0, 0)}, Case{3 * kPi / 2, AcGeVector3d(0, -1, 0)}}) {
    TestDrawing fresh;
    record.advance = c.advance;
    SelectionSetGuard made;
    ASSERT_EQ(text::MakeTexts(L"0", record, 1, made), 1);
    const std::vector<AcDbObjectId> ids = textsMade();
    ASSERT_EQ(ids.size(), 4u);
    for (size_t i = 0; i < ids.size(); ++i) {
      const double width = text::TextBoxWidth(record.string.Left(int(i)), AcDbObjectId(),
                                               record.height, record.widthFactor, 0);
      Opened<AcDbText> text(ids[i], AcDb::kForRead);
      const AcGePoint3d expected = record.position + c.along * width;
      EXPECT_NEAR(text->position().x, expected.x, 1e-9) << i;
      EXPECT_NEAR(text->position().y, expected.y, 1e-9) << i;
      EXPECT_NEAR(text->rotation(), 0, 1e-12);  // upright
    }
    // Without this the position checks could pass on nothing: if every width were 0, all
    // characters would be expected at the same point.
    EXPECT_GT(text::TextBoxWidth(L"用", AcDbObjectId(), 4, 0.8, 0), 0);
    // MakeTexts leaves the record's height in TEXTSIZE.
    EXPECT_DOUBLE_EQ(fresh.db.textsize(), 4);
  }
}

// 2000 equal characters and two further ones must give 2002 texts, with the last two at indexes
// 2000 and 2001. The character above U+FFFF has to come out as one text, not as two halves.
TEST_F(Texts, ALongStringAndCharactersOutsideTheCodePageAreMadeCharacterByCharacter) {
  text::TextRecord record;
  record.height = 1;
  record.widthFactor = 1;
  record.string = CString(L'字', 2000) + L"\U0001F333€";
  SelectionSetGuard made;
  ASSERT_EQ(text::MakeTexts(L"0", record, 1, made), 1);
  const std::vector<AcDbObjectId> ids = textsMade();
  ASSERT_EQ(ids.size(), 2002u);
  EXPECT_EQ(stateOf(ids[2000]).string, L"\U0001F333");
  EXPECT_EQ(stateOf(ids[2001]).string, L"€");
}

}  // namespace
