// The xlsx reader on workbooks made part by part: what other programs write (inline strings,
// cached formula results, rich text, namespace prefixes, implied positions) and damage.
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "host/base/codepage.h"
#include "host/office/cell_text_limit.h"
#include "host/office/package.h"
#include "host/office/tests/cell_printing.h"
#include "host/office/workbook.h"

namespace {

using Parts = std::map<std::string, std::string>;

// A whole workbook in the shapes other programs write, which each test uses as it is or with one
// part swapped. The sheet listed first, "Later", leads through rId9 to two.xml and has index 0;
// the other leads through rId1 to one.xml and has index 1, which is why the tests read sheet 1.
// The target "sheets/../worksheets/one.xml" only reaches its part once the ".." is resolved
// against xl/.
const Parts kGoodParts = {
    {"_rels/.rels",
     R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="/xl/workbook.xml"/>
</Relationships>)"},
    {"xl/workbook.xml",
     R"(<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<x:sheets><x:sheet name="Later" sheetId="2" rel:id="rId9"/><x:sheet name="Sheet_x0031_" sheetId="1" rel:id="rId1"/></x:sheets></x:workbook>)"},
    {"xl/_rels/workbook.xml.rels",
     R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="sheets/../worksheets/one.xml"/>
<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/two.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/>
</Relationships>)"},
    {"xl/strings.xml",
     R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>plain</t></si>
<si><r><t>漢</t></r><rPh sb="0" eb="1"><t>かん</t></rPh><r><rPr><b/></rPr><t xml:space="preserve"> 字</t></r></si></sst>)"},
    {"xl/worksheets/one.xml",
     R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData>
<x:row r="2"><x:c r="B2" t="inlineStr"><x:is><x:r><x:t>rich </x:t></x:r><x:r><x:t>text</x:t></x:r></x:is></x:c>
<x:c t="str"><x:f>B2&amp;"!"</x:f><x:v>rich text!</x:v></x:c>
<x:c r="E2"><x:f>1/3</x:f><x:v>0.33333333333333331</x:v></x:c>
<x:c r="F2" t="b"><x:f>TRUE()</x:f><x:v>1</x:v></x:c>
<x:c r="G2" t="e"><x:f>1/0</x:f><x:v>#DIV/0!</x:v></x:c>
<x:c r="H2" s="1"><x:f>SUM()</x:f></x:c>
<x:c r="I2" t="s"><x:v>1</x:v></x:c></x:row>
<x:row><x:c t="s"><x:v>0</x:v></x:c><x:c><x:v>-2.5E3</x:v></x:c></x:row>
</x:sheetData></x:worksheet>)"},
    {"xl/worksheets/two.xml",
     R"(<chartsheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"/>)"},
};

// Puts the parts into a package and returns its bytes, so that no workbook file is needed on disk.
// A failed save is reported as a test failure here, but the bytes are returned all the same.
std::string packageBytes(const Parts& parts) {
  OfficePackage package;
  for (const auto& [name, bytes] : parts) package.put(name, bytes);
  std::string bytes;
  EXPECT_TRUE(package.saveBytes(bytes)) << package.error();
  return bytes;
}

TEST(XlsxParts, OtherProgramsCellsReadAsTheirValues) {
  std::wstring why;
  auto workbook = openXlsxWorkbook(packageBytes(kGoodParts), why);
  ASSERT_TRUE(workbook) << why;
  // The names follow the order of the sheet elements, not sheetId or the relationship ids, and the
  // escape _x0031_ is read as the character "1".
  EXPECT_EQ(workbook->sheetNames(), (std::vector<std::wstring>{L"Later", L"Sheet1"}));
  SheetCells cells;
  ASSERT_TRUE(workbook->readSheet(1, cells)) << workbook->error();
  // Positions are row and column from 0, so B2 is {1, 1}. The cell after B2 has no reference and
  // takes the next column, {1, 2}; the row without a number follows row 2 and becomes {2, ...}. H2
  // has a formula but no cached value and is left out. I2 joins the two runs of shared string 1
  // without the phonetic text in rPh, which gives "漢 字".
  const SheetCells expected = {
      {{1, 1}, CellValue::ofText(L"rich text")}, {{1, 2}, CellValue::ofText(L"rich text!")},
      {{1, 4}, CellValue::ofNumber(1.0 / 3)},    {{1, 5}, CellValue::ofBoolean(true)},
      {{1, 6}, CellValue::ofError(L"#DIV/0!")},  {{1, 8}, CellValue::ofText(L"漢 字")},
      {{2, 0}, CellValue::ofText(L"plain")},     {{2, 1}, CellValue::ofNumber(-2500)},
  };
  EXPECT_EQ(cells, expected);
  // The cells still hold the other sheet's values here, so the reader has to empty them. A chart
  // sheet has no cell data and reads as an empty sheet, not as a damaged one.
  ASSERT_TRUE(workbook->readSheet(0, cells)) << workbook->error();
  EXPECT_TRUE(cells.empty());
}

TEST(XlsxParts, DamageIsRefusedWithNoCells) {
  struct Case {
    const char* what;
    const char* part;  // replaced, or removed when the content is null
    const char* content;
  };
  // Leaves the first row open; a case adds its cells and then closes the row, the sheet data and
  // the worksheet.
  const char* sheetStart =
      R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1">)";
  const Case cases[] = {
      {"no workbook part", "xl/workbook.xml", nullptr},
      {"no package relationships", "_rels/.rels", nullptr},
      {"a sheet without its relationship", "xl/_rels/workbook.xml.rels",
       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)"},
      {"a workbook that is no XML", "xl/workbook.xml", "<workbook><sheets>"},
      {"no sheet part", "xl/worksheets/one.xml", nullptr},
      {"no shared strings part", "xl/strings.xml", nullptr},
      {"a sheet that is no XML", "xl/worksheets/one.xml", "<worksheet><sheetData><row>"},
      {"shared strings that are no XML", "xl/strings.xml", "<sst><si>"},
  };
  // Each case damages a fresh copy of the good parts, so that a refusal can come only from the one
  // part that was changed.
  for (const Case& c : cases) {
    Parts parts = kGoodParts;
    if (c.content)
      parts[c.part] = c.content;
    else
      parts.erase(c.part);
    std::wstring why;
    auto workbook = openXlsxWorkbook(packageBytes(parts), why);
    // Starts with a cell in place, so that a read which fails without clearing its output is
    // noticed.
    SheetCells cells{{{0, 0}, CellValue::ofText(L"left over")}};
    // Damage may be found on opening or only when the sheet is read; both count as a refusal. In
    // the second case the cells must be gone and a reason given.
    EXPECT_TRUE(!workbook ||
                (!workbook->readSheet(1, cells) && cells.empty() && !workbook->error().empty()))
        << c.what;
  }
  // Each entry breaks one rule. XFE is column 16385, one past the last column XFD; rows count from
  // 1, so A0 does not exist; a decimal comma is no number; a cell may not appear twice. The good
  // parts hold two shared strings, so index 2 is just past the end, and an index must be a whole
  // number from 0. A boolean is 0 or 1, and 1e999 overflows a double.
  const char* badCells[] = {
      R"(<c r="XFE1"><v>1</v></c>)",
      R"(<c r="A0"><v>1</v></c>)",
      R"(<c r="1A"><v>1</v></c>)",
      R"(<c r="A1"><v>1,5</v></c>)",
      R"(<c r="A1"><v>1</v></c><c r="A1"><v>2</v></c>)",
      R"(<c r="A1" t="s"><v>2</v></c>)",
      R"(<c r="A1" t="s"><v>-1</v></c>)",
      R"(<c r="A1" t="s"><v>0.5</v></c>)",
      R"(<c r="A1" t="b"><v>2</v></c>)",
      R"(<c r="A1" t="zz"><v>1</v></c>)",
      R"(<c r="A1"><v>1e999</v></c>)",
  };
  for (const char* cell : badCells) {
    Parts parts = kGoodParts;
    parts["xl/worksheets/one.xml"] =
        std::string(sheetStart) + cell + "</row></sheetData></worksheet>";
    std::wstring why;
    auto workbook = openXlsxWorkbook(packageBytes(parts), why);
    // Opening has to succeed, because the fault lies inside a sheet and shows only when that sheet
    // is read.
    ASSERT_TRUE(workbook) << why;
    SheetCells cells;
    EXPECT_FALSE(workbook->readSheet(1, cells)) << cell;
    EXPECT_TRUE(cells.empty()) << cell;
  }
  // The largest sheet has 1048576 rows, so this is the first number beyond it. The row is empty,
  // which means the row number itself must be checked, not just the cells' references.
  const std::string rowTooFar =
      std::string(sheetStart) + "</row><row r=\"1048577\"></row></sheetData></worksheet>";
  Parts parts = kGoodParts;
  parts["xl/worksheets/one.xml"] = rowTooFar;
  std::wstring why;
  auto workbook = openXlsxWorkbook(packageBytes(parts), why);
  ASSERT_TRUE(workbook);
  SheetCells cells;
  EXPECT_FALSE(workbook->readSheet(1, cells));
}

// A text longer than a cell may hold refuses the workbook, naming the part and the reason: as a
// shared string, in runs that only together pass the bound, inline, as a formula's result, and
// hidden from the markup in a character-data section. A text at the bound reads.
TEST(XlsxParts, ATextLongerThanACellMayHoldIsRefusedNamingThePart) {
  // The bound counts bytes, not characters, as the message expected further down says.
  const std::size_t limit = workbookCellTextLimit();
  // The long text is nothing but blanks, so white space has to count as well. Two halves always
  // exceed the bound: with a limit of 10 each has 6 bytes and together 12, with a limit of 11 they
  // again make 12.
  const std::string over(limit + 1, ' '), half(limit / 2 + 1, 'x');
  std::string hidden = "<![CDATA[";
  // Adds blocks of 1000 bytes until the total passes the bound; a limit of 2500 would give three
  // blocks, 3000 bytes. Inside the section "<" is plain text, so a check that took each one for
  // the start of a tag would see only runs of 999 bytes.
  for (std::size_t n = 0; n <= limit; n += 1000) hidden += std::string(999, 'x') + "<";
  hidden += "]]>";
  // This is a plain pointer, so whatever is added to it must already be a std::string; that is why
  // the cells below are joined in parentheses first.
  const char* sheetStart =
      R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1">)";
  const std::string sheetEnd = "</row></sheetData></worksheet>";
  const std::string sst =
      R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
  struct Case {
    const char* what;
    const char* part;
    std::string content;
    bool read;
  };
  // The text at the bound comes with a second item because one.xml refers to shared strings 0 and
  // 1, and would fail for a missing string otherwise. The shared string cases that are too long
  // have a single item, so the length must be reported before the missing index.
  const Case cases[] = {
      {"a shared string", "xl/strings.xml", sst + "<si><t>" + over + "</t></si></sst>", false},
      {"a shared string's runs", "xl/strings.xml",
       sst + "<si><r><t>" + half + "</t></r><r><t>" + half + "</t></r></si></sst>", false},
      {"an inline string", "xl/worksheets/one.xml",
       sheetStart + ("<c r=\"A1\" t=\"inlineStr\"><is><t>" + over + "</t></is></c>") + sheetEnd,
       false},
      {"a formula's text", "xl/worksheets/one.xml",
       sheetStart + ("<c r=\"A1\" t=\"str\"><v>" + over + "</v></c>") + sheetEnd, false},
      {"a text in a character-data section", "xl/worksheets/one.xml",
       sheetStart + ("<c r=\"A1\" t=\"str\"><v>" + hidden + "</v></c>") + sheetEnd, false},
      {"a shared string at the bound", "xl/strings.xml",
       sst + "<si><t>" + std::string(limit, 'x') + "</t></si><si><t>b</t></si></sst>", true},
  };
  for (const Case& c : cases) {
    Parts parts = kGoodParts;
    parts[c.part] = c.content;
    std::wstring why;
    auto workbook = openXlsxWorkbook(packageBytes(parts), why);
    // Opening succeeds even when the shared strings are too long; the refusal comes from reading
    // the sheet.
    ASSERT_TRUE(workbook) << c.what << ": " << wideToUtf8(why);
    SheetCells cells;
    EXPECT_EQ(workbook->readSheet(1, cells), c.read) << c.what;
    if (c.read) continue;
    EXPECT_TRUE(cells.empty()) << c.what;
    // The whole message is compared, so its wording, the part's name and the limit in bytes are
    // all fixed by this test.
    EXPECT_EQ(workbook->error(), L"the part " + utf8ToWideLenient(c.part) +
                                     L" holds a text of more than " + std::to_wstring(limit) +
                                     L" bytes")
        << c.what;
  }
}

// Covers a start that looks like a zip archive with nothing behind it, an archive cut in half,
// which loses the directory that zip keeps at its end, and no bytes at all. Each must give null
// and a reason.
TEST(XlsxParts, BytesThatAreNoPackageAreRefused) {
  const std::string good = packageBytes(kGoodParts);
  for (const std::string& bytes : {std::string("PK\x03\x04 and nothing more"),
                                   good.substr(0, good.size() / 2), std::string()}) {
    std::wstring why;
    EXPECT_FALSE(openXlsxWorkbook(bytes, why));
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
