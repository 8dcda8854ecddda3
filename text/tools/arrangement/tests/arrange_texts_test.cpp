// Texts split, joined, turned, lined up and spaced, observed in the drawing.
#include "text/tools/arrangement/arrange_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/tools/arrangement/arrangement_commands.h"
#include "text/tools/texts/make_texts.h"
#include "text/common/tests/model_space.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Gives each test a drawing of its own and resets the system variables before and after, so that
// what a command sets does not reach the next test.
class Arrangement : public ::testing::Test {
 protected:
  TestDrawing drawing;
  void SetUp() override { pxaResetSysVars(); }
  void TearDown() override { pxaResetSysVars(); }

  AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_TRUE(M_Append(entity, id));
    // The entity is still open after the append and must be closed before a test opens it by id;
    // from then on only the id is to be used.
    entity->close();
    return id;
  }
  AcDbObjectId addText(const wchar_t* string, double x, double y, double height = 3,
                       const wchar_t* layer = L"0") {
    auto* text = new AcDbText(AcGePoint3d(x, y, 0), string, drawing.db.textstyle(), height, 0);
    // Comes before setLayer, which accepts only a layer that the drawing has.
    M_GetLayerText(layer, 1);
    text->setLayer(layer);
    return add(text);
  }
  // The texts of model space that are not erased, in drawing order.
  std::vector<AcDbObjectId> texts() {
    std::vector<AcDbObjectId> ids;
    for (AcDbObjectId id : texttest::modelSpaceEntities(drawing.db)) {
      // The typed open yields nothing for other classes, which keeps lines and circles out of the
      // list.
      Opened<AcDbText> text(id, AcDb::kForRead);
      if (text) ids.push_back(id);
    }
    return ids;
  }
  std::wstring stringOf(AcDbObjectId id) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    return text ? text->textStringCopy().str() : L"(erased)";
  }
  // Expected positions are built from the same measure the code uses, so the tests check where
  // texts are put and do not depend on the font's widths.
  double width(const wchar_t* string, double height = 3) {
    return text::TextBoxWidth(string, AcDbObjectId(), height, 1, 0);
  }
};

TEST_F(Arrangement, JoinTakesTheStringsInTheOrderOfTheirX) {
  const AcDbObjectId b = addText(L"路", 10, 7, 5, L"B");
  const AcDbObjectId a = addText(L"人民", 0, 0, 3, L"A");
  AcDbObjectIdArray selected;
  // The right-hand text is selected first, so that the first one read and the leftmost one differ:
  // height 5 and y 7 come from it, x 0 from the other.
  selected.append(b);
  selected.append(a);
  ASSERT_TRUE(text::joinTexts(selected));
  const std::vector<AcDbObjectId> left = texts();
  ASSERT_EQ(left.size(), 1u);
  Opened<AcDbText> joined(left[0], AcDb::kForRead);
  EXPECT_EQ(joined->textStringCopy().str(), L"人民路");
  EXPECT_EQ(joined->position().x, 0);
  EXPECT_EQ(joined->position().y, 7);     // of the first read
  EXPECT_EQ(joined->height(), 5);         // of the first read
  EXPECT_EQ(M_GetEntLayer(joined.get()), L"A");  // of the last read
}

TEST_F(Arrangement, AJoinOfMoreThanItsLimitErasesOnlyTheTextsItJoined) {
  AcDbObjectIdArray selected;
  // The x rises with the index, so the first 255 are also the leftmost and the joined string needs
  // no reordering.
  for (int i = 0; i < 300; ++i) selected.append(addText(L"字", i, 0));
  ASSERT_TRUE(text::joinTexts(selected));
  const std::vector<AcDbObjectId> left = texts();
  ASSERT_EQ(left.size(), 46u);  // the 45 left alone and the joined text
  for (int i = 255; i < 300; ++i) EXPECT_EQ(stringOf(selected[i]), L"字") << i;
  // The joined text was appended last and therefore stands at the end of the drawing order.
  EXPECT_EQ(stringOf(left.back()), std::wstring(255, L'字'));
}

TEST_F(Arrangement, ExplodeMakesCharacterTextsAndErasesTheTextOnlyThen) {
  struct Case {
    std::wstring string;
    size_t made;  // character texts; 0: the text stays
  };
  // The emoji must become one text and not two halves, so the third string gives two. The empty
  // string makes nothing, and the single entity then counted is the source itself.
  for (const Case& c : std::vector<Case>{
           {L"道路", 2},
           {std::wstring(2000, L'地'), 2000},
           {L"\U0001F333€", 2},  // outside GBK
           {L"", 0},
       }) {
    // A new drawing for each case, so that the entity count below holds only what this case made.
    TestDrawing fresh;
    auto* text = new AcDbText(AcGePoint3d(5, 5, 0), c.string.c_str(), fresh.db.textstyle(), 2, 0);
    AcDbObjectId id;
    ASSERT_TRUE(M_Append(text, id));
    text->close();
    EXPECT_EQ(text::explodeText(id), c.made > 0) << c.string.size();
    const std::vector<AcDbObjectId> left = texttest::modelSpaceEntities(fresh.db);
    EXPECT_EQ(left.size(), c.made > 0 ? c.made : 1u) << c.string.size();
    Opened<AcDbText> original(id, AcDb::kForRead);
    EXPECT_EQ(bool(original), c.made == 0) << c.string.size();
  }
}

