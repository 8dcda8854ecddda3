// Trees as the planner handles them: replaced by kind or by selection, scaled to a radius alone
// or with their kind, numbered through the dialog and listed in rows and columns.
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"
#include "text/landscape/common/tests/landscape_drawing.h"
#include "text/landscape/trees/tree_labels.h"
#include "text/landscape/trees/trees_commands.h"
#include "text/landscape/trees/trees_memory.h"

namespace {

// Plants block references as trees in a scratch drawing and runs the tree commands on scripted
// picks and dialog input. Trees are picked by a point on their outline, so the coordinates in the
// answers depend on the size given to addKind.
class Trees : public landscapetest::LandscapeDrawingOn<RunnerTest> {
 protected:
  // A tree kind: a block of a w by h rectangle about its base point.
  AcDbObjectId addKind(const wchar_t* name, double w = 4, double h = 3) {
    auto* block = new AcDbBlockTableRecord;
    block->setName(name);
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    AcDbObjectId id;
    table->add(id, block);
    auto* outline = new AcDbPolyline;
    // The rectangle is centred on the base point, so with the default 4 by 3 its right edge lies 2
    // to the right of the insertion point; that is why a tree at (100,100) is picked at (102,100).
    const AcGePoint2d corners[] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    for (unsigned int i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
    outline->setClosed(true);
    AcDbObjectId outlineId;
    block->appendAcDbEntity(outlineId, outline);
    outline->close();
    block->close();
    return id;
  }
  AcDbObjectId plant(AcDbObjectId kind, double x, double y, double scale = 1,
                     AcDbObjectId space = AcDbObjectId()) {
    auto* tree = new AcDbBlockReference(AcGePoint3d(x, y, 0), kind);
    tree->setScaleFactors(AcGeScale3d(scale, scale, scale));
    // Without a space the tree goes through the fixture's addEntity; a given space, such as paper
    // space, gets it directly.
    if (space.isNull()) return addEntity(tree);
    Opened<AcDbBlockTableRecord> owner(space, AcDb::kForWrite);
    AcDbObjectId id;
    owner->appendAcDbEntity(id, tree);
    tree->close();
    return id;
  }
  static AcDbObjectId kindOf(AcDbObjectId tree) {
    return Opened<AcDbBlockReference>(tree, AcDb::kForRead)->blockTableRecord();
  }
  static AcGeScale3d scaleOf(AcDbObjectId tree) {
    return Opened<AcDbBlockReference>(tree, AcDb::kForRead)->scaleFactors();
  }
  // A label as BHDim leaves it.
  void addLabel(const wchar_t* number, const wchar_t* name) {
    auto* label = new AcDbText(AcGePoint3d(0, 0, 0), number, AcDbObjectId(), 3.5, 0);
    label->setLayer(M_GetLayerText(L"TX-COD", 1));
    // This extended data is what makes the text a label for hzsb, and what entries() uses to leave
    // it out.
    M_AddXdata(label, text::kLabelApplication, name);
    addEntity(label);
  }
  // The list entries written by hzsb: string and position.
  struct Entry {
    CString string;
    AcGePoint3d at;
  };
  std::vector<Entry> entries() {
    std::vector<Entry> found;
    for (AcDbObjectId id : madeOf<AcDbText>()) {
      Opened<AcDbText> t(id, AcDb::kForRead);
      CString name;
      // Labels and list entries are both texts on the same layer; those without the label's
      // extended data are the entries.
      if (!M_GetXdata(t.get(), text::kLabelApplication, name))
        found.push_back({t->textStringCopy(), t->position()});
    }
    return found;
  }
};

TEST_F(Trees, APickedKindChangesAllFiftyTreesOfItInEveryLayoutAndEnterOnlyTheSelected) {
  const AcDbObjectId pine = addKind(L"松");
  const AcDbObjectId willow = addKind(L"柳");
  const AcDbObjectId elm = addKind(L"榆");
  std::vector<AcDbObjectId> pines;
  for (int i = 0; i < 45; ++i) pines.push_back(plant(pine, 10.0 * i, 0));
  // Five pines stand in paper space at the same coordinates as the first five in model space, to
  // show that a change by kind reaches beyond the current space.
  for (int i = 0; i < 5; ++i) pines.push_back(plant(pine, 10.0 * i, 0, 1, drawing.db.paperSpaceId()));
  const AcDbObjectId target = plant(willow, 0, 100);
  const AcDbObjectId other = plant(elm, 0, 200);

  // The first point hits the willow's right edge and gives the new block, the second hits the
  // first pine and gives the kind to replace.
  ScriptedAnswers byKind{L"2,100", L"2,0"};
  text::ReplaceTree();
  EXPECT_EQ(byKind.remaining(), 0u);
  for (AcDbObjectId tree : pines) EXPECT_EQ(kindOf(tree), willow);
  EXPECT_EQ(kindOf(other), elm);

  // Enter at the second question: only the trees then selected.
  ScriptedAnswers bySelection{L"2,200", L"", L"12,0", L"22,0", L""};
  text::ReplaceTree();
  EXPECT_EQ(bySelection.remaining(), 0u);
  for (size_t i = 0; i < pines.size(); ++i)
    EXPECT_EQ(kindOf(pines[i]), i == 1 || i == 2 ? elm : willow) << i;
  EXPECT_EQ(kindOf(target), willow);
}

TEST_F(Trees, APickThatIsNoTreeChangesNothing) {
  const AcDbObjectId pine = addKind(L"松");
  const AcDbObjectId tree = plant(pine, 0, 0);
  addPolyline({{100, 0}, {110, 0}}, false);
  // The point lies on the polyline, which has no block, so the command ends after one question and
  // a single answer is enough.
  ScriptedAnswers answers{L"105,0"};
  text::ReplaceTree();
  EXPECT_EQ(answers.remaining(), 0u);
  EXPECT_EQ(kindOf(tree), pine);
}

TEST_F(Trees, ATreeOfFourByThreeTakesTheEnteredRadiusAboutItsInsertionPoint) {
  const AcDbObjectId kind = addKind(L"香樟");
  const AcDbObjectId tree = plant(kind, 100, 100);
  // The larger side is 4, so the present radius is 2 and entering 3 gives a scale of 1.5. The
  // insertion point is the base and does not move. The cancel ends the command's loop.
  ScriptedAnswers answers{L"102,100", L"3", L"*cancel*"};
  text::TreeScale();
  EXPECT_EQ(answers.remaining(), 0u);
  EXPECT_NEAR(scaleOf(tree).sx, 1.5, 1e-9);
  EXPECT_NEAR(scaleOf(tree).sy, 1.5, 1e-9);
  Opened<AcDbBlockReference> scaled(tree, AcDb::kForRead);
  EXPECT_TRUE(scaled->position().isEqualTo(AcGePoint3d(100, 100, 0)));
}

TEST_F(Trees, ModeOneScalesEveryTreeOfTheKindByTheSameRatioUniformly) {
  const AcDbObjectId kind = addKind(L"香樟");
  const AcDbObjectId picked = plant(kind, 100, 100);
  const AcDbObjectId big = plant(kind, 200, 100, 2);
  const AcDbObjectId stretched = addEntity([&] {
    auto* t = new AcDbBlockReference(AcGePoint3d(300, 100, 0), kind);
    // Unequal scales show that the result is built from the x scale alone: 2 times 1.5 gives 3 on
    // all three axes, not 3, 1.5 and 1.5.
    t->setScaleFactors(AcGeScale3d(2, 1, 1));
    return t;
  }());
  // S and 1 set the mode before the pick. The picked tree goes from 1 to 1.5, and that ratio takes
  // the big one from 2 to 3.
  ScriptedAnswers answers{L"S", L"1", L"102,100", L"3", L"*cancel*"};
  text::TreeScale();
  EXPECT_EQ(answers.remaining(), 0u);
  EXPECT_EQ(text::treesMemory().scaleMode, 1);
  EXPECT_NEAR(scaleOf(picked).sx, 1.5, 1e-9);
  EXPECT_NEAR(scaleOf(big).sx, 3, 1e-9);
  const AcGeScale3d s = scaleOf(stretched);
  EXPECT_NEAR(s.sx, 3, 1e-9);
  EXPECT_NEAR(s.sy, 3, 1e-9);
  EXPECT_NEAR(s.sz, 3, 1e-9);
}

TEST_F(Trees, ACancelledPauseKeepsEveryTreeAsItWas) {
  const AcDbObjectId kind = addKind(L"香樟");
  const AcDbObjectId picked = plant(kind, 100, 100);
  const AcDbObjectId other = plant(kind, 200, 100, 2);
  text::treesMemory().scaleMode = 1;
  // The first cancel answers the radius pause, the second ends the loop. Mode 1 still runs over
  // the kind, but with ratio 1 / 1, so the other tree keeps its 2.
  ScriptedAnswers answers{L"102,100", L"*cancel*", L"*cancel*"};
  text::TreeScale();
  EXPECT_NEAR(scaleOf(picked).sx, 1, 1e-9);
  EXPECT_NEAR(scaleOf(other).sx, 2, 1e-9);
}

TEST_F(Trees, TheLabelDialogOffersTheNumberAfterTheLastEnteredAndRefusesOneOutOfRange) {
  // 1054 and 1055 are the dialog's number and name controls; confirming 12 makes 13 the next
  // number offered.
  play({L"set 1054 12", L"set 1055 香樟", L"click ok"});
  {
    ScriptedAnswers place{L"50,60"};
    text::BHDim();
    EXPECT_EQ(place.remaining(), 0u);
  }
  EXPECT_EQ(text::treesMemory().nextLabelNumber, 13);
  const std::vector<AcDbObjectId> labels = madeOf<AcDbText>();
  ASSERT_EQ(labels.size(), 1u);
  {
    Opened<AcDbText> label(labels[0], AcDb::kForRead);
    EXPECT_EQ(label->textStringCopy(), L"12");
    EXPECT_TRUE(label->position().isEqualTo(AcGePoint3d(50, 60, 0)));
    EXPECT_EQ(CString(label->layer()), M_GetLayerText(L"TX-COD", 0));
    EXPECT_DOUBLE_EQ(label->height(), 3.5);
    EXPECT_DOUBLE_EQ(label->widthFactor(), 1);
    AcDbObjectId style;
    M_GetPxaStyle(1, style);
    EXPECT_EQ(label->textStyle(), style);
    CString name;
    EXPECT_TRUE(M_GetXdata(label.get(), text::kLabelApplication, name));
    EXPECT_EQ(name, L"香樟");
  }
  // 0 and 10001 each bring up a message that takes a click of its own, and the dialog stays open
  // until 9 is accepted.
  play({L"show", L"set 1054 0", L"click ok", L"click ok", L"set 1054 10001", L"click ok",
        L"click ok", L"set 1054 9", L"click ok"});
  {
    ScriptedAnswers place{L"*cancel*"};
    text::BHDim();
  }
  EXPECT_TRUE(shown(L" 1054 edit \"13\"")) << transcript();
  EXPECT_TRUE(shown(L"message \"cadhost\" \"请输入一个介于 1 和 10000 之间的整数。\" ok"))
      << transcript();
  // The number counts from the one entered, not from the 13 offered, and moves on although the
  // placing was cancelled.
  EXPECT_EQ(text::treesMemory().nextLabelNumber, 10);
  // A cancelled drag leaves the label at the origin.
  ASSERT_EQ(madeOf<AcDbText>().size(), 2u);
  Opened<AcDbText> second(madeOf<AcDbText>()[1], AcDb::kForRead);
  EXPECT_EQ(second->textStringCopy(), L"9");
  EXPECT_TRUE(second->position().isEqualTo(AcGePoint3d(0, 0, 0)));
}

TEST_F(Trees, TheListRunsByNumberInRowsOfTheColumnsAndListsTheLabelsAgainNextTime) {
  addLabel(L"3", L"银杏");
  addLabel(L"1", L"香樟");
  addLabel(L"2", L"桂花");
  // Two columns from (100,100) with height 3.5: the second entry stands 20 heights, or 70, to the
  // right, and the third starts a new row 2 heights, or 7, lower.
  ScriptedAnswers answers{L"2", L"100,100"};
  text::hzsb();
  EXPECT_EQ(answers.remaining(), 0u);
  const double h = 3.5;
  std::vector<Entry> list = entries();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].string, L"1.    香樟");
  EXPECT_EQ(list[1].string, L"2.    桂花");
  EXPECT_EQ(list[2].string, L"3.    银杏");
  EXPECT_TRUE(list[0].at.isEqualTo(AcGePoint3d(100, 100, 0)));
  EXPECT_TRUE(list[1].at.isEqualTo(AcGePoint3d(100 + 20 * h, 100, 0)));
  EXPECT_TRUE(list[2].at.isEqualTo(AcGePoint3d(100, 100 - 2 * h, 0)));

