// Index-block attributes by caption: the other names of five fields, case ignored, a caption's
// own tag before its other name, and writing back under the block's own tags.
#include "rgix/common/index_attributes.h"

#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/common/tests/attributed_blocks.h"

namespace {

using blocktest::Attributes;

TEST(IndexTags, ATagNamesItsCaptionOrTheOtherNameOfItsFieldIgnoringCase) {
  const struct {
    const wchar_t* tag;
    const wchar_t* caption;
    bool names;
  } cases[] = {
      {L"容积率", L"容积率", true},          {L"地块编号", L"地块编码", true},
      {L"用地代码", L"用地性质", true},      {L"用地名称", L"性质名称", true},
      {L"主出入口", L"出入口", true},        {L"单位类别", L"单位类型", true},
      {L"地块编码", L"地块编号", true},      {L"far", L"FAR", true},
      {L"地块编号", L"用地性质", false},     {L"容积率 ", L"容积率", false},
      {L"用地面积公顷", L"用地面积", false}, {L"", L"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rgix::tagNamesCaption(c.tag, c.caption), c.names)
        << wideToUtf8(c.tag) << " " << wideToUtf8(c.caption);
}

class IndexAttributes : public ::testing::Test {
 protected:
  void SetUp() override {
    Opened<AcDbBlockTable> blocks(drawing_.db.blockTableId(), AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"INDEX");
    blocks->add(definition_, block);
    block->close();
  }

  // A block reference in model space with the attributes (tag, text) in order.
  AcDbObjectId addBlock(const Attributes& attributes) {
    return blocktest::addAttributedReference(drawing_.db, definition_, attributes);
  }

  // Reads the block for the captions: the values, or "(none)" when no attribute named one.
  std::vector<CString> read(AcDbObjectId id, std::vector<CString> captions,
                            std::vector<CString> values = {}) {
    rgix::IndexAttributes attributes(std::move(captions));
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    if (!attributes.read(*reference.get(), values)) return {L"(none)"};
    return values;
  }

  // The attributes as tag=text, in order.
  std::vector<CString> shown(AcDbObjectId id) {
    std::vector<CString> out;
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
    for (; !it->done(); it->step()) {
      Opened<AcDbAttribute> a(it->objectId(), AcDb::kForRead);
      out.push_back(CString(a->tagConst()) + L"=" + a->textStringConst());
    }
    return out;
  }

  TestDrawing drawing_;
  AcDbObjectId definition_;
};

TEST_F(IndexAttributes, CaptionsReadTheBlocksTagsUnderEitherName) {
  const std::vector<CString> captions = {L"地块编码", L"用地性质", L"性质名称", L"出入口",
                                         L"单位类型", L"容积率",   L"",         L"备注"};
  const struct {
    Attributes attributes;
    std::vector<CString> values;
  } cases[] = {
      // An exploded parcel's block: the drawing's tags, in any case.
      {{{L"地块编号", L"A-01"},
        {L"用地代码", L"R22"},
        {L"用地名称", L"服务设施用地"},
        {L"主出入口", L"ES"},
        {L"单位类别", L"小学"},
        {L"容积率", L"1.50"}},
       {L"A-01", L"R22", L"服务设施用地", L"ES", L"小学", L"1.50", L"", L""}},
      // The caption's own tag wins, whichever comes first; the later of two alike wins.
      {{{L"地块编码", L"A-02"}, {L"地块编号", L"x"}, {L"用地代码", L"y"}, {L"用地性质", L"C2"}},
       {L"A-02", L"C2", L"", L"", L"", L"", L"", L""}},
      {{{L"备注", L"first"}, {L"BEIZHU", L"-"}, {L"备注", L"second"}},
       {L"", L"", L"", L"", L"", L"", L"", L"second"}},
      // Nothing named: no values.
      {{{L"用地面积公顷", L"0.80"}, {L"", L"blank tag"}}, {L"(none)"}},
  };
  for (const auto& c : cases) {
    const AcDbObjectId id = addBlock(c.attributes);
    EXPECT_EQ(read(id, captions), c.values) << wideToUtf8(c.attributes[0].first);
  }
}

TEST_F(IndexAttributes, CaptionsNoAttributeNamesKeepTheirValues) {
  const AcDbObjectId id = addBlock({{L"用地代码", L"R2"}});
  EXPECT_EQ(read(id, {L"地块编码", L"用地性质"}, {L"kept", L"old"}),
            (std::vector<CString>{L"kept", L"R2"}));
}

TEST_F(IndexAttributes, WritingGivesEachTagItsCaptionsValueAndEmptiesTheRest) {
  const AcDbObjectId id = addBlock({{L"地块编号", L"A-01"},
                                    {L"用地代码", L"R2"},
                                    {L"用地面积公顷", L"0.80"},
                                    {L"总面积", L"1"}});
  rgix::IndexAttributes attributes(std::vector<CString>{L"地块编码", L"用地性质", L"总面积"});
  {
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    EXPECT_EQ(attributes.write(*reference.get(), {L"B-07", L"C2", L"9500"}), 1);
  }
  EXPECT_EQ(shown(id), (std::vector<CString>{L"地块编号=B-07", L"用地代码=C2", L"用地面积公顷=",
                                             L"总面积=9500"}));
}

}  // namespace