TEST_F(Arrangement, ExplodedCharactersOfAJustifiedTextStandWhereTheyStoodInIt) {
  struct Case {
    AcDb::TextHorzMode mode;
    double fraction;  // of its width at which the alignment point lies
  };
  for (const Case& c : {Case{AcDb::kTextCenter, 0.5}, Case{AcDb::kTextRight, 1}}) {
    TestDrawing fresh;
    auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"道路A", fresh.db.textstyle(), 2, 0);
    text->setHorizontalMode(c.mode);
    text->setAlignmentPoint(AcGePoint3d(50, 10, 0));
    AcDbObjectId id;
    ASSERT_TRUE(M_Append(text, id));
    text->close();
    ASSERT_TRUE(text::explodeText(id));
    const double whole = width(L"道路A", 2);
    const std::wstring chars = L"道路A";
    const std::vector<AcDbObjectId> made = texttest::modelSpaceEntities(fresh.db);
    ASSERT_EQ(made.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      Opened<AcDbText> character(made[i], AcDb::kForRead);
      EXPECT_EQ(character->horizontalMode(), c.mode);
      const double before = width(chars.substr(0, i).c_str(), 2);
      const double own = width(chars.substr(i, 1).c_str(), 2);
      // The whole text starts at 50 - fraction * whole, and each character's own point lies the
      // same fraction along its own width. With widths of 4, 4 and 2, a centred text starts at 45
      // and its characters are centred at 47, 51 and 54; a right-justified one starts at 40 and
      // they end at 44, 48 and 50.
      EXPECT_NEAR(character->alignmentPoint().x, 50 - c.fraction * whole + before + c.fraction * own,
                  1e-9)
          << i;
      EXPECT_NEAR(character->alignmentPoint().y, 10, 1e-9);
    }
  }
}

TEST_F(Arrangement, AlignmentPutsTheEdgeOfEachModeOnTheValue) {
  struct Case {
    int mode;
    double value;
    double alignX, alignY;  // for a text "道路" at (10, 20), w its width
  };
  const double w = width(L"道路");
  // The column modes leave the y of 20 alone, while the row mode keeps the left edge at 10, which
  // puts the centre at 10 + w / 2.
  for (const Case& c : std::initializer_list<Case>{
           {text::kAlignLeft, 50, 50 + w / 2, 20},
           {text::kAlignCentre, 50, 50, 20},
           {text::kAlignRight, 50, 50 - w / 2, 20},
           {text::kAlignRow, 70, 10 + w / 2, 70},
       }) {
    // A new text for each mode, since the one before has already been moved and centred.
    const AcDbObjectId id = addText(L"道路", 10, 20);
    AcDbObjectIdArray ids;
    ids.append(id);
    text::alignTexts(ids, c.mode, c.value);
    Opened<AcDbText> text(id, AcDb::kForRead);
    EXPECT_EQ(text->horizontalMode(), AcDb::kTextCenter) << c.mode;
    EXPECT_EQ(text->verticalMode(), AcDb::kTextBase);
    EXPECT_NEAR(text->alignmentPoint().x, c.alignX, 1e-9) << c.mode;
    EXPECT_NEAR(text->alignmentPoint().y, c.alignY, 1e-9) << c.mode;
  }
}

TEST_F(Arrangement, ACentredTextKeepsItsCentreOnARowAndItsEdgesOnAColumn) {
  const AcDbObjectId id = addText(L"道路", 0, 0);
  AcDbObjectIdArray ids;
  ids.append(id);
  text::alignTexts(ids, text::kAlignCentre, 50);
  // The text now starts at 50 - w / 2, and the row mode adds w / 2 to that start, so the centre
  // stays at 50. Adding it to the centre instead would shift the text half its width to the right.
  text::alignTexts(ids, text::kAlignRow, 70);
  {
    Opened<AcDbText> text(id, AcDb::kForRead);
    EXPECT_NEAR(text->alignmentPoint().x, 50, 1e-9);
    EXPECT_NEAR(text->alignmentPoint().y, 70, 1e-9);
  }
  EXPECT_NEAR(text::TextRowY(id), 70, 1e-9);
  // The old centre plays no part on a column: the left edge goes to 10, whatever the justification
  // was.
  text::alignTexts(ids, text::kAlignLeft, 10);
  Opened<AcDbText> text(id, AcDb::kForRead);
  EXPECT_NEAR(text->alignmentPoint().x, 10 + width(L"道路") / 2, 1e-9);
}

