// The form library Roadsect.dat: its record byte by byte, the names it reads, damaged and missing
// files, and writes that fail; and the section kinds' widths.
#include <gtest/gtest.h>

#include "object/road/cross_sections/dialogs/road_tab.h"
#include "object/road/cross_sections/road_forms_library.h"
#include "object/road/cross_sections/road_sections.h"
#include "object/road/cross_sections/tests/cross_sections_fixture.h"

namespace {

using object::SectionForm;
using object::SectionForms;
using sectiontest::CrossSections;
using sectiontest::firstListLibrary;
using sectiontest::FormBytes;

// The lists belong to the caller, so a test can fill them beforehand and see what a failed read
// leaves.
bool read(const std::vector<std::uint8_t>& bytes, SectionForms& forms) {
  CMemFile file(std::vector<BYTE>(bytes.begin(), bytes.end()));
  CArchive ar(&file, CArchive::load);
  return object::readSectionForms(ar, forms);
}

std::vector<std::uint8_t> written(const SectionForms& forms) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    object::writeSectionForms(ar, forms);
  }
  return {file.bytes().begin(), file.bytes().end()};
}

TEST(SectionForms, ARecordByteByByte) {
  SectionForms forms;
  // The last of the 11 widths is 9, although kind 0 uses only the first five. It must stay out of
  // the name and of both totals, yet come back from the record.
  forms[2].push_back(object::makeSectionForm(0, {3, 5, 14, 5, 3, 0, 0, 0, 0, 0, 9}));
  // The count of kind 0 and 1, then kind 2's one record, then kind 3's count.
  std::vector<std::uint8_t> want = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
  const std::wstring name = L"24.0=5+14+5(3+3)";
  // The three marker bytes announce UTF-16 text; one length byte then counts the units, here 16,
  // and each ASCII character follows as its code and a zero byte.
  want.insert(want.end(), {0xFF, 0xFE, 0xFF, static_cast<std::uint8_t>(name.size())});
  for (wchar_t c : name) want.insert(want.end(), {static_cast<std::uint8_t>(c), 0});
  want.insert(want.end(), {0, 0, 0, 0});                    // kind 0
  // Reals are little-endian doubles: 30 is 0x403E000000000000, so its two non-zero bytes stand
  // last.
  want.insert(want.end(), {0, 0, 0, 0, 0, 0, 0x3E, 0x40});  // total 30
  want.insert(want.end(), {0, 0, 0, 0, 0, 0, 0x38, 0x40});  // red-line width 24
  for (std::uint8_t high : {0x08, 0x14, 0x2C, 0x14, 0x08})  // 3, 5, 14, 5, 3
    want.insert(want.end(), {0, 0, 0, 0, 0, 0, high, 0x40});
  for (int i = 0; i < 5; ++i) want.insert(want.end(), 8, 0);  // the unused widths
  want.insert(want.end(), {0, 0, 0, 0, 0, 0, 0x22, 0x40});    // 9, kept as given
  want.insert(want.end(), {0, 0, 0, 0});
  EXPECT_EQ(written(forms), want);
  SectionForms back;
  ASSERT_TRUE(read(want, back));
  EXPECT_EQ(back, forms);
}

// Three records store their name's length in three different ways. A name must be consumed whole
// even when it is cut, or the kind after it would be read from the wrong place: the second takes
// 600 bytes of text and keeps 78 characters.
TEST(SectionForms, NamesInEveryLengthFormAndCutToSeventyEight) {
  const std::wstring shortName = L"16.0=3+10+3(2+2)";
  const std::wstring longName(300, L'宽');
  FormBytes bytes;
  bytes.int32(3);
  bytes.text(shortName).int32(0).real(20).real(16);
  for (int i = 0; i < 11; ++i) bytes.real(1);
  // 300 units: 0xFF, then a 16-bit length.
  bytes.raw({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}).units(longName).int32(0).real(0).real(0);
  for (int i = 0; i < 11; ++i) bytes.real(0);
  // Three units with the 32-bit form: 0xFF, 0xFFFF, then the length.
  bytes.raw({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0})
      .units(L"四块板")
      .int32(3)
      .real(0)
      .real(0);
  for (int i = 0; i < 11; ++i) bytes.real(0);
  bytes.int32(0).int32(0).int32(0);
  SectionForms forms;
  ASSERT_TRUE(read(bytes.bytes(), forms));
  ASSERT_EQ(forms[0].size(), 3u);
  EXPECT_EQ(forms[0][0].name, shortName.c_str());
  EXPECT_EQ(forms[0][1].name, longName.substr(0, 78).c_str());
  EXPECT_EQ(forms[0][2].name, L"四块板");
  EXPECT_EQ(forms[0][2].kind, 3) << "a record keeps its own kind in the list it stands in";
}

