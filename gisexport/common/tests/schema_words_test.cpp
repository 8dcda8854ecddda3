// The words that name GIS types, the workspace kinds and the field-check lines.
#include <gtest/gtest.h>

#include "gisexport/common/gis_schema_words.h"
#include "host/base/codepage.h"
#include "plandb/helpers/gis_mapping/workspace_kinds.h"

namespace {

using namespace gisexport;

// The words are matched whole: a known word with a trailing blank is as unknown as the empty text.
// The empty type in those rows only fills the place and is not compared.
TEST(FieldTypeWords, EachWordGivesItsTypeAndAnyOtherTextNone) {
  struct Case {
    const wchar_t* word;
    bool known;
    GisFieldType type;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"整型", true, esriFieldTypeSmallInteger},
           {L"长整型", true, esriFieldTypeInteger},
           {L"单精度型", true, esriFieldTypeSingle},
           {L"双精度型", true, esriFieldTypeDouble},
           {L"文本", true, esriFieldTypeString},
           {L"日期时间", true, esriFieldTypeDate},
           {L"oid对象", true, esriFieldTypeOID},
           {L"几何", true, esriFieldTypeGeometry},
           {L"字节", true, esriFieldTypeBlob},
           {L"光栅图像", true, esriFieldTypeRaster},
           {L"货币", false, {}},
           {L"文本 ", false, {}},
           {L"", false, {}},
       }) {
    GisFieldType type = esriFieldTypeBlob;
    EXPECT_EQ(FieldTypeOfWord(c.word, type), c.known) << wideToUtf8(c.word);
    // For an unknown word only the answer false is checked. What the type then holds is left open,
    // so callers should not read it.
    if (c.known) EXPECT_EQ(type, c.type) << wideToUtf8(c.word);
  }
}

// Vector and image are two separate questions. The last kind answers no to both, so a kind that
// has no geometry must not be taken for an image.
TEST(LayerTypeWords, AnnotationIsAPointAndTheImageKindGetsNoFeatureClass) {
  struct Case {
    const wchar_t* kind;
    bool vector;
    GisGeometryType geometry;
    bool image;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"点", true, esriGeometryPoint, false},
           {L"注记", true, esriGeometryPoint, false},
           {L"线", true, esriGeometryPolyline, false},
           {L"面", true, esriGeometryPolygon, false},
           {L"图像", false, {}, true},
           {L"体", false, {}, false},
       }) {
    GisGeometryType geometry{};
    EXPECT_EQ(GeometryOfLayerType(c.kind, geometry), c.vector) << wideToUtf8(c.kind);
    if (c.vector) EXPECT_EQ(geometry, c.geometry) << wideToUtf8(c.kind);
    EXPECT_EQ(IsImageLayerType(c.kind), c.image) << wideToUtf8(c.kind);
  }
}

// The kind is reduced modulo five before the message is chosen: 7 % 5 = 2, so kind 7 gives the
// same line as kind 2. Each line begins with its own line break, so nothing has to be printed
// ahead of it.
TEST(FieldCheckLines, TheLineAndItsFiveMessagesByteForByteWithTheKindModuloFive) {
  struct Case {
    int kind;
    const wchar_t* line;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, L"\n[\"ROAD\"->\"NAME_1\"]:无错误!"},
           {1, L"\n[\"ROAD\"->\"NAME_1\"]:字段名包含SQL保留词!"},
           {2, L"\n[\"ROAD\"->\"NAME_1\"]:字段名重复!"},
           {3, L"\n[\"ROAD\"->\"NAME_1\"]:字段名包含无效字符!"},
           {4, L"\n[\"ROAD\"->\"NAME_1\"]:字段名太长!"},
           {7, L"\n[\"ROAD\"->\"NAME_1\"]:字段名重复!"},
       }) {
    EXPECT_STREQ(FieldProblemLine(L"ROAD", L"NAME_1", c.kind), c.line) << c.kind;
  }
}

TEST(WorkspaceKinds, NamesByNumberAndNumbersByNameWithoutRegardToCase) {
  // The position in this array is the kind's number, so the order is part of what is tested.
  const wchar_t* names[] = {L"Microsoft Access", L"ShapeFiles", L"ArcInfo", L"ArcSDE"};
  for (int kind = 0; kind < 4; ++kind) {
    CString name;
    ASSERT_TRUE(plandb::WorkspaceKindName(kind, name));
    EXPECT_STREQ(name, names[kind]);
    // -1 is no kind, so a lookup that answers true without writing the number would show.
    int back = -1;
    // MakeLower works on a temporary copy, so the names in the array keep their case for the other
    // checks.
    EXPECT_TRUE(plandb::WorkspaceKindOf(CString(names[kind]).MakeLower(), back));
    EXPECT_EQ(back, kind);
  }
  // 4 and -1 lie just outside the range 0 to 3. A failed lookup in either direction leaves the
  // caller's variable as it was, here the text and further down the 9.
  CString untouched = L"kept";
  EXPECT_FALSE(plandb::WorkspaceKindName(4, untouched));
  EXPECT_FALSE(plandb::WorkspaceKindName(-1, untouched));
  EXPECT_STREQ(untouched, L"kept");
  int kind = 9;
  EXPECT_FALSE(plandb::WorkspaceKindOf(L"GeoPackage", kind));
  EXPECT_EQ(kind, 9);
}

}  // namespace
