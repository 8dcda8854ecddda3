// Attributes to texts and back, block references exploded with their attributes, and black and
// white with the colours given back.
#include <gtest/gtest.h>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/minsert_block.h"
#include "host/db/text.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/attributes/attributes_commands.h"
#include "object/tools/attributes/black_white.h"
#include "plandb/helpers/drawing_settings.h"

namespace {

using namespace editingtest;

AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }

// The strings of the live texts (not attributes or definitions) of model space, in drawing order.
std::vector<std::wstring> plainTexts() {
  // Opened<AcDbText> also admits attributes and definitions, which derive from AcDbText, so isA is
  // compared with the exact class.
  std::vector<std::wstring> found;
  Opened<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    if (text && !text->isErased() && text->isA() == AcDbText::desc())
      found.push_back(text->textStringConst());
  }
  return found;
}

int countOf(const AcRxClass* kind) {
  int n = 0;
  Opened<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds())
    if (Opened<AcDbEntity> e{id, AcDb::kForRead}; e && !e->isErased() && e->isA() == kind) ++n;
  return n;
}

// Fixture for the commands: tagged supplies a block reference with one visible and one hidden
// attribute, and the tests answer the prompts through run, in the order in which the command asks.
// The block definition is shared by the calls of one test, the references are not.
class Attributes : public Editing {
 protected:
  // A block of a circle and two attribute definitions, NAME visible and CODE hidden (made on the
  // first call), and a new reference of it with their values.
  static AcDbObjectId tagged() {
    AcDbObjectId block;
    // The temporary closes the block table at the end of this condition, before it is opened for
    // write below.
    if (Opened<AcDbBlockTable>(db()->blockTableId(), AcDb::kForRead)->getAt(L"TAGGED", block) ==
        Acad::eOk)
      return referenceOf(block);
    {
      Opened<AcDbBlockTable> table(db()->blockTableId(), AcDb::kForWrite);
      auto* record = new AcDbBlockTableRecord();
      record->setName(L"TAGGED");
      table->add(block, record);
      auto* circle = new AcDbCircle({0, 0, 0}, {0, 0, 1}, 5);
      record->appendAcDbEntity(circle);
      circle->close();
      // The arguments are position, string, tag and prompt: the definitions carry an empty string,
      // and the values come with each reference.
      auto* name = new AcDbAttributeDefinition({0, 6, 0}, L"", L"NAME", L"name");
      name->setDatabaseDefaults();
      record->appendAcDbEntity(name);
      name->close();
      auto* code = new AcDbAttributeDefinition({0, -6, 0}, L"", L"CODE", L"code");
      code->setDatabaseDefaults();
      code->setInvisible(true);
      record->appendAcDbEntity(code);
      code->close();
      record->close();
    }
    return referenceOf(block);
  }
  // Places a reference at (100, 0, 0) on layer 0. Constructing one does not create attributes from
  // the definitions, so they are added by hand, NAME before CODE, the order in which plainTexts
  // later finds their texts.
  static AcDbObjectId referenceOf(AcDbObjectId block) {
    auto* reference = new AcDbBlockReference({100, 0, 0}, block);
    const AcDbObjectId id = append(reference, L"0");
    Opened<AcDbBlockReference> open(id, AcDb::kForWrite);
    const std::pair<const wchar_t*, const wchar_t*> values[] = {{L"NAME", L"办公楼"},
                                                              {L"CODE", L"B1"}};
    for (const auto& [tag, value] : values) {
      auto* attribute = new AcDbAttribute({100, 0, 0}, value, tag);
      attribute->setDatabaseDefaults();
      // explodatt looks at the attribute's own flag, not at the definition's, so the hidden state
      // is set here again.
      attribute->setInvisible(std::wstring(tag) == L"CODE");
      open->appendAttribute(attribute);
      attribute->close();
    }
    return id;
  }
};

