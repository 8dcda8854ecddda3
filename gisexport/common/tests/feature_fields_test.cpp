// Values put by field name: names in any case, texts cut to their field's length, a field the
// class or the buffer lacks left alone with 0.
#include "gisexport/common/feature_fields.h"

#include <gtest/gtest.h>

#include "gisexport/common/tests/test_fields.h"

namespace {

using namespace gisexport;

// Five fields and a buffer with one value for each, matched by index: AREA is field 3, so its
// number is expected in `buffer.values[3]`.
class FeatureFields : public ::testing::Test {
 protected:
  // The body runs after both members are initialized, so `fields` already has its size here.
  FeatureFields() { buffer.values.resize(fields.size()); }
  const GisFields fields = {
      testField(L"OBJECTID", esriFieldTypeOID), testField(L"GHCODE", esriFieldTypeString, 4),
      testField(L"NOTE", esriFieldTypeString), testField(L"AREA", esriFieldTypeDouble),
      testField(L"FLOORS", esriFieldTypeInteger)};
  GisFeatureBuffer buffer;
};

// GHCODE holds four characters, so a text of six keeps its first four and "KG1" stays whole. NOTE
// is declared without a length and takes the long text uncut.
TEST_F(FeatureFields, TextsAreCutToTheirFieldsLength) {
  const struct {
    const wchar_t *field, *value, *stored;
  } cases[] = {
      {L"ghcode", L"规划编号一二", L"规划编号"},
      {L"GHCODE", L"KG1", L"KG1"},
      {L"Note", L"a note longer than any width", L"a note longer than any width"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SetTextField(fields, buffer, c.field, c.value), 1) << c.field;
    const GisValue& stored = buffer.values[std::size_t(findGisField(fields, c.field))];
    ASSERT_TRUE(std::holds_alternative<CString>(stored)) << c.field;
    EXPECT_STREQ(std::get<CString>(stored), c.stored) << c.field;
  }
}

TEST_F(FeatureFields, NumbersArePutByNameInAnyCase) {
  EXPECT_EQ(SetDoubleField(fields, buffer, L"area", 12.5), 1);
  EXPECT_EQ(SetIntField(fields, buffer, L"Floors", 7), 1);
  ASSERT_TRUE(std::holds_alternative<double>(buffer.values[3]));
  EXPECT_EQ(std::get<double>(buffer.values[3]), 12.5);
  // An integer field's value is held as 64 bits, whatever the width of the argument.
  ASSERT_TRUE(std::holds_alternative<std::int64_t>(buffer.values[4]));
  EXPECT_EQ(std::get<std::int64_t>(buffer.values[4]), 7);
}

TEST_F(FeatureFields, AMissingFieldIsLeftAloneWithZero) {
  EXPECT_EQ(SetTextField(fields, buffer, L"NOFIELD", L"x"), 0);
  EXPECT_EQ(SetDoubleField(fields, buffer, L"NOFIELD", 1), 0);
  EXPECT_EQ(SetIntField(fields, buffer, L"NOFIELD", 1), 0);
  GisFeatureBuffer shortBuffer;
  // Two values reach only OBJECTID and GHCODE. AREA (3) and NOTE (2) are found by name but lie
  // past the buffer's end, which must also give 0.
  shortBuffer.values.resize(2);
  EXPECT_EQ(SetDoubleField(fields, shortBuffer, L"AREA", 1), 0) << "the buffer has no such value";
  EXPECT_EQ(SetTextField(fields, shortBuffer, L"NOTE", L"x"), 0);
  // The failed calls must not have touched the fixture's own buffer either: its values are still
  // the empty ones it started with.
  for (const GisValue& value : buffer.values)
    EXPECT_TRUE(std::holds_alternative<std::monostate>(value));
}

}  // namespace
