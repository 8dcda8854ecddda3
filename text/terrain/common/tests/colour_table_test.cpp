// The colour-range tables: the ramp, colour texts, the ".prm" files byte by byte, and the dialog
// that edits them.
#include "text/terrain/common/colour_table.h"

#include <cstring>
#include <cwchar>
#include <fstream>
#include <functional>
#include <string>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/win/framework_types.h"
#include "host/win/tests/runner_fixture.h"
#include "text/terrain/common/dialogs/podu_colr.h"

namespace {

using text::ColourCode;
using text::TableKind;

// Takes ints so that values such as 0xFF can be listed without a cast for each.
std::vector<BYTE> bytesOf(std::initializer_list<int> values) {
  std::vector<BYTE> bytes;
  for (int v : values) bytes.push_back(static_cast<BYTE>(v));
  return bytes;
}

// A marked string of ASCII characters.
void marked(std::vector<BYTE>& bytes, const char* text) {
  // Writes the mark FF FE FF, a one-byte length, then two bytes per character, low byte first.
  // "podu" becomes 4 + 8 = 12 bytes. The text must be shorter than 255 characters, because a
  // length byte of FF announces a longer length field.
  const size_t n = std::strlen(text);
  for (int b : {0xFF, 0xFE, 0xFF, int(n)}) bytes.push_back(BYTE(b));
  for (size_t i = 0; i < n; ++i) {
    bytes.push_back(BYTE(text[i]));
    bytes.push_back(0);
  }
}

// Low byte first. The cast to unsigned makes -1 come out as four FF bytes.
void int32(std::vector<BYTE>& bytes, int value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(BYTE(unsigned(value) >> (8 * i)));
}

TEST(ColourRamp, RunsFromPaleGreenThroughYellowAndRedToPink) {
  struct Case {
    int entry, red, green, blue;
  };
  // The cases sit on both sides of each turn of the ramp: blue has fallen to 38 at entry 12, red
  // climbs from 13 to 54, green falls from 55 to 97, and blue climbs again after 98. Entries 97
  // and 98 are the same red.
  for (const Case& c : {Case{0, 38, 255, 100}, Case{1, 38, 255, 95}, Case{12, 38, 255, 38},
                        Case{13, 44, 255, 38}, Case{54, 253, 255, 38}, Case{55, 255, 253, 38},
                        Case{97, 255, 38, 38}, Case{98, 255, 38, 38}, Case{129, 255, 38, 197}}) {
    const text::RampColour colour = text::PoduColorRamp(c.entry);
    EXPECT_EQ(colour.red, c.red) << c.entry;
    EXPECT_EQ(colour.green, c.green) << c.entry;
    EXPECT_EQ(colour.blue, c.blue) << c.entry;
  }
}

TEST(ColourCodes, TextsParseAsTrueColoursOrLeadingIndexes) {
  struct Case {
    const wchar_t* text;
    ColourCode code;
  };
  // 0xC226FF64 is the mark C2 followed by 38, 255 and 100 in hex. "255,0" has one comma and ",5,5"
  // starts with one, so both fall back to the leading whole number, 255 and 0.
  for (const Case& c : {Case{L"38,255,100", 0xC226FF64u}, Case{L"7", 7}, Case{L"255,0", 255},
                        Case{L",5,5", 0}, Case{L"", 0}, Case{L"12abc", 12}})
    EXPECT_EQ(text::ParseColorCode(c.text), c.code) << c.text;
}

TEST(ColourCodes, CellsShowRgbOfTrueColoursAndTheIndexOfOthers) {
  const text::ColourCell rgb = text::FormatColorCell(0xC226FF64u);
  EXPECT_EQ(rgb.text, L"38,255,100");
  EXPECT_EQ(rgb.background, RGB(38, 255, 100));
  const text::ColourCell index = text::FormatColorCell(1);
  EXPECT_EQ(index.text, L"1");
  EXPECT_EQ(index.background, RGB(255, 0, 0));
  EXPECT_TRUE(text::entityColour(0xC226FF64u).isByColor());
  // 0x10005 is below 0x1000000, so it counts as an index, and its low 16 bits are 5.
  EXPECT_EQ(text::entityColour(0x10005).colorIndex(), 5) << "an index takes its low 16 bits";
}

// One row has a true colour and the other an index, so both forms of colour text pass through the
// file tests.
text::ColourTableTexts twoRows() {
  text::ColourTableTexts texts;
  texts.minimums = {L"0.00", L"5.00"};
  texts.maximums = {L"5.00", L"10.00"};
  texts.colours = {L"38,255,100", L"7"};
  return texts;
}

TEST(ColourTableFile, IsTheTagTheCountsAndTheMarkedCellTexts) {
  std::vector<BYTE> expected;
  marked(expected, "podu");
  int32(expected, 2);
  int32(expected, 3);
  // The texts are held by column but stored by row: minimum, maximum and colour of the first row,
  // then those of the second.
  for (const char* cell : {"0.00", "5.00", "38,255,100", "5.00", "10.00", "7"})
    marked(expected, cell);
  EXPECT_EQ(text::colourTableBytes(TableKind::kSlope, twoRows()), expected);
  const text::ColourTableRead read = text::readColourTableBytes(expected, TableKind::kSlope);
  EXPECT_TRUE(read.read.complete());
  EXPECT_FALSE(read.otherKind);
  EXPECT_EQ(read.texts.colours, twoRows().colours);
  EXPECT_EQ(read.texts.maximums, twoRows().maximums);
}

TEST(ColourTableFile, LongTextsTakeTheThreeAndSevenByteLengthsAndReadBack) {
  text::ColourTableTexts texts;
  // 300 characters are too many for the one-byte length and 70000 too many for the two-byte one,
  // so each cell forces the next longer form. The colour text checks a character outside ASCII.
  texts.minimums = {CString(std::wstring(300, L'1').c_str())};
  texts.maximums = {CString(std::wstring(70000, L'2').c_str())};
  texts.colours = {L"坡"};
  const std::vector<BYTE> bytes = text::colourTableBytes(TableKind::kElevation, texts);
  // "height", the counts, then the first cell's mark and three-byte length.
  const size_t first = 4 + 12 + 8;
  // 300 is 0x012C, written after an FF byte as 2C 01.
  EXPECT_EQ(std::vector<BYTE>(bytes.begin() + first, bytes.begin() + first + 6),
            bytesOf({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}));
  // The first cell takes 6 bytes of mark and length and 600 bytes for its 300 characters. 70000 is
  // 0x11170, written after three FF bytes as 70 11 01 00.
  const size_t second = first + 6 + 600;
  EXPECT_EQ(std::vector<BYTE>(bytes.begin() + second, bytes.begin() + second + 10),
            bytesOf({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));
  const text::ColourTableRead read = text::readColourTableBytes(bytes, TableKind::kElevation);
  ASSERT_TRUE(read.read.complete());
  EXPECT_EQ(read.texts.minimums, texts.minimums);
  EXPECT_EQ(read.texts.maximums, texts.maximums);
  EXPECT_EQ(read.texts.colours, texts.colours);
}

TEST(ColourTableFile, UnmarkedTextsReadAsGbk) {
  // Here each text is a plain length byte and its characters. The length counts bytes, so the last
  // text has length 2 for the single character coded C6 C2.
  const std::vector<BYTE> bytes =
      bytesOf({4, 'p', 'o', 'd', 'u', 1, 0, 0, 0, 3, 0, 0, 0, 1, '1', 1, '2', 2, 0xC6, 0xC2});
  const text::ColourTableRead read = text::readColourTableBytes(bytes, TableKind::kSlope);
  ASSERT_TRUE(read.read.complete());
  EXPECT_EQ(read.texts.minimums, std::vector<CString>{L"1"});
  EXPECT_EQ(read.texts.colours, std::vector<CString>{L"坡"});
}

TEST(ColourTableFile, TheOtherKindGivesNothingAndOddRowsAreKeptAsRead) {
  const std::vector<BYTE> slope = text::colourTableBytes(TableKind::kSlope, twoRows());
  const text::ColourTableRead other = text::readColourTableBytes(slope, TableKind::kElevation);
  // A table of the other kind is no damage: the read is complete, and only otherKind tells why
  // there are no texts.
  EXPECT_TRUE(other.read.complete());
  EXPECT_TRUE(other.otherKind);
  EXPECT_FALSE(other.texts.usable());
  // Four texts a row: the fourth dropped; two a row: no colours, so the lists differ.
  for (int columns : {4, 2}) {
    std::vector<BYTE> bytes;
    // The upper-case tag is accepted as a slope table too.
    marked(bytes, "PODU");
    int32(bytes, 1);
    int32(bytes, columns);
    for (int i = 0; i < columns; ++i) marked(bytes, "9");
    const text::ColourTableRead read = text::readColourTableBytes(bytes, TableKind::kSlope);
    EXPECT_TRUE(read.read.complete()) << columns;
    EXPECT_EQ(read.texts.usable(), columns == 4) << columns;
  }
}

TEST(ColourTableFile, CountsPastTheBytesLeftAndCutFilesAreDamagedAndGiveNothing) {
  const std::vector<BYTE> whole = text::colourTableBytes(TableKind::kSlope, twoRows());
  // A row count far beyond the bytes left must be refused before anything is taken.
  std::vector<BYTE> huge;
  marked(huge, "podu");
  int32(huge, 0x7FFFFFFF);
  int32(huge, 3);
  std::vector<BYTE> negative;
  marked(negative, "podu");
  int32(negative, -1);
  int32(negative, 3);
  // With 0 columns even the largest row count needs no bytes, so the read completes, but the table
  // is not usable.
  std::vector<BYTE> noColumns;
  marked(noColumns, "podu");
  int32(noColumns, 0x7FFFFFFF);
  int32(noColumns, 0);
  const text::ColourTableRead empty = text::readColourTableBytes(noColumns, TableKind::kSlope);
  EXPECT_TRUE(empty.read.complete()) << "rows of no texts take no bytes";
  EXPECT_FALSE(empty.texts.usable());
  // The first file loses the last 3 of the 6 bytes of the final text "7", which leaves a mark
  // without a length. The last file ends after the 12 bytes of the tag, before the counts.
  for (const std::vector<BYTE>& bytes :
       {std::vector<BYTE>(whole.begin(), whole.end() - 3), huge, negative,
        std::vector<BYTE>(whole.begin(), whole.begin() + 12)}) {
    const text::ColourTableRead read = text::readColourTableBytes(bytes, TableKind::kSlope);
    EXPECT_TRUE(read.read.damaged());
    EXPECT_TRUE(read.texts.colours.empty());
  }
}

// The dialog played with actions; `look` sees it before the last one.
class ColourTableDialog : public RunnerTest {
 protected:
  TemporaryFolder folder{L"prm"};

  // Each line answers one step of the dialog, in order, and at least one line is needed because
  // the last index is size - 1. The look callback runs just before the last answer, while the
  // cells can still be read.
  void run(text::CPoduColr& dialog, std::initializer_list<const wchar_t*> lines,
           const std::function<void(text::CPoduColr&)>& look = nullptr) {
    play(lines);
    const size_t last = actions.lines.size() - 1;
    actions.beforeAnswer = [&](size_t index) {
      if (index == last && look) look(dialog);
    };
    result = dialog.DoModal();
    // The callback refers to locals of this call, so it is removed before they go out of scope.
    actions.beforeAnswer = nullptr;
    // A line left unanswered means the dialog closed or took another path before the script ended.
    EXPECT_EQ(actions.answered(), actions.lines.size()) << transcript();
    // Cleared so that a test can run a second dialog with a fresh script.
    actions = {};
  }
  static std::vector<CString> column(text::CPoduColr& dialog, int col) {
    std::vector<CString> texts;
    for (int row = 1; row < dialog.grid()->GetRowCount(); ++row)
      texts.push_back(dialog.grid()->GetItemText(row, col));
    return texts;
  }
  static void slope(text::CPoduColr& dialog, int rows) {
    dialog.m_caption = L"设置坡度颜色";
    dialog.m_rows = rows;
    dialog.m_rangeMin = 0;
    dialog.m_rangeMax = 100;
  }
  // Builds the script line that answers a file chooser with a path in the test's own folder. Since
  // run takes bare pointers, the returned string must outlive that call.
  std::wstring file(const wchar_t* name) const {
    return L"file " + folder.path().str() + L"/" + name;
  }
  INT_PTR result = 0;
};

TEST_F(ColourTableDialog, TheDefaultSlopeTableHasTwentyRowsOfFivePercentInTheRampColours) {
  text::CPoduColr dialog;
  slope(dialog, 20);
  std::vector<CString> minimums, maximums, colours;
  bool readOnly = true;
  run(dialog, {L"click ok"}, [&](text::CPoduColr& d) {
    minimums = column(d, 1);
    maximums = column(d, 2);
    colours = column(d, 3);
    for (int row = 1; row <= 20; ++row)
      readOnly = readOnly && (d.grid()->GetItemState(row, 3) & GVIS_READONLY);
    EXPECT_EQ(d.grid()->GetItemText(0, 1), L"最小坡度(%)");
    EXPECT_EQ(d.grid()->GetItemText(20, 0), L"20");
  });
  EXPECT_EQ(result, IDOK);
  // 20 rows step through the ramp by 130 / 20 = 6, so the third row is entry 12, 38,255,38, and
  // the last is entry 114, not the end of the ramp.
  const std::vector<CString> expected = {
      L"38,255,100", L"38,255,69",  L"38,255,38",  L"69,255,38",  L"100,255,38",
      L"130,255,38", L"161,255,38", L"191,255,38", L"222,255,38", L"253,255,38",
      L"255,227,38", L"255,197,38", L"255,166,38", L"255,135,38", L"255,105,38",
      L"255,74,38",  L"255,44,38",  L"255,38,59",  L"255,38,89",  L"255,38,120"};
  EXPECT_EQ(colours, expected);
  ASSERT_EQ(minimums.size(), 20u);
  EXPECT_EQ(minimums[0], L"0.00");
  EXPECT_EQ(maximums[0], L"5.00");
  EXPECT_EQ(minimums[19], L"95.00");
  EXPECT_EQ(maximums[19], L"100.00");
  EXPECT_TRUE(readOnly);
  ASSERT_EQ(dialog.m_colours.size(), 20u);
  EXPECT_EQ(dialog.m_colours[0], 0xC226FF64u);
  EXPECT_EQ(dialog.m_maximums[19], 100.0);
  EXPECT_EQ(dialog.m_way, 1);
}

TEST_F(ColourTableDialog, OneRowCoversTheRangeAndAHundredAndThirtyUseTheWholeRamp) {
  {
    text::CPoduColr dialog;
    // A single row has stride 130 but starts at entry 0, so it takes the first ramp colour and the
    // whole range from 0 to 100.
    slope(dialog, 1);
    run(dialog, {L"click ok"});
    EXPECT_EQ(dialog.m_minimums, std::vector<double>{0});
    EXPECT_EQ(dialog.m_maximums, std::vector<double>{100});
    EXPECT_EQ(dialog.m_colours, std::vector<ColourCode>{0xC226FF64u});
  }
  text::CPoduColr dialog;
  slope(dialog, 130);
  run(dialog, {L"click ok"});
  ASSERT_EQ(dialog.m_colours.size(), 130u);
  for (int row = 0; row < 130; ++row) {
    const text::RampColour ramp = text::PoduColorRamp(row);
    // Packs the ramp colour by hand, with C2 in the top byte, so the expectation does not depend
    // on ParseColorCode.
    EXPECT_EQ(dialog.m_colours[row],
              0xC2000000u | unsigned(ramp.red) << 16 | unsigned(ramp.green) << 8 | ramp.blue);
  }
}

TEST_F(ColourTableDialog, AnEmptyRangeGivesRowsOfOneValueAndAnElevationTableItsOwnHeads) {
  text::CPoduColr dialog;
  dialog.m_kind = 1;
  dialog.m_way = 0;
  dialog.m_rows = 3;
  // A range of zero width gives a step of 0, and all three rows run from 42 to 42.
  dialog.m_rangeMin = dialog.m_rangeMax = 42;
  CString way0, way1;
  run(dialog, {L"click ok"}, [&](text::CPoduColr& d) {
    EXPECT_EQ(d.grid()->GetItemText(0, 2), L"最大高程(m)");
    d.GetDlgItemText(text::CPoduColr::kWay0, way0);
    d.GetDlgItemText(text::CPoduColr::kWay1, way1);
    EXPECT_EQ(d.IsDlgButtonChecked(text::CPoduColr::kWay0), 1u);
  });
  EXPECT_EQ(way0, L"填充实体");
  EXPECT_EQ(way1, L"三维面");
  EXPECT_EQ(dialog.m_minimums, (std::vector<double>{42, 42, 42}));
  EXPECT_EQ(dialog.m_maximums, (std::vector<double>{42, 42, 42}));
  EXPECT_EQ(dialog.m_way, 0);
}

TEST_F(ColourTableDialog, TheRowChooserRebuildsTheDefaultTableAndTheRadiosSetTheWay) {
  text::CPoduColr dialog;
  slope(dialog, 20);
  // Edits a cell of grid 100, then picks 4 rows in chooser 1079, which refills the grid in steps
  // of 25. Control 1073 is the first radio button and sets the way to 0.
  run(dialog, {L"cell 100 1 2 77", L"choose 1079 4", L"click 1073", L"click ok"});
  EXPECT_EQ(dialog.m_rows, 4);
  EXPECT_EQ(dialog.m_minimums, (std::vector<double>{0, 25, 50, 75}));
  EXPECT_EQ(dialog.m_way, 0);
}

TEST_F(ColourTableDialog, ChangingAColourNeedsAFocusBelowTheHeadsAndTakesTheColumnOfColours) {
  text::CPoduColr dialog;
  slope(dialog, 2);
  // With the focus on the head row, button 1075 only brings up the message, which the first "click
  // ok" closes. The focus then goes to column 1 of row 2 and column 2 of row 1, yet both picks
  // land in the colour column.
  run(dialog, {L"choose 100 0 1", L"click 1075", L"click ok", L"choose 100 2 1", L"click 1075",
               L"color 10,20,30", L"choose 100 1 2", L"click 1075", L"color 5", L"click ok"});
  EXPECT_NE(transcript().find("请先选择需修改颜色的单元格!"), std::string::npos) << transcript();
  EXPECT_EQ(dialog.m_colours, (std::vector<ColourCode>{5, 0xC20A141Eu}));
}

TEST_F(ColourTableDialog, ClearedLimitsReadAsZero) {
  text::CPoduColr dialog;
  slope(dialog, 2);
  // Two rows over 0 to 100 start as 0 to 50 and 50 to 100. The emptied minimum and the "abc"
  // maximum each read as 0, while the other two limits stay.
  run(dialog, {L"cell 100 1 1 \"\"", L"cell 100 2 2 abc", L"click ok"});
  EXPECT_EQ(dialog.m_minimums, (std::vector<double>{0, 50}));
  EXPECT_EQ(dialog.m_maximums, (std::vector<double>{50, 0}));
}

TEST_F(ColourTableDialog, SavedTablesLoadBackOnlyIntoTheirKindAndKeepTheRowChooser) {
  const std::wstring saved = file(L"slope.prm");
  {
    text::CPoduColr dialog;
    slope(dialog, 2);
    // The table is edited and saved, then the dialog is cancelled; the file must hold the edits
    // all the same.
    run(dialog, {L"cell 100 1 2 7.5", L"choose 100 1 3", L"click 1075", L"color 3", L"click 1081",
                 saved.c_str(), L"click cancel"});
  }
  text::CPoduColr dialog;
  slope(dialog, 5);
  int chooser = -1;
  run(dialog, {L"click 1080", saved.c_str(), L"click ok"}, [&](text::CPoduColr& d) {
    // Reads the chooser back into m_rows, to show that it still says 5 although the loaded table
    // has 2 rows.
    d.UpdateData(TRUE);
    chooser = d.m_rows;
  });
  EXPECT_EQ(chooser, 5);
  EXPECT_EQ(dialog.m_maximums, (std::vector<double>{7.5, 100}));
  EXPECT_EQ(dialog.m_colours[0], 3u);
  text::CPoduColr elevation;
  elevation.m_kind = 1;
  elevation.m_rows = 1;
  elevation.m_rangeMax = 9;
  // The slope file is refused here, so OK returns the default single row from 0 to 9.
  run(elevation, {L"click 1080", saved.c_str(), L"click ok"});
  EXPECT_EQ(elevation.m_maximums, std::vector<double>{9}) << "a slope table changes nothing";
}

TEST_F(ColourTableDialog, ACutFileLeavesTheGridAndSaysWhy) {
  const CString path = folder.path() + L"/cut.prm";
  const std::vector<BYTE> whole = text::colourTableBytes(TableKind::kSlope, twoRows());
  // Dropping 4 bytes cuts into the mark of the last text, so the read is damaged and the default
  // row up to 100 must remain.
  std::ofstream(nativePath(path.GetString()), std::ios::binary)
      .write(reinterpret_cast<const char*>(whole.data()), std::streamsize(whole.size() - 4));
  text::CPoduColr dialog;
  slope(dialog, 1);
  run(dialog, {L"click 1080", (L"file " + path.str()).c_str(), L"click ok"});
  EXPECT_EQ(dialog.m_maximums, std::vector<double>{100});
}

}  // namespace