TEST_F(Attributes, Att2txtTurnsADefinitionIntoItsTagAndATextIntoADefinition) {
  layer(L"标注", 3);
  // String, tag and prompt all differ, so the result shows which one was taken; the centre
  // alignment and the height 4 show the placement carried over.
  auto* definition = new AcDbAttributeDefinition({10, 20, 0}, L"default", L"NAME", L"prompt");
  definition->setHorizontalMode(AcDb::kTextCenter);
  definition->setAlignmentPoint({12, 20, 0});
  definition->setHeight(4);
  const AcDbObjectId source = append(definition, L"标注");
  auto* room = new AcDbText({50, 50, 0}, L"ROOM");
  room->setRotation(0.25);
  const AcDbObjectId plain = append(room, L"0");

  // Choice first, then the two picks; the empty answer ends the selection.
  run(&object::att2txt, {L"0", handleOf(source), handleOf(plain), L""});
  EXPECT_TRUE(source.isErased());
  EXPECT_FALSE(plain.isErased()) << "a plain text is left alone";
  const std::vector<AcDbObjectId> onNotes = onLayer(L"标注");
  ASSERT_EQ(onNotes.size(), 1u);
  Opened<AcDbText> text(onNotes[0], AcDb::kForRead);
  EXPECT_EQ(text->isA(), AcDbText::desc());
  EXPECT_STREQ(text->textStringConst(), L"NAME");
  EXPECT_EQ(text->horizontalMode(), AcDb::kTextCenter);
  EXPECT_TRUE(text->alignmentPoint().isEqualTo({12, 20, 0}));
  EXPECT_DOUBLE_EQ(text->height(), 4);
  text.close();

  run(&object::att2txt, {L"1", handleOf(plain), L""});
  EXPECT_TRUE(plain.isErased());
  const std::vector<AcDbObjectId> all = allEntities();
  Opened<AcDbAttributeDefinition> made(all.back(), AcDb::kForRead);
  ASSERT_TRUE(made);
  EXPECT_STREQ(made->tagConst(), L"ROOM");
  EXPECT_STREQ(made->promptConst(), L"ROOM");
  EXPECT_STREQ(made->textStringConst(), L"ROOM");
  EXPECT_FALSE(made->isInvisible());
  EXPECT_DOUBLE_EQ(made->rotation(), 0.25);
}

// Each case explodes a fresh reference; NAME is visible and CODE hidden, so choice 0 keeps one
// text, 1 both and 2 none, while the circle is placed each time.
TEST_F(Attributes, ExplodattKeepsVisibleAllOrNoAttributesByTheChoice) {
  const struct {
    const wchar_t* choice;
    std::vector<std::wstring> texts;
  } cases[] = {
      {L"0", {L"办公楼"}},
      {L"1", {L"办公楼", L"B1"}},
      {L"2", {}},
  };
  for (const auto& c : cases) {
    const AcDbObjectId reference = tagged();
    // explodatt asks for its number after the selection, so the choice follows the empty answer.
    run(&object::explodatt, {handleOf(reference), L"", c.choice});
    EXPECT_TRUE(reference.isErased()) << wideToUtf8(c.choice);
    EXPECT_EQ(plainTexts(), c.texts) << wideToUtf8(c.choice);
    EXPECT_EQ(countOf(AcDbCircle::desc()), 1) << "the geometry, placed";
    EXPECT_EQ(countOf(AcDbAttributeDefinition::desc()), 0) << "definitions left out";
    // Empties model space, or the next case would count this one's circle and texts; the block
    // definition stays and tagged finds it again.
    for (AcDbObjectId id : allEntities()) Opened<AcDbEntity>(id, AcDb::kForWrite)->erase();
  }
}

