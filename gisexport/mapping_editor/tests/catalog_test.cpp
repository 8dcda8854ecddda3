// The CAD property catalog in display order and the CAD object types with the kinds they offer.
#include <gtest/gtest.h>

#include "gisexport/mapping_editor/object_types.h"
#include "gisexport/mapping_editor/property_catalog.h"

namespace {

using namespace gisexport;

TEST(PropertyCatalog, TheBasicEntriesAsListedThenTheExtendedNamesSorted) {
  const auto& catalog = CadPropertyCatalog();
  // Asserted before indexing, so that a short catalog ends the test instead of reading past its
  // end.
  ASSERT_EQ(catalog.size(), 126u);
  EXPECT_STREQ(catalog[0].name, L"基本.类名");
  EXPECT_STREQ(catalog[1].name, L"基本.颜色");
  EXPECT_STREQ(catalog[2].name, L"基本.图层");
  // Index 20 is the last row left as written and 21 the first sorted one, so these checks pin the
  // border.
  EXPECT_STREQ(catalog[20].name, L"圆弧.半径");
  EXPECT_STREQ(catalog[21].name, L"扩展.BALAREA");
  EXPECT_STREQ(catalog[22].name, L"扩展.BLANKFLOORS");
  EXPECT_STREQ(catalog[125].name, L"扩展.配套公建");
  // Starts at 22 so that the first pair is 21 and 22, both extended. The strict comparison also
  // refuses two names that differ only in case.
  for (std::size_t i = 22; i < catalog.size(); ++i) {
    const CString before(catalog[i - 1].name), after(catalog[i].name);
    EXPECT_LT(before.CompareNoCase(after), 0) << before << " before " << after;
  }
  CStringArray texts;
  GetCadPropertyCatalog(texts);
  ASSERT_EQ(texts.GetSize(), 630);
  const CString entry11[] = {L"文字.内容", L"TXTCONTENT", L"文字内容", L"文本", L"255"};
  // Entry 10, counted from 0, begins at 10 * 5 = 50; its size comes back as the text 255.
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(texts[10 * 5 + i], entry11[i]);
}

TEST(CadObjectTypes, EachTypeOffersItsKindsInOrder) {
  ASSERT_EQ(CadObjectTypes().size(), 32u);
  const struct {
    const wchar_t* caption;
    const wchar_t* key;
    std::vector<CString> kinds;
  } cases[] = {
      {L"所有线条", L"ALLLINE", {L"线"}},
      {L"图块", L"INSERT", {L"点", L"线", L"面", L"注记"}},
      {L"图像", L"IMAGE", {L"图像"}},
      {L"文字", L"TEXT", {L"点", L"注记"}},
      {L"圆", L"CIRCLE", {L"线", L"面"}},
      {L"电讯线", L"PXAXGTELEC", {L"线", L"注记"}},
      {L"地块", L"PXA_LAND", {L"面"}},
      {L"街区地块", L"PXAMLAND", {L"面"}},
  };
  for (const auto& c : cases) {
    const CadObjectType* type = FindCadObjectType(c.caption);
    ASSERT_TRUE(type) << CString(c.caption);
    EXPECT_STREQ(type->key, c.key);
    // Vector equality checks the order as well as the members.
    EXPECT_EQ(OfferedLayerKinds(*type), c.kinds) << CString(c.caption);
  }
  EXPECT_FALSE(FindCadObjectType(L"不存在"));
}

}  // namespace
