// The field table's walks on a small class: the drawing filer in table order, DXF by group.
#include "plandb/helpers/filing/field_table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/db/filer/bufferfiler.h"

namespace {

using plandb::filing::Filer;

// One member for each kind of field filed below. The reading tests build a Sample from a
// positional list, so a member added or moved here must be moved in those lists too.
struct Sample {
  CString name = L"a";
  Adesk::UInt16 count = 2;
  double size = 1.5;
  // An int filed as a boolean, so a value other than 0 or 1 does not survive a round trip.
  int shown = 1;
  AcGePoint3d at{1, 2, 3};
  AcDbObjectId style;
};

using Field = plandb::filing::Field<Sample>;
// The order is the filing order, and the listing test picks entries by index 0 to 4. The third
// column is the DXF group: count has 0 there and style leaves it out, and neither goes to DXF.
// Changing the order changes what the drawing filer reads back from the same stream.
constexpr Field kSample[] = {
    {&Sample::name, Filer::kString, 1, L"名称", {L"名称"}},
    {&Sample::count, Filer::kUInt16, 0, L"数量", {L"数量", L"个", true}},
    {&Sample::size, Filer::kDouble, 40, L"大小", {L"大小", L"m"}},
    {&Sample::shown, Filer::kBoolean, 70, L"显示"},
    {&Sample::at, Filer::kPoint3d, 10, L"位置"},
    {&Sample::style, Filer::kHardPointer},
};
// Checked while compiling, so a member paired with the wrong filer kind stops the build instead of
// failing a test.
static_assert(plandb::filing::isWellFormed<Sample>(kSample));

// A text filed as a real, and an id with a DXF group, are faults of a table.
constexpr Field kTextAsReal[] = {{&Sample::name, Filer::kDouble}};
static_assert(!plandb::filing::isWellFormed<Sample>(kTextAsReal));
constexpr Field kIdInDxf[] = {{&Sample::style, Filer::kHardPointer, 330}};
static_assert(!plandb::filing::isWellFormed<Sample>(kIdInDxf));

// Keeps the groups written and plays them back.
class MemoryDxfFiler : public AcDbDxfFiler {
 public:
  // The text is held as a copy of its own because value keeps only a pointer to a string that
  // belongs to the writer. For text groups that pointer is replaced on reading.
  struct Group {
    int code;
    std::wstring text;
    resbuf value;
  };
  std::vector<Group> groups;

  // Codes below 10 and code 100 count as text: group 1 has its string copied, while group 40 gets
  // an empty text and keeps its real in value. A text group must carry a string, since the copy is
  // built from its pointer.
  Acad::ErrorStatus writeResBuf(const resbuf& item) override {
    const bool text = item.restype < 10 || item.restype == 100;
    groups.push_back({item.restype, text ? item.resval.rstring : L"", item});
    return Acad::eOk;
  }
  Acad::ErrorStatus readResBuf(resbuf* item) override {
    if (at_ >= groups.size()) return Acad::eEndOfObject;
    const Group& g = groups[at_++];
    *item = g.value;
    // The reader gets a new string for a text group, so it can free it without harming the stored
    // group, which may be read again after a push back.
    if (g.code < 10 || g.code == 100) item->resval.rstring = acutNewString(g.text.c_str());
    return Acad::eOk;
  }
  // Steps back by one group, so it must follow a successful read: at_ is unsigned and would wrap
  // below 0.
  Acad::ErrorStatus pushBackItem() override {
    --at_;
    return Acad::eOk;
  }
  bool atEOF() const override { return at_ >= groups.size(); }
  bool atEndOfObject() const override { return at_ >= groups.size(); }

