// The title-block editor: fields shown from the attributes with their defaults, OK writing the
// attributes and the drawing settings, Cancel writing nothing, other blocks refused.
#include "host/base/clock.h"
#include "host/db/database.h"
#include "plandb/helpers/drawing_settings.h"
#include "vexo/furniture/frames/library_blocks.h"
#include "vexo/furniture/frames/tests/frames_fixture.h"
#include "vexo/furniture/frames/title_fields.h"

namespace {

using framestest::Attribute;
using framestest::Frames;

// Puts one filled title block into the drawing for each test and reads back the two places the
// editor writes to: the attributes of the block and the settings of the drawing.
class TitleBlock : public Frames {
 protected:
  AcDbObjectId reference;
  void SetUp() override {
    Frames::SetUp();
    // The clock is fixed so that the default date can be foretold. A month of one digit also shows
    // that it is written without a leading zero, as 2012.2.
    const PxaLocalTime february{2012, 2, 14, 9, 30, 0};
    pxaFixLocalTime(&february);
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the clock is let go before the base fixture is torn down.
    pxaFixLocalTime(nullptr);
    Frames::TearDown();
  }
  // The library title block at (1000, 0), scale 1, each field "<tag>值" but those left empty.
  void insert(std::initializer_list<int> empty = {}) {
    AcDbObjectId block;
    // A failed ASSERT leaves only this helper and not the test that called it; reference then
    // stays null.
    ASSERT_EQ(vexo::FindOrLoadLibraryBlock(vexo::kTitleBlock, block), 1);
    ads_name name;
    ASSERT_EQ(vexo::InsertLibraryReference(block, {1000, 0, 0}, 1, 0, L"0", name), 1);
    for (int i = 0; i < vexo::kTitleFieldCount; ++i) {
      // The list holds field indices, not tags. The fields in it are written as empty texts, so
      // whatever the library block holds in them does not count.
      CString value = std::find(empty.begin(), empty.end(), i) != empty.end()
                          ? CString()
                          : CString(vexo::kTitleTags[i]) + L"值";
      vexo::AccessBlockAttribute(name, vexo::kTitleTags[i], value, 1);
    }
    acdbGetObjectId(reference, name);
  }
  std::wstring value(const wchar_t* tag) const {
    const auto all = attributes(reference);
    const Attribute* a = withTag(all, tag);
    // The text (none) means that no attribute has the tag, which keeps this apart from an
    // attribute that is there but empty.
    return a ? a->text : L"(none)";
  }
  std::wstring setting(const wchar_t* key) const {
    CString text;
    // A key that was never stored gives (none), while a stored empty text gives an empty string;
    // the tests rely on the difference.
    return M_GetXrecord(key, text) ? text.GetString() : L"(none)";
  }
  bool showed(const std::string& line) const { return transcript().find(line) != std::string::npos; }
};

TEST_F(TitleBlock, FieldsShowTheAttributesAndOkKeepsThemAndFourteenSettings) {
  M_SetXrecord(L"图纸比例", L"1:2000");
  insert();
  play({L"show", L"click ok"});
  ASSERT_TRUE(run(L"tuqian", {L"1000,4"}));  // a point on the block's bottom edge
  EXPECT_TRUE(printed(L"\n选择图签块:"));
  EXPECT_TRUE(showed(" 1025 edit \"建设单位值\"")) << transcript();
  EXPECT_TRUE(showed(" 1056 combo \"图纸比例值\"")) << transcript();
  EXPECT_TRUE(showed(" 1074 edit \"说明值\"")) << transcript();
  for (const wchar_t* tag : vexo::kTitleTags) {
    EXPECT_EQ(value(tag), std::wstring(tag) + L"值") << wideToUtf8(tag);
    // The scale is the exception: the block's own text goes back to its attribute, but the drawing
    // keeps 1:2000. Comparing with a wstring compares the characters and not the pointers.
    EXPECT_EQ(setting(tag), tag == std::wstring(L"图纸比例") ? L"1:2000" : std::wstring(tag) + L"值")
        << wideToUtf8(tag);
  }
}

TEST_F(TitleBlock, EmptyDateAndScaleTakeTheClockAndTheDrawingScale) {
  M_SetXrecord(L"图纸比例", L"1:500");
  // Field 0 has no default, unlike date and scale, so it shows what happens to a field that stays
  // empty through OK.
  insert({vexo::kTitleDateField, vexo::kTitleScaleField, 0});
  play({L"show", L"set 1023 新工程", L"click ok"});
  ASSERT_TRUE(run(L"tuqian", {L"1000,4"}));
  EXPECT_TRUE(showed(" 1032 edit \"2012.2\"")) << transcript();
  EXPECT_TRUE(showed(" 1056 combo \"1:500\"")) << transcript();
  EXPECT_EQ(value(L"完成日期"), L"2012.2");
  EXPECT_EQ(value(L"图纸比例"), L"1:500");
  EXPECT_EQ(value(L"工程名称"), L"新工程");
  EXPECT_EQ(setting(L"工程名称"), L"新工程");
  EXPECT_EQ(setting(L"建设单位"), L"");  // an empty field is kept too
  EXPECT_EQ(setting(L"图纸比例"), L"1:500");
}

TEST_F(TitleBlock, CancelWritesNothing) {
  insert();
  play({L"set 1023 别的", L"click cancel"});
  ASSERT_TRUE(run(L"tuqian", {L"1000,4"}));
  EXPECT_EQ(value(L"工程名称"), L"工程名称值");
  EXPECT_EQ(setting(L"工程名称"), L"(none)");
}

TEST_F(TitleBlock, ABlockOfAnotherNameIsRefusedEvenWithTheSameTags) {
  // The library title block defined under another name carries the same tags.
  AcDbDatabase side(false, true);
  const CString path = CString(PXA_SOURCE_DIR) + L"/dist/data/Code2011/图签.dwg";
  ASSERT_EQ(side.readDwgFile(path.GetString()), Acad::eOk);
  AcDbObjectId copy;
  // Inserting under another name gives a block with the same contents and tags, so only the name
  // can be the reason for the refusal.
  ASSERT_EQ(drawing.db.insert(copy, L"图签副本", &side, true), Acad::eOk);
  ads_name name;
  ASSERT_EQ(vexo::InsertLibraryReference(copy, {1000, 0, 0}, 1, 0, L"0", name), 1);
  ASSERT_TRUE(run(L"tuqian", {L"1000,4"}));
  EXPECT_TRUE(printed(L"\n所选不是图签块!"));
  // An empty transcript shows that the dialog was not opened at all.
  EXPECT_TRUE(runner.transcript().empty());
  // Without this the refusal printed by the first run would still be found by the last check.
  out.clear();
  ASSERT_TRUE(run(L"tuqian", {L""}));  // nothing picked: nothing said
  EXPECT_EQ(out.text().find(L"所选不是"), std::wstring::npos);
}

}  // namespace