TEST_F(Attributes, ExplodattSplitsAMultipleInsertIntoSingleReferencesAndKeepsIt) {
  const AcDbObjectId single = tagged();
  AcDbObjectId block;
  {
    Opened<AcDbBlockReference> reference(single, AcDb::kForWrite);
    block = reference->blockTableRecord();
    reference->erase();
  }
  // Three columns 10 apart and two rows 5 apart: six places.
  auto* multiple = new AcDbMInsertBlock({0, 0, 0}, block, 3, 2, 10, 5);
  const AcDbObjectId id = append(multiple, L"房屋");
  {
    Opened<AcDbMInsertBlock> open(id, AcDb::kForWrite);
    // The attribute stands (1, 1) from the insert's place, and each split reference should carry
    // its copy at the same distance.
    auto* attribute = new AcDbAttribute({1, 1, 0}, L"办公楼", L"NAME");
    attribute->setDatabaseDefaults();
    open->appendAttribute(attribute);
    attribute->close();
  }
  // The number is asked for in either case, but a split makes no use of it.
  run(&object::explodatt, {handleOf(id), L"", L"1"});
  EXPECT_FALSE(id.isErased()) << "the multiple insert stays";
  std::vector<AcGePoint3d> places, attributes;
  // Single references take the layer of the multiple insert, so the search by layer finds them
  // along with the insert itself, which is skipped.
  for (AcDbObjectId made : onLayer(L"房屋")) {
    if (made == id) continue;
    Opened<AcDbBlockReference> reference(made, AcDb::kForRead);
    ASSERT_TRUE(reference);
    EXPECT_EQ(AcDbMInsertBlock::cast(reference.get()), nullptr);
    EXPECT_EQ(reference->blockTableRecord(), block);
    places.push_back(reference->position());
    std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
    for (; !it->done(); it->step())
      attributes.push_back(Opened<AcDbAttribute>(it->objectId(), AcDb::kForRead)->position());
  }
  // The column changes fastest, as in splitMultipleInsert's loops: the last place is column 2, row
  // 1, at (2 x 10, 1 x 5).
  const std::vector<AcGePoint3d> expected = {{0, 0, 0},  {10, 0, 0}, {20, 0, 0},
                                             {0, 5, 0},  {10, 5, 0}, {20, 5, 0}};
  ASSERT_EQ(places.size(), expected.size());
  ASSERT_EQ(attributes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(places[i].isEqualTo(expected[i])) << i;
    EXPECT_TRUE(attributes[i].isEqualTo(expected[i] + AcGeVector3d(1, 1, 0))) << i;
  }
}

TEST(ColourRecord, FormattedAndReadBackAtTheFirstSemicolon) {
  // The name is written unescaped, so a semicolon inside it stays as it is.
  EXPECT_EQ(object::colourRecord(L"道路;红线", 256), CString(L"道路;红线;256"));
  const struct {
    const wchar_t* record;
    bool read;
    const wchar_t* name;
    int index;
  } cases[] = {
      {L"0;7", true, L"0", 7},
      {L"2A;0", true, L"2A", 0},
      {L"A;B;3", true, L"A", 0},
      {L"noseparator", false, L"", 0},
  };
  for (const auto& c : cases) {
    CString name;
    // Starting at -1 makes sure an index of 0 was really written, as by "2A;0" and by "A;B;3",
    // where wcstol finds no digits in "B;3".
    int index = -1;
    EXPECT_EQ(object::parseColourRecord(c.record, name, index), c.read) << wideToUtf8(c.record);
    if (!c.read) continue;
    EXPECT_EQ(name, CString(c.name));
    EXPECT_EQ(index, c.index);
  }
}

