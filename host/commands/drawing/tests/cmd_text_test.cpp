/*
 * Runs STYLE and TEXT through the command line with answers queued beforehand, then checks the
 * style records, the text entities and the prompts that result. Each test first makes the style it
 * needs with STYLE, which also makes it current, so a TEXT run that follows can draw in it.
 * Answers must match the questions one for one: a question added to or dropped from a command
 * shows up as a wrong value or an answer left over. The last test also measures the text with
 * acedTextBox and draws it into a display list to compare both with the entity.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/cmdline.h"
#include "host/ed/command.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/ed/textbox.h"
#include "host/gi/capture.h"
#include "host/rx/print.h"

namespace {

class TextCommands : public SelectionDrawing {
 protected:
  // The variables go back to their defaults before the base fixture is torn down, so a style or
  // height set here does not reach the next test.
  void TearDown() override {
    pxaResetSysVars();
    SelectionDrawing::TearDown();
  }
  // The queue has to live for as long as the command runs. An empty string stands for Enter, and a
  // count above zero afterwards means the command asked fewer questions than the test expects.
  void run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
    ScriptedAnswers queue(answers);
    EXPECT_TRUE(pxaRunCommandLine(command)) << command;
    EXPECT_EQ(queue.remaining(), 0u) << command;
  }
  // The id starts null and the status of getAt is not checked, so callers test the id itself.
  AcDbObjectId style(const wchar_t* name) {
    Opened<AcDbTextStyleTable> table(db->textStyleTableId(), AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(name, id);
    return id;
  }
  std::wstring variable(const wchar_t* name) { return pxaFormatSysVar(name); }
};

// The answers follow the order of the questions: name, font, height, width factor, obliquing
// angle, then the yes/no questions. A shape font takes eight answers and a TrueType font seven.
TEST_F(TextCommands, StyleMakesAndChangesStylesAsTheSystemAnswersIt) {
  CapturedOutput out;
  // A new style with a shape font: the vertical question comes last.
  run(L"_.STYLE", {L"DIMST", L"txt", L"0.0", L"0.8", L"", L"", L"", L""});
  AcDbObjectId dimst = style(L"DIMST");
  ASSERT_FALSE(dimst.isNull());
  EXPECT_EQ(db->textstyle(), dimst);
  // The quotes belong to the formatted value of a string variable.
  EXPECT_EQ(variable(L"TEXTSTYLE"), L"\"DIMST\"");
  // The current style changed: its name and font by Enter.
  run(L"_.STYLE", {L"", L"", L"0.0", L"0.7", L"10", L"Y", L"", L""});
  {
    // Scoped so that the record is closed again before the next STYLE run.
    Opened<AcDbTextStyleTableRecord> record(dimst, AcDb::kForRead);
    EXPECT_EQ(record->fileName(), L"txt.shx");
    EXPECT_DOUBLE_EQ(record->xScale(), 0.7);
    // The angle is typed in degrees and kept in radians: 10 becomes about 0.1745.
    EXPECT_NEAR(record->obliquingAngle(), 10 * M_PI / 180, 1e-12);
    // Y answers the backwards question, whose bit is 2; the Enter after it leaves the upside-down
    // bit, 4, unset.
    EXPECT_EQ(record->flagBits(), 2);
  }
  // A TrueType file asks no vertical question.
  run(L"STYLE", {L"HT", L"simhei.ttf", L"4", L"", L"", L"", L""});
  {
    Opened<AcDbTextStyleTableRecord> record(style(L"HT"), AcDb::kForRead);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->fileName(), L"simhei.ttf");
    EXPECT_DOUBLE_EQ(record->textSize(), 4);
    EXPECT_FALSE(record->isShapeFile());
  }
  // The output of the three runs is gathered in one text, so these messages may come from
  // different runs.
  EXPECT_NE(out.text().find(L"New style."), std::wstring::npos);
  EXPECT_NE(out.text().find(L"Existing style."), std::wstring::npos);
  EXPECT_NE(out.text().find(L"Specify full font name or font filename (TTF or SHX) <txt>: "),
            std::wstring::npos);
  EXPECT_NE(out.text().find(L"\"HT\" is now the current text style."), std::wstring::npos);
}

TEST_F(TextCommands, TextPlacesByJustificationInTheCurrentStyle) {
  CapturedOutput out;
  run(L"STYLE", {L"DIMST", L"txt", L"0", L"0.8", L"", L"", L"", L""});
  // The answers are views of arrays that live as long as the cases array they are written in; a
  // Case filled in by a later assignment would be left pointing at a dead array.
  struct Case {
    std::initializer_list<std::wstring> answers;
    AcDb::TextHorzMode horizontal;
    AcDb::TextVertMode vertical;
    double x, y, height, rotationDegrees;
    const wchar_t* text;
  };
  // The order of the cases matters, because each Enter takes what an earlier case typed: the
  // height 3 comes from the second case and the rotation 90 from the third. Align asks for
  // neither; its 45 degrees is the direction from 0,0 to 10,10.
  const Case cases[] = {
      {{L"10,20", L"5", L"0", L"规划用地 A-1"},
       AcDb::kTextLeft,
       AcDb::kTextBase,
       10,
       20,
       5,
       0,
       L"规划用地 A-1"},
      {{L"S", L"DIMST", L"C", L"10,20", L"3", L"0.0", L"abc"},
       AcDb::kTextCenter,
       AcDb::kTextBase,
       10,
       20,
       3,
       0,
       L"abc"},
      // The height offered is the last one typed.
      {{L"S", L"DIMST", L"j", L"m", L"1,2", L"", L"90", L"x"},
       AcDb::kTextMid,
       AcDb::kTextBase,
       1,
       2,
       3,
       90,
       L"x"},
      {{L"J", L"TR", L"1,1", L"", L"", L"y"}, AcDb::kTextRight, AcDb::kTextTop, 1, 1, 3, 90, L"y"},
      {{L"A", L"0,0", L"10,10", L"z"}, AcDb::kTextAlign, AcDb::kTextBase, 10, 10, 3, 45, L"z"},
  };
  for (const Case& c : cases) {
    run(L"TEXT", c.answers);
    AcDbObjectIdArray texts = all(L"TEXT");
    ASSERT_FALSE(texts.isEmpty());
    // The texts of earlier cases stay in the drawing, so the one just made is the last.
    Opened<AcDbText> text(texts[texts.length() - 1], AcDb::kForRead);
    EXPECT_EQ(text->horizontalMode(), c.horizontal) << c.text;
    EXPECT_EQ(text->verticalMode(), c.vertical) << c.text;
    // Left text on the baseline is placed by its position, any other by its alignment point, which
    // for Align is the second point answered.
    AcGePoint3d at = c.horizontal == AcDb::kTextLeft && c.vertical == AcDb::kTextBase
                         ? text->position()
                         : text->alignmentPoint();
    EXPECT_NEAR(at.x, c.x, 1e-9) << c.text;
    EXPECT_NEAR(at.y, c.y, 1e-9) << c.text;
    EXPECT_DOUBLE_EQ(text->height(), c.height) << c.text;
    EXPECT_NEAR(text->rotation() * 180 / M_PI, c.rotationDegrees, 1e-9) << c.text;
    EXPECT_STREQ(text->textStringConst(), c.text);
    EXPECT_DOUBLE_EQ(text->widthFactor(), 0.8) << c.text;
    EXPECT_EQ(text->textStyle(), style(L"DIMST")) << c.text;
  }
  // This line is shown by the second run, after the first has typed the height 5.
  EXPECT_NE(out.text().find(L"Current text style:  \"DIMST\"  Text height:  5.0000"),
            std::wstring::npos);
}

// The style's height of 7 removes the height question, so the answers go straight from the point
// to the rotation.
TEST_F(TextCommands, AStyleOfFixedHeightAsksNoHeightAndEmptyTextMakesNothing) {
  run(L"STYLE", {L"FIXED", L"txt", L"7", L"", L"", L"", L"", L""});
  run(L"TEXT", {L"0,0", L"0", L""});
  EXPECT_TRUE(all(L"TEXT").isEmpty());
  // Text as the system runs it: style, justification and point from a list of answers.
  ads_point p{5, 5, 0};
  // The closing 0 ends the variable argument list. The real is the rotation, as the style already
  // gives the height.
  ResbufChain call(acutBuildList(RTSTR, L"_.TEXT", RTSTR, L"S", RTSTR, L"FIXED", RTSTR, L"C",
                                 RT3DPOINT, p, RTREAL, 0.0, RTSTR, L"道路", 0));
  EXPECT_EQ(acedCmd(call.get()), RTNORM);
  AcDbObjectIdArray texts = all(L"TEXT");
  ASSERT_EQ(texts.length(), 1);
  Opened<AcDbText> text(texts[0], AcDb::kForRead);
  EXPECT_DOUBLE_EQ(text->height(), 7);
}

// Fit: the text runs from the first point to the second at the height typed, its width factor
// chosen so that the font's measure of it fills the baseline.
TEST_F(TextCommands, FitStretchesTheTextBetweenTwoPointsAtTheHeightGiven) {
  // A height of 0 leaves the style free, so TEXT asks for one.
  run(L"STYLE", {L"HT", L"simhei.ttf", L"0", L"", L"", L"", L""});
  struct Case {
    std::initializer_list<std::wstring> answers;
    double x2, y2, length, rotationDegrees;
  };
  // Length and rotation come from the two points: 10,10 to 10,16 is 6 long at 90 degrees.
  const Case cases[] = {
      {{L"J", L"F", L"0,0", L"40,0", L"5", L"规划 A-1"}, 40, 0, 40, 0},
      {{L"F", L"10,10", L"10,16", L"4", L"规划 A-1"}, 10, 16, 6, 90},  // squeezed
  };
  for (const Case& c : cases) {
    run(L"TEXT", c.answers);
    AcDbObjectIdArray texts = all(L"TEXT");
    ASSERT_FALSE(texts.isEmpty());
    Opened<AcDbText> text(texts[texts.length() - 1], AcDb::kForRead);
    EXPECT_EQ(text->horizontalMode(), AcDb::kTextFit);
    EXPECT_NEAR(text->alignmentPoint().x, c.x2, 1e-9);
    EXPECT_NEAR(text->alignmentPoint().y, c.y2, 1e-9);
    EXPECT_NEAR(text->rotation() * 180 / M_PI, c.rotationDegrees, 1e-9);
    // Describes the text by DXF group codes: 1 the string, 7 the style, 40 the height, 41 the
    // width factor. No rotation is given, so the box lies along x and its width can be compared
    // with the baseline even for the upright case.
    ResbufChain description(acutBuildList(1, text->textStringConst(), 7, L"HT", 40, text->height(),
                                          41, text->widthFactor(), 0));
    ads_point lower, upper;
    ASSERT_EQ(acedTextBox(description.get(), lower, upper), RTNORM);
    EXPECT_NEAR(upper[0] - lower[0], c.length, 1e-6 * c.length);
    // Drawn from the first point of the baseline.
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(db.get());
    capture.draw(text.get());
    ASSERT_EQ(list.primitives.size(), 1u);
    const auto* drawn = list.textOf(list.primitives[0]);
    ASSERT_NE(drawn, nullptr);
    // The second point is the alignment point; drawing starts at the position, which is the first.
    EXPECT_NEAR(drawn->position.x, text->position().x, 1e-9);
    EXPECT_NEAR(drawn->position.y, text->position().y, 1e-9);
    EXPECT_DOUBLE_EQ(drawn->widthFactor, text->widthFactor());
  }
}

}  // namespace