TEST(SectionForms, DamagedDataIsNeverReadPastItsEnd) {
  // These are 130 bytes: 4 of count, a record of 114 and 12 of empty counts. Cutting at 30 ends
  // after the two totals, before the first strip. Dropping 13 takes the empty counts and the last
  // byte of the last strip; the 113 bytes left after the count still exceed the least record of
  // 109, so the record itself has to run out.
  const std::vector<std::uint8_t> whole = firstListLibrary({{L"A", 0, 20, 16, {2, 3, 10, 3, 2}}});
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"a count beyond the data",
            FormBytes().int32(1000000).record(L"A", 0, 1, 1, {}).bytes()},
           {"a negative count", FormBytes().int32(-1).bytes()},
           {"cut in a record", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 30)},
           {"a name longer than the data",
            FormBytes().int32(1).raw({0xFF, 0xFE, 0xFF, 200, 'A', 0}).bytes()},
           {"the last count missing", std::vector<std::uint8_t>(whole.begin(), whole.end() - 4)},
           {"one byte short", std::vector<std::uint8_t>(whole.begin(), whole.end() - 1 - 12)},
       }) {
    SCOPED_TRACE(c.name);
    SectionForms forms;
    // A form put in beforehand shows that a failed read also empties what the caller's lists held.
    forms[1].push_back(SectionForm{});
    EXPECT_FALSE(read(c.bytes, forms));
    for (const auto& list : forms) EXPECT_TRUE(list.empty());
  }
  SectionForms forms;
  EXPECT_TRUE(read(whole, forms));
  EXPECT_EQ(forms[0].size(), 1u);
}

TEST(RoadSections, HalfWidthsLeaveTheGreenBeltsOutAndMirrorsPairTheLeftStrips) {
  struct Case {
    int kind;
    object::StripWidths widths;
    object::HalfWidths half;
    std::vector<int> mirrors;  // of the strips from w0 on, until the centre
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, {3, 5, 14, 5, 3}, {12, 12, 7, 7}, {4, 3}},
           {1, {2, 8, 7, 2, 7, 4, 2}, {16, 12, 8, 8}, {6, 5, 4}},
           {2, {3, 4.5, 6, 2, 15, 2, 6, 4.5, 3}, {20, 20, 15.5, 15.5}, {8, 7, 6, 5}},
           {3, {4, 5, 6, 2, 11.5, 3, 11.5, 2, 6, 5, 4}, {26, 26, 21, 21}, {10, 9, 8, 7, 6}},
       }) {
    // Kind 1 has unequal sidewalks, so swapped sides would show: the left red line is at 1 + 7 + 8
    // = 16, the right one at 1 + 7 + 4 = 12, and both edge lines at 8.
    const object::HalfWidths h = object::halfWidths(c.kind, c.widths);
    EXPECT_DOUBLE_EQ(h.leftRed, c.half.leftRed) << c.kind;
    EXPECT_DOUBLE_EQ(h.rightRed, c.half.rightRed) << c.kind;
    EXPECT_DOUBLE_EQ(h.leftEdge, c.half.leftEdge) << c.kind;
    EXPECT_DOUBLE_EQ(h.rightEdge, c.half.rightEdge) << c.kind;
    const int n = object::stripCount(c.kind);
    for (int i = 0; i < n; ++i) {
      // Past the listed mirrors come the centre strip and the right-hand strips, which must give
      // -1: strips 2 to 4 for kind 0.
      const int want = i < static_cast<int>(c.mirrors.size()) ? c.mirrors[i] : -1;
      EXPECT_EQ(object::mirrorStrip(c.kind, i), want) << c.kind << " strip " << i;
    }
  }
  // Green belts alone give no half-width: with the inner strips at 0, all four lines fall on the
  // centre line.
  EXPECT_FALSE(object::halfWidths(0, {3, 0, 0, 0, 3}).allSet());
}

TEST(RoadSections, TheRoadTypeStepsAtFifteenTwentyFiveAndForty) {
  for (const auto& [red, type] : {std::pair{0.0, 4},
                                  {14.9, 4},
                                  {15.0, 3},
                                  {24.0, 3},
                                  {25.0, 2},
                                  {39.99, 2},
                                  {40.0, 1},
                                  {120.0, 1}})
    EXPECT_EQ(object::derivedRoadType(red), type) << red;
}

TEST(RoadSections, FormNamesWriteWholeStripsWithoutDecimals) {
  EXPECT_EQ(object::formName(0, {3, 5, 14, 5, 3}), L"24.0=5+14+5(3+3)");
  // The red-line width is summed before rounding: 4.25 + 7.5 + 2 + 7.5 + 4.25 is 25.5, though the
  // strips as printed add up to 25.4.
  EXPECT_EQ(object::formName(1, {2.5, 4.25, 7.5, 2, 7.5, 4.25, 2.5}),
            L"25.5=4.2+7.5+2+7.5+4.2(2.5+2.5)");
  EXPECT_EQ(object::totalText(0, {3, 5, 14, 5, 3}), L"30.0/24.0");
}

TEST_F(CrossSections, WithoutALibraryTheBoxesAreEmpty) {
  // The form box of page 0 is control 191; the expected line has an empty text, no choice (-1) and
  // no items.
  setwid({L"page 0", L"show", L"click cancel"});
  EXPECT_TRUE(showed("  191 combo \"\" #-1 []")) << transcript();
  EXPECT_TRUE(filed().empty()) << "nothing is written without an add or a delete";
}