// Three lines cover the cases: one coloured by its layer, one with its own colour 3 and one
// already 7, on a layer of colour 1.
TEST_F(Attributes, CvtblackThenUnblackGivesEveryColourBack) {
  layer(L"红", 1);
  const AcDbObjectId byLayer = addLine(L"红", {0, 0, 0}, {1, 0, 0});
  const AcDbObjectId green = addLine(L"红", {0, 1, 0}, {1, 1, 0});
  setColourIndex(green, 3);
  const AcDbObjectId white = addLine(L"红", {0, 2, 0}, {1, 2, 0});
  setColourIndex(white, 7);

  run(&object::cvtblack, {L"Y"});
  const auto colourOf = [](AcDbObjectId id) {
    return static_cast<int>(Opened<AcDbEntity>(id, AcDb::kForRead)->colorIndex());
  };
  const auto layerColour = [] {
    AcDbObjectId id;
    Opened<AcDbLayerTable>(db()->layerTableId(), AcDb::kForRead)->getAt(L"红", id);
    return static_cast<int>(Opened<AcDbLayerTableRecord>(id, AcDb::kForRead)->color().colorIndex());
  };
  EXPECT_EQ(layerColour(), 7);
  for (AcDbObjectId id : {byLayer, green, white}) EXPECT_EQ(colourOf(id), 7);
  for (const CString& record : object::readRecords(db(), L"cvtentblack"))
    EXPECT_NE(record.Left(record.Find(L';')), CString(handleOf(white).c_str()))
        << "an entity already 7 is not recorded";
  CString flag;
  M_GetXrecord(L"blackflg", flag);
  EXPECT_EQ(flag, CString(L"1"));

  EXPECT_EQ(run(&object::unblack, {}).find(L"无恢复信息"), std::wstring::npos);
  EXPECT_EQ(layerColour(), 1);
  // 256 is the index of ByLayer: the line follows its layer again rather than keeping a fixed
  // colour.
  EXPECT_EQ(colourOf(byLayer), 256);
  EXPECT_EQ(colourOf(green), 3);
  EXPECT_EQ(colourOf(white), 7);
  M_GetXrecord(L"blackflg", flag);
  EXPECT_EQ(flag, CString(L"0"));
  EXPECT_FALSE(object::readRecords(db(), L"cvtlayblack").empty()) << "the records stay";
  // The flag now reads "0", so unblack stops at its message although the records are still there.
  EXPECT_NE(run(&object::unblack, {}).find(L"\n无恢复信息!"), std::wstring::npos)
      << "a second restore";
}

TEST_F(Attributes, CvtblackAnsweredNoOrEnterChangesNothingAndASecondRunWarns) {
  const AcDbObjectId green = addLine(L"0", {0, 0, 0}, {1, 0, 0});
  setColourIndex(green, 3);
  // Enter and N both fail the comparison with Yes, so convertToBlack is not reached.
  for (const wchar_t* answer : {L"", L"N"}) {
    const std::wstring out = run(&object::cvtblack, {answer});
    EXPECT_NE(out.find(L"\n真的删除所有颜色吗[是(Y)/否(N)]<N>:"), std::wstring::npos);
    EXPECT_EQ(Opened<AcDbEntity>(green, AcDb::kForRead)->colorIndex(), 3);
    CString flag;
    EXPECT_FALSE(M_GetXrecord(L"blackflg", flag)) << "the flag as it was";
  }
  run(&object::cvtblack, {L"Y"});
  const std::wstring again = run(&object::cvtblack, {L"Y"});
  EXPECT_NE(again.find(L"\n再次处理会删除以前信息，是否继续[是(Y)/否(N)]<N>:"), std::wstring::npos);
  // The green line is 7 when the second run reaches it, so it is not collected; writeRecords
  // returns on the empty list and the record with 3 survives.
  run(&object::unblack, {});
  EXPECT_EQ(Opened<AcDbEntity>(green, AcDb::kForRead)->colorIndex(), 3)
      << "no entity changed the second time: the first run's entity records stay";
}

// Without the flag's xrecord isBlack is false, and unblack ends before reading records.
TEST_F(Attributes, UnblackOnADrawingNeverConvertedSaysSoAndChangesNothing) {
  const AcDbObjectId green = addLine(L"0", {0, 0, 0}, {1, 0, 0});
  setColourIndex(green, 3);
  EXPECT_NE(run(&object::unblack, {}).find(L"\n无恢复信息!"), std::wstring::npos);
  EXPECT_EQ(Opened<AcDbEntity>(green, AcDb::kForRead)->colorIndex(), 3);
}

}  // namespace
