// Attribute values of a block reference by tag, and the strings of texts and attributes.
#include <gtest/gtest.h>

#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"

namespace {

// A reference of the block 指标 in model space with the attributes 用地代码 = "R2", AREA = "1.5",
// "" = "x" (no tag).
class AttributeValues : public ::testing::Test {
 protected:
  void SetUp() override {
    AcDbObjectId blockId;
    {
      // The inner scope closes the block table before model space is opened. blockId is filled by
      // add and is needed for the reference below.
      Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
      auto* block = new AcDbBlockTableRecord;
      block->setName(L"指标");
      blocks->add(blockId, block);
      block->close();
    }
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    auto* ref = new AcDbBlockReference({0, 0, 0}, blockId);
    // Model space hands back the id through which the tests reopen the reference.
    space->appendAcDbEntity(reference, ref);
    for (auto [tag, text] : {std::pair{L"用地代码", L"R2"}, {L"AREA", L"1.5"}, {L"", L"x"}}) {
      auto* attribute = new AcDbAttribute({0, 0, 0}, text, tag);
      ASSERT_EQ(ref->appendAttribute(attribute), Acad::eOk);
      attribute->close();
    }
    // The new reference is still open for write, so it is closed before a test opens it again.
    ref->close();
  }

  // Tag and text of each attribute, in order.
  std::vector<std::pair<CString, CString>> attributes() {
    std::vector<std::pair<CString, CString>> out;
    // Reopens the reference for each call, so the list shows what the drawing holds now.
    Opened<AcDbBlockReference> ref(reference, AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> it(ref->attributeIterator());
    for (; !it->done(); it->step()) {
      Opened<AcDbAttribute> a(it->objectId(), AcDb::kForRead);
      out.emplace_back(M_GetEntAttStr(a.get()), M_GetEntTextStr(a.get()));
    }
    return out;
  }

  TestDrawing drawing;
  AcDbObjectId reference;
  CString tags[plandb::kAttributeSlots], values[plandb::kAttributeSlots];
};

// Tags match without regard to case: "area" in slot 3 and "AREA" in slot 7 both receive "1.5". The
// "old" filling shows that slots without a match are emptied and not merely skipped.
TEST_F(AttributeValues, EverySlotOfAMatchingTagIsFilledAndTheRestEmptied) {
  tags[3] = L"area";
  tags[7] = L"AREA";
  tags[9] = L"NONE";
  for (CString& v : values) v = L"old";
  Opened<AcDbBlockReference> ref(reference, AcDb::kForRead);
  EXPECT_EQ(M_GetAttribValu(ref.get(), tags, values), 1);
  for (int i = 0; i < plandb::kAttributeSlots; ++i)
    EXPECT_EQ(values[i], i == 3 || i == 7 ? L"1.5" : L"") << i;

  CString none[plandb::kAttributeSlots];
  none[0] = L"NONE";
  // With no matching tag the answer is 0, yet the values are still cleared: slot 3 held "1.5" from
  // the call before.
  EXPECT_EQ(M_GetAttribValu(ref.get(), none, values), 0);
  EXPECT_EQ(values[3], L"");
  EXPECT_EQ(M_GetAttribValu(nullptr, tags, values), 0);
}

// Works from the attributes, not the slots: the first takes "B1" from slot 4, and the other two,
// which have no slot, lose their text.
TEST_F(AttributeValues, SettingEmptiesEveryAttributeWithoutASlot) {
  tags[4] = L"用地代码";
  values[4] = L"B1";
  tags[5] = L"用地代码";  // only the first matching slot counts
  values[5] = L"ignored";
  {
    // The reference is open only for read while its attributes are changed.
    Opened<AcDbBlockReference> ref(reference, AcDb::kForRead);
    EXPECT_EQ(M_SetAttribValu(ref.get(), tags, values), 1);
  }
  const auto now = attributes();
  ASSERT_EQ(now.size(), 3u);
  EXPECT_EQ(now[0].second, L"B1");
  EXPECT_EQ(now[1].second, L"");
  EXPECT_EQ(now[2].second, L"");
  EXPECT_EQ(M_SetAttribValu(nullptr, tags, values), 0);
}

// The entities live on the stack and belong to no database, so the string functions must work on
// the object alone.
TEST_F(AttributeValues, StringsOfEntities) {
  AcDbAttribute attribute({0, 0, 0}, L"值", L"TAG");
  AcDbAttributeDefinition definition({0, 0, 0}, L"默认", L"DEFTAG", L"提示");
  AcDbText text({0, 0, 0}, L"文字");
  AcDbMText mtext;
  // The braces and the font code are dropped and the \P paragraph break becomes a newline, whether
  // the text comes from the entity or as a plain string.
  mtext.setContents(L"{\\fSimSun;第一行}\\P第二行");
  EXPECT_EQ(M_GetEntAttStr(&attribute), L"TAG");  // the tag, never the value
  EXPECT_EQ(M_GetEntTextStr(&attribute), L"值");
  EXPECT_EQ(M_GetEntAttdefStr(&definition), L"DEFTAG");
  EXPECT_EQ(M_GetEntTextStr(&text), L"文字");
  EXPECT_EQ(M_GetEntMTextStr(&mtext), L"第一行\n第二行");
  EXPECT_EQ(M_GetTextbyMtext(L"{\\fSimSun;第一行}\\P第二行"), L"第一行\n第二行");
  EXPECT_EQ(M_GetEntAttStr(nullptr), L"");
  EXPECT_EQ(M_GetEntMTextStr(nullptr), L"");
}

}  // namespace
