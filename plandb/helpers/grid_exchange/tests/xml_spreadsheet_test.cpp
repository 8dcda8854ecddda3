// The Excel XML spreadsheet, read back by Python's own XML parser after its GB2312 codec.
#include "plandb/helpers/grid_exchange/xml_spreadsheet.h"

#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/office/tests/independent_python.h"
#include "plandb/helpers/tests/string_lists.h"

namespace {

// The sheet as Python reads it: the table's counts, then each row's cells "type:text" joined
// by "|".
std::string readBack(const CString& path) {
  // Expat, the parser under minidom, does not read multi-byte encodings such as GB2312, so the
  // script decodes the bytes itself, rewrites the declaration to UTF-8 and parses the result. The
  // first assert pins the opening bytes, including the quotes that the replacement looks for. A
  // failed assert ends the script with an error. The first line printed holds the sheet's name,
  // column count and row count.
  office_test::PythonRun run = office_test::runPython(R"(import sys
from xml.dom import minidom
raw = open(sys.argv[1], 'rb').read()
assert raw.startswith(b"<?xml version='1.0' encoding='gb2312'?>"), raw[:60]
text = raw.decode('gb2312').replace("encoding='gb2312'", "encoding='utf-8'", 1)
doc = minidom.parseString(text.encode())
book = doc.documentElement
assert book.tagName == 'Workbook' and book.getAttribute('xmlns:ss') == book.getAttribute('xmlns')
sheet = book.getElementsByTagName('Worksheet')[0]
table = sheet.getElementsByTagName('Table')[0]
print(sheet.getAttribute('ss:Name'), table.getAttribute('ss:ExpandedColumnCount'),
      table.getAttribute('ss:ExpandedRowCount'))
for row in table.getElementsByTagName('Row'):
    cells = []
    for data in row.getElementsByTagName('Data'):
        cells.append(data.getAttribute('ss:Type') + ':' + ''.join(t.data for t in data.childNodes))
    print('|'.join(cells))
)",
                                                      {path.str()});
  EXPECT_TRUE(run.ok) << run.output;
  return run.output;
}

// gtest makes a new fixture object for each test, so no two tests share a TemporaryFolder object.
class XmlSpreadsheet : public ::testing::Test {
 protected:
  CString file(const wchar_t* name) const { return joinPath(folder_.path(), name); }
  TemporaryFolder folder_{L"pxa-xml-sheet"};
};

TEST_F(XmlSpreadsheet, HeadsAndRowsAreStringCellsReadBackUnchanged) {
  const CString path = file(L"表.xml");
  // 4 cells under 2 heads make 2 rows, and the head row brings the count read back to 3. The texts
  // hold markup characters, both kinds of quote and an empty string, which must come back as they
  // went in.
  ASSERT_EQ(SaveXmlSpreadsheet(path, listOf({L"项目", L"面积"}),
                               listOf({L"R&D <1>", L"1234.50", L"", L"O'Neil \"x\""})),
            1);
  EXPECT_EQ(readBack(path),
            "Sheet1 2 3\n"
            "String:项目|String:面积\n"
            "String:R&D <1>|String:1234.50\n"
            "String:|String:O'Neil \"x\"\n");
  // GB2312 takes two bytes for each of these characters where UTF-8 takes three, so the four raw
  // bytes tell the two encodings apart.
  std::string bytes;
  readWholeFile(path, bytes);
  EXPECT_NE(bytes.find("\xcf\xee\xc4\xbf"), std::string::npos) << "项目 in GB2312";
}

// The whole file of a 2 × 2 table: the declaration, the application instruction, the namespaces,
// the line breaks between the nodes, the counts, and an empty cell's Data without a text.
TEST_F(XmlSpreadsheet, ATwoByTwoTableIsWrittenByteForByte) {
  const CString path = file(L"2x2.xml");
  ASSERT_EQ(SaveXmlSpreadsheet(path, listOf({L"项目", L"值"}), listOf({L"a&b", L""})), 1);
  std::string bytes;
  ASSERT_TRUE(readWholeFile(path, bytes));
  // A carriage return is written as its reference, so that a reader keeps it.
  const std::string br = "&#13;\n\t";
  const std::string cell = "<Cell><Data ss:Type=\"String\">";
  // The declaration and the instruction end in a plain CR LF, while the breaks inside Table are
  // text nodes whose carriage return becomes a reference. Each run of byte escapes is followed by
  // a character that is no hexadecimal digit, as such a digit would be read into the escape.
  EXPECT_EQ(bytes,
            "<?xml version='1.0' encoding='gb2312'?>\r\n"
            "<?mso-application progid='Excel.Sheet'?>\r\n"
            "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
            "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
            "<Worksheet ss:Name=\"Sheet1\">\n"
            "<Table ss:ExpandedColumnCount=\"2\" ss:ExpandedRowCount=\"2\">" + br +
                "<Row>" + br + cell + "\xcf\xee\xc4\xbf</Data></Cell>" + br + cell +
                "\xd6\xb5</Data></Cell>" + br + "</Row>" + br + "<Row>" + br + cell +
                "a&amp;b</Data></Cell>" + br + "<Cell><Data ss:Type=\"String\"/></Cell>" + br +
                "</Row>" + br + "</Table>\n</Worksheet>\n</Workbook>");
}

TEST_F(XmlSpreadsheet, HeadsAloneMakeOneRow) {
  const CString path = file(L"heads.xml");
  // No cells count as 0 whole rows, which is valid, so only the head row is counted.
  ASSERT_EQ(SaveXmlSpreadsheet(path, listOf({L"a", L"b", L"c"}), CStringArray()), 1);
  EXPECT_EQ(readBack(path), "Sheet1 3 1\nString:a|String:b|String:c\n");
}

TEST_F(XmlSpreadsheet, NoHeadsBrokenRowsOrAMissingFolderWriteNothing) {
  struct Case {
    const wchar_t* what;
    CStringArray heads, cells;
    CString path;
  };
  // 7 cells under 3 heads leave 1 over, which refuses the whole table. The last case passes that
  // check and fails only on saving, as its folder was never made.
  const Case cases[] = {
      {L"no heads", CStringArray(), listOf({L"x"}), file(L"a.xml")},
      {L"3 heads, 7 cells", listOf({L"a", L"b", L"c"}),
       listOf({L"1", L"2", L"3", L"4", L"5", L"6", L"7"}), file(L"b.xml")},
      {L"no folder", listOf({L"a"}), listOf({L"1"}), file(L"no/such/c.xml")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveXmlSpreadsheet(c.path, c.heads, c.cells), 0) << c.what;
    EXPECT_FALSE(fileExists(c.path)) << c.what;
  }
}

}  // namespace