TEST_F(Arrangement, EvenSpacingKeepsTheTopTextAndNeedsThreeTexts) {
  const AcDbObjectId top = addText(L"一", 0, 100), low = addText(L"三", 0, 40),
                     mid = addText(L"二", 0, 95);
  AcDbObjectIdArray two;
  two.append(top);
  two.append(low);
  // With two texts the call returns at once, which the unchanged height of 40 confirms.
  text::spaceTextsEvenly(two);
  EXPECT_EQ(text::TextRowY(low), 40);
  AcDbObjectIdArray three;
  // Handed over out of order, so the result depends on the sort by height. The step is (100 - 40)
  // / 2 = 30, which brings the middle text from 95 down to 70.
  three.append(low);
  three.append(top);
  three.append(mid);
  text::spaceTextsEvenly(three);
  EXPECT_EQ(text::TextRowY(top), 100);
  EXPECT_EQ(text::TextRowY(mid), 70);
  EXPECT_EQ(text::TextRowY(low), 40);
  // The circle's centre lies at y 9, so the 0 shows that an entity which is no text is not
  // measured.
  EXPECT_EQ(text::TextRowY(add(new AcDbCircle(AcGePoint3d(0, 9, 0), AcGeVector3d::kZAxis, 1))), 0);
}

TEST_F(Arrangement, TextsTurnedParallelToALineReadLeftToRight) {
  struct Case {
    double lineDegrees;
    double rotationDegrees;
  };
  // 180 and 100 lose half a turn and 30 stays as it is; 270 is the upper bound, which still counts
  // and gives 90.
  for (const Case& c : std::initializer_list<Case>{{180, 0}, {100, -80}, {30, 30}, {270, 90}}) {
    EXPECT_NEAR(text::readableAngle(c.lineDegrees * kPi / 180), c.rotationDegrees * kPi / 180,
                1e-12)
        << c.lineDegrees;
  }
  const AcDbObjectId id = addText(L"路", 0, 0);
  // Starts at (100, 0) and runs 50 long at 100 degrees, so a pick at its start point finds it.
  add(new AcDbLine(AcGePoint3d(100, 0, 0), AcGePoint3d(100 + std::cos(kPi * 100 / 180) * 50,
                                                      std::sin(kPi * 100 / 180) * 50, 0)));
  add(new AcDbCircle(AcGePoint3d(300, 0, 0), AcGeVector3d::kZAxis, 10));
  {
    // The answers are the pick of the line, the selection of everything and the empty one that
    // ends the selection. The block ends them before the next script begins.
    ScriptedAnswers answers{L"100,0", L"ALL", L""};
    text::txtbyln();
  }
  {
    Opened<AcDbText> text(id, AcDb::kForRead);
    EXPECT_NEAR(text->rotation(), -80 * kPi / 180, 1e-9);
  }
  // The point (310, 0) lies on the circle of radius 10 around (300, 0). A circle has no direction,
  // so the angle stays 0, and the text has to come back from the -80 degrees set before.
  ScriptedAnswers answers{L"310,0", L"ALL", L""};
  text::txtbyln();
  Opened<AcDbText> text(id, AcDb::kForRead);
  EXPECT_NEAR(text->rotation(), 0, 1e-12);
}

TEST_F(Arrangement, TheCommandsAskTheirPointOrSelectionThenArrange) {
  const AcDbObjectId a = addText(L"甲", 0, 0), b = addText(L"乙", 20, 30);
  CapturedOutput out;
  {
    ScriptedAnswers answers{L"5,0", L"ALL", L""};
    text::txtlef();
  }
  // The label constant has neither the line break nor the colon; the point prompt puts them round
  // it.
  EXPECT_NE(out.text().find(L"\n输入列左对齐点:"), std::wstring::npos);
  for (AcDbObjectId id : {a, b}) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    // The width of the first character serves for both texts, which takes the two to be equally
    // wide.
    EXPECT_NEAR(text->alignmentPoint().x, 5 + width(L"甲") / 2, 1e-9);
  }
  {
    // No selection is scripted, because the command ends at the cancelled point.
    ScriptedAnswers answers{L"*cancel*"};
    text::txtline();
  }
  {
    ScriptedAnswers answers{L"ALL", L""};
    text::txtlnk();
  }
  const std::vector<AcDbObjectId> left = texts();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(stringOf(left[0]), L"甲乙");
}

TEST_F(Arrangement, ExplodingAMultilineTextLeavesTheHostsTexts) {
  auto* mtext = new AcDbMText;
  // The \P is the paragraph break of a multiline text, so the host's explode leaves one
  // single-line text for each of the two paragraphs.
  mtext->setContents(L"绿地\\P水面");
  mtext->setTextHeight(3);
  mtext->setLocation(AcGePoint3d(0, 0, 0));
  const AcDbObjectId id = add(mtext);
  // The text hangs down from its insertion point at the origin, so a pick slightly right of and
  // below it hits the first line.
  ScriptedAnswers answers{L"1,-1"};
  text::txtexp();
  Opened<AcDbMText> gone(id, AcDb::kForRead);
  EXPECT_FALSE(gone);
  std::vector<std::wstring> strings;
  for (AcDbObjectId each : texts()) strings.push_back(stringOf(each));
  EXPECT_EQ(strings, (std::vector<std::wstring>{L"绿地", L"水面"}));
}

}  // namespace