// A library that does not read whole (cut short, zeroed, or with bytes after its last list)
// shows no forms, is told with the byte where it broke and kept beside as it was.
TEST_F(CrossSections, ADamagedLibraryShowsNoFormsIsToldAndKeptBeside) {
  const std::vector<std::uint8_t> whole =
      firstListLibrary({{L"24.0=5+14+5(3+3)", 0, 30, 24, {3, 5, 14, 5, 3}}});
  std::vector<std::uint8_t> longer = whole;
  longer.insert(longer.end(), {'x', 'y', 'z'});
  // The byte told is where reading stopped. A full record here takes 144 bytes, so a count of 2
  // cannot fit in the 144 left after it, and reading stops at byte 4 of 148. Thirty-two zero bytes
  // read as four empty lists, ending at byte 16 with bytes still to come.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::wstring why;
  } cases[] = {
      {"a count past the end",
       FormBytes().int32(2).record(L"24.0=5+14+5(3+3)", 0, 30, 24, {3, 5, 14, 5, 3}).bytes(),
       L"文件在第 4 字节处损坏 (共 148 字节, 记录或计数超出了文件末尾)"},
      {"zeroed", std::vector<std::uint8_t>(32, 0),
       L"文件在第 16 字节处损坏 (共 32 字节, 最后一条记录之后还有字节)"},
      {"bytes after the last list", longer,
       L"文件在第 " + std::to_wstring(whole.size()) + L" 字节处损坏 (共 " +
           std::to_wstring(longer.size()) + L" 字节, 最后一条记录之后还有字节)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    install(c.bytes);
    actions = {};
    CapturedOutput out;
    setwid({L"page 0", L"show", L"click cancel"});
    EXPECT_EQ(out.text(), L"\n" + std::wstring(file.GetString()) + L": " + c.why + L"; 已另存为 " +
                              std::wstring(file.GetString()) + L".damaged");
    EXPECT_TRUE(showed("  191 combo \"\" #-1 []")) << transcript();
    EXPECT_EQ(filed(), c.bytes) << "opening alone does not write the library";
    EXPECT_EQ(filed(file + L".damaged"), c.bytes);
  }
}

// A form added to a library opened damaged replaces it only after the planner's yes.
TEST_F(CrossSections, AFormAddedToADamagedLibraryReplacesItOnlyAfterAsking) {
  const std::vector<std::uint8_t> damaged =
      FormBytes().int32(2).record(L"24.0=5+14+5(3+3)", 0, 30, 24, {3, 5, 14, 5, 3}).bytes();
  install(damaged);
  // Controls 183, 179 and 186 are the left sidewalk, centre strip and right sidewalk, and menu 235
  // adds them as a form. The answer no must leave the file's bytes alone.
  setwid({L"page 0", L"set 179 10", L"set 183 3", L"set 186 3", L"menu 235", L"click no",
          L"click cancel"});
  EXPECT_NE(transcript().find("打开时已损坏"), std::string::npos) << transcript();
  EXPECT_EQ(filed(), damaged);
  actions = {};
  setwid({L"page 0", L"set 179 10", L"set 183 3", L"set 186 3", L"menu 235", L"click yes",
          L"click cancel"});
  // Only the new form is filed: the record that stood whole in the damaged file is not carried
  // over, but its bytes remain in the copy beside. The belts were not set, so total and red-line
  // width are both 16.
  EXPECT_EQ(filed(), firstListLibrary({{L"16.0=3+10+3(0+0)", 0, 16, 16, {0, 3, 10, 3, 0}}}));
  EXPECT_EQ(filed(file + L".damaged"), damaged);
}

TEST_F(CrossSections, AWriteThatFailsNamesTheFileAndKeepsTheListsInTheDialog) {
  // The library's name is taken by a folder: the file can be neither read nor replaced.
  makeFolders(file);
  // It was told unreadable when the dialog opened, so replacing it is asked first.
  setwid({L"page 0", L"set 179 10", L"menu 235", L"click yes", L"click ok", L"show",
          L"click cancel"});
  const std::string said = transcript();
  EXPECT_NE(said.find("message \"道路横断面参数输入\" \"无法保存横断面形式库文件Roadsect.dat!\n" +
                      wideToUtf8(file.GetString()) + ": "),
            std::string::npos)
      << said;
  // The failed write does not take the form back out of the box, so it can still be used in this
  // dialog.
  EXPECT_TRUE(showed("  191 combo \"10.0=0+10+0(0+0)\" #-1 [10.0=0+10+0(0+0)]")) << said;
}

TEST_F(CrossSections, TheLibraryComesFromTheDataFolderOfTheCodeStandard) {
  // The registry value is changed first and the process state reset after it, so that the path is
  // worked out from the new code standard and not from the fixture's Code2011 folder.
  dist.registry().set(L"CodeType", L"1");
  plandb::resetProcessState();
  EXPECT_EQ(object::RoadFormsLibrary::path(), joinPath(dist.path(), L"data/Code1990/Roadsect.dat"));
}

}  // namespace