 private:
  std::size_t at_ = 0;
};

// The drawing filer ignores the DXF column, so count and style are filed here although they have
// no group.
TEST(FieldTable, DrawingFilerWritesAndReadsTheFieldsInTableOrder) {
  Sample written;
  written.name = L"地块";
  written.count = 7;
  written.shown = 5;  // filed as a boolean, read back as 1
  RecordingDwgFiler filer;
  plandb::filing::writeFields<Sample>(&filer, written, kSample);
  using T = AcDbDwgItemType;
  EXPECT_EQ(filer.itemTypes(), (std::vector<T>{T::kString, T::kUInt16, T::kDouble, T::kBoolean,
                                               T::kPoint3d, T::kHardPointerId}));

  AcDbBufferFiler reader = filer.reader();
  // Starts with values unlike the written ones, so a field that the reader skipped would show. The
  // Sample defaults would hide it, since size and at are written with theirs.
  Sample read{L"", 0, 0, 0, AcGePoint3d(), AcDbObjectId()};
  plandb::filing::readFields<Sample>(&reader, read, kSample);
  EXPECT_EQ(read.name, CString(L"地块"));
  EXPECT_EQ(read.count, 7);
  EXPECT_EQ(read.size, 1.5);
  EXPECT_EQ(read.shown, 1);
  EXPECT_EQ(read.at, AcGePoint3d(1, 2, 3));
}

// Six fields give four groups, 1, 40, 70 and 10. The filer then serves as its own reader, starting
// from the first group written.
TEST(FieldTable, DxfCarriesTheFieldsWithGroupsAndStopsAtTheFirstOtherGroup) {
  Sample written;
  written.name = L"绿地";
  written.size = 2.25;
  MemoryDxfFiler filer;
  plandb::filing::writeDxfFields<Sample>(&filer, written, kSample);
  ASSERT_EQ(filer.groups.size(), 4u);
  EXPECT_EQ(filer.groups[0].code, 1);
  EXPECT_EQ(filer.groups[1].code, 40);
  EXPECT_EQ(filer.groups[2].code, 70);
  EXPECT_EQ(filer.groups[3].code, 10);
  // Group 71 is in no table entry, so it ends the walk. Its read moves at_ from 4 to 5 and the
  // push back returns it to 4, which is why the last read of this test meets 71 again.
  filer.writeInt16(71, 9);  // a group of what follows the fields

  Sample read{L"", 0, 0, 0, AcGePoint3d(), AcDbObjectId()};
  EXPECT_EQ(plandb::filing::readDxfFields<Sample>(&filer, read, kSample), Acad::eOk);
  EXPECT_EQ(read.name, CString(L"绿地"));
  EXPECT_EQ(read.size, 2.25);
  EXPECT_EQ(read.shown, 1);
  EXPECT_EQ(read.at, AcGePoint3d(1, 2, 3));
  EXPECT_EQ(read.count, 0);  // no DXF group
  resbuf next{};
  ASSERT_EQ(filer.readResBuf(&next), Acad::eOk);
  EXPECT_EQ(next.restype, 71);  // pushed back for the caller
}

// Text is listed in quotes, reals and points with three decimals, and a boolean as a word. The
// second texts of the inner braces, such as 个 and m, do not appear in the listed text.
TEST(FieldTable, ListingAndValueTextsFollowTheFieldKinds) {
  const Sample sample;
  struct Case {
    const Field& field;
    const wchar_t* listed;
  };
  const Case cases[] = {{kSample[0], L"\"a\""},
                        {kSample[1], L"2"},
                        {kSample[2], L"1.500"},
                        {kSample[3], L"是"},
                        {kSample[4], L"1.000,2.000,3.000"}};
  for (const Case& c : cases)
    EXPECT_EQ(plandb::filing::listText(sample, c.field), CString(c.listed)) << c.field.label;

  using plandb::filing::Value;
  // The Value type must match as well as the number: a 16-bit count comes out as a long and a real
  // as a double.
  EXPECT_EQ(plandb::filing::valueOf(sample, kSample[0]), Value(CString(L"a")));
  EXPECT_EQ(plandb::filing::valueOf(sample, kSample[1]), Value(2L));
  EXPECT_EQ(plandb::filing::valueOf(sample, kSample[2]), Value(1.5));
  // Compares addresses, so the lookup by member must return the table's own entry and not a copy.
  EXPECT_EQ(&plandb::filing::fieldOf<Sample>(kSample, &Sample::size), &kSample[2]);
}

}  // namespace