  // The entries carry no label data: the next run lists the three labels again.
  ScriptedAnswers again{L"1", L"0,0"};
  text::hzsb();
  EXPECT_EQ(again.remaining(), 0u);
  list = entries();
  ASSERT_EQ(list.size(), 6u);
  // The three older entries remain, so index 5 is the third entry of this run; in one column it
  // stands two rows, or 14, below the insertion point.
  EXPECT_TRUE(list[5].at.isEqualTo(AcGePoint3d(0, -4 * h, 0)));
}

TEST_F(Trees, ALabelBeginningWithALetterIsNumberZeroAndANoColumnCountWritesNothing) {
  addLabel(L"5", L"银杏");
  addLabel(L"A7", L"雪松");
  {
    // A count of 0 ends the command before the insertion point is asked, so one answer is enough.
    ScriptedAnswers none{L"0"};
    text::hzsb();
    EXPECT_EQ(none.remaining(), 0u);
    EXPECT_TRUE(entries().empty());
  }
  // The empty line takes the default of one column. A7 does not begin with a digit and counts as
  // 0, which sorts it ahead of 5.
  ScriptedAnswers answers{L"", L"0,0"};
  text::hzsb();
  const std::vector<Entry> list = entries();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].string, L"0.    雪松");
  EXPECT_EQ(list[1].string, L"5.    银杏");
}

TEST(TreeLabels, AnEntryCutsItsNumberAndFullStopToSixCharacters) {
  struct Case {
    int number;
    const wchar_t* expected;
  };
  // Short numbers are padded to six characters: 1 gives the digit, the full stop and four spaces.
  // 12345 with its stop fits exactly, 123456 loses the stop, and 1234567 loses its last digit too.
  const Case cases[] = {
      {1, L"1.    名"}, {12345, L"12345.名"}, {123456, L"123456名"}, {1234567, L"123456名"}};
  for (const Case& c : cases) EXPECT_EQ(text::listEntryText(c.number, L"名"), c.expected);
  // Reading stops at the first character that is no digit, and a text without digits gives 0.
  EXPECT_EQ(text::labelNumber(L"12a3"), 12);
  EXPECT_EQ(text::labelNumber(L""), 0);
}

}  // namespace
